/*
 * Lays out the units conversion and volumes calculators with CCalcDialog's control factories and
 * hands each one its logic object's callbacks. Each constructor builds titled boxes of rows
 * (label, field, optional unit), then widens the figure fields with FitReadOuts from the logic's
 * widest expected figures. It lays the dialog out and only then calls Connect, so any text event
 * raised while building is dropped by the base. At initialisation the base calls InitButtons,
 * which sets the radio groups from the logic, before it applies the logic's first update.
 */
#include "settings/ui/calc_conversion_dlgs.h"

#include "settings/ui/calc_layout.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Room for "%.4lf" of a four-digit figure with its sign; a field that shows
// wider figures is made wider.
constexpr int kFigureChars = 10;

// Unit label controls of the volumes calculator.
constexpr int kUnitCvPressure = 6305;
constexpr int kUnitCvResult = 6308;
constexpr int kUnitCvStartTemperature = 6307;
constexpr int kUnitCvEndTemperature = 6334;
constexpr int kUnitCpStartTemperature = 6335;
constexpr int kUnitCpEndTemperature = 6336;
constexpr int kUnitCpVolume = 6309;
constexpr int kUnitCpResult = 6329;
constexpr int kUnitDcVolume = 6330;
constexpr int kUnitDcResult = 6331;
constexpr int kUnitDcStartDepth = 6300;
constexpr int kUnitDcEndDepth = 6302;

// A label as wide as the longest of its column, so that the fields of the
// boxes stacked in that column line up.
wxStaticText* Label(wxWindow* parent, const char* text, const char* longest)
{
    // `longest` is measured in the label's own font and only the width is fixed; -1 leaves the
    // height to the toolkit.
    auto* label = new wxStaticText(parent, wxID_STATIC, text);
    label->SetMinSize(wxSize(label->GetTextExtent(longest).GetWidth(), -1));
    return label;
}

}  // namespace

// ---- CUnitsConversionDlg ----

CUnitsConversionDlg::CUnitsConversionDlg(bool metric) : CCalcDialog(metric, kUnitsConversionCaption, kName)
{
    const int gap = Gap();
    using L = CUnitsConversionLogic;

    // Builds one titled box whose rows hold a label, an edit and no unit cell. Every box of this
    // dialog measures its labels against "Atmospheres", so all of its labels share one width.
    auto box = [this, gap](const wxString& title, std::initializer_list<std::pair<const char*, int>> rows) {
        auto* sizer = new wxStaticBoxSizer(wxVERTICAL, this, title);
        wxWindow* b = sizer->GetStaticBox();
        auto* grid = new CFormGrid(gap);
        for (const auto& [label, id] : rows)
            grid->Row(Label(b, label, "Atmospheres"), Edit(b, id, kFigureChars), nullptr);
        sizer->Add(grid, wxSizerFlags().Border(wxALL, gap));
        return sizer;
    };

    // The depth box is kept by name because the water radios go below its grid, inside the same
    // static box.
    wxStaticBoxSizer* depth = box("Depth of water", {{"Feet", L::kIdcFeet},
                                                     {"Metres", L::kIdcMetres},
                                                     {"Atmospheres", L::kIdcDepthAtm},
                                                     {"Bar", L::kIdcDepthBar},
                                                     {"PSI", L::kIdcDepthPsi}});
    wxWindow* d = depth->GetStaticBox();
    auto* water = new wxBoxSizer(wxHORIZONTAL);
    // Sea Water starts the radio group (true); which of the two is checked is set later by
    // InitButtons from the logic.
    water->Add(Radio(d, L::kIdcSeaWater, "Sea Water", true), CellFlags());
    water->Add(Radio(d, L::kIdcFreshWater, "Fresh Water", false), CellFlags().Border(wxLEFT, gap * 2));
    depth->Add(water, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(box("Gas pressure", {{"Atmospheres", L::kIdcGasAtm}, {"Bar", L::kIdcGasBar}, {"PSI", L::kIdcGasPsi}}),
               wxSizerFlags().Expand());
    right->Add(box("Temperature", {{"Fahrenheit", L::kIdcFahrenheit}, {"Centigrade", L::kIdcCelsius}}),
               wxSizerFlags().Expand().Border(wxTOP, gap));
    right->Add(box("Weight", {{"Pounds", L::kIdcPounds}, {"Kilograms", L::kIdcKilograms}}),
               wxSizerFlags().Expand().Border(wxTOP, gap));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(depth, wxSizerFlags().Expand());
    body->Add(right, wxSizerFlags().Expand().Border(wxLEFT, gap * 2));
    // A single column holds all twelve fields, so each ends up as wide as the widest figure any of
    // them needs, across both columns of boxes. This comes before FinishLayout so that the fitted
    // sizes count when the dialog is sized.
    FitReadOuts(m_logic.ReadOutExtremes(), {{L::kIdcFeet, L::kIdcMetres, L::kIdcDepthAtm, L::kIdcDepthBar,
                                             L::kIdcDepthPsi, L::kIdcGasAtm, L::kIdcGasBar, L::kIdcGasPsi,
                                             L::kIdcFahrenheit, L::kIdcCelsius, L::kIdcPounds, L::kIdcKilograms}});
    FinishLayout(body);

    // The fourth callback is nullptr: this logic supplies no unit system, so Apply never switches
    // units or relabels here, whatever an update says.
    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); },
             [this](int id, bool checked) { return m_logic.OnClicked(id, checked); }, nullptr});
}

void CUnitsConversionDlg::InitButtons()
{
    // The logic's water index selects within the group that starts at the Sea Water radio.
    Controls().SetRadioIndex(CUnitsConversionLogic::kIdcSeaWater, m_logic.GetWaterIndex());
}

