/*
 * Builds the four oxygen and narcosis windows on the CCalcDialog frame, each owning its calculator
 * in m_logic. Each constructor lays its fields out in form grids and widens read-outs with
 * FitReadOuts before FinishLayout sizes the window. Last, it passes Connect the calls into
 * m_logic. None gives Connect a metric call, so a window keeps the unit system it opened with.
 * Only CToolsDlg gives a click call, for its check box, which InitButtons sets from m_logic.
 */
#include "settings/ui/calc_oxygen_dlgs.h"

#include "settings/ui/calc_layout.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <iterator>
#include <vector>

namespace {

// Unit label controls of these windows.
constexpr int kUnitDepth = 6300;
constexpr int kUnitEad = 6302;
constexpr int kUnitEnd = 6304;
constexpr int kUnitPartialPressure = 6303;

// Indexed by gas in the order of the calculators' kIdcFraction and kIdcPartialPressure arrays. Its
// size, kMixGases, bounds the row loops.
const char* const kGasNames[kMixGases] = {"Oxygen", "Nitrogen", "Helium", "Neon", "Hydrogen", "Argon"};

}  // namespace

// ---- CToolsDlg ----

CToolsDlg::CToolsDlg(bool metric, bool oxygenNarcotic)
    : CCalcDialog(metric, kToolsCaption, kName), m_logic(metric, oxygenNarcotic)
{
    const int gap = Gap();

    auto* depth = new CFormGrid(gap);
    depth->Row(Text(this, "Depth"), Edit(this, CToolsLogic::kIdcDepth), UnitLabel(this, kUnitDepth));

    auto* gasBox = new wxStaticBoxSizer(wxVERTICAL, this, "Gas mix");
    // The box's controls are children of the static box, as its sizer expects.
    wxWindow* g = gasBox->GetStaticBox();
    // Three cells a row: name, percent edit and partial pressure. The total row has no partial
    // pressure, so it takes a spacer to keep the count.
    auto* gases = new wxFlexGridSizer(3, wxSize(gap * 2, gap / 2));
    gases->Add(Text(g, "Gas"), wxSizerFlags().Bottom());
    gases->Add(Text(g, "%"), wxSizerFlags().Bottom().Right());
    // A fixed text, not a unit label, so this heading stays BAR whichever unit system the window
    // uses.
    gases->Add(Text(g, "PP (BAR)"), wxSizerFlags().Bottom().Right());
    for (int gas = 0; gas < kMixGases; ++gas) {
        gases->Add(Text(g, kGasNames[gas]), CellFlags());
        gases->Add(Edit(g, CToolsLogic::kIdcFraction[gas], 5), CellFlags());
        gases->Add(Output(g, CToolsLogic::kIdcPartialPressure[gas], 6), CellFlags());
    }
    gases->Add(Text(g, "Total"), CellFlags());
    gases->Add(Output(g, CToolsLogic::kIdcTotal, 5), CellFlags());
    gases->AddSpacer(0);
    gasBox->Add(gases, wxSizerFlags().Border(wxALL, gap));
    // Sits below the grid in the same box. Its first state comes from InitButtons, not from the
    // constructor.
    gasBox->Add(CheckBox(g, CToolsLogic::kIdcOxygenNarcotic, "&Oxygen is narcotic"),
                wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));

    auto* resultBox = new wxStaticBoxSizer(wxVERTICAL, this, "At this depth");
    wxWindow* r = resultBox->GetStaticBox();
    auto* results = new CFormGrid(gap);
    // Rates and times have fixed units. Only EAD and END, being depths, get unit labels that
    // follow the unit system.
    results->Row(Text(r, "CNS clock rate"), Output(r, CToolsLogic::kIdcCnsRate), Text(r, "%/min"));
    results->Row(Text(r, "OTUs per minute"), Output(r, CToolsLogic::kIdcOtuRate), Text(r, "OTU/min"));
    results->Row(Text(r, "Maximum exposure"), Output(r, CToolsLogic::kIdcMaxTime), Text(r, "min"));
    results->Row(Text(r, "EAD"), Output(r, CToolsLogic::kIdcEad), UnitLabel(r, kUnitEad));
    results->Row(Text(r, "END"), Output(r, CToolsLogic::kIdcEnd), UnitLabel(r, kUnitEnd));
    resultBox->Add(results, wxSizerFlags().Border(wxALL, gap));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    // Both boxes expand, so they take the height of the taller one and their frames line up.
    columns->Add(gasBox, wxSizerFlags().Expand());
    columns->Add(resultBox, wxSizerFlags().Expand().Border(wxLEFT, gap * 2));

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(depth, wxSizerFlags().Border(wxBOTTOM, gap * 2));
    body->Add(columns, wxSizerFlags(1).Expand());
    // The percentages and the total form one column, the partial pressures a second and the
    // results a third.
    std::vector<int> percents(std::begin(CToolsLogic::kIdcFraction), std::end(CToolsLogic::kIdcFraction));
    percents.push_back(CToolsLogic::kIdcTotal);
    FitReadOuts(m_logic.ReadOutExtremes(),
                {percents,
                 {std::begin(CToolsLogic::kIdcPartialPressure), std::end(CToolsLogic::kIdcPartialPressure)},
                 {CToolsLogic::kIdcCnsRate, CToolsLogic::kIdcOtuRate, CToolsLogic::kIdcMaxTime, CToolsLogic::kIdcEad,
                  CToolsLogic::kIdcEnd}});
    FinishLayout(body);

    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); },
             [this](int id, bool checked) { return m_logic.OnClicked(id, checked); }, nullptr});
}

