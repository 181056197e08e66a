#include "model/dive_computation.h"

#include "model/message_format.h"
#include "model/plan_limits.h"
#include "model/plan_values.h"
#include "model/travel_rules.h"
#include "model/unit_labels.h"
#include "model/update_hints.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kMaxStopMinutes = 4320;
constexpr int kMaxStopHours = 72;
constexpr double kSwitchDepthTolerance = 1e-05;  // feet

// The gas family word of a mix, by its whole percentages. The sums are
// taken wide: a fraction far out of range rounds to the largest int, and two
// of those would overflow.
WORD MixTypeOf(const CDescentData& level)
{
    const long long o2 = RoundPercent(level.m_dFraction[kGasO2]);
    const long long n2 = RoundPercent(level.m_dFraction[kGasN2]);
    const long long he = RoundPercent(level.m_dFraction[kGasHe]);
    if (o2 == 100)
        return 5;
    if (o2 + n2 == 100)
        return 1;
    if (o2 + he == 100)
        return 3;
    if (o2 + n2 + he == 100)
        return 2;
    return 4;
}

// Whole minutes a stop still needs if the tolerated pressure kept falling as
// fast as over the last step; never more than the minutes that would pass
// the abort, so an estimate of any size stays a small integer. `fallback`
// stands for an estimate that comes out below one minute.
int StopStepEstimate(double tolerated, double next, double lastTolerated, int lastStep, int minutesLeft, int fallback)
{
    const double estimate = (tolerated - next) / ((lastTolerated - tolerated) / lastStep);
    if (!(estimate >= 1.0))
        return fallback;
    if (estimate >= minutesLeft)
        return minutesLeft;
    return static_cast<int>(estimate);
}

// The optimiser's waypoints only change the gas on the way up; stops belong
// on the stop grid, so the diver is not held at one that lies off it.
bool IsPassedWaypoint(const CDescentData& level)
{
    return level.m_wKind == kLevelOptimizedGas && level.m_Depth > CLength();
}

// The first candidate depth of an ascent that leaves `depth`: a whole number
// of intervals, one interval above the grid depth at or above `depth`. An
// ascent that goes on from a waypoint it passes takes the grid depth at or
// above it instead, the one the climb was heading for.
CLength FirstCandidate(const CLength& depth, const CLength& step, bool deeperThanTarget, bool goesOn)
{
    CLength s = depth;
    s.RoundToMultiple(step, step.GetUnits());
    if (deeperThanTarget && s > depth)
        s -= step;
    if (!(goesOn && s < depth))
        s -= step;
    return s;
}

}  // namespace

// The working state of one ascent: `from` is the level the next inserted one
// follows, `cur` the diver's state as it climbs, `next` the candidate depth.
struct CDiveComputation::CAscent {
    explicit CAscent(CDiveComputation& computation) : m_computation(computation) {}
    // Its own levels are kept for the levels made next.
    ~CAscent()
    {
        m_computation.SpareLevel(std::move(fromCopy));
        m_computation.SpareLevel(std::move(cur));
    }
    CAscent(const CAscent&) = delete;
    CAscent& operator=(const CAscent&) = delete;

    CDiveComputation& m_computation;
    CDescentData* from = nullptr;
    CDescentData* to = nullptr;
    std::unique_ptr<CDescentData> fromCopy;
    std::unique_ptr<CDescentData> cur;
    CLength next;
    CLength interval;
    // A target the diver passes is not a candidate: the climb stops there,
    // but the stop test still looks at the candidate on the grid beyond it.
    bool passTo = false;

    const CLength& Reach() const { return passTo && next < to->m_Depth ? to->m_Depth : next; }
};

CDescentData* CDiveComputation::InsertAscentLevel(CAscent& a, std::unique_ptr<CDescentData> level)
{
    m_StepBound.Take(plan_limits::kStepsPerLevel);
    SegmentStep(level.get(), a.from, false, true);
    // The first level follows the private copy the ascent starts from, that
    // is the end of the plan; every later one follows the one before it.
    CDescentData* inserted = (a.from == a.fromCopy.get() || a.from == m_Levels.GetTail())
                                 ? AddLevel(std::move(level))
                                 : InsertLevelAfter(std::move(level), a.from);
    a.from = inserted;
    return inserted;
}

void CDiveComputation::InsertAscentChange(CAscent& a, std::unique_ptr<CDescentData> level)
{
    *a.cur = *InsertAscentLevel(a, std::move(level));
}

