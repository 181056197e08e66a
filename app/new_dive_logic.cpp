/*
 * Puts the New Dive gas panel's rules on top of CDialogLogic. The record m_Level holds the plain
 * fractions, the family and the list selections. Handlers change the record first, then rewrite
 * controls through Reload, which raises m_bUpdating so OnFractionChanged ignores the notifications
 * its own writes cause. ExchangeKept and m_shownText let a field still reading as loaded keep its
 * exact held value when saved. The family rules, list entries and BalanceAfterEdit keep the mix at
 * 100 %, RefreshTotals recomputes the totals and partial pressures, and OnOK checks the typed mix
 * before the full exchange.
 */
#include "app/new_dive_logic.h"

#include "dialogs/number_text.h"
#include "model/physics.h"
#include "model/plan_values.h"
#include "model/template_data.h"
#include "model/travel_rules.h"
#include "model/unit_labels.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "settings/jfactor_logic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A gas index as its bit in the kShown and kEditable masks.
constexpr int Bit(int gas) { return 1 << gas; }

// A fraction is shown to a tenth of a percent, typed or stepped.
constexpr char kFractionFormat[] = "%.1f";

// The gases each family shows, and those the diver may type, in family order
// Air, Nitrox, Trimix, Heliox, Custom, 100% Oxygen.
constexpr int kShown[kGasFamilies] = {
    Bit(kGasO2) | Bit(kGasN2),
    Bit(kGasO2) | Bit(kGasN2),
    Bit(kGasO2) | Bit(kGasN2) | Bit(kGasHe),
    Bit(kGasO2) | Bit(kGasHe),
    Bit(kGasO2) | Bit(kGasN2) | Bit(kGasHe) | Bit(kGasNe) | Bit(kGasAr),
    Bit(kGasO2),
};
// Air and 100% Oxygen have fixed mixes, so none of their gases may be typed. GetControlStates also
// closes hydrogen in every family.
constexpr int kEditable[kGasFamilies] = {
    0,
    Bit(kGasO2) | Bit(kGasN2),
    Bit(kGasO2) | Bit(kGasN2) | Bit(kGasHe),
    Bit(kGasO2) | Bit(kGasHe),
    Bit(kGasO2) | Bit(kGasN2) | Bit(kGasHe) | Bit(kGasNe) | Bit(kGasAr),
    0,
};

// A fraction this far from another is the same gas: what the arithmetic of
// balancing a mix leaves behind.
constexpr double kGasDust = 1e-9;

// Maps a list index to its family: list 0 is nitrox, 1 trimix, 2 heliox, 3 custom. GasListOfFamily
// searches it backwards, and GasListNames and GetListEntryMix switch on the same order.
constexpr int kFamilyOfList[kGasLists] = {kGasFamilyNitrox, kGasFamilyTrimix, kGasFamilyHeliox, kGasFamilyCustom};

// A family outside the table, such as a negative one, gives mask 0, so every gas control is hidden
// instead of reading past the array.
int FamilyMask(const int (&table)[kGasFamilies], int family)
{
    return family >= 0 && family < kGasFamilies ? table[family] : 0;
}

}  // namespace

// A linear search of kFamilyOfList. Air and 100% Oxygen appear there nowhere, so they get -1.
int GasListOfFamily(int family)
{
    for (int list = 0; list < kGasLists; ++list)
        if (kFamilyOfList[list] == family)
            return list;
    return -1;
}

// CLength's second argument is the unit system, as in CDialogLogic's metric ? 1 : 0. The metric
// limit is 46 m and the imperial one 150 ft.
CLength MaxRate(bool metric) { return metric ? CLength(46.0, 1) : CLength(150.0, 0); }

