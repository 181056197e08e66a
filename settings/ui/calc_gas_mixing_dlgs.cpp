/*
 * Builds the two gas-blending windows on the CCalcDialog frame, each owning its calculator in
 * m_logic. A constructor lays out unit radios, two amount fields and a boxed grid with one row per
 * gas. It then widens the read-outs with FitReadOuts, sizes the window with FinishLayout and,
 * last, hands Connect the calls into m_logic. From then on, typed changes, clicks and unit
 * switches go to m_logic and its updates are shown. InitButtons sets the radios from m_logic
 * before the first update.
 */
#include "settings/ui/calc_gas_mixing_dlgs.h"

#include "settings/ui/calc_layout.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// Unit label controls of these windows.
constexpr int kUnitCurrentPressure = 6305;
constexpr int kUnitDesiredPressure = 6308;
constexpr int kUnitAddPressure = 6327;
constexpr int kUnitCurrentVolume = 6309;
constexpr int kUnitDesiredVolume = 6329;
constexpr int kUnitAddVolume = 6330;
constexpr int kUnitAddWeight = 6310;

// Indexed by gas in the same order as kIdcAdd, kIdcWeight and the calculators' kIdcCurrent and
// kIdcDesired, so each row's name matches its fields.
const char* const kGasNames[kBlendGases] = {"Oxygen", "Nitrogen", "Helium", "Neon", "Argon"};

// What each gas adds, by partial pressure and by volume; nitrogen comes
// with the top-up gas.
constexpr int kIdcAdd[kBlendGases] = {CGasMixLogic::kIdcAddOxygen, 0, CGasMixLogic::kIdcAddHelium,
                                      CGasMixLogic::kIdcAddNeon, CGasMixLogic::kIdcAddArgon};
// A zero entry, as for nitrogen here and in kIdcAdd, marks a row without that field. The loops
// test for it, so no real control id may be zero.
constexpr int kIdcWeight[kBlendGases] = {CGasMixMwLogic::kIdcOxygenWeight, 0, CGasMixMwLogic::kIdcHeliumWeight,
                                         CGasMixMwLogic::kIdcNeonWeight, CGasMixMwLogic::kIdcArgonWeight};

// A column of the mixes: each gas's edit above the total.
std::vector<int> MixColumn(const int* gasIds, int totalId)
{
    // gasIds must hold kBlendGases ids, and the total goes last. For the current column that is
    // each gas's current edit, then kIdcCurrentTotal, all brought to the widest one's width.
    std::vector<int> column(gasIds, gasIds + kBlendGases);
    column.push_back(totalId);
    return column;
}

// Only the gases that have an add field, with nitrogen left out, plus the top-up's add output.
const std::vector<int> kAddColumn = {CGasMixLogic::kIdcAddOxygen, CGasMixLogic::kIdcAddHelium,
                                     CGasMixLogic::kIdcAddNeon, CGasMixLogic::kIdcAddArgon,
                                     CGasMixLogic::kIdcAddTopUp};
const std::vector<int> kWeightColumn = {CGasMixMwLogic::kIdcOxygenWeight, CGasMixMwLogic::kIdcHeliumWeight,
                                        CGasMixMwLogic::kIdcNeonWeight, CGasMixMwLogic::kIdcArgonWeight,
                                        CGasMixMwLogic::kIdcAirWeight};

// One grid cell: a column title followed by its unit label, both bottom-aligned, so the unit reads
// as part of the title.
wxSizer* Header(wxWindow* text, wxWindow* unit)
{
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(text, wxSizerFlags().Bottom());
    header->Add(unit, wxSizerFlags().Bottom());
    return header;
}

}  // namespace

// ---- CGasMixPpDlg ----

