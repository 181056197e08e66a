#include "app/ui/main_frame.h"

#include "app/ui/wx_string.h"

#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, "Duvra", wxDefaultPosition, wxSize(1000, 700),
                          wxDEFAULT_FRAME_STYLE, "MainFrame")
{
    CreateMenuBar();
    CreateStatusBar();
    SetStatusText("Ready");
}

void CMainFrame::CreateMenuBar()
{
    auto* file = new wxMenu;
    // wxID_EXIT is handled by the document frame: it closes the frame, which
    // first asks the document manager to close every document.
    file->Append(wxID_EXIT, "E&xit", "Quit the application; prompts to save documents");

    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    SetMenuBar(bar);
}

void CMainFrame::SetStatusBarText(const std::string& text)
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    bar->SetStatusText(ToWx(text));
    bar->Refresh();
}

std::string CMainFrame::GetStatusBarText() const
{
    const wxStatusBar* bar = GetStatusBar();
    return bar ? FromWx(bar->GetStatusText()) : std::string();
}