// m_dSurfacePressure starts from m_Altitude as default-constructed. In surface mode RefreshTotals
// recomputes it from the altitude the dialog then holds.
CNewDiveLogic::CNewDiveLogic(bool defaultsEnabled, bool metric, const CTemplateData& tmpl, bool surfaceMode)
    : CDialogLogic(metric ? 1 : 0),
      m_bDefaultsEnabled(defaultsEnabled),
      m_bSurfaceMode(surfaceMode),
      m_Template(tmpl)
{
    // Descent row 0 gives the starting rate; SetPreviousDepth later replaces it with the offered
    // rate.
    m_Level.m_Rate = tmpl.m_AscDescDefaults.m_Descent[0].m_Rate;
    // With the workload defaults off, m_nWorkload keeps CLevelData's own starting value.
    if (tmpl.m_WorkloadDefaults.m_bEnabled)
        m_Level.m_nWorkload = tmpl.m_WorkloadDefaults.m_nPhaseLevel[kPhaseDescent];
    m_Level.m_dTemperature = tmpl.m_ThermalDefaults.m_dWaterTemperature;
    CLength altitude(m_Altitude);
    m_dSurfacePressure = AltitudeToPressure(altitude);
}

// Level i's name is resource string IDS_FIRST_WORKLOAD + i, so the combo index equals the workload
// level.
std::vector<std::string> CNewDiveLogic::WorkloadNames()
{
    std::vector<std::string> names;
    for (unsigned i = 0; i < kWorkloadLevels; ++i)
        names.push_back(LoadResourceString(IDS_FIRST_WORKLOAD + i));
    return names;
}

std::vector<std::string> CNewDiveLogic::GasListNames(int list) const
{
    std::vector<std::string> names{std::string()};
    auto add = [&names](const std::string& name) {
        // Counting the empty line, names.size() - 1 entries came before, so an unnamed third entry
        // (i = 2) is named from IDS_GAS_MIX + 2.
        const unsigned i = static_cast<unsigned>(names.size() - 1);
        names.push_back(name.empty() ? LoadResourceString(IDS_GAS_MIX + i) : name);
    };
    switch (list) {
    case 0: for (const CNitroxMix& m : m_Template.m_NitroxMixes) add(m.GetName()); break;
    case 1: for (const CTrimixMix& m : m_Template.m_TrimixMixes) add(m.GetName()); break;
    case 2: for (const CHelioxMix& m : m_Template.m_HelioxMixes) add(m.GetName()); break;
    case 3: for (const CCustomGasMix& m : m_Template.m_GasMixTable.m_Mix) add(m.GetName()); break;
    default: break;
    }
    return names;
}

std::string CNewDiveLogic::GetCaption(const std::string& dialogCaption) const
{
    return dialogCaption + " [" + m_Template.GetName() + "]";
}

std::vector<CNumEditSetup> CNewDiveLogic::GetNumEdits() const
{
    std::vector<CNumEditSetup> edits;
    if (m_bSurfaceMode)
        edits.push_back({kIdcAltitude, kNumEditMaskLength, 0.0, 15000.0, kIdcAltitudeSpin});
    // The bound is always in feet: 150 ft imperial, and 46 m as InFeet gives it, about 151 ft.
    edits.push_back({kIdcRate, kNumEditMaskLengthFine, 1.0, InFeet(MaxRate(IsMetric())), kIdcRateSpin});
    edits.push_back({kIdcTemperature, kNumEditMaskTemperature, -50.0, 180.0,
                     m_bSurfaceMode ? kIdcTemperatureSpin : kIdcStopTemperatureSpin});
    for (int gas = 0; gas < kMixGases; ++gas)
        edits.push_back({kIdcFraction[gas], kNumEditMaskPercent, 0.0, 1.0, kIdcFractionSpin[gas], kFractionFormat});
    return edits;
}

// A fraction of 1.0 at GetMaxEntryDepth, from sea-level pressure, with water type 0, the first
// radio (Sea Water).
double GetLargestPartialPressure()
{
    CLength seaLevel(0.0, 0);
    return DepthToPartialPressure(1.0, GetMaxEntryDepth(), AltitudeToPressure(seaLevel), 0);
}

