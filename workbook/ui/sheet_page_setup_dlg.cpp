/*
 * Builds the page set-up dialog's controls: an "Orientation" box with the two orientation radio
 * buttons and, below it, the fit-to-width check box, placed beside the button column. The controls
 * carry the control ids through which m_fields, a copy of the given setup, exchanges its values.
 */
#include "workbook/ui/sheet_page_setup_dlg.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

CSheetPageSetupDlg::CSheetPageSetupDlg(wxWindow* parent, const CSheetPageSetup& setup)
    : CDefaultDialog(0, parent, "Page Setup", kName), m_fields(setup)
{
    auto* orientation = new wxStaticBoxSizer(wxVERTICAL, this, "Orientation");
    wxWindow* box = orientation->GetStaticBox();
    // wxRB_GROUP on the first button makes the two an exclusive group.
    orientation->Add(new wxRadioButton(box, ToWindowId(kIdcSheetPortrait), "&Portrait", wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP),
                     wxSizerFlags().Border(wxALL, FromDIP(6)));
    orientation->Add(new wxRadioButton(box, ToWindowId(kIdcSheetLandscape), "&Landscape"),
                     wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(6)));

    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(orientation, wxSizerFlags().Expand());
    fields->Add(new wxCheckBox(this, ToWindowId(kIdcSheetFitToWidth), "&Fit to page width"),
                wxSizerFlags().Border(wxTOP, FromDIP(10)));

    SetFieldsBesideButtonColumn(*this, fields);
}
