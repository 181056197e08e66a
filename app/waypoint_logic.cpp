/*
 * Holds the dialog logic for adding a stop to a plan and for inspecting a computed waypoint, both
 * built on the new-dive logic's gas panel. The stop logic exchanges depth and time with range
 * checks, keeps the END read-out current, and proposes a best mix for the phase it infers. When
 * the diver surfaces for a while, it asks about a repetitive dive and stores the factors computed
 * from the answers. The waypoint logic only loads: it shows the computed level's times, pressures,
 * exposures and END, with the mix fixed.
 */
#include "app/waypoint_logic.h"

#include "dialogs/number_text.h"
#include "model/descent_data.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "model/unit_labels.h"
#include "platform/app_services.h"
#include "platform/ui.h"
#include "resources/string_table.h"

#include <algorithm>

namespace {

// The END of the record's mix at its depth, never below 0.
CLength PlainEnd(const CNewDiveLogic& dlg, bool oxygenNarcotic)
{
    double f[kMixGases];
    for (int gas = 0; gas < kMixGases; ++gas)
        f[gas] = dlg.GetPlainFraction(gas);
    const double end = ComputeEND(f[0], f[1], f[2], f[3], f[4], f[5], dlg.GetPlainDepthFeet(), oxygenNarcotic);
    return CLength(std::max(0.0, end), 0);
}

// A waypoint stays at most 60000 minutes. On oxygen at the deepest depth its
// CNS clock runs at up to 199 % a minute (the table's 100 % raised by the
// largest correction, +99 %) and its OTUs at some 31 a minute, so a single
// waypoint takes the clock to twelve million percent and its OTUs to nearly
// two million. The times and the exposure, which add up along the plan, are
// shown up to eight digits.
constexpr double kLargestTimeOrExposure = 99999999.99;

// The deepest a waypoint may be, as a depth read-out writes it.
std::string DeepestText() { return FormatDouble("%.0f", InFeet(GetMaxEntryDepth())); }

// Acts only when loading and when the dialog has that control; a factor of 1.25 shows as "125 %".
void ShowJFactor(CDataExchange& dx, int id, double factor)
{
    if (!dx.IsSaving() && dx.Controls().HasControl(id))
        dx.Controls().SetText(id, FormatDouble("%.0f %%", factor * 100.0));
}

}  // namespace

// ---- New Stop Data ----

CNewStopLogic::CNewStopLogic(const CDuvraDoc& doc, bool defaultsEnabled, bool metric, double surfacePressure,
                             const CTemplateData& tmpl, const CLength& previousDepth, double previousRunTime,
                             double previousStayTime, int previousPhase, double previousMaxDepthFeet)
    : CNewDiveLogic(defaultsEnabled, metric, tmpl, false),
      m_dPreviousRunTime(previousRunTime),
      m_dPreviousStayTime(previousStayTime),
      m_nPreviousPhase(previousPhase),
      m_dPreviousMaxDepthFeet(previousMaxDepthFeet),
      m_Doc(doc)
{
    // Surface pressure and previous depth go into base members that the base constructor does not
    // take.
    m_dSurfacePressure = surfacePressure;
    m_PreviousDepth = previousDepth;
    m_Level.m_nPenetration = 1;
}

std::vector<CNumEditSetup> CNewStopLogic::GetNumEdits() const
{
    std::vector<CNumEditSetup> edits = CNewDiveLogic::GetNumEdits();
    // Depth runs from 0 to the deepest entry depth in feet, and time at depth from 0 to 60000;
    // each has its own spin control.
    edits.push_back({kIdcDepth, kNumEditMaskLength, 0.0, InFeet(GetMaxEntryDepth()), kIdcDepthSpin});
    edits.push_back({kIdcTimeAtDepth, kNumEditMaskNumber, 0.0, 60000.0, kIdcTimeSpin});
    return edits;
}

std::vector<CReadOut> CNewStopLogic::GetReadOuts() const
{
    std::vector<CReadOut> readOuts = CNewDiveLogic::GetReadOuts();
    // Each read-out is paired with the largest text it can show: the deepest depth for the END,
    // the widest J factor, and 100.0 for each suggested percentage.
    readOuts.push_back({kIdcEnd, DeepestText()});
    readOuts.push_back({kIdcDepthJFactor, WidestJFactorText()});
    readOuts.push_back({kIdcTimeJFactor, WidestJFactorText()});
    for (const int id : kIdcSuggestion)
        readOuts.push_back({id, FormatDouble("%.1f", 100.0)});
    return readOuts;
}

std::vector<CControlState> CNewStopLogic::GetControlStates() const
{
    std::vector<CControlState> states = CNewDiveLogic::GetControlStates();
    // One state for each id in the ascent-question range, all following m_bAskAscent.
    for (int id = kIdcAskAscentFirst; id <= kIdcAskAscentLast; ++id)
        states.push_back({id, m_bAskAscent, m_bAskAscent});
    return states;
}