std::string WidestJFactorText()
{
    // The furthest below none: its minus sign and the most digits.
    const double lowest = std::min(*std::min_element(std::begin(kGasFactors), std::end(kGasFactors)),
                                   *std::min_element(std::begin(kDepthTimeFactors), std::end(kDepthTimeFactors)));
    // A lowest factor of -0.25, for instance, prints as "-25 %", wider than any positive factor
    // with the same digits.
    return FormatDouble("%.0f %%", lowest * 100.0);
}

// The widths come from bounds, not current values, so each read-out is sized once and never clips
// later.
std::vector<CReadOut> CNewDiveLogic::GetReadOuts() const
{
    const double pressure = GetLargestPartialPressure();
    std::vector<CReadOut> readOuts;
    for (int gas = 0; gas < kMixGases; ++gas) {
        readOuts.push_back({kIdcPartialPressure[gas], FormatDouble("%.2f", pressure)});
        readOuts.push_back({kIdcJFactor[gas], WidestJFactorText()});
    }
    // While the diver types, every fraction may stand at 100 %.
    readOuts.push_back({kIdcPartialPressureTotal, FormatDouble("%.2f", pressure * kMixGases)});
    readOuts.push_back({kIdcFractionTotal, FormatDouble("%.1f%%", 100.0 * kMixGases)});
    return readOuts;
}

// The scope qualifier reaches the free function that this member's name would otherwise hide.
bool CNewDiveLogic::IsBubbleModel() const { return ::IsBubbleModel(m_Template); }

std::vector<CControlState> CNewDiveLogic::GetControlStates() const
{
    std::vector<CControlState> states;
    const int shown = FamilyMask(kShown, m_Level.m_nGasFamily);
    const int editable = FamilyMask(kEditable, m_Level.m_nGasFamily);
    for (int gas = 0; gas < kMixGases; ++gas) {
        // The bubble model knows no neon or argon.
        const bool barred = IsBubbleModel() && (gas == kGasNe || gas == kGasAr);
        const bool show = (shown & Bit(gas)) != 0 && !barred;
        // Hydrogen is never editable, whatever the family's masks say.
        const bool edit = (editable & Bit(gas)) != 0 && !barred && gas != kGasH2;
        states.push_back({kIdcGasLabel[gas], show});
        states.push_back({kIdcPartialPressure[gas], show});
        states.push_back({kIdcFraction[gas], edit});
        states.push_back({kIdcFractionSpin[gas], edit});
    }
    // The bubble model does not take the water temperature or the workload.
    const bool physiology = !IsBubbleModel();
    // The temperature spin follows the edit, and its id differs between surface mode and the
    // waypoint dialogs.
    states.push_back({kIdcTemperature, physiology});
    states.push_back({m_bSurfaceMode ? kIdcTemperatureSpin : kIdcStopTemperatureSpin, physiology});
    states.push_back({kIdcWorkload, physiology});
    return states;
}

// `gas` must be 0..kMixGases-1; the array is indexed directly.
double CNewDiveLogic::GetPlainFraction(int gas) const { return m_Level.m_dFraction[gas]; }

void CNewDiveLogic::SetPlainFraction(int gas, double value) { m_Level.m_dFraction[gas] = value; }

double CNewDiveLogic::GetPlainTotal() const
{
    double total = 0.0;
    for (int gas = 0; gas < kMixGases; ++gas)
        total += GetPlainFraction(gas);
    return total;
}

double CNewDiveLogic::GetPlainDepthFeet() const { return InFeet(m_Level.m_Depth); }

// Built at unit 0 from the feet value. Derived dialogs override this and PressureFraction to show
// pressures at another point.
CLength CNewDiveLogic::PressureDepth() const { return CLength(GetPlainDepthFeet(), 0); }

double CNewDiveLogic::PressureFraction(int gas) const { return GetPlainFraction(gas); }

// The offered rate depends on m_Level.m_Depth and m_NextDepth, so these should be set first. The
// result overwrites whatever rate the record held.
void CNewDiveLogic::SetPreviousDepth(const CLength& previous)
{
    m_PreviousDepth = previous;
    m_Level.m_Rate = GetOfferedRate();
}

