/*
 * Lays out the release dialog: a read-only text box above a row holding the initials entry and the
 * Back, Print, I Agree and Exit buttons. Page turns and agreement go to the CLiabilityRelease in
 * m_release, which is given the dialog's controls to read and fill. The dialog shows the release's
 * page when it starts and sends printing to the text printer.
 */
#include "app/ui/liability_dlg.h"

#include "dialogs/ui/wx_string.h"
#include "draw/ui/print_text.h"
#include "platform/ui.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CLiabilityDlg::CLiabilityDlg(int units, wxWindow* parent, const std::string& path)
    : CDefaultDialog(units, parent, "Duvra User Agreement and Liability Release", kName), m_release(path)
{
    auto* text = new wxTextCtrl(this, kLiabilityText, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(600, 380)),
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    // Room between the box's edge and the text.
    text->SetMargins(FromDIP(8), FromDIP(4));
    auto* initialsLabel = new wxStaticText(this, wxID_STATIC, "Initial to continue:");
    auto* initials = new wxTextCtrl(this, kLiabilityInitials, wxEmptyString, wxDefaultPosition,
                                    FromDIP(wxSize(80, -1)));
    initials->SetMaxLength(255);
    auto* back = new wxButton(this, kLiabilityBack, "<< &Back");
    auto* print = new wxButton(this, kLiabilityPrint, "&Print");
    auto* agree = new wxButton(this, wxID_OK, "I &Agree");
    auto* exit = new wxButton(this, wxID_CANCEL, "E&xit");
    // Enter in the initials box presses I Agree.
    agree->SetDefault();

    auto* entry = new wxBoxSizer(wxHORIZONTAL);
    entry->Add(initialsLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT));
    entry->Add(initials, wxSizerFlags().CentreVertical());
    entry->AddStretchSpacer();
    entry->Add(back, wxSizerFlags().Border(wxRIGHT));
    entry->Add(print, wxSizerFlags().Border(wxRIGHT));
    entry->Add(agree, wxSizerFlags().Border(wxRIGHT));
    entry->Add(exit);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(text, wxSizerFlags(1).Expand().Border());
    top->Add(entry, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, &CLiabilityDlg::OnBack, this, kLiabilityBack);
    Bind(wxEVT_BUTTON, &CLiabilityDlg::OnPrint, this, kLiabilityPrint);
    // The program waits for this answer: whatever a window manager does
    // with a new window, the release comes up in front of the frame with
    // the initials to type.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown())
            CallAfter([this] {
                Raise();
                Controls().SetFocus(kLiabilityInitials);
            });
        // Skipping lets the base dialog handle the show as well.
        event.Skip();
    });
}

bool CLiabilityDlg::LoadRelease() { return m_release.Open(); }

void CLiabilityDlg::OnInitDialog()
{
    CDefaultDialog::OnInitDialog();
    m_release.ShowPage(Controls());
    Controls().SetFocus(kLiabilityInitials);
}

bool CLiabilityDlg::TransferDataFromWindow()
{
    // When the base transfer refuses, the release hears nothing of the agreement and the dialog
    // stays open.
    if (!CDefaultDialog::TransferDataFromWindow())
        return false;
    m_release.OnAgree(Controls());
    return true;
}

void CLiabilityDlg::OnBack(wxCommandEvent&) { m_release.OnBack(Controls()); }

void CLiabilityDlg::OnPrint(wxCommandEvent&)
{
    std::vector<std::string> pages;
    // When reading the pages fails, printing is not tried; either failure gives the same single
    // message.
    if (!ReadPrintPages(m_release.GetPrintFile(), pages) ||
        !GetTextPrinter().Print(this, GetTitle(), pages))
        GetUI().MessageBox(kCannotPrintRelease, MsgButtons::OK, MsgIcon::Exclamation);
}