void CNewStopLogic::DoDataExchange(CDataExchange& dx)
{
    CNewDiveLogic::DoDataExchange(dx);
    CLength shownDepth;
    // The range check runs on the length that the exchange reports as shown, from 0 to the deepest
    // entry depth.
    ExchangeKeptLength(dx, kIdcDepth, m_Level.m_Depth, &shownDepth);
    DDV_LengthRange(dx, shownDepth, CLength(0.0, 0), GetMaxEntryDepth());
    if (m_bDefaultsEnabled)
        ShowJFactor(dx, kIdcDepthJFactor, GetDepthJFactor(Template()));

    // The entered time is kept apart from the level's time for the surfacing test in OnOK.
    m_dEnteredTime = ExchangeTime(dx, kIdcTimeAtDepth, m_Level.m_dTime);
    DDV_MinMaxDouble(dx, m_dEnteredTime, 0.0, 60000.0);
    if (m_bDefaultsEnabled)
        ShowJFactor(dx, kIdcTimeJFactor, GetTimeJFactor(Template()));

    // The penetration radio is exchanged only while the ascent question is shown.
    if (m_bAskAscent)
        DDX_Radio(dx, kIdcPenetration, m_Level.m_nPenetration);
    // The depth was exchanged after the gas panel refreshed its read-outs.
    if (!dx.IsSaving())
        RefreshTotals();
}

void CNewStopLogic::RefreshTotals()
{
    CNewDiveLogic::RefreshTotals();
    // Does nothing more when the dialog has no END read-out.
    if (!Controls().HasControl(kIdcEnd))
        return;
    Reload([this](CDataExchange& dx) {
        // The END follows the template's choice of whether oxygen counts as narcotic.
        CLength end = PlainEnd(*this, Template().m_CnsDefaults.m_bOxygenNarcotic != 0);
        DDX_Length(dx, kIdcEnd, end);
    });
}

void CNewStopLogic::OnDepthChanged()
{
    // Skipped while IsUpdating is set, and also when the text does not parse; the level is then
    // left as it was.
    if (IsUpdating())
        return;
    double typed = 0.0;
    if (!ParseDouble(Controls().GetText(kIdcDepth), typed))
        return;
    // A new depth takes the rate offered for it, and that rate is written back to the rate field.
    m_Level.m_Depth = CLength(typed, GetUnits());
    m_Level.m_Rate = GetOfferedRate();
    Reload([this](CDataExchange& dx) { DDX_LengthFine(dx, kIdcRate, m_Level.m_Rate); });
    RefreshTotals();
}

void CNewStopLogic::OnTimeChanged()
{
    if (IsUpdating())
        return;
    double typed = 0.0;
    if (!ParseDouble(Controls().GetText(kIdcTimeAtDepth), typed))
        return;
    m_Level.m_dTime = typed;
    // A stop in the decompression phase or a short stay is no bottom time.
    if (m_bDecoStop || typed < 2.0)
        return;
    // A bottom stay takes the template's bottom-phase workload, unless the workload is kept or the
    // defaults are off. For example, 1.5 keeps the current workload, while 2 takes the default.
    const CWorkloadDefaults& workload = Template().m_WorkloadDefaults;
    if (!m_bKeepWorkload && workload.m_bEnabled) {
        m_Level.m_nWorkload = workload.m_nPhaseLevel[kPhaseBottom];
        Controls().SetSelection(kIdcWorkload, m_Level.m_nWorkload);
    }
}

// Picks the phase whose gas targets apply: deco for a deco stop, and bottom after a previous stay
// longer than 2.0. Otherwise it picks descent or ascent by comparing with the previous depth. At
// the same depth it keeps the previous phase, clamped into the valid range.
int CNewStopLogic::GetBestGasPhase() const
{
    if (m_bDecoStop)
        return kPhaseDeco;
    if (m_dPreviousStayTime > 2.0)
        return kPhaseBottom;
    if (m_Level.m_Depth > m_PreviousDepth)
        return kPhaseDescent;
    if (m_Level.m_Depth < m_PreviousDepth)
        return kPhaseAscent;
    return std::clamp(m_nPreviousPhase, 0, kPhases - 1);
}