CLength CNewDiveLogic::GetOfferedRate() const
{
    // Without a next depth, OfferedRate receives null, the end of the plan.
    return OfferedRate(m_Template, m_Level.m_Depth, m_NextDepth ? &*m_NextDepth : nullptr);
}

// Zeroing first leaves every gas a family lacks at 0. Each named family derives its balance gas,
// so trimix O2 0.18 and N2 0.37 gives He 0.45. Custom entries copy their five stored fractions in
// the order O2, N2, He, Ne, Ar.
bool CNewDiveLogic::GetListEntryMix(int list, int selection, double (&mix)[kMixGases]) const
{
    const int entry = selection - 1;
    std::fill(std::begin(mix), std::end(mix), 0.0);
    switch (list) {
    case 0:
        if (entry < 0 || entry >= kNitroxMixes)
            return false;
        mix[kGasO2] = m_Template.m_NitroxMixes[entry].m_dOxygen;
        mix[kGasN2] = 1.0 - mix[kGasO2];
        return true;
    case 1:
        if (entry < 0 || entry >= kTrimixMixes)
            return false;
        mix[kGasO2] = m_Template.m_TrimixMixes[entry].m_dOxygen;
        mix[kGasN2] = m_Template.m_TrimixMixes[entry].m_dNitrogen;
        mix[kGasHe] = 1.0 - mix[kGasO2] - mix[kGasN2];
        return true;
    case 2:
        if (entry < 0 || entry >= kHelioxMixes)
            return false;
        mix[kGasO2] = m_Template.m_HelioxMixes[entry].m_dOxygen;
        mix[kGasHe] = 1.0 - mix[kGasO2];
        return true;
    case 3: {
        if (entry < 0 || entry >= kCustomMixes)
            return false;
        const double* f = m_Template.m_GasMixTable.m_Mix[entry].m_dFraction;
        mix[kGasO2] = f[0];
        mix[kGasN2] = f[1];
        mix[kGasHe] = f[2];
        mix[kGasNe] = f[3];
        mix[kGasAr] = f[4];
        return true;
    }
    default: return false;
    }
}

// Nothing changes when the list's selection is the empty line or past the end.
void CNewDiveLogic::ApplyListEntry(int list)
{
    double mix[kMixGases];
    if (!GetListEntryMix(list, m_Level.m_nGasList[list], mix))
        return;
    // The mix balances as the diver reads it; each gas then carries its
    // J-factor, so the edits still add up to 100 %.
    for (int gas = 0; gas < kMixGases; ++gas)
        SetPlainFraction(gas, mix[gas]);
}

// Written as !(< kGasDust) so that a NaN difference counts as unequal.
bool CNewDiveLogic::IsLevelGas(const double (&mix)[kMixGases]) const
{
    for (int gas = 0; gas < kMixGases; ++gas)
        if (!(std::fabs(mix[gas] - GetPlainFraction(gas)) < kGasDust))
            return false;
    return true;
}

// Every list but the family's own goes to the empty line. The own list keeps a held entry that
// still matches, else takes the first matching entry, else the empty line. For Air and 100% Oxygen
// own is -1, so every list clears.
void CNewDiveLogic::SelectListsOfGas()
{
    const int own = GasListOfFamily(m_Level.m_nGasFamily);
    for (int list = 0; list < kGasLists; ++list) {
        int& selection = m_Level.m_nGasList[list];
        double mix[kMixGases];
        // The entry held stays while it is the gas, even where another entry
        // lists the same.
        if (list == own && GetListEntryMix(list, selection, mix) && IsLevelGas(mix))
            continue;
        selection = 0;
        if (list != own)
            continue;
        // The loop ends where GetListEntryMix returns false, past the list's last entry.
        for (int entry = 1; GetListEntryMix(list, entry, mix); ++entry)
            if (IsLevelGas(mix)) {
                selection = entry;
                break;
            }
    }
}

