/*
 * Builds the About dialog, the Credits box it opens and the borderless splash frame. The About
 * dialog puts the program icon, the version text and a column of OK and Credits buttons in one
 * row, above a box of description. Its Credits button runs CCreditsDlg modally over it. The splash
 * frame paints its picture on a white panel, then sizes and places itself through PlaceSplash,
 * using the owner's screen rectangle and the owner's display.
 */
#include "app/ui/about_dlg.h"

#include "app/about_text.h"
#include "app/ui/artwork.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <optional>

namespace {

// The system's line breaks in a text that a label shows.
wxString Lines(std::string text)
{
    // Each carriage return becomes a newline, so "a\r\nb" yields two newlines and a blank line
    // between them.
    for (char& c : text) {
        if (c == '\r')
            c = '\n';
    }
    return ToWx(text);
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "About DUVRA", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, kName)
{
    // Kept in m_strVersion so that GetVersionText returns exactly what the label shows.
    m_strVersion = Lines(FormatAboutVersion(kProductName, DUVRA_VERSION, FormatBuildDate(DUVRA_BUILD_DATE),
                                            kLegalCopyright));

    auto* icon = new wxStaticBitmap(this, wxID_ANY, ProgramIcon(FromDIP(48)));
    auto* version = new wxStaticText(this, kVersionText, m_strVersion);

    // The description labels are made children of the box's own static box, as controls in a
    // wxStaticBoxSizer are expected to be.
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Duvra");
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY,
                              "A dive-planning workstation: profiles, decompression schedules,\n"
                              "tissue loading, oxygen exposure and gas planning."),
             wxSizerFlags().Border());
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY,
                              "Written and maintained by the Duvra developers.\n"
                              "Plans are aids to training and judgement, never a replacement."),
             wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Expand().Border(wxBOTTOM));
    buttons->Add(new wxButton(this, kCreditsButton, "Credits"), wxSizerFlags().Expand());

    auto* head = new wxBoxSizer(wxHORIZONTAL);
    head->Add(icon, wxSizerFlags().Top().Border(wxRIGHT, FromDIP(12)));
    // Proportion 1 gives the version text the row's spare width, so the icon and the buttons keep
    // their natural size.
    head->Add(version, wxSizerFlags(1).CentreVertical());
    head->Add(buttons, wxSizerFlags().Top().Border(wxLEFT, FromDIP(12)));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(head, wxSizerFlags().Expand().Border(wxALL, FromDIP(12)));
    top->Add(box, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12)));
    // The dialog is fitted to its sizers' minimum size before it is centred on the parent.
    SetSizerAndFit(top);
    CentreOnParent();

    // Only the Credits button is bound here; OK ends the modal run through the standard wxID_OK
    // handling.
    Bind(wxEVT_BUTTON, &CAboutDlg::OnCredits, this, kCreditsButton);
}

void CAboutDlg::OnCredits(wxCommandEvent&)
{
    // The credits box lives on the stack and is destroyed once its modal run returns.
    CCreditsDlg credits(this);
    RunModalDialog(credits);
}

CCreditsDlg::CCreditsDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Credits", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, kName)
{
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "Thanks to everyone who tried early versions of Duvra,\n"
                                  "checked its plans against their own tables and computers,\n"
                                  "and told the Duvra developers what they found.");
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(text, wxSizerFlags().Border(wxALL, FromDIP(16)));
    top->Add(ok, wxSizerFlags().Centre().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12)));
    SetSizerAndFit(top);
    CentreOnParent();
}

CSplashWnd::CSplashWnd(wxWindow* owner)
    : wxFrame(owner, wxID_ANY, "Duvra", wxDefaultPosition, wxDefaultSize,
              wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_NONE, kName)
{
    const wxBitmap picture = SplashPicture(FromDIP(wxSize(480, 300)));
    auto* panel = new wxPanel(this);
    panel->SetBackgroundColour(*wxWHITE);
    // The bitmap is captured by value, so it outlives the constructor and is there for every later
    // paint.
    panel->Bind(wxEVT_PAINT, [panel, picture](wxPaintEvent&) {
        wxPaintDC dc(panel);
        // The picture inside a thin white frame, as the window is 7 pixels
        // larger than it.
        dc.DrawBitmap(picture, 3, 3);
    });

    // Left empty when there is no owner or it is hidden, so PlaceSplash then has no owner
    // rectangle to place against.
    std::optional<CScreenRect> area;
    if (owner && owner->IsShown()) {
        const wxRect rect = owner->GetScreenRect();
        area = CScreenRect{rect.x, rect.y, rect.width, rect.height};
    }
    int display = owner ? wxDisplay::GetFromWindow(owner) : wxNOT_FOUND;
    // With no owner, or an owner on no display, the first display is used.
    if (display == wxNOT_FOUND)
        display = 0;
    const wxRect screen = wxDisplay(static_cast<unsigned>(display)).GetGeometry();
    const CScreenRect placed =
        PlaceSplash(picture.GetWidth(), picture.GetHeight(), area, screen.x + screen.width, screen.y + screen.height);
    SetSize(placed.x, placed.y, placed.width, placed.height);
}
