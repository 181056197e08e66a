#include "model/dive_computation.h"

#include "model/plan_values.h"
#include "model/travel_rules.h"
#include "model/update_hints.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

// While it runs the plan lives in two lists: the levels already computed in
// m_Levels and the user's levels still to come in a local list. Whatever
// ends the computation, the user's levels go back into the plan.
class CDiveComputation::CComputationScope {
public:
    explicit CComputationScope(CDiveComputation& computation)
        : m_computation(computation), m_bWasActive(computation.m_Scan.m_bActive)
    {
    }
    ~CComputationScope()
    {
        while (!m_pending.IsEmpty())
            m_computation.AddLevel(m_pending.RemoveHead());
        m_computation.m_Scan.m_bActive = m_bWasActive;
    }
    CComputationScope(const CComputationScope&) = delete;
    CComputationScope& operator=(const CComputationScope&) = delete;

    CLevelList m_pending;

private:
    CDiveComputation& m_computation;
    bool m_bWasActive;
};

void CDiveComputation::StartComputation(CLevelList& userLevels)
{
    m_host.ComputationStarts();
    m_StepBound.Reset();
    m_bComputationOK = true;
    ResetTissues();
    ApplyPhysiologyFactors();
    BuildDeepStopDepths();

    // Stops, deep stops and default changes are results of the last
    // computation: only the user's levels and the optimiser's waypoints stay.
    m_pCurrentLevel = nullptr;
    ForgetComputedPlan();
    bool moved = false;
    while (!m_Levels.IsEmpty()) {
        std::unique_ptr<CDescentData> level = m_Levels.RemoveHead();
        if (IsComputationInput(*level)) {
            userLevels.AddTail(std::move(level));
            moved = true;
        } else {
            SpareLevel(std::move(level));
        }
    }
    if (moved)
        SetModifiedFlag(true);
    // The waypoints are computed with the J-factors in force now, whatever
    // changed the switch, the factors or the template since the last time;
    // every level the computation makes from one keeps the gas the plan
    // names, and the plan gets its own values back when it ends.
    const CJFactorScales scales = GetJFactorScales();
    for (CDescentData* level : userLevels)
        TakeOnScales(*level, scales);
    m_bPlanValuesKept = true;

    m_Ceilings.RemoveAll();
    m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
    m_MaxDepth = CLength(0.0, 0);
    m_dTotalTime = 0.0;
    for (WORD& left : m_wWarnLeft)
        left = 2;
    m_nDiveCount = 0;
}

CDiveComputation::CScaledPlan::CScaledPlan(CDiveComputation& computation) : m_computation(computation)
{
    if (computation.m_bPlanValuesKept)
        return;
    const CJFactorScales scales = computation.GetJFactorScales();
    computation.ForgetComputedPlan();
    for (CDescentData* level : computation.m_Levels)
        TakeOnScales(*level, scales);
    computation.m_bPlanValuesKept = true;
}

void CDiveComputation::FinishComputation()
{
    if (!m_bPlanValuesKept)
        return;
    m_bPlanValuesKept = false;
    // With no factor in force the computed plan is the plan itself.
    if (!GetJFactorScales().IsIdentity()) {
        try {
            CopyLevelList(m_Levels, m_ComputedLevels);
        } catch (const std::bad_alloc&) {
            // The tables then read the plan's values; the plan is whole.
            ForgetComputedPlan();
        }
    }
    for (CDescentData* level : m_Levels)
        RestorePlanValues(*level);
}

void CDiveComputation::ComputeDive()
{
    CSwitchOn computing(m_bComputing);
    {
        CPlanValuesBack back(*this);
        try {
            ComputePlan();
        } catch (const std::logic_error&) {
            // A setting no dialog can enter (a choice without a factor, read
            // from a file) ends the computation as failed instead of ending
            // the program; the user's levels are already back in the plan.
            ReportComputationFailed();
        }
        if (!m_bComputationOK && HasNonFiniteResults())
            ClearNonFiniteResults();
    }
    // The views redraw the plan with its own values back.
    if (m_bComputationOK)
        NotifyViews(kHintRedraw);
}

void CDiveComputation::ReportComputationFailed()
{
    m_bComputationOK = false;
    TellBox(LoadResourceString(IDS_DECO_FAILED), MsgIcon::Stop);
}