// The order matters: the family and the foreign lists are set before the mix. Trimix and Custom
// without a list entry keep their fractions untouched.
void CNewDiveLogic::ApplyFamilyRule(int family)
{
    m_Level.m_nGasFamily = family;
    const int own = GasListOfFamily(family);
    for (int list = 0; list < kGasLists; ++list)
        if (list != own)
            m_Level.m_nGasList[list] = 0;
    if (family == kGasFamilyAir || family == kGasFamilyOxygen) {
        const double air[kMixGases] = {0.21, 0.79, 0.0, 0.0, 0.0, 0.0};
        const double oxygen[kMixGases] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        for (int gas = 0; gas < kMixGases; ++gas)
            SetPlainFraction(gas, family == kGasFamilyAir ? air[gas] : oxygen[gas]);
    } else if (own >= 0 && m_Level.m_nGasList[own] > 0) {
        ApplyListEntry(own);
    } else if (family == kGasFamilyNitrox || family == kGasFamilyHeliox) {
        // A gas the family does not show would stay in the mix unseen and
        // uneditable, and the total could never read 100 % again: the
        // family's one inert gas takes its place.
        const int inert = family == kGasFamilyNitrox ? kGasN2 : kGasHe;
        for (int gas = 0; gas < kMixGases; ++gas)
            if (gas != kGasO2 && gas != inert)
                SetPlainFraction(gas, 0.0);
        // Oxygen 0.32 gives nitrogen 0.68. Oxygen above 1 gives 0 rather than a negative inert
        // fraction.
        SetPlainFraction(inert, std::max(0.0, 1.0 - GetPlainFraction(kGasO2)));
    }
}