void CNewStopLogic::OnBestGas()
{
    // Old suggestions are cleared first, so a family with no proposal shows not applicable in all
    // three fields.
    for (auto& suggestion : m_Suggestion)
        suggestion.reset();
    const int family = m_Level.m_nGasFamily;
    // Air, oxygen, or an out-of-range family leave all three suggestions empty.
    if (family != kGasFamilyAir && family != kGasFamilyOxygen && family >= 0 && family < kGasFamilies) {
        const int phase = GetBestGasPhase();
        const CGasOptDefaults& targets = Template().m_GasOptDefaults;
        CLength endLimit(targets.m_End[phase].m_DesiredEND);
        double fO2 = 0.0;
        double fN2 = 0.0;
        double fHe = 0.0;
        m_Doc.ComputeBestGasMix(fO2, fN2, fHe, GetPlainFraction(kGasNe), GetPlainFraction(kGasH2),
                                GetPlainFraction(kGasAr), targets.m_Phase[phase].m_dDesiredPPO2,
                                endLimit.GetValueIn(0), CLength(GetPlainDepthFeet(), 0), family);
        // Proposed as shown, to a tenth of a percent, so that a transferred
        // mix reads exactly as proposed and adds up to 100 %.
        auto shown = [](double f) { return RoundPercentTenth(f) / 100.0; };
        m_Suggestion[0] = shown(fO2);
        // Heliox gets no nitrogen suggestion and nitrox gets no helium one, so those fields read
        // not applicable.
        if (family != kGasFamilyHeliox)
            m_Suggestion[1] = shown(fN2);
        if (family != kGasFamilyNitrox)
            m_Suggestion[2] = shown(fHe);
    }
    IControlAccess& controls = Controls();
    for (int i = 0; i < 3; ++i)
        controls.SetText(kIdcSuggestion[i], m_Suggestion[i] ? FormatDouble("%.1f", *m_Suggestion[i] * 100.0)
                                                            : LoadResourceString(IDS_NOT_APPLICABLE));
}

void CNewStopLogic::OnTransfer()
{
    // Suggestions map by position to oxygen, nitrogen and helium.
    const int gases[3] = {kGasO2, kGasN2, kGasHe};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!m_Suggestion[i])
            continue;
        SetPlainFraction(gases[i], *m_Suggestion[i]);
        any = true;
    }
    // With nothing to transfer, the fields and totals are left untouched.
    if (!any)
        return;
    WriteFractions();
    RefreshTotals();
}

bool CNewStopLogic::OnOK()
{
    if (!CNewDiveLogic::OnOK())
        return false;
    // Surfacing means going from below the surface to depth 0. Any other stop, or an entered time
    // of 1 or less, is accepted without the question.
    const bool surfacing = m_PreviousDepth > CLength(0.0, 0) && m_Level.m_Depth == CLength(0.0, 0);
    if (!surfacing || !(m_dEnteredTime > 1.0))
        return true;
    // Yes goes on to the repetitive dialog, No accepts the stop as it is, and Cancel or any other
    // answer makes OnOK fail.
    switch (GetUI().MessageBox(LoadResourceString(IDS_REPETITIVE_QUESTION), MsgButtons::YesNoCancel,
                               MsgIcon::Question)) {
    case MsgResult::No: return true;
    case MsgResult::Yes: break;
    default: return false;
    }
    CRepetitiveDiveLogic repetitive(IsMetric());
    // The time spent at the surface stop is offered as the surface interval.
    repetitive.m_dSurfaceInterval = m_dEnteredTime;
    // With no runner set, or with the repetitive dialog not accepted, OK fails.
    if (!m_runRepetitiveDive || !m_runRepetitiveDive(repetitive))
        return false;
    CRepetitiveDiveInputs in;
    in.surfaceInterval = repetitive.m_dSurfaceInterval;
    in.nextMaxDepthFeet = InFeet(repetitive.m_NextMaxDepth);
    in.lastMaxDepthFeet = m_dPreviousMaxDepthFeet;
    in.lastRunTime = m_dPreviousRunTime;
    in.cnsHalfTime = Template().m_CnsDefaults.m_dHalfTime;
    in.gasFamily = m_Level.m_nGasFamily;
    in.ignoreRGBM = GetAppServices().GetIgnoreRGBM();
    // The factors computed from the last dive and the answers are written into the new level.
    ComputeRepetitiveFactors(in, m_Level.m_dRepetitiveFactor, m_Level.m_dCarryOverFactor);
    return true;
}

// ---- Modify Waypoint ----