// ---- CVolumesDlg ----

CVolumesDlg::CVolumesDlg(bool metric) : CCalcDialog(metric, kVolumesCaption, kName), m_logic(metric)
{
    const int gap = Gap();
    using L = CVolumesLogic;

    struct Field {
        const char* label;
        int id;
        int unit;  // its unit label control, 0 for none
    };
    // The result of a box (`resultId`, or 0) is written, never typed.
    auto box = [this, gap](const wxString& title, std::initializer_list<Field> fields, int resultId) {
        auto* sizer = new wxStaticBoxSizer(wxVERTICAL, this, title);
        wxWindow* b = sizer->GetStaticBox();
        auto* grid = new CFormGrid(gap);
        for (const Field& f : fields) {
            // The result field is a read-only Output, to which the base binds no text handler, so
            // writing a result never calls the logic. The casts give both branches of the
            // conditional one type.
            wxWindow* field = f.id == resultId ? static_cast<wxWindow*>(Output(b, f.id, kFigureChars))
                                               : static_cast<wxWindow*>(Edit(b, f.id, kFigureChars));
            // A unit of 0 leaves the third cell empty; otherwise UnitLabel sizes the label for
            // both systems' texts.
            grid->Row(Label(b, f.label, "Starting temperature"), field, f.unit ? UnitLabel(b, f.unit) : nullptr);
        }
        sizer->Add(grid, wxSizerFlags().Border(wxALL, gap));
        return sizer;
    };

    auto* units = new wxBoxSizer(wxHORIZONTAL);
    units->Add(Text(this, "Units"), CellFlags());
    // English starts the group; InitButtons checks Metric instead when the logic is metric.
    units->Add(Radio(this, L::kIdcEnglish, "&English", true), CellFlags().Border(wxLEFT, gap * 2));
    units->Add(Radio(this, L::kIdcMetric, "&Metric", false), CellFlags().Border(wxLEFT, gap * 2));

    auto* left = new wxBoxSizer(wxVERTICAL);
    // A resultId of 0 matches no field, so all three volume fields are typed into.
    left->Add(box("Volume",
                  {{"Cubic feet", L::kIdcCubicFeet, 0},
                   {"Gallons", L::kIdcGallons, 0},
                   {"Litres", L::kIdcLitres, 0}},
                  0),
              wxSizerFlags().Expand());
    left->Add(box("Constant volume",
                  {{"Starting pressure", L::kIdcCvPressure, kUnitCvPressure},
                   {"Starting temperature", L::kIdcCvStartTemperature, kUnitCvStartTemperature},
                   {"Ending temperature", L::kIdcCvEndTemperature, kUnitCvEndTemperature},
                   {"Ending pressure", L::kIdcCvResult, kUnitCvResult}},
                  L::kIdcCvResult),
              wxSizerFlags().Expand().Border(wxTOP, gap));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(box("Constant pressure",
                   {{"Starting volume", L::kIdcCpVolume, kUnitCpVolume},
                    {"Starting temperature", L::kIdcCpStartTemperature, kUnitCpStartTemperature},
                    {"Ending temperature", L::kIdcCpEndTemperature, kUnitCpEndTemperature},
                    {"Ending volume", L::kIdcCpResult, kUnitCpResult}},
                   L::kIdcCpResult),
               wxSizerFlags().Expand());
    right->Add(box("Change of depth",
                   {{"Starting volume", L::kIdcDcVolume, kUnitDcVolume},
                    {"Starting depth", L::kIdcDcStartDepth, kUnitDcStartDepth},
                    {"Ending depth", L::kIdcDcEndDepth, kUnitDcEndDepth},
                    {"Ending volume", L::kIdcDcResult, kUnitDcResult}},
                   L::kIdcDcResult),
               wxSizerFlags().Expand().Border(wxTOP, gap));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, wxSizerFlags().Expand());
    columns->Add(right, wxSizerFlags().Expand().Border(wxLEFT, gap * 2));

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(units, wxSizerFlags().Border(wxBOTTOM, gap));
    body->Add(columns, wxSizerFlags(1).Expand());
    // Two columns: the seven fields of the left boxes share one width and the eight of the right
    // share another, so a wide figure on one side does not widen the other.
    FitReadOuts(m_logic.ReadOutExtremes(),
                {{L::kIdcCubicFeet, L::kIdcGallons, L::kIdcLitres, L::kIdcCvPressure, L::kIdcCvStartTemperature,
                  L::kIdcCvEndTemperature, L::kIdcCvResult},
                 {L::kIdcCpVolume, L::kIdcCpStartTemperature, L::kIdcCpEndTemperature, L::kIdcCpResult,
                  L::kIdcDcVolume, L::kIdcDcStartDepth, L::kIdcDcEndDepth, L::kIdcDcResult}});
    FinishLayout(body);

    // Unlike the conversions, this dialog passes IsMetric, so an update marked unitsChanged makes
    // Apply switch the dialog's units and unit labels.
    Connect({[this] { return m_logic.OnInitDialog(); },
             [this](int id, const std::string& text) { return m_logic.OnEditChanged(id, text); },
             [this](int id, bool checked) { return m_logic.OnClicked(id, checked); },
             [this] { return m_logic.IsMetric(); }});
}

// The index is 1 for metric and 0 for English, in the order the two radios were created.
void CVolumesDlg::InitButtons() { Controls().SetRadioIndex(CVolumesLogic::kIdcEnglish, m_logic.IsMetric() ? 1 : 0); }
