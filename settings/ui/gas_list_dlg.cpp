/*
 * Builds the grid of a gas-list dialog: a heading row, then one row per logic row with a name
 * edit, one edit per fraction id the logic gives, and an optional total read-out. Each fraction
 * edit's text event goes to the logic's OnFractionChanged through Handle. InitLogic and
 * AcceptLogic forward to OnInitDialog and OnOK.
 */
#include "settings/ui/gas_list_dlg.h"

#include "dialogs/control_ids.h"
#include "settings/gas_list_logic.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CGasListDlg::CGasListDlg(wxWindow* parent, CGasListLogic& logic, const wxString& caption, const wxString& name,
                         const std::vector<wxString>& gases)
    : CSettingsDlg(logic.GetUnits(), parent, caption, name), m_logic(logic)
{
    const int gap = Gap();
    const bool totals = logic.HasTotals();
    // Column count is the name column, plus one per gas, plus one for the total. For example,
    // three gases with totals give 5 columns. GetFractionEdits(row) must return gases.size() ids,
    // or the cells shift into the wrong columns.
    auto* grid = new wxFlexGridSizer(static_cast<int>(gases.size()) + (totals ? 2 : 1), wxSize(gap, gap));
    grid->Add(NewLabel(this, "Name"));
    for (const wxString& gas : gases)
        grid->Add(NewLabel(this, gas), wxSizerFlags().Centre());
    if (totals)
        grid->Add(NewLabel(this, "Total"), wxSizerFlags().Centre());

    for (int row = 0; row < logic.GetRows(); ++row) {
        // Row `row` has name edit id kIdcGasName + row, and its length is capped at
        // kGasNameLength.
        wxTextCtrl* name = NewEdit(this, kIdcGasName + row, 18, 0);
        name->SetMaxLength(kGasNameLength);
        grid->Add(name, wxSizerFlags().CentreVertical());
        for (int id : logic.GetFractionEdits(row)) {
            grid->Add(NewEdit(this, id, 5), wxSizerFlags().CentreVertical());
            // The handler is bound to this edit's id alone, so the logic learns which fraction
            // changed.
            Bind(
                wxEVT_TEXT, [this, id](wxCommandEvent&) { Handle([this, id] { m_logic.OnFractionChanged(id); }); },
                ToWindowId(id));
        }
        // The read-out id kIdcGasTotal + row matches its row. It is fixed width and right-aligned,
        // so changing totals do not resize the grid.
        if (totals)
            grid->Add(new wxStaticText(this, ToWindowId(kIdcGasTotal + row), wxEmptyString, wxDefaultPosition,
                                       EditSize(6), wxST_NO_AUTORESIZE | wxALIGN_RIGHT),
                      wxSizerFlags().CentreVertical());
    }
    // Called after every control exists, so the logic can find them all by id.
    Attach(logic);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(grid);
    // The reset button calls the logic's OnResetDefaults.
    FinishLayout(body, NewButtonRow([this] { m_logic.OnResetDefaults(); }));
}

void CGasListDlg::InitLogic() { m_logic.OnInitDialog(); }

bool CGasListDlg::AcceptLogic() { return m_logic.OnOK(); }

CCustomGasDlg::CCustomGasDlg(wxWindow* parent, CCustomGasLogic& logic)
    : CGasListDlg(parent, logic, kCustomGasCaption, kName, {"O2 %", "N2 %", "He %", "Ne %", "Ar %"})
{
}

CNitroxDlg::CNitroxDlg(wxWindow* parent, CNitroxLogic& logic)
    : CGasListDlg(parent, logic, kNitroxCaption, kName, {"O2 %", "N2 %"})
{
}

CTrimixDlg::CTrimixDlg(wxWindow* parent, CTrimixLogic& logic)
    : CGasListDlg(parent, logic, kTrimixCaption, kName, {"O2 %", "N2 %", "He %"})
{
}

CHelioxDlg::CHelioxDlg(wxWindow* parent, CHelioxLogic& logic)
    : CGasListDlg(parent, logic, kHelioxCaption, kName, {"O2 %", "He %"})
{
}