CGasMixPpDlg::CGasMixPpDlg(bool metric) : CCalcDialog(metric, kGasMixPpCaption, kName), m_logic(metric)
{
    const int gap = Gap();

    auto* units = new wxBoxSizer(wxHORIZONTAL);
    units->Add(Text(this, "Units"), CellFlags());
    // PSI opens the group because `first` is true, so it has index 0 and BAR has index 1, the
    // order InitButtons relies on.
    units->Add(Radio(this, CGasMixPpLogic::kIdcPsi, "PSI", true), CellFlags().Border(wxLEFT, gap * 2));
    units->Add(Radio(this, CGasMixPpLogic::kIdcBar, "BAR", false), CellFlags().Border(wxLEFT, gap * 2));

    auto* pressures = new CFormGrid(gap);
    pressures->Row(Text(this, "Current pressure"), Edit(this, CGasMixPpLogic::kIdcCurrentPressure),
                   UnitLabel(this, kUnitCurrentPressure));
    pressures->Row(Text(this, "Desired pressure"), Edit(this, CGasMixPpLogic::kIdcDesiredPressure),
                   UnitLabel(this, kUnitDesiredPressure));

    auto* mixBox = new wxStaticBoxSizer(wxVERTICAL, this, "Mixes and pressures to add");
    // Controls inside the box are made as children of its static box, as wxStaticBoxSizer expects.
    wxWindow* m = mixBox->GetStaticBox();
    // Four columns, filled row by row: name, current %, desired %, add. Every row must give four
    // cells, so the blank corner and each missing field take a spacer; one cell short would shift
    // every later control.
    auto* mix = new wxFlexGridSizer(4, wxSize(gap * 2, gap / 2));
    mix->AddSpacer(0);
    mix->Add(Text(m, "Current %"), wxSizerFlags().Bottom());
    mix->Add(Text(m, "Desired %"), wxSizerFlags().Bottom());
    mix->Add(Header(Text(m, "Add "), UnitLabel(m, kUnitAddPressure)), wxSizerFlags().Bottom());
    for (int gas = 0; gas < kBlendGases; ++gas) {
        mix->Add(Text(m, kGasNames[gas]), CellFlags());
        mix->Add(Edit(m, CGasMixLogic::kIdcCurrent[gas], 5), CellFlags());
        mix->Add(Edit(m, CGasMixLogic::kIdcDesired[gas], 5), CellFlags());
        if (kIdcAdd[gas])
            mix->Add(Output(m, kIdcAdd[gas], 8), CellFlags());
        else
            mix->AddSpacer(0);
    }
    mix->Add(Text(m, "Total"), CellFlags());
    mix->Add(Output(m, CGasMixLogic::kIdcCurrentTotal, 5), CellFlags());
    mix->Add(Output(m, CGasMixLogic::kIdcDesiredTotal, 5), CellFlags());
    mix->AddSpacer(0);
    // The top-up gas's name grows from "AIR" to "EANx 99"; its column keeps
    // the room for the longest.
    auto* topUpName = Text(m, "AIR", CGasMixPpLogic::kIdcTopUpLabel);
    auto* topUp = new wxBoxSizer(wxHORIZONTAL);
    topUp->Add(Text(m, "Top-up "), CellFlags());
    topUp->Add(topUpName, CellFlags());
    mix->Add(topUp, CellFlags());
    // The top-up row has its name first and its add output fourth, with the two percentage cells
    // blank.
    mix->AddSpacer(0);
    mix->AddSpacer(0);
    mix->Add(Output(m, CGasMixLogic::kIdcAddTopUp, 8), CellFlags());
    mixBox->Add(mix, wxSizerFlags().Border(wxALL, gap));

    // AIR, then EANx, in one group, so GetTopUp's value serves as the radio index in InitButtons.
    auto* topUpGas = new wxBoxSizer(wxHORIZONTAL);
    topUpGas->Add(Text(this, "Top up with"), CellFlags());
    topUpGas->Add(Radio(this, CGasMixPpLogic::kIdcTopUpAir, "AIR", true), CellFlags().Border(wxLEFT, gap * 2));
    topUpGas->Add(Radio(this, CGasMixPpLogic::kIdcTopUpEanx, "EANx", false), CellFlags().Border(wxLEFT, gap * 2));
    topUpGas->Add(Edit(this, CGasMixPpLogic::kIdcTopUpOxygen, 4), CellFlags().Border(wxLEFT, gap));
    topUpGas->Add(Text(this, "% oxygen"), CellFlags().Border(wxLEFT, gap / 2));

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(units, wxSizerFlags().Border(wxBOTTOM, gap));
    body->Add(pressures, wxSizerFlags().Border(wxBOTTOM, gap * 2));
    body->Add(mixBox, wxSizerFlags().Expand());
    body->Add(topUpGas, wxSizerFlags().Border(wxTOP, gap * 2));
    // Runs before FinishLayout, which sizes the dialog to its controls as they then are; read-outs
    // widened later would not fit the window. Each of the three lists becomes one column of equal
    // width.
    FitReadOuts(m_logic.ReadOutExtremes(),
                {kAddColumn, MixColumn(CGasMixLogic::kIdcCurrent, CGasMixLogic::kIdcCurrentTotal),
                 MixColumn(CGasMixLogic::kIdcDesired, CGasMixLogic::kIdcDesiredTotal)});
    FinishLayout(body);

    // Comes last, once every control exists. The lambdas reach m_logic through this, and m_logic
    // is built before the body runs. Passing the metric call lets the unit radios change the
    // units.
    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); },
             [this](int id, bool checked) { return m_logic.OnClicked(id, checked); },
             [this] { return m_logic.IsMetric(); }});
}