void CDiveComputation::ComputePlan()
{
    CWaitCursor wait;
    CComputationScope scope(*this);
    CLevelList& pending = scope.m_pending;

    StartComputation(pending);
    BeginPlanScan();

    const bool walked = WalkLevels(
        pending,
        [this](CDescentData* level, CDescentData* prev) {
            if (prev->m_Depth <= level->m_Depth) {
                prev = InsertDescentRateChanges(prev, level);
                ComputeSegment(level, prev, true);
            } else {
                if (!ComputeAscent(prev, level)) {
                    ReportComputationFailed();
                    // The scope puts the failing level and the rest of the
                    // user's plan back after the computed levels.
                    return false;
                }
                prev = m_Levels.GetTail();
                ComputeSegment(level, prev, true);
            }
            // A stay at the depth already reached, or after the ascent to
            // it, is breathed like any other; only a deeper level's stay
            // was loaded with its travel.
            if (level->m_Depth >= CLength() && !(level->m_Depth > prev->m_Depth))
                LoadStay(level, true);
            m_pCurrentLevel = level;
            return true;
        },
        [this] {
            NotifyViews(kHintLevelComputed);
            // A plan that needs more steps than any plan to dive is not
            // computed on for minutes.
            if (m_StepBound.IsSpent()) {
                ReportComputationFailed();
                return false;
            }
            return true;
        });
    if (!walked)
        return;

    // A plan can come through every step with a value that is no number (a
    // gas or a coefficient no dialog gives); it is not a plan to dive.
    if (HasNonFiniteResults()) {
        ReportComputationFailed();
        return;
    }
    m_bComputationOK = true;
}

bool CDiveComputation::WalkLevels(CLevelList& pending, const LevelStep& step, const std::function<bool()>& computed)
{
    const bool deepStops = AreDeepStopsPlaced();
    CDescentData* prev = nullptr;
    while (CDescentData* level = pending.GetHead()) {
        level->m_dWork[kWorkOtuArrival] = 0.0;
        level->m_dWork[kWorkOtuDeparture] = 0.0;
        level->m_dTravelTime = 0.0;
        if (!prev) {
            // The plan starts here: nothing travelled, nothing breathed yet.
            // Until a later level is computed it is the one the tissue
            // views show, as a new plan's first level is.
            level->m_dRunTime = 0.0;
            ComputeLevelPPO2(level, level);
            m_pCurrentLevel = level;
        } else {
            if (prev->IsAtSurface() && level->m_Depth > CLength()) {
                ++m_nDiveCount;
                if (deepStops)
                    m_nDeepStopState = 0;
            }
            if (!step(level, prev))
                return false;
        }
        if (level->m_Depth > m_MaxDepth)
            m_MaxDepth = level->m_Depth;
        if (m_dTotalTime < level->m_dRunTime)
            m_dTotalTime = level->m_dRunTime;
        prev = AddLevel(pending.RemoveHead());
        if (computed && !computed())
            return false;
    }
    return true;
}

CDescentData* CDiveComputation::InsertDescentRateChanges(CDescentData* prev, const CDescentData* level)
{
    if (!AreDefaultsApplied())
        return prev;
    const CAscDescDefaults& rates = m_Template.m_AscDescDefaults;
    const CWorkloadDefaults& workload = m_Template.m_WorkloadDefaults;
    // The first row starts at the surface, where the level left sets the rate.
    for (int i = 1; i < CAscDescDefaults::kRows; ++i) {
        const CRateRow& row = rates.m_Descent[i];
        if (!row.m_bEnabled || !(prev->m_Depth < row.m_From) || !(level->m_Depth >= row.m_From) ||
            row.m_From == CLength())
            continue;
        std::unique_ptr<CDescentData> change = NewLevel(*prev);
        change->m_Depth = row.m_From;
        change->m_Rate = row.m_Rate;
        change->m_dStayTime = 0.0;
        change->m_dTravelTime = 0.0;
        change->m_dWork[kWorkOtuArrival] = 0.0;
        change->m_dWork[kWorkOtuDeparture] = 0.0;
        change->m_wOptions[kOptionPhase] = kPhaseDescent;
        change->m_wKind = kLevelDefaultRateChange;
        if (workload.m_bEnabled)
            change->m_wOptions[kOptionWorkload] = static_cast<WORD>(workload.m_nPhaseLevel[kPhaseDescent]);
        ComputeSegment(change.get(), prev, true);
        prev = AddLevel(std::move(change));
    }
    return prev;
}

void CDiveComputation::ComputeSegment(CDescentData* level, CDescentData* prev, bool addCeilings)
{
    if (!m_bComputing)
        m_StepBound.Reset();
    SegmentStep(level, prev, addCeilings, true);
}

