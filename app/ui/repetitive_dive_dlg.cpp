/*
 * Builds the Repetitive Dive dialog, which asks for the surface interval and the next dive's
 * maximum depth. CRepetitiveDiveLogic does the initialising and the data transfer. It is attached
 * to the dialog's controls for the dialog's lifetime and detached in the destructor. The dialog
 * counts as accepted only when both the window's own validation and the logic's UpdateData succeed
 * on OK.
 */
#include "app/ui/repetitive_dive_dlg.h"

#include "app/repetitive_dive.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/help_button.h"
#include "dialogs/ui/modal.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The control id of the depth unit label in the third column of the second row.
constexpr int kUnitNextDepth = 6300;

}  // namespace

CRepetitiveDiveDlg::CRepetitiveDiveDlg(wxWindow* parent, CRepetitiveDiveLogic& logic)
    : CDefaultDialog(logic.GetUnits(), parent, "Repetitive Dive", kName), m_logic(logic)
{
    // The logic reaches the fields through the dialog's control map from here until the destructor
    // detaches it.
    m_logic.AttachControls(&Controls());
    const int gap = FromDIP(6);
    // 40 dialog units wide, so the field width follows the dialog font.
    const wxSize edit = ConvertDialogToPixels(wxSize(40, -1));

    // Three columns per row: question, edit field and unit text.
    auto* grid = new wxFlexGridSizer(3, wxSize(gap, gap));
    grid->Add(new wxStaticText(this, wxID_STATIC,
                               "What is your total surface interval including all gases breathed:"),
              wxSizerFlags().CentreVertical());
    grid->Add(new wxTextCtrl(this, ToWindowId(kIdcSurfaceInterval), wxEmptyString, wxDefaultPosition, edit,
                             wxTE_RIGHT),
              wxSizerFlags().CentreVertical());
    grid->Add(new wxStaticText(this, wxID_STATIC, "minutes"), wxSizerFlags().CentreVertical());
    grid->Add(new wxStaticText(this, wxID_STATIC, "What is the maximum depth of your next dive:"),
              wxSizerFlags().CentreVertical());
    grid->Add(new wxTextCtrl(this, ToWindowId(kIdcNextMaxDepth), wxEmptyString, wxDefaultPosition, edit,
                             wxTE_RIGHT),
              wxSizerFlags().CentreVertical());
    // Created with empty text.
    grid->Add(new wxStaticText(this, ToWindowId(kUnitNextDepth), wxEmptyString),
              wxSizerFlags().CentreVertical());

    auto* note = new wxStaticText(this, wxID_STATIC,
                                  "Surface waypoints must not be modified: delete them and insert them again.");
    note->Wrap(FromDIP(420));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(NewHelpButton(this));
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok);
    buttons->Add(NewCancelButton(*this), wxSizerFlags().Border(wxLEFT, gap));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, wxSizerFlags().Border(wxALL, FromDIP(10)));
    top->Add(note, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(10)));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    SetSizerAndFit(top);
}

// Detaching keeps the logic from holding controls that are destroyed along with the dialog.
CRepetitiveDiveDlg::~CRepetitiveDiveDlg() { m_logic.AttachControls(nullptr); }

void CRepetitiveDiveDlg::OnInitDialog()
{
    // The logic fills the controls before the dialog is centred and shown.
    m_logic.InitDialog();
    CentreOnParent();
}

bool CRepetitiveDiveDlg::TransferDataFromWindow()
{
    // With &&, UpdateData runs only when the base transfer succeeded. The result is kept so that
    // the caller can check it after the modal loop ends.
    m_bAccepted = wxDialog::TransferDataFromWindow() && m_logic.UpdateData(true);
    return m_bAccepted;
}

bool RunRepetitiveDiveDialog(wxWindow* parent, CRepetitiveDiveLogic& logic)
{
    CRepetitiveDiveDlg dlg(parent, logic);
    // A dialog that ends with OK but whose transfer failed still counts as not accepted.
    return RunModalDialog(dlg) == wxID_OK && dlg.IsAccepted();
}
