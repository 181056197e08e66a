#include "app/ui/app.h"

#include "app/ui/main_frame.h"
#include "app/ui/modal.h"
#include "app/ui/wx_profile.h"
#include "app/ui/wx_user_interface.h"
#include "platform/profile.h"
#include "platform/ui.h"

#include <wx/config.h>
#include <wx/docview.h>
#include <wx/stdpaths.h>

CDuvraApp::CDuvraApp()
{
    SetAppName("duvra");
    SetAppDisplayName("Duvra");
}

CDuvraApp::~CDuvraApp() = default;

bool CDuvraApp::OnInit()
{
    // Settings go through CProfile only; wx must not make a config file of
    // its own behind our back.
    wxConfigBase::DontCreateOnDemand();
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);

    if (m_pProfileOverride) {
        SetProfile(m_pProfileOverride);
    } else {
        m_profile = std::make_unique<CWxProfile>();
        SetProfile(m_profile.get());
    }
    if (m_pUIOverride) {
        SetUI(m_pUIOverride);
    } else {
        m_ui = std::make_unique<CWxUserInterface>();
        SetUI(m_ui.get());
    }
    SetDialogScript(m_pDialogScript);

    m_docManager = std::make_unique<wxDocManager>();

    m_pMainFrame = new CMainFrame(m_docManager.get());
    m_pMainFrame->Bind(wxEVT_DESTROY, &CDuvraApp::OnMainFrameDestroyed, this);
    SetTopWindow(m_pMainFrame);
    m_pMainFrame->Show();
    return true;
}

void CDuvraApp::OnMainFrameDestroyed(wxWindowDestroyEvent& event)
{
    if (event.GetEventObject() == m_pMainFrame)
        m_pMainFrame = nullptr;
    event.Skip();
}

int CDuvraApp::OnExit()
{
    // The frame routes its events through the document manager, so it goes
    // first when the loop was left with the frame still open.
    if (m_pMainFrame) {
        m_pMainFrame->Destroy();
        DeletePendingObjects();
    }
    m_docManager.reset();

    // Code that runs after the application (tests, static destructors) meets
    // the platform's stand-ins, never a dangling pointer to ours.
    SetDialogScript(nullptr);
    SetUI(nullptr);
    SetProfile(nullptr);
    m_ui.reset();
    m_profile.reset();
    return wxApp::OnExit();
}
