#include "app/ui/main_frame.h"

#include "app/ui/app.h"
#include "app/ui/artwork.h"
#include "app/ui/duvra_document.h"
#include "app/ui/gtk_layout.h"
#include "app/ui/menus.h"
#include "app/ui/wx_user_interface.h"
#include "app/window_titles.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "draw/ui/first_show.h"
#include "model/duvra_doc.h"
#include "platform/ui.h"

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>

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
    SetFrameMenuBar(*this, GetMainMenu());

    wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, wxID_ANY, "ToolBar");
    FillToolBar(toolbar, FromDIP(24));

    // One pane that stretches over the whole bar.
    CreateStatusBar(1);
    SetStatusText(kIdleStatusText);
    m_normalRect = GetRect();

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_SIZE, &CMainFrame::OnSizeOrMove, this);
    Bind(wxEVT_MOVE, &CMainFrame::OnSizeOrMove, this);
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive() && GetOpenWindows().empty())
            KeepKeysWithoutWindows();
    });
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUnhandled, this, kFirstCommandWindowId, kLastCommandWindowId);
    Bind(wxEVT_MENU, &CMainFrame::OnWindowListChoice, this, kFirstWindowListId,
         kFirstWindowListId + kWindowListMax - 1);
}

CMainFrame::~CMainFrame() = default;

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
    AllocateBeforeShowing(*this);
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

namespace {

// The part of a Window menu below its commands: the list of windows.
bool IsWindowListItem(const wxMenuItem& item)
{
    return item.IsSeparator() ||
           (item.GetId() >= kFirstWindowListId && item.GetId() < kFirstWindowListId + kWindowListMax);
}

struct CWindowListEntry {
    wxString text;
    bool active = false;
    bool operator==(const CWindowListEntry& other) const { return text == other.text && active == other.active; }
};

void ShowWindowList(wxMenu& menu, const std::vector<CWindowListEntry>& entries)
{
    std::vector<CWindowListEntry> shown;
    for (const wxMenuItem* item : menu.GetMenuItems())
        if (IsWindowListItem(*item) && !item->IsSeparator())
            shown.push_back({item->GetItemLabel(), item->IsChecked()});
    if (shown == entries)
        return;
    while (menu.GetMenuItemCount() > 0 && IsWindowListItem(*menu.FindItemByPosition(menu.GetMenuItemCount() - 1)))
        menu.Destroy(menu.FindItemByPosition(menu.GetMenuItemCount() - 1));
    if (entries.empty())
        return;
    menu.AppendSeparator();
    for (size_t i = 0; i < entries.size(); ++i) {
        wxMenuItem* item = menu.AppendCheckItem(kFirstWindowListId + static_cast<int>(i), entries[i].text,
                                                "Activate this window");
        item->Check(entries[i].active);
    }
}

}  // namespace

std::vector<wxMDIChildFrame*> CMainFrame::GetOpenWindows() const
{
    std::vector<wxMDIChildFrame*> windows;
    const wxMDIClientWindowBase* client = GetClientWindow();
    if (!client)
        return windows;
    for (wxWindow* child : client->GetChildren()) {
        auto* frame = dynamic_cast<wxDocMDIChildFrame*>(child);
        if (!frame || frame->IsBeingDeleted() || !frame->GetView() || !frame->GetDocument())
            continue;
        // A window that is closing still names its view while the view is
        // taken down, after the plan has let go of it.
        const wxViewVector views = frame->GetDocument()->GetViewsVector();
        if (std::find(views.begin(), views.end(), frame->GetView()) == views.end())
            continue;
        // A new plan's window waits unseen for the New Dive Profile dialog;
        // the plan has no name until the dialog made it.
        const auto* plan = dynamic_cast<const CDuvraDocument*>(frame->GetDocument());
        if (plan && plan->GetDoc().m_strPlainTitle.empty())
            continue;
        windows.push_back(frame);
    }
    return windows;
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F4 && event.GetModifiers() == wxMOD_CONTROL) {
        if (wxMDIChildFrame* front = GetActiveChild())
            front->Close();
        return;
    }
    event.Skip();
}

void CMainFrame::KeepKeysWithoutWindows()
{
    // GTK hands a key that no widget of the window has the focus for to the
    // menus' accelerators alone: with no window open, F1 and Shift+F1 would
    // never reach the program. The tab book takes the focus then, as a frame
    // with no child window has it on other desktops.
    wxWindow* book = GetClientWindow();
    if (!book || IsBeingDeleted() || !IsActive())
        return;
    wxWindow* focus = FindFocus();
    if (!focus || wxGetTopLevelParent(focus) != this)
        book->SetFocus();
}

void CMainFrame::UpdateWindowList()
{
    if (IsBeingDeleted())
        return;
    const std::vector<wxMDIChildFrame*> windows = GetOpenWindows();
    if (windows.empty())
        KeepKeysWithoutWindows();
    auto open = [&windows](wxWindow* window) {
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    };
    // The current view's window is the one in front; while a tab is being
    // brought forward the tab book still names the one it leaves.
    wxMDIChildFrame* active = nullptr;
    const wxView* current = m_docManager ? m_docManager->GetCurrentView() : nullptr;
    if (current && open(current->GetFrame()))
        active = dynamic_cast<wxMDIChildFrame*>(current->GetFrame());
    else if (open(GetActiveChild()))
        active = GetActiveChild();

    const wxString title = ToWx(MainFrameTitle("Duvra", active ? FromWx(active->GetTitle()) : std::string()));
    if (GetTitle() != title)
        SetTitle(title);

    std::vector<CWindowListEntry> entries;
    for (size_t i = 0; i < windows.size() && i < kWindowListMax; ++i)
        entries.push_back({ToWx(WindowListEntry(static_cast<int>(i), FromWx(windows[i]->GetTitle()))),
                           windows[i] == active});
    for (wxMDIChildFrame* window : windows) {
        wxMenuBar* bar = window->GetMenuBar();
        const int position = bar ? bar->FindMenu("Window") : wxNOT_FOUND;
        if (position != wxNOT_FOUND)
            ShowWindowList(*bar->GetMenu(static_cast<size_t>(position)), entries);
    }
}

void CMainFrame::OnWindowListChoice(wxCommandEvent& event)
{
    const std::vector<wxMDIChildFrame*> windows = GetOpenWindows();
    const size_t index = static_cast<size_t>(event.GetId() - kFirstWindowListId);
    if (index < windows.size())
        windows[index]->Activate();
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