std::unique_ptr<CDescentData> CDiveComputation::NewAscentLevel(const CAscent& a, const CLength& depth, WORD kind,
                                                               WORD phase)
{
    std::unique_ptr<CDescentData> level = NewLevel(*a.from);
    level->m_Depth = depth;
    level->m_dStayTime = 0.0;
    level->m_dTravelTime = 0.0;
    level->m_wOptions[kOptionPhase] = phase;
    level->m_wKind = kind;
    const CWorkloadDefaults& workload = m_Template.m_WorkloadDefaults;
    if (workload.m_bEnabled)
        level->m_wOptions[kOptionWorkload] = static_cast<WORD>(workload.m_nPhaseLevel[phase]);
    return level;
}

void CDiveComputation::InsertGasSwitch(CAscent& a, const CDecoGasRow& row, const CLength& depth)
{
    auto level = NewAscentLevel(a, depth, kLevelDefaultDecoGasChange, kPhaseDescent);
    double gas[kMixGases];
    std::copy(std::begin(level->m_dFraction), std::end(level->m_dFraction), gas);
    row.PutGasInto(gas);
    SetPlanGas(*level, gas);
    level->m_wOptions[kOptionGasFamily] = MixTypeOf(*level);
    InsertAscentChange(a, std::move(level));
}

void CDiveComputation::InsertRateChange(CAscent& a, const CRateRow& row, const CLength& depth)
{
    auto level = NewAscentLevel(a, depth, kLevelDefaultRateChange, kPhaseAscent);
    level->m_Rate = row.m_Rate;
    InsertAscentChange(a, std::move(level));
}

bool CDiveComputation::RateChangesAtDepth(CAscent& a)
{
    if (!AreDefaultsApplied())
        return true;
    for (int i = CAscDescDefaults::kRows - 1; i >= 0; --i) {
        const CRateRow& row = m_Template.m_AscDescDefaults.m_Ascent[i];
        const CDescentData& cur = *a.cur;
        if (!row.m_bEnabled || !(cur.m_Depth > a.next) || row.m_From == CLength() || !(cur.m_Depth > row.m_To) ||
            !(cur.m_Depth <= row.m_From) || !(cur.m_Rate != row.m_Rate))
            continue;
        // The change takes effect where the diver is: the candidate depth
        // above is still to be earned by the stop test.
        InsertRateChange(a, row, a.cur->m_Depth);
        a.cur->m_dTravelTime = 0.0;
        a.cur->m_dWork[kWorkOtuArrival] = 0.0;
    }
    return true;
}

bool CDiveComputation::GasSwitchesAtDepth(CAscent& a)
{
    if (!AreDefaultsApplied())
        return true;
    for (int j = 3; j >= 0; --j) {
        const CDecoGasRow& row = m_Template.m_DecoDefaults.m_Gas[j];
        if (!row.m_bEnabled || !(a.cur->m_Depth > a.next) || row.m_SwitchDepth == CLength() ||
            !(a.cur->m_Depth > row.m_EndDepth) ||
            !(InFeet(a.cur->m_Depth) <= InFeet(row.m_SwitchDepth) + kSwitchDepthTolerance))
            continue;
        if (row.IsGasOf(a.cur->m_dFraction))
            continue;
        InsertGasSwitch(a, row, a.cur->m_Depth);
        a.cur->m_dTravelTime = 0.0;
    }
    return true;
}

// Whether the climb from the current depth to the candidate depth passes
// `depth`. The last round of an ascent looks one candidate beyond its target
// for the stop test only: what lies above the target is not passed.
bool CDiveComputation::Passes(const CAscent& a, const CLength& depth)
{
    return a.cur->m_Depth > depth && a.next <= depth && depth >= a.to->m_Depth;
}

bool CDiveComputation::RateChangesPassed(CAscent& a)
{
    if (!AreDefaultsApplied())
        return true;
    const CDecoDefaults& deco = m_Template.m_DecoDefaults;
    for (int i = CAscDescDefaults::kRows - 1; i >= 0; --i) {
        const CRateRow& row = m_Template.m_AscDescDefaults.m_Ascent[i];
        if (!row.m_bEnabled || row.m_From == CLength() || !Passes(a, row.m_From))
            continue;
        // Gas switches at or below the new rate's depth come first.
        for (int j = 3; j >= 0; --j) {
            const CDecoGasRow& gas = deco.m_Gas[j];
            if (gas.m_bEnabled && a.cur->m_Depth > gas.m_SwitchDepth && gas.m_SwitchDepth >= row.m_From &&
                !gas.IsGasOf(a.cur->m_dFraction))
                InsertGasSwitch(a, gas, gas.m_SwitchDepth);
        }
        InsertRateChange(a, row, row.m_From);
    }
    return true;
}

bool CDiveComputation::GasSwitchesPassed(CAscent& a)
{
    if (!AreDefaultsApplied())
        return true;
    for (int j = 3; j >= 0; --j) {
        const CDecoGasRow& row = m_Template.m_DecoDefaults.m_Gas[j];
        if (row.m_bEnabled && row.m_SwitchDepth != CLength() && Passes(a, row.m_SwitchDepth) &&
            !row.IsGasOf(a.cur->m_dFraction))
            InsertGasSwitch(a, row, row.m_SwitchDepth);
    }
    return true;
}

