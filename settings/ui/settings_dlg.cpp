/*
 * Implements the base for settings dialogs. It links a CDialogLogic to the dialog's controls and
 * unlinks it at destruction. It runs the logic's start-up exactly once, whether the dialog opens
 * through ShowModal or through its init event. It routes handlers through Handle, so control
 * states follow each one, and it records whether the last OK was accepted. Shared builders give
 * edits, unit labels, the button row and the outer layout the same sizes and spacing.
 */
#include "settings/ui/settings_dlg.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/help_button.h"
#include "settings/settings_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CSettingsDlg::CSettingsDlg(int units, wxWindow* parent, const wxString& caption, const wxString& name)
    : CDefaultDialog(units, parent, caption, name)
{
}

CSettingsDlg::~CSettingsDlg()
{
    // Clears the logic's link to the controls, which die with this window, so logic that outlives
    // the dialog holds no pointer to them.
    if (m_pLogic)
        m_pLogic->AttachControls(nullptr);
}

void CSettingsDlg::Attach(CDialogLogic& logic)
{
    m_pLogic = &logic;
    logic.AttachControls(&Controls());
}

void CSettingsDlg::InitOnce()
{
    // ShowModal and OnInitDialog both call this; the flag keeps the rules' start-up, and any
    // questions it asks, from running twice.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    InitLogic();
    ApplyControlStates();
}

int CSettingsDlg::ShowModal()
{
    InitOnce();
    CentreOnParent();
    return CDefaultDialog::ShowModal();
}

void CSettingsDlg::OnInitDialog()
{
    InitOnce();
    CentreOnParent();
}

bool CSettingsDlg::TransferDataFromWindow()
{
    // AcceptLogic runs only when the wx validators' transfer succeeds; a false return keeps the
    // dialog open, and the control states are applied either way.
    m_bAccepted = wxDialog::TransferDataFromWindow() && AcceptLogic();
    ApplyControlStates();
    return m_bAccepted;
}

void CSettingsDlg::Handle(const std::function<void()>& handler)
{
    handler();
    ApplyControlStates();
}

void CSettingsDlg::ApplyControlStates() { SetControlStates(*this, ControlStates()); }

// For example, 5 characters give 4 * 5 + 8 = 28 dialog units of width; a height of -1 keeps the
// default.
wxSize CSettingsDlg::EditSize(int chars) const { return ConvertDialogToPixels(wxSize(4 * chars + 8, -1)); }

wxTextCtrl* CSettingsDlg::NewEdit(wxWindow* parent, int id, int chars, long style)
{
    return new wxTextCtrl(parent, ToWindowId(id), wxEmptyString, wxDefaultPosition, EditSize(chars), style);
}

wxStaticText* CSettingsDlg::NewLabel(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, wxID_STATIC, text);
}

wxStaticText* CSettingsDlg::NewUnit(wxWindow* parent, int id, const wxString& text)
{
    // Only a positive id becomes a window id; any other id gives an anonymous wxID_STATIC label.
    return new wxStaticText(parent, id > 0 ? ToWindowId(id) : wxID_STATIC, text, wxDefaultPosition,
                            ConvertDialogToPixels(wxSize(32, -1)), wxST_NO_AUTORESIZE);
}

void CSettingsDlg::BindButton(int id, std::function<void()> handler)
{
    // The button event is bound on the dialog with the button's id, and the handler runs through
    // Handle, so control states refresh after it.
    Bind(
        wxEVT_BUTTON, [this, handler](wxCommandEvent&) { Handle(handler); }, ToWindowId(id));
}

wxSizer* CSettingsDlg::NewButtonRow(std::function<void()> resetHandler, wxWindow* extra)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(NewHelpButton(this));
    if (resetHandler) {
        row->Add(new wxButton(this, ToWindowId(kIdcResetDefaults), "&Reset Defaults"),
                 wxSizerFlags().Border(wxLEFT, Gap()));
        BindButton(kIdcResetDefaults, std::move(resetHandler));
    }
    // The buttons that close the dialog stand apart from the others.
    row->AddSpacer(FromDIP(30));
    // The stretch spacer pushes the optional extra window, OK and Cancel to the right edge.
    row->AddStretchSpacer();
    if (extra)
        row->Add(extra, wxSizerFlags().Border(wxRIGHT, Gap()));
    auto* ok = new wxButton(this, wxID_OK, "OK");
    // Making OK the default button lets Enter press it.
    ok->SetDefault();
    row->Add(ok);
    row->Add(NewCancelButton(*this), wxSizerFlags().Border(wxLEFT, Gap()));
    return row;
}

void CSettingsDlg::FinishLayout(wxSizer* body, wxSizer* buttons)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 lets the body take any height the dialog gains, with a 10 DIP border around it.
    top->Add(body, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(10)));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10)));
    // SetSizerAndFit sizes the dialog to its best size and sets that as its minimum.
    SetSizerAndFit(top);
}