std::vector<CReadOut> CModifyWaypointLogic::GetReadOuts() const
{
    // As for a new stop, each read-out is paired with the widest text it can show: the deepest
    // depth, eight-digit times and exposures, the largest partial pressure, the highest rate, and
    // 100 %.
    std::vector<CReadOut> readOuts = CNewDiveLogic::GetReadOuts();
    const std::string pressure = FormatDouble("%.2f", GetLargestPartialPressure());
    const std::string longest = FormatDouble("%.2f", kLargestTimeOrExposure);
    const CReadOut more[] = {
        {kIdcDepth, DeepestText()},
        {kIdcEnd, DeepestText()},
        {kIdcEad, DeepestText()},
        {kIdcTimeAtDepth, longest},
        {kIdcTravelTime, longest},
        {kIdcTotalTime, longest},
        {kIdcOtuArrival, longest},
        {kIdcOtuDeparture, longest},
        {kIdcCns, longest},
        {kIdcRate, FormatDouble("%.1f", InFeet(MaxRate(false)))},
        {kIdcPO2Arrival, pressure},
        {kIdcPO2Departure, pressure},
        {kIdcThermalEfficiency, FormatDouble("%.0f", 100.0)},
        {kIdcDepthJFactor, WidestJFactorText()},
        {kIdcTimeJFactor, WidestJFactorText()},
    };
    readOuts.insert(readOuts.end(), std::begin(more), std::end(more));
    for (const int id : kIdcFraction)
        readOuts.push_back({id, FormatDouble("%.1f", 100.0)});
    return readOuts;
}

CModifyWaypointLogic::CModifyWaypointLogic(bool defaultsEnabled, bool metric, double surfacePressure,
                                           const CTemplateData& tmpl)
    : CNewDiveLogic(defaultsEnabled, metric, tmpl, false)
{
    m_dSurfacePressure = surfacePressure;
}

std::vector<CControlState> CModifyWaypointLogic::GetControlStates() const
{
    std::vector<CControlState> states = CNewDiveLogic::GetControlStates();
    // Gas labels and partial pressures stay enabled while fractions and their spins are disabled,
    // so the mix can be read but not changed. Every gas-family choice is disabled, and Modify is
    // enabled only when not read-only.
    for (CControlState& state : states)
        for (int gas = 0; gas < kMixGases; ++gas) {
            if (state.id == kIdcGasLabel[gas] || state.id == kIdcPartialPressure[gas])
                state.enabled = true;
            if (state.id == kIdcFraction[gas] || state.id == kIdcFractionSpin[gas])
                state.enabled = false;
        }
    for (int family = 0; family < kGasFamilies; ++family)
        states.push_back({kIdcGasFamily + family, false});
    states.push_back({kIdcModify, !m_bReadOnly});
    return states;
}

CLength CModifyWaypointLogic::PressureDepth() const
{
    // A computed level reports partial pressures for the depth and mix actually breathed there;
    // otherwise the base's entered values are used.
    return m_bComputedLevel ? m_Waypoint.m_BreathedDepth : CNewDiveLogic::PressureDepth();
}

double CModifyWaypointLogic::PressureFraction(int gas) const
{
    return m_bComputedLevel ? m_Waypoint.m_dBreathed[gas] : CNewDiveLogic::PressureFraction(gas);
}

void CModifyWaypointLogic::DoDataExchange(CDataExchange& dx)
{
    // Loads only: nothing the dialog shows is written back to the waypoint.
    if (dx.IsSaving())
        return;
    CNewDiveLogic::DoDataExchange(dx);
    ExchangeKeptLength(dx, kIdcDepth, m_Level.m_Depth);
    if (m_bDefaultsEnabled)
        ShowJFactor(dx, kIdcDepthJFactor, GetDepthJFactor(Template()));
    ExchangeTime(dx, kIdcTimeAtDepth, m_Level.m_dTime);
    if (m_bDefaultsEnabled)
        ShowJFactor(dx, kIdcTimeJFactor, GetTimeJFactor(Template()));
    DDX_Number(dx, kIdcTravelTime, m_Waypoint.m_dTravelTime);
    DDX_Number(dx, kIdcTotalTime, m_dRunTime);
    DDX_Pressure(dx, kIdcPO2Arrival, m_Waypoint.m_dPO2Arrival);
    DDX_Pressure(dx, kIdcPO2Departure, m_Waypoint.m_dPO2Departure);
    DDX_Number(dx, kIdcOtuArrival, m_Waypoint.m_dOtuArrival, "%.2f");
    DDX_Number(dx, kIdcOtuDeparture, m_Waypoint.m_dOtuDeparture, "%.2f");
    DDX_Number(dx, kIdcCns, m_Waypoint.m_dCns);
    DDX_Percent(dx, kIdcThermalEfficiency, m_Waypoint.m_dThermalEfficiency);
    // The level's END and EAD are those of the computed level, which the
    // tables print too.
    CLength end = m_Waypoint.m_END;
    DDX_Length(dx, kIdcEnd, end);
    const double* f = m_Level.m_dFraction;
    // EAD is shown only when the mix has no helium, neon, hydrogen or argon; any of these makes it
    // not applicable.
    if (f[kGasHe] == 0.0 && f[kGasNe] == 0.0 && f[kGasH2] == 0.0 && f[kGasAr] == 0.0)
        DDX_Length(dx, kIdcEad, m_Waypoint.m_EAD);
    else
        dx.Controls().SetText(kIdcEad, LoadResourceString(IDS_NOT_APPLICABLE));
}