CLength CDiveComputation::StopInterval() const { return StopIntervalOf(m_Template); }

void CDiveComputation::ShowStopTooLong(const CLength& depth) const
{
    const bool metric = IsMetric();
    const std::string text =
        FormatMessageText(LoadResourceString(metric ? IDS_DECO_TOO_LONG_METRIC : IDS_DECO_TOO_LONG_IMPERIAL),
                          {InUnits(depth, metric ? 1 : 0), kMaxStopHours});
    TellBox(text, MsgIcon::Stop);
}

bool CDiveComputation::ComputeAscent(CDescentData* fromLevel, CDescentData* to)
{
    if (!m_bComputationOK)
        return false;
    if (!m_bComputing)
        m_StepBound.Reset();
    // The surface reached is the one the diver travels on to after the dive.
    // One no diver can reach has a pressure that is none (or no number),
    // which would let the last stop go: the ascent cannot be planned.
    CLength postDiveAltitude = m_Altitude + GetSafetyAltitude();
    if (!plan_limits::IsReachableAltitude(postDiveAltitude))
        return false;
    const double postDivePressure = AltitudeToPressure(postDiveAltitude);
    if (!std::isfinite(postDivePressure) || !(postDivePressure > 0.0))
        return false;

    const int units = m_Template.m_bMetric == 1 ? 1 : 0;
    fromLevel->m_Depth.SetUnits(units);
    to->m_Depth.SetUnits(units);

    CAscent a(*this);
    a.to = to;
    a.interval = StopInterval();
    const CLength& step = a.interval;
    CLength lastStop = m_Template.m_DecoDefaults.m_LastStop;
    lastStop.SetUnits(units);

    a.passTo = IsPassedWaypoint(*to);
    // A round at the target itself tests the candidate one interval above
    // it. Only on the grid is that the candidate the ascent leaving the
    // target starts with; off it, the two would hold the diver there twice
    // against different depths, so the hold is left to the ascent that
    // leaves (as it is when the climb passes such a level between two
    // candidates).
    const bool roundAtTarget = !a.passTo && OnStopGrid(to->m_Depth, step);
    CLength s =
        FirstCandidate(fromLevel->m_Depth, step, fromLevel->m_Depth > to->m_Depth, IsPassedWaypoint(*fromLevel));
    a.fromCopy = NewLevel(*fromLevel);
    a.from = a.fromCopy.get();
    if (!a.passTo && s < to->m_Depth)
        s = to->m_Depth;
    if (a.from->m_Depth > lastStop && s < lastStop)
        s = lastStop;

    a.cur = NewLevel(*a.from);
    a.cur->m_dWork[kWorkOtuArrival] = 0.0;
    // The climb starts where the level ends: a stop held at its depth is
    // dated after its stay, not from its start.
    a.cur->m_dStayTime = 0.0;
    a.next = s;

    const CDecoDefaults& deco = m_Template.m_DecoDefaults;
    // A dive that did not start from the surface has no first stop of its
    // own to place deep stops against, and gets none.
    const int dive = m_nDiveCount - 1;
    const bool deepStops =
        AreDeepStopsPlaced() && dive >= 0 && dive < static_cast<int>(m_FirstStopDepths.size());
    const CLength firstStop = deepStops ? m_FirstStopDepths[static_cast<std::size_t>(dive)] : CLength();
    // A deep stop time below one minute still holds the stop whole minutes
    // once it has to be extended.
    int deepStopTime = std::max(deco.m_nOtherDeepStopTime, 0);
    if (deepStops && m_nDeepStopState == 0) {
        CLength half = a.from->m_Depth - firstStop;
        half /= 2.0;
        m_NextDeepStop = a.from->m_Depth - half;
        m_NextDeepStop.RoundToMultiple(step, step.GetUnits());
        deepStopTime = std::max(deco.m_nFirstDeepStopTime, 0);
        m_nDeepStopState = 1;
    }
    bool deepStopDue = false;
    const bool makesStops = m_Template.m_AlgorithmDefaults.m_nAlgorithm != kAlgorithmRgbm;

    bool result = true;
    do {
        CDescentData& cur = *a.cur;
        if (deepStops && m_NextDeepStop >= cur.m_Depth && m_NextDeepStop > firstStop) {
            CLength gap = cur.m_Depth - firstStop;
            if (gap > step) {
                gap /= 2.0;
                m_NextDeepStop -= gap;
            } else {
                m_NextDeepStop -= step;
            }
            m_NextDeepStop.RoundToMultiple(step, step.GetUnits());
            deepStopDue = true;
        }

        // The travel to the candidate depth is loaded at its deeper end.
        LoadTissues(TravelMinutes(cur.m_Depth - a.Reach(), cur.m_Rate), cur.m_Depth, &cur);
        double tolerated = ComputeToleratedPressure();
        double nextPressure = DepthToPartialPressure(1.0, a.next, m_dSurfacePressure, m_wFreshWater);
        // A number that is no number (a damaged file can carry the values
        // that lead to one) compares false against every depth: the ascent
        // would surface without a single stop and count as computed.
        if (!std::isfinite(tolerated) || !std::isfinite(nextPressure)) {
            result = false;
            break;
        }

        RateChangesAtDepth(a);
        GasSwitchesAtDepth(a);
        if (a.next < lastStop)
            nextPressure = postDivePressure;
        if (deepStops && m_NextDeepStop > firstStop && tolerated >= nextPressure)
            deepStopDue = true;

        std::unique_ptr<CDescentData> stop;
        if (makesStops && (deepStopDue || nextPressure <= tolerated)) {
            const CWorkloadDefaults& workload = m_Template.m_WorkloadDefaults;
            stop = NewLevel(cur);
            stop->m_wKind = deepStopDue ? kLevelDeepStop : kLevelDecoStop;
            stop->m_wOptions[kOptionPhase] = kPhaseDeco;
            if (workload.m_bEnabled)
                stop->m_wOptions[kOptionWorkload] = static_cast<WORD>(workload.m_nPhaseLevel[kPhaseDeco]);
            const double start = cur.m_dRunTime - cur.m_dStayTime;

            int t = deepStopDue ? deepStopTime : 1;
            int minutes = t;
            LoadTissues(t, cur.m_Depth, &cur);
            AddCeiling(start + t);
            double after = ComputeToleratedPressure();
            bool tooLong = t > kMaxStopMinutes;
            while (!tooLong && nextPressure <= after && !m_StepBound.IsSpent()) {
                if (deepStopDue) {
                    // A deep stop that must be extended is a decompression
                    // stop; it grows by its time so far while nothing moves.
                    stop->m_wKind = kLevelDecoStop;
                    const int whole = std::max(t, 1);
                    minutes = tolerated <= after
                                  ? std::min(whole, kMaxStopMinutes + 1 - t)
                                  : StopStepEstimate(after, nextPressure, tolerated, std::max(minutes, 1),
                                                     kMaxStopMinutes + 1 - t, std::min(whole, kMaxStopMinutes + 1 - t));
                } else {
                    minutes = tolerated <= after ? 1
                                                 : StopStepEstimate(after, nextPressure, tolerated, minutes,
                                                                    kMaxStopMinutes + 1 - t, 1);
                }
                LoadTissues(minutes, cur.m_Depth, &cur);
                tolerated = after;
                after = ComputeToleratedPressure();
                t += minutes;
                AddCeiling(start + t);
                tooLong = t > kMaxStopMinutes;
            }
            if (tooLong) {
                ShowStopTooLong(cur.m_Depth);
                result = false;
                break;
            }
            stop->m_dStayTime = t;
            if (deepStopDue) {
                deepStopTime = std::max(deco.m_nOtherDeepStopTime, 0);
                deepStopDue = false;
            }
        }
        if (stop) {
            const CDescentData* inserted = InsertAscentLevel(a, std::move(stop));
            if (m_dTotalTime < inserted->m_dRunTime)
                m_dTotalTime = inserted->m_dRunTime;
            NotifyViews(kHintLevelComputed);
            cur.m_dTravelTime = 0.0;
            cur.m_dRunTime = inserted->m_dRunTime;
            cur.m_dWork[kWorkOtuArrival] = 0.0;
        }

        RateChangesPassed(a);
        GasSwitchesPassed(a);

        a.cur->m_Depth = a.Reach();
        a.next -= step;
        SegmentStep(a.cur.get(), a.from, false, false, false);
        if (a.cur->m_Depth > lastStop && a.next < lastStop)
            a.next = lastStop;
        // An ascent that needs more steps than any plan to dive cannot be
        // planned.
        if (m_StepBound.IsSpent()) {
            result = false;
            break;
        }
    } while (a.cur->m_Depth > to->m_Depth || (a.cur->m_Depth == to->m_Depth && roundAtTarget));

    if (result) {
        SegmentStep(a.cur.get(), a.from, false, false);
        to->m_dTravelTime = a.cur->m_dTravelTime;
        to->m_dWork[kWorkOtuArrival] = a.cur->m_dWork[kWorkOtuArrival];
    }
    // The working copies die here; the views are left with a level of the plan.
    if (m_pCurrentLevel == a.cur.get() || m_pCurrentLevel == a.fromCopy.get())
        m_pCurrentLevel = a.from == a.fromCopy.get() ? fromLevel : a.from;
    return result;
}
