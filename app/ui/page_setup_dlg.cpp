/*
 * Lays out the Page Setup dialog as a two-column grid: a label and its text field on one row, and
 * that text's pair of time radio buttons on the row below. The settings copy is filled and read
 * through DoDataExchange.
 */
#include "app/ui/page_setup_dlg.h"

#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/field_label.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// "&Header:" or "&Footer:" with its text, and below the text its two time
// buttons; the labels share one column so that both texts line up.
void AddTextWithTime(wxFlexGridSizer* grid, wxWindow* parent, const wxString& label, int textId, int firstTimeId)
{
    // The width of 220 is given in DIPs so that it scales with the screen's DPI; the height of -1
    // keeps the control's default.
    auto* text = new wxTextCtrl(parent, textId, wxEmptyString, wxDefaultPosition, parent->FromDIP(wxSize(220, -1)),
                                wxTE_DONTWRAP);
    grid->Add(NewFieldLabel(parent, label, *text), wxSizerFlags().CentreVertical());
    grid->Add(text, wxSizerFlags().Expand());

    auto* times = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts a new group, so the header's pair and the footer's pair are exclusive only
    // within themselves. The second button's id is firstTimeId + 1.
    times->Add(new wxRadioButton(parent, firstTimeId, "File Time", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
               wxSizerFlags().Border(wxRIGHT, parent->FromDIP(16)));
    times->Add(new wxRadioButton(parent, firstTimeId + 1, "System Time"));
    AddNoChoiceRadio(parent);
    // An empty cell in the label column keeps the radio buttons under the text field.
    grid->AddSpacer(0);
    grid->Add(times);
}

}  // namespace

CPageSetupDlg::CPageSetupDlg(wxWindow* parent, const CPageSetupSettings& settings)
    : CDefaultDialog(0, parent, "Page Setup", kName), m_settings(settings)
{
    // Two columns, with gaps of 8 between columns and 6 between rows; only column 1, the text
    // fields, grows when the dialog widens.
    auto* fields = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    fields->AddGrowableCol(1);
    AddTextWithTime(fields, this, "&Header:", kPageSetupHeader, kPageSetupHeaderFileTime);
    // Two spacers fill both cells of one grid row, which gives the blank row between header and
    // footer.
    fields->AddSpacer(FromDIP(8));
    fields->AddSpacer(FromDIP(8));
    AddTextWithTime(fields, this, "&Footer:", kPageSetupFooter, kPageSetupFooterFileTime);

    SetFieldsBesideButtonColumn(*this, fields);
}
