#include "app/ui/main_frame.h"

#include "app/ui/app.h"
#include "app/ui/artwork.h"
#include "app/ui/menus.h"
#include "app/ui/wx_user_interface.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "platform/ui.h"

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace {

// Every command that nothing enables is shown disabled, so commands still to
// come are present but not offered.
constexpr int kLastCommandWindowId = 32767;

// The toolkit's status bar pushes every new text to the screen at once, and
// on GTK 3 that repaints every invalidated area of the whole window: a
// computation that reports four warnings painted the graph and both tissue
// panes four times. This one only invalidates the field.
class CStatusBar : public wxStatusBar {
public:
    CStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
        : wxStatusBar(parent, id, style, name)
    {
    }

protected:
    void DoUpdateStatusText(int number) override
    {
        wxRect field;
        if (GetFieldRect(number, field))
            RefreshRect(field);
    }
};

}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, "Duvra", wxDefaultPosition, wxSize(1120, 780),
                          wxDEFAULT_FRAME_STYLE, "MainFrame")
{
    {
        wxIcon icon;
        icon.CopyFromBitmap(ProgramIcon(32));
        SetIcon(icon);
    }
    wxMenuBar* bar = BuildMenuBar(GetMainMenu(), manager->GetFileHistory(), &m_pRecentMenu);
    SetMenuBar(bar);

    wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, wxID_ANY, "ToolBar");
    FillToolBar(toolbar, FromDIP(24));

    // One pane that stretches over the whole bar.
    CreateStatusBar(1);
    SetStatusText(kIdleStatusText);
    m_normalRect = GetRect();

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_SIZE, &CMainFrame::OnSizeOrMove, this);
    Bind(wxEVT_MOVE, &CMainFrame::OnSizeOrMove, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUnhandled, this, kFirstCommandWindowId, kLastCommandWindowId);
}

CMainFrame::~CMainFrame()
{
    if (m_pRecentMenu && m_docManager)
        if (wxFileHistory* history = m_docManager->GetFileHistory())
            history->RemoveMenu(m_pRecentMenu);
}

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new CStatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void CMainFrame::SetStatusBarText(const std::string& text)
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    bar->SetStatusText(ToWx(text));
}

std::string CMainFrame::GetStatusBarText() const
{
    const wxStatusBar* bar = GetStatusBar();
    return bar ? FromWx(bar->GetStatusText()) : std::string();
}

void CMainFrame::OnSizeOrMove(wxEvent& event)
{
    if (!IsMaximized() && !IsIconized() && !IsFullScreen())
        m_normalRect = GetRect();
    event.Skip();
}

CWindowPlacement CMainFrame::GetWindowPlacement() const
{
    CWindowPlacement placement;
    placement.flags = IsMaximized() ? WPF_RESTORETOMAXIMIZED : 0;
    placement.showCmd = IsIconized() ? SW_SHOWMINIMIZED : IsMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement.left = m_normalRect.x;
    placement.top = m_normalRect.y;
    placement.right = m_normalRect.x + m_normalRect.width;
    placement.bottom = m_normalRect.y + m_normalRect.height;
    return placement;
}

void CMainFrame::RestoreWindowPlacement(int nCmdShow)
{
    const std::optional<CWindowPlacement> stored = ReadWindowPlacement();
    const int show = StartupShowCmd(stored, nCmdShow);
    if (stored && stored->right > stored->left && stored->bottom > stored->top) {
        m_normalRect = wxRect(stored->left, stored->top, stored->right - stored->left, stored->bottom - stored->top);
        SetSize(m_normalRect);
    }
    if (show == SW_HIDE)
        return;
    Show();
    if (show == SW_SHOWMAXIMIZED)
        Maximize();
    else if (show == SW_SHOWMINIMIZED)
        Iconize();
}

void CMainFrame::RefreshCommandStates()
{
    if (wxToolBar* toolbar = GetToolBar())
        toolbar->UpdateWindowUI();
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    WriteWindowPlacement(GetWindowPlacement());
    if (event.CanVeto() && !wxGetApp().SaveAllModified()) {
        event.Veto();
        return;
    }
    // The toolkit's frame closes the documents and the frame.
    event.Skip();
}

void CMainFrame::OnUpdateUnhandled(wxUpdateUIEvent& event)
{
    if (wxGetApp().UpdateAppCommand(event))
        return;
    event.Enable(false);
}

void SetStatusBarText(const std::string& text)
{
    if (auto* ui = dynamic_cast<CWxUserInterface*>(&GetUI())) {
        ui->SetStatusText(text);
        return;
    }
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->SetStatusBarText(text);
}

void RefreshCommandStatesLater()
{
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->CallAfter([] {
            if (CMainFrame* now = wxGetApp().GetMainFrame())
                now->RefreshCommandStates();
        });
}