void CGasMixPpDlg::InitButtons()
{
    IControlAccess& controls = Controls();
    // BAR (index 1) in metric, else PSI, by the order the radios were made. This runs before the
    // first update is shown.
    controls.SetRadioIndex(CGasMixPpLogic::kIdcPsi, m_logic.IsMetric() ? 1 : 0);
    controls.SetRadioIndex(CGasMixPpLogic::kIdcTopUpAir, m_logic.GetTopUp());
}

// ---- CGasMixMwDlg ----

CGasMixMwDlg::CGasMixMwDlg(bool metric) : CCalcDialog(metric, kGasMixMwCaption, kName), m_logic(metric)
{
    const int gap = Gap();

    auto* units = new wxBoxSizer(wxHORIZONTAL);
    units->Add(Text(this, "Units"), CellFlags());
    units->Add(Radio(this, CGasMixMwLogic::kIdcCubicFeet, "CuFt", true), CellFlags().Border(wxLEFT, gap * 2));
    units->Add(Radio(this, CGasMixMwLogic::kIdcLitres, "Litres", false), CellFlags().Border(wxLEFT, gap * 2));

    auto* volumes = new CFormGrid(gap);
    volumes->Row(Text(this, "Current volume"), Edit(this, CGasMixMwLogic::kIdcCurrentVolume),
                 UnitLabel(this, kUnitCurrentVolume));
    volumes->Row(Text(this, "Desired volume"), Edit(this, CGasMixMwLogic::kIdcDesiredVolume),
                 UnitLabel(this, kUnitDesiredVolume));

    auto* mixBox = new wxStaticBoxSizer(wxVERTICAL, this, "Mixes and gases to add");
    wxWindow* m = mixBox->GetStaticBox();
    // Five columns, with a weight beside each added volume, so the nitrogen, total and top-up rows
    // each take two spacers to keep five cells a row.
    auto* mix = new wxFlexGridSizer(5, wxSize(gap * 2, gap / 2));
    mix->AddSpacer(0);
    mix->Add(Text(m, "Current %"), wxSizerFlags().Bottom());
    mix->Add(Text(m, "Desired %"), wxSizerFlags().Bottom());
    mix->Add(Header(Text(m, "Add "), UnitLabel(m, kUnitAddVolume)), wxSizerFlags().Bottom());
    mix->Add(Header(Text(m, "Weight "), UnitLabel(m, kUnitAddWeight)), wxSizerFlags().Bottom());
    for (int gas = 0; gas < kBlendGases; ++gas) {
        mix->Add(Text(m, kGasNames[gas]), CellFlags());
        mix->Add(Edit(m, CGasMixLogic::kIdcCurrent[gas], 5), CellFlags());
        mix->Add(Edit(m, CGasMixLogic::kIdcDesired[gas], 5), CellFlags());
        if (kIdcAdd[gas]) {
            mix->Add(Output(m, kIdcAdd[gas], 8), CellFlags());
            mix->Add(Output(m, kIdcWeight[gas], 6), CellFlags());
        } else {
            mix->AddSpacer(0);
            mix->AddSpacer(0);
        }
    }
    mix->Add(Text(m, "Total"), CellFlags());
    mix->Add(Output(m, CGasMixLogic::kIdcCurrentTotal, 5), CellFlags());
    mix->Add(Output(m, CGasMixLogic::kIdcDesiredTotal, 5), CellFlags());
    mix->AddSpacer(0);
    mix->AddSpacer(0);
    // The top-up here is always air, shown as fixed text, with no EANx choice.
    mix->Add(Text(m, "Top-up AIR"), CellFlags());
    mix->AddSpacer(0);
    mix->AddSpacer(0);
    mix->Add(Output(m, CGasMixLogic::kIdcAddTopUp, 8), CellFlags());
    mix->Add(Output(m, CGasMixMwLogic::kIdcAirWeight, 6), CellFlags());
    mixBox->Add(mix, wxSizerFlags().Border(wxALL, gap));

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(units, wxSizerFlags().Border(wxBOTTOM, gap));
    body->Add(volumes, wxSizerFlags().Border(wxBOTTOM, gap * 2));
    body->Add(mixBox, wxSizerFlags().Expand());
    FitReadOuts(m_logic.ReadOutExtremes(),
                {kAddColumn, kWeightColumn, MixColumn(CGasMixLogic::kIdcCurrent, CGasMixLogic::kIdcCurrentTotal),
                 MixColumn(CGasMixLogic::kIdcDesired, CGasMixLogic::kIdcDesiredTotal)});
    FinishLayout(body);

    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); },
             [this](int id, bool checked) { return m_logic.OnClicked(id, checked); },
             [this] { return m_logic.IsMetric(); }});
}

void CGasMixMwDlg::InitButtons()
{
    // Only the unit radios are set, as this window has no top-up choice.
    Controls().SetRadioIndex(CGasMixMwLogic::kIdcCubicFeet, m_logic.IsMetric() ? 1 : 0);
}
