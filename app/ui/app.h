#pragma once
// The application object: installs the profile and the user interface the
// model reaches through platform/, owns the document manager, and opens the
// main frame.

#include <wx/app.h>

#include <memory>

class CDialogScript;
class CMainFrame;
class CProfile;
class CWxProfile;
class CWxUserInterface;
class UserInterface;
class wxDocManager;

class CDuvraApp : public wxApp {
public:
    CDuvraApp();
    ~CDuvraApp() override;

    // Set before start-up to run the program against stand-ins (a scratch
    // profile, a scripted user interface, a dialog script). Not owned; null
    // means the program's own.
    void UseProfile(CProfile* profile) { m_pProfileOverride = profile; }
    void UseUserInterface(UserInterface* ui) { m_pUIOverride = ui; }
    void UseDialogScript(CDialogScript* script) { m_pDialogScript = script; }

    bool OnInit() override;
    int OnExit() override;

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    wxDocManager* GetDocManager() const { return m_docManager.get(); }

private:
    void OnMainFrameDestroyed(wxWindowDestroyEvent& event);

    CProfile* m_pProfileOverride = nullptr;
    UserInterface* m_pUIOverride = nullptr;
    CDialogScript* m_pDialogScript = nullptr;

    std::unique_ptr<CWxProfile> m_profile;
    std::unique_ptr<CWxUserInterface> m_ui;
    std::unique_ptr<wxDocManager> m_docManager;
    CMainFrame* m_pMainFrame = nullptr;  // owned by wx
};

wxDECLARE_APP(CDuvraApp);
