/*
 * Builds the settings dialogs that edit the J-factors and the per-compartment gas columns, each on
 * CSettingsDlg over a logic object passed by reference. Each constructor makes its controls, calls
 * Attach(logic), lays them out and gives FinishLayout a button row bound to the logic's
 * OnResetDefaults. InitLogic and AcceptLogic forward to the logic's OnInitDialog and OnOK.
 */
#include "settings/ui/compartment_dlg.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"
#include "settings/compartment_logic.h"
#include "settings/jfactor_logic.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The controls of the J-factor dialog, in kJFactorBoxes' order.
const char* const kJFactorLabels[] = {"Oxygen Credit:", "Nitrogen:", "Helium:", "Neon:", "Argon:", "Bottom Time:",
                                      "Depth:"};

// In the gas order of the radio ids counted from kIdcGasNitrogen, which m_logic.OnGas receives as
// an index. The & marks each mnemonic key.
const char* const kGasButtons[kTableGases] = {"&Nitrogen", "He&lium", "&Argon", "N&eon"};

}  // namespace

// ---- J-factors ----

CJFactorDlg::CJFactorDlg(wxWindow* parent, CJFactorLogic& logic)
    : CSettingsDlg(logic.GetUnits(), parent, kJFactorCaption, kName), m_logic(logic)
{
    const int gap = Gap();
    // Each choice takes its window id from the box and its entries from FactorEntries of the box's
    // list, sized for nine characters.
    auto list = [this](wxWindow* parent, const CJFactorBox& box) {
        return new wxChoice(parent, ToWindowId(box.id), wxDefaultPosition, EditSize(9),
                            ToWxArray(CJFactorLogic::FactorEntries(box.list)));
    };
    // Adds the label and the choice of kJFactorBoxes[index] as one grid row.
    auto row = [&](wxWindow* parent, wxFlexGridSizer* grid, int index) {
        grid->Add(NewLabel(parent, kJFactorLabels[index]), wxSizerFlags().CentreVertical());
        grid->Add(list(parent, kJFactorBoxes[index]), wxSizerFlags().CentreVertical());
    };

    auto* oxygen = new wxFlexGridSizer(2, wxSize(gap, gap));
    // Index 0, the oxygen credit, stands alone; indices 1 to 4 go in the gas box and 5 and 6 in
    // the profile box.
    row(this, oxygen, 0);

    auto* gases = new wxStaticBoxSizer(wxVERTICAL, this, "Gas Adjustment");
    auto* gasGrid = new wxFlexGridSizer(2, wxSize(gap, gap));
    for (int i = 1; i <= 4; ++i)
        row(gases->GetStaticBox(), gasGrid, i);
    gases->Add(gasGrid, wxSizerFlags().Border(wxALL, gap));

    auto* profile = new wxStaticBoxSizer(wxVERTICAL, this, "Profile Adjustment");
    auto* profileGrid = new wxFlexGridSizer(2, wxSize(gap, gap));
    row(profile->GetStaticBox(), profileGrid, 5);
    row(profile->GetStaticBox(), profileGrid, 6);
    profile->Add(profileGrid, wxSizerFlags().Border(wxALL, gap));
    // Comes once all the choices are made, as Attach does in the gas column dialog.
    Attach(logic);

    // The gases on the right, what scales the dive itself on the left.
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(oxygen, wxSizerFlags().Border(wxTOP | wxBOTTOM, gap));
    left->Add(profile, wxSizerFlags(1).Expand());
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, wxSizerFlags().Expand());
    body->Add(gases, wxSizerFlags().Expand().Border(wxLEFT, gap * 2));
    FinishLayout(body, NewButtonRow([this] { m_logic.OnResetDefaults(); }));
}

void CJFactorDlg::InitLogic() { m_logic.OnInitDialog(); }

bool CJFactorDlg::AcceptLogic() { return m_logic.OnOK(); }

// ---- gas columns ----