void CDiveComputation::SegmentStep(CDescentData* level, CDescentData* prev, bool addCeilings, bool checkOxygen,
                            bool computeOtu)
{
    if (level->m_Depth < CLength()) {
        ComputeTravelTime(prev, level);
        level->m_dRunTime = prev->m_dRunTime + level->m_dTravelTime + level->m_dStayTime;
        return;
    }
    ComputeLevelPPO2(level, prev);
    ComputeTravelTime(prev, level);
    level->m_dRunTime = prev->m_dRunTime + level->m_dTravelTime + level->m_dStayTime;
    // Shallower levels are loaded by the ascent schedule and levels at the
    // same depth by the plan walk.
    if (level->m_Depth > prev->m_Depth) {
        LoadTravel(level, prev, addCeilings);
        LoadStay(level, addCeilings);
    }
    if (computeOtu)
        ComputeOtu(level, prev);
    if (checkOxygen)
        CheckLimits(level);
}

double CDiveComputation::ComputeTravelTime(CDescentData* prev, CDescentData* level)
{
    const double minutes = std::fabs(TravelMinutes(prev->m_Depth - level->m_Depth, prev->m_Rate));
    level->m_dTravelTime = minutes;
    return minutes;
}

void CDiveComputation::ComputeLevelPPO2(CDescentData* level, const CDescentData* prev) const
{
    SetLevelPPO2(m_WorkingCopy, level, prev);
}

void CDiveComputation::SetLevelPPO2(const CPlan& plan, CDescentData* level, const CDescentData* prev)
{
    const CPlanFigures& site = plan.m_Figures;
    level->m_dWork[kWorkPpo2Arrival] =
        DepthToPartialPressure(prev->m_dFraction[kGasO2], level->m_Depth, site.m_dSurfacePressure, site.m_wFreshWater);
    level->m_dWork[kWorkPpo2Departure] =
        DepthToPartialPressure(level->m_dFraction[kGasO2], level->m_Depth, site.m_dSurfacePressure, site.m_wFreshWater);
}

namespace {

// The exponent bits of a double are all set only in a NaN or an infinity;
// adding one to them then carries into the sign bit. Or-ed together over many
// values, the marks tell in one cheap pass whether any is not a number.
constexpr std::uint64_t kExponentBits = 0x7ff0000000000000ULL;
constexpr std::uint64_t kExponentOne = 0x0010000000000000ULL;
constexpr std::uint64_t kCarry = 0x8000000000000000ULL;

std::uint64_t Mark(double x) { return (std::bit_cast<std::uint64_t>(x) & kExponentBits) + kExponentOne; }

std::uint64_t Mark(const CLength& length) { return Mark(RawValue(length)); }

std::uint64_t Mark(const CTissueLoad& t) { return Mark(t.m_dN2) | Mark(t.m_dHe) | Mark(t.m_dAr) | Mark(t.m_dNe); }

void Clear(double& x)
{
    if (!std::isfinite(x))
        x = 0.0;
}

void Clear(CLength& length)
{
    if (!std::isfinite(RawValue(length)))
        length = 0.0;
}

void Clear(CTissueLoad& t)
{
    Clear(t.m_dN2);
    Clear(t.m_dHe);
    Clear(t.m_dAr);
    Clear(t.m_dNe);
}

}  // namespace

bool CDiveComputation::HasNonFiniteResults() const
{
    std::uint64_t marks = Mark(m_dTotalTime) | Mark(m_MaxDepth);
    for (const CDescentData* level : m_Levels) {
        marks |= Mark(level->m_Depth) | Mark(level->m_dTravelTime) | Mark(level->m_dStayTime) |
                 Mark(level->m_dRunTime);
        for (double work : level->m_dWork)
            marks |= Mark(work);
        for (const CTissueLoad& t : level->m_Tissue)
            marks |= Mark(t);
    }
    for (const CTissueLoad& t : m_Tissue)
        marks |= Mark(t);
    for (const CCeilingData* sample : m_Ceilings)
        marks |= Mark(sample->m_Depth) | Mark(sample->m_dTime);
    return (marks & kCarry) != 0;
}

void CDiveComputation::ClearNonFiniteResults()
{
    Clear(m_dTotalTime);
    Clear(m_MaxDepth);
    Clear(m_dStepAmbient);
    Clear(m_dInspiredInert);
    for (CDescentData* level : m_Levels) {
        Clear(level->m_dTravelTime);
        Clear(level->m_dRunTime);
        for (double& work : level->m_dWork)
            Clear(work);
        Clear(level->m_dInspiredInert);
        Clear(level->m_LastStepDepth);
        Clear(level->m_dPhysiologyFactor);
        Clear(level->m_dStepLevelFactor);
        Clear(level->m_dStepPhysiologyFactor);
        for (CTissueLoad& t : level->m_Tissue)
            Clear(t);
    }
    for (CTissueLoad& t : m_Tissue)
        Clear(t);
    for (CCeilingData* sample : m_Ceilings) {
        Clear(sample->m_Depth);
        Clear(sample->m_dTime);
    }
}