namespace {

// Sets a flag for the life of a scope, and puts back what it was.
class CFlagScope {
public:
    // The old value is put back rather than false, so scopes can nest: an inner Reload ending
    // leaves the flag raised while an outer scope such as OnInitDialog's still runs.
    explicit CFlagScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~CFlagScope() { m_flag = m_old; }
    // Not copyable, so a flag can be restored only once per scope.
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

}  // namespace

void CNewDiveLogic::OnInitDialog()
{
    CFlagScope updating(m_bUpdating);
    // The lists are matched to the record before InitDialog, so the first exchange loads the
    // combos with those selections.
    SelectListsOfGas();
    InitDialog();
}

void CNewDiveLogic::Reload(const std::function<void(CDataExchange&)>& exchange)
{
    // The controls' change notifications come back here while they are
    // rewritten; they must not run the fraction rules on half-written text.
    CFlagScope updating(m_bUpdating);
    ::UpdateData(Controls(), false, exchange);
}

// Loading through ExchangeFraction also records each edit's new text in m_shownText.
void CNewDiveLogic::WriteFractions()
{
    Reload([this](CDataExchange& dx) {
        for (int gas = 0; gas < kMixGases; ++gas)
            ExchangeFraction(dx, gas);
    });
}

void CNewDiveLogic::OnGasFamily(int family)
{
    // OnGasListSelect stores its selection before calling here, so ApplyFamilyRule finds that
    // entry and applies its mix.
    ApplyFamilyRule(family);
    IControlAccess& controls = Controls();
    controls.SetRadioIndex(kIdcGasFamily, family);
    for (int list = 0; list < kGasLists; ++list)
        controls.SetSelection(kIdcGasList[list], m_Level.m_nGasList[list]);
    WriteFractions();
    RefreshTotals();
}

void CNewDiveLogic::OnGasListDropDown(int list)
{
    // Only the radio moves; m_Level.m_nGasFamily follows when a selection or an edit arrives.
    if (list >= 0 && list < kGasLists)
        Controls().SetRadioIndex(kIdcGasFamily, kFamilyOfList[list]);
}

void CNewDiveLogic::OnGasListSelect(int list)
{
    if (list < 0 || list >= kGasLists)
        return;
    // A negative selection, meaning none, counts as the empty line.
    m_Level.m_nGasList[list] = std::max(0, Controls().GetSelection(kIdcGasList[list]));
    OnGasFamily(kFamilyOfList[list]);
}

void CNewDiveLogic::BalanceAfterEdit(int gas)
{
    auto plain = [this](int g) { return GetPlainFraction(g); };
    int balance = -1;
    double value = 0.0;
    auto balanceWith = [&balance, &value](int g, double v) {
        balance = g;
        value = v;
    };
    switch (m_Level.m_nGasFamily) {
    case kGasFamilyNitrox:
        if (gas == kGasN2)
            balanceWith(kGasO2, 1.0 - plain(kGasN2));
        else if (gas == kGasO2)
            balanceWith(kGasN2, 1.0 - plain(kGasO2));
        break;
    case kGasFamilyTrimix:
        if (gas == kGasHe)
            balanceWith(kGasN2, 1.0 - (plain(kGasO2) + plain(kGasHe)));
        else if (gas == kGasO2 || gas == kGasN2)
            balanceWith(kGasHe, 1.0 - (plain(kGasO2) + plain(kGasN2)));
        break;
    case kGasFamilyHeliox:
        if (gas == kGasHe)
            balanceWith(kGasO2, 1.0 - plain(kGasHe));
        else if (gas == kGasO2)
            balanceWith(kGasHe, 1.0 - plain(kGasO2));
        break;
    default: break;
    }
    if (balance < 0)
        return;
    // What is left of the whole; the arithmetic's dust is none. Below none
    // it stays as it is, and OK refuses it.
    SetPlainFraction(balance, std::fabs(value) < kGasDust ? 0.0 : value);
    // Only the balancing gas is rewritten: the edit being typed in keeps its
    // text and its caret.
    Reload([this, balance](CDataExchange& dx) { ExchangeFraction(dx, balance); });
}

// An unparsable text, such as an empty edit mid-typing, returns before the record changes. Every
// edit whose text differs from what was loaded, not only this one, is then read into the record
// and dropped from m_shownText. Its next save therefore parses the text, while untouched edits
// keep their exact held values.
void CNewDiveLogic::OnFractionChanged(int gas)
{
    if (m_bUpdating || gas < 0 || gas >= kMixGases)
        return;
    IControlAccess& controls = Controls();
    double typed = 0.0;
    if (!ParseDouble(controls.GetText(kIdcFraction[gas]), typed))
        return;
    for (int g = 0; g < kMixGases; ++g) {
        const int id = kIdcFraction[g];
        double percent = 0.0;
        if (ShowsLoadedText(id) || !ParseDouble(controls.GetText(id), percent))
            continue;
        // The edit shows percent and the record holds a fraction: "32.0" becomes 0.32.
        SetPlainFraction(g, percent / 100.0);
        m_shownText.erase(id);
    }
    // The radio is read back because OnGasListDropDown may have moved it without OnGasFamily
    // running.
    const int family = controls.GetRadioIndex(kIdcGasFamily);
    if (family >= 0)
        m_Level.m_nGasFamily = family;
    const int list = GasListOfFamily(m_Level.m_nGasFamily);
    if (list >= 0 && m_Level.m_nGasList[list] != 0) {
        // The mix is the diver's own now: the list no longer names it.
        m_Level.m_nGasList[list] = 0;
        controls.SetSelection(kIdcGasList[list], 0);
    }
    // Air, 100% Oxygen (no list) and Custom are not balanced. The total read-out shows the sum,
    // and OnOK refuses any total not rounding to 100 %.
    if (list >= 0 && m_Level.m_nGasFamily != kGasFamilyCustom)
        BalanceAfterEdit(gas);
    RefreshTotals();
}

void CNewDiveLogic::OnWaterType(int waterType)
{
    m_Level.m_nWaterType = waterType;
    RefreshTotals();
}

void CNewDiveLogic::RefreshTotals()
{
    IControlAccess& controls = Controls();
    // 0.21 and 0.79 sum to 1.0 and show as "100.0%".
    controls.SetText(kIdcFractionTotal, FormatDouble("%.1f%%", GetPlainTotal() * 100.0));
    // Only surface mode exchanges the altitude, so only then can the surface pressure have
    // changed.
    if (m_bSurfaceMode) {
        CLength altitude(m_Altitude);
        m_dSurfacePressure = AltitudeToPressure(altitude);
    }
    const CLength depth = PressureDepth();
    Reload([this, &depth](CDataExchange& dx) {
        double total = 0.0;
        for (int gas = 0; gas < kMixGases; ++gas) {
            double pressure =
                DepthToPartialPressure(PressureFraction(gas), depth, m_dSurfacePressure, m_Level.m_nWaterType);
            total += pressure;
            // Each read-out is written only where the dialog has the control, so dialogs lacking
            // some still use this method.
            if (dx.Controls().HasControl(kIdcPartialPressure[gas]))
                DDX_Pressure(dx, kIdcPartialPressure[gas], pressure);
        }
        if (dx.Controls().HasControl(kIdcPartialPressureTotal))
            DDX_Pressure(dx, kIdcPartialPressureTotal, total);
    });
}

const CLength& GetMaxEntryDepth()
{
    // Built once on the first call, at 1000 ft.
    static const CLength depth(1000.0, 0);
    return depth;
}

// False for a control never loaded, or whose text has changed since, even to the same number
// written otherwise: "32" after "32.0".
bool CNewDiveLogic::ShowsLoadedText(int id)
{
    auto it = m_shownText.find(id);
    return it != m_shownText.end() && it->second == Controls().GetText(id);
}

void CNewDiveLogic::RememberShownText(int id) { m_shownText[id] = Controls().GetText(id); }

double CNewDiveLogic::ExchangeTime(CDataExchange& dx, int id, double& held)
{
    return ExchangeKept(dx, id, held, [id, this](CDataExchange& d, double& v) { DDX_Number(d, id, v); });
}

double CNewDiveLogic::ExchangeFraction(CDataExchange& dx, int gas)
{
    const int id = kIdcFraction[gas];
    return ExchangeKept(dx, id, m_Level.m_dFraction[gas],
                        [id, this](CDataExchange& d, double& v) { DDX_Percent(d, id, v, kFractionFormat); });
}

// Loading writes the held value and remembers the text. Saving untouched text calls
// PrepareEditCtrl so the range check that follows refers to this control, and keeps held as it is:
// 0.3217 shown as "32.2" stays 0.3217. Saving changed text parses it into held.
double CNewDiveLogic::ExchangeKept(CDataExchange& dx, int id, double& held,
                                   const std::function<void(CDataExchange&, double&)>& exchange)
{
    double shown = held;
    if (!dx.IsSaving()) {
        exchange(dx, shown);
        RememberShownText(id);
        return shown;
    }
    if (ShowsLoadedText(id)) {
        dx.PrepareEditCtrl(id);
        return shown;
    }
    exchange(dx, shown);
    held = shown;
    return shown;
}

// The same three cases as ExchangeKept, for a length; `shownOut` receives the value as shown, for
// range checks.
void CNewDiveLogic::ExchangeKeptLength(CDataExchange& dx, int id, CLength& held, CLength* shownOut)
{
    CLength shown(held);
    if (!dx.IsSaving()) {
        DDX_Length(dx, id, shown);
        RememberShownText(id);
    } else if (ShowsLoadedText(id)) {
        dx.PrepareEditCtrl(id);
    } else {
        DDX_Length(dx, id, shown);
        held = shown;
    }
    if (shownOut)
        *shownOut = shown;
}

void CNewDiveLogic::DoDataExchange(CDataExchange& dx)
{
    if (m_bSurfaceMode) {
        DDX_Length(dx, kIdcAltitude, m_Altitude);
        // These are the same 0..15000 bounds, at unit 0, that GetNumEdits gives the altitude edit.
        DDV_LengthRange(dx, m_Altitude, CLength(0.0, 0), CLength(15000.0, 0));
    }
    DDX_LengthFine(dx, kIdcRate, m_Level.m_Rate);
    DDV_LengthRangeAlways(dx, m_Level.m_Rate, CLength(1.0, 0), MaxRate(IsMetric()));
    DDX_Temperature(dx, kIdcTemperature, m_Level.m_dTemperature);
    DDV_TemperatureRange(dx, m_Level.m_dTemperature, -50.0, 180.0);
    // The workload and family go through temporaries and are stored only when not negative, so a
    // combo or radio group without a selection keeps the record's value.
    int workload = m_Level.m_nWorkload;
    DDX_CBIndex(dx, kIdcWorkload, workload);
    if (workload >= 0)
        m_Level.m_nWorkload = workload;
    if (m_bSurfaceMode) {
        DDX_Radio(dx, kIdcPenetration, m_Level.m_nPenetration);
        DDX_Radio(dx, kIdcSeaWater, m_Level.m_nWaterType);
    }
    int family = m_Level.m_nGasFamily;
    DDX_Radio(dx, kIdcGasFamily, family);
    if (family >= 0)
        m_Level.m_nGasFamily = family;
    // The J-factor read-outs are written only on loading, from the template, while the defaults
    // are enabled.
    if (m_bDefaultsEnabled && !dx.IsSaving()) {
        for (int gas = 0; gas < kMixGases; ++gas)
            if (dx.Controls().HasControl(kIdcJFactor[gas]))
                dx.Controls().SetText(kIdcJFactor[gas],
                                      FormatDouble("%.0f %%", GetGasJFactor(m_Template, gas) * 100.0));
    }
    for (int gas = 0; gas < kMixGases; ++gas)
        DDV_PercentRange(dx, ExchangeFraction(dx, gas), 0, 100);
    for (int list = 0; list < kGasLists; ++list) {
        int selection = m_Level.m_nGasList[list];
        DDX_CBIndex(dx, kIdcGasList[list], selection);
        m_Level.m_nGasList[list] = std::max(0, selection);
    }
    // Loading ends with RefreshTotals, so the read-outs follow the fields just written.
    if (!dx.IsSaving())
        RefreshTotals();
}

// Checks the typed text before any exchange. Each fraction is parsed as percent and summed as a
// fraction: 21.0 and 79.0 give 1.0, rounding to 100, and pass. If any text is not a number, both
// checks are skipped and UpdateData reports it.
bool CNewDiveLogic::OnOK()
{
    IControlAccess& controls = Controls();
    double total = 0.0;
    bool allNumbers = true;
    double typed[kMixGases] = {};
    for (int gas = 0; gas < kMixGases; ++gas) {
        allNumbers = allNumbers && ParseDouble(controls.GetText(kIdcFraction[gas]), typed[gas]);
        total += typed[gas] / 100.0;
    }
    // A trimix's helium is the balance, which the diver never typed: its
    // field's range is not what they must hear, but that the oxygen and the
    // nitrogen they typed leave no room for it. A typed gas outside its own
    // range gets the exchange's message.
    const int family = controls.GetRadioIndex(kIdcGasFamily);
    const auto inRange = [&typed](int gas) {
        const int percent = RoundPercent(typed[gas] / 100.0);
        return percent >= 0 && percent <= 100;
    };
    // The helium check comes before the total check, so O2 25 and N2 80 (helium balanced to -5)
    // get the helium message with "-5.0", not the total message.
    if (allNumbers && (family >= 0 ? family : m_Level.m_nGasFamily) == kGasFamilyTrimix && inRange(kGasO2) &&
        inRange(kGasN2) && RoundPercent(typed[kGasHe] / 100.0) < 0) {
        std::string text = LoadResourceString(IDS_HELIUM_BELOW_NONE);
        text.replace(text.find("%1"), 2, FormatPercentTenth(typed[kGasHe] / 100.0));
        GetUI().MessageBox(text, MsgButtons::OK, MsgIcon::Exclamation);
        controls.SetFocus(kIdcFraction[kGasO2]);
        return false;
    }
    // Text that is no number gets the exchange's own message instead.
    if (allNumbers && RoundPercent(total) != 100) {
        GetUI().MessageBox(LoadResourceString(IDS_MIX_TOTAL), MsgButtons::OK, MsgIcon::Exclamation);
        controls.SetFocus(kIdcFraction[kGasO2]);
        return false;
    }
    // Only now does the full exchange run, with its range checks and messages, and it stores every
    // field.
    return UpdateData(true);
}