CGasColumnDlg::CGasColumnDlg(wxWindow* parent, CGasColumnLogic& logic, const wxString& caption, const wxString& name,
                             const int (&firstIds)[2], const wxString (&titles)[2], int chars)
    : CSettingsDlg(logic.GetUnits(), parent, caption, name), m_logic(logic)
{
    const int gap = Gap();
    auto* gases = new wxStaticBoxSizer(wxHORIZONTAL, this, "Gas");
    for (int gas = 0; gas < kTableGases; ++gas) {
        // Ids run on from kIdcGasNitrogen by gas index. Only the first radio carries wxRB_GROUP,
        // so the four form one group.
        auto* radio = new wxRadioButton(gases->GetStaticBox(), ToWindowId(kIdcGasNitrogen + gas), kGasButtons[gas],
                                        wxDefaultPosition, wxDefaultSize, gas == 0 ? wxRB_GROUP : 0);
        gases->Add(radio, wxSizerFlags().Border(wxALL, gap));
        // Captures gas by value, so each radio passes its own index to OnGas through Handle.
        radio->Bind(wxEVT_RADIOBUTTON, [this, gas](wxCommandEvent&) { Handle([this, gas] { m_logic.OnGas(gas); }); });
    }

    // Compartments 1-16 beside 17-32, each with both columns.
    constexpr int kRows = CCompartmentTable::kCompartments / 2;
    // Seven columns: a number and two edits for each half, with a spacer column between them. The
    // title row gives each half a blank over the numbers and the two titles, with the gap only
    // after the first half.
    auto* grid = new wxFlexGridSizer(7, wxSize(gap, FromDIP(2)));
    for (int half = 0; half < 2; ++half) {
        grid->AddSpacer(0);
        grid->Add(NewLabel(this, titles[0]), wxSizerFlags().Centre());
        grid->Add(NewLabel(this, titles[1]), wxSizerFlags().Centre());
        if (half == 0)
            grid->AddSpacer(gap * 3);
    }
    for (int r = 0; r < kRows; ++r) {
        for (int half = 0; half < 2; ++half) {
            // With kRows 16, row r 2 holds compartment 3 on the left and 19 on the right. Edit ids
            // are firstIds plus n minus 1, so compartment 1 gets firstIds itself.
            const int n = half * kRows + r + 1;
            grid->Add(NewLabel(this, wxString::Format("%d", n)), wxSizerFlags().CentreVertical().Right());
            grid->Add(NewEdit(this, firstIds[0] + n - 1, chars), wxSizerFlags().CentreVertical());
            grid->Add(NewEdit(this, firstIds[1] + n - 1, chars), wxSizerFlags().CentreVertical());
            if (half == 0)
                grid->AddSpacer(gap * 3);
        }
    }
    Attach(logic);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(gases, wxSizerFlags().Expand().Border(wxBOTTOM, gap));
    body->Add(grid, wxSizerFlags().Centre());
    FinishLayout(body, NewButtonRow([this] { m_logic.OnResetDefaults(); }));
}

void CGasColumnDlg::InitLogic() { m_logic.OnInitDialog(); }

bool CGasColumnDlg::AcceptLogic() { return m_logic.OnOK(); }

std::vector<CControlState> CGasColumnDlg::ControlStates() const { return m_logic.GetControlStates(); }

namespace {
// One past the column bases, so with the n minus 1 offset above, compartment n gets its base plus
// n.
const int kHalfTimeIds[2] = {kIdcOnGasHalfTime + 1, kIdcOffGasHalfTime + 1};
const wxString kHalfTimeTitles[2] = {"Ongassing Half Times", "Offgassing Half Times"};
const int kABIds[2] = {kIdcAValue + 1, kIdcBValue + 1};
const wxString kABTitles[2] = {"Compartmental \"a\" Values", "Compartmental \"b\" Values"};
}  // namespace

CHalfTimeDlg::CHalfTimeDlg(wxWindow* parent, CHalfTimeLogic& logic)
    : CGasColumnDlg(parent, logic, kHalfTimeCaption, kName, kHalfTimeIds, kHalfTimeTitles, 8)
{
}

CABValuesDlg::CABValuesDlg(wxWindow* parent, CABValuesLogic& logic)
    : CGasColumnDlg(parent, logic, kABValuesCaption, kName, kABIds, kABTitles, 8)
{
}