// The check box starts from m_logic's narcosis state, set from the constructor's oxygenNarcotic.
void CToolsDlg::InitButtons() { Controls().SetCheck(CToolsLogic::kIdcOxygenNarcotic, m_logic.IsOxygenNarcotic()); }

// ---- CCnsOtuDlg ----

CCnsOtuDlg::CCnsOtuDlg(bool metric) : CCalcDialog(metric, kCnsOtuCaption, kName), m_logic(metric)
{
    auto* grid = new CFormGrid(Gap());
    grid->Row(Text(this, "Depth"), Edit(this, CCnsOtuLogic::kIdcDepth), UnitLabel(this, kUnitDepth));
    grid->Row(Text(this, "Oxygen"), Edit(this, CCnsOtuLogic::kIdcOxygen), Text(this, "%"));
    // A blank full row of three zero-width cells of Gap() height between the inputs and the
    // results.
    grid->Separator(Gap());
    grid->Row(Text(this, "CNS clock rate"), Output(this, CCnsOtuLogic::kIdcCnsRate), Text(this, "%/min"));
    grid->Row(Text(this, "OTUs per minute"), Output(this, CCnsOtuLogic::kIdcOtuRate), Text(this, "OTU/min"));
    grid->Row(Text(this, "Maximum exposure"), Output(this, CCnsOtuLogic::kIdcMaxTime), Text(this, "min"));
    // One column for both inputs and results, so every field of the form has the same width.
    FitReadOuts(m_logic.ReadOutExtremes(), {{CCnsOtuLogic::kIdcDepth, CCnsOtuLogic::kIdcOxygen,
                                             CCnsOtuLogic::kIdcCnsRate, CCnsOtuLogic::kIdcOtuRate,
                                             CCnsOtuLogic::kIdcMaxTime}});
    FinishLayout(grid);

    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); }, nullptr,
             nullptr});
}

// ---- CEadEndDlg ----

CEadEndDlg::CEadEndDlg(bool metric, bool oxygenNarcotic)
    : CCalcDialog(metric, kEadEndCaption, kName), m_logic(metric, oxygenNarcotic)
{
    const int gap = Gap();
    auto* grid = new CFormGrid(gap);
    grid->Row(Text(this, "Depth"), Edit(this, CEadEndLogic::kIdcDepth), UnitLabel(this, kUnitDepth));
    grid->Separator(gap);
    for (int gas = 0; gas < kMixGases; ++gas)
        grid->Row(Text(this, kGasNames[gas]), Edit(this, CEadEndLogic::kIdcFraction[gas]), Text(this, "%"));
    // A null unit makes Row add a spacer in the third column.
    grid->Row(Text(this, "Total"), Output(this, CEadEndLogic::kIdcTotal), nullptr);
    grid->Separator(gap);
    grid->Row(Text(this, "EAD"), Output(this, CEadEndLogic::kIdcEad), UnitLabel(this, kUnitEad));
    grid->Row(Text(this, "END"), Output(this, CEadEndLogic::kIdcEnd), UnitLabel(this, kUnitEnd));

    auto* note = Text(this, "Note: Oxygen IS considered narcotic unless you have disabled it in Defaults-CNS.");
    // Wrapped at 260 device-independent pixels, scaled by FromDIP for the display.
    note->Wrap(FromDIP(260));

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(grid);
    body->Add(note, wxSizerFlags().Border(wxTOP, gap * 2));
    // Gas percentages, depth, total and both results share one width, so the whole single-column
    // form lines up.
    std::vector<int> column(std::begin(CEadEndLogic::kIdcFraction), std::end(CEadEndLogic::kIdcFraction));
    column.insert(column.end(),
                  {CEadEndLogic::kIdcDepth, CEadEndLogic::kIdcTotal, CEadEndLogic::kIdcEad, CEadEndLogic::kIdcEnd});
    FitReadOuts(m_logic.ReadOutExtremes(), {column});
    FinishLayout(body);

    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); }, nullptr,
             nullptr});
}

// ---- CPartialPressuresDlg ----

CPartialPressuresDlg::CPartialPressuresDlg(bool metric)
    : CCalcDialog(metric, kPartialPressuresCaption, kName), m_logic(metric)
{
    auto* grid = new CFormGrid(Gap());
    grid->Row(Text(this, "Depth"), Edit(this, CPartialPressuresLogic::kIdcDepth), UnitLabel(this, kUnitDepth));
    grid->Row(Text(this, "Gas"), Edit(this, CPartialPressuresLogic::kIdcPercent), Text(this, "%"));
    grid->Separator(Gap());
    // A unit label, so this unit follows the calculator's unit system, unlike CToolsDlg's fixed
    // BAR heading.
    grid->Row(Text(this, "Partial pressure"), Output(this, CPartialPressuresLogic::kIdcResult),
              UnitLabel(this, kUnitPartialPressure));
    FitReadOuts(m_logic.ReadOutExtremes(), {{CPartialPressuresLogic::kIdcDepth, CPartialPressuresLogic::kIdcPercent,
                                             CPartialPressuresLogic::kIdcResult}});
    FinishLayout(grid);

    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); }, nullptr,
             nullptr});
}
