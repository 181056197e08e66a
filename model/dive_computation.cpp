#include "model/dive_computation.h"

#include "model/plan_values.h"
#include "model/update_hints.h"
#include "platform/ui.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

namespace {

constexpr double kNoStopDepth = 10000.0;
// The first stop settles within a few passes; a plan whose first stop still
// rises after this many keeps the deep stops of the last.
constexpr int kMaxDeepStopPasses = 25;

}  // namespace

bool CDiveComputation::AreDeepStopsPlaced() const
{
    return m_Template.m_DecoDefaults.m_bDeepStops != 0 && (!m_pRun || m_pRun->m_bPlaceDeepStops);
}

void CDiveComputation::NotifyViews(long hint)
{
    if (AreViewsNotified())
        m_host.ComputationHint(hint);
}

void CDiveComputation::Tell(const CComputationMessage& message) const
{
    if (m_pToldHeld) {
        m_pToldHeld->push_back(message);
        return;
    }
    if (m_pRun && m_pRun->m_pResult) {
        m_pRun->m_pResult->m_Messages.push_back(message);
        return;
    }
    CComputationResult now;
    now.m_Messages.push_back(message);
    now.Show();
}

void CDiveComputation::TellBox(const std::string& text, MsgIcon icon) const
{
    CComputationMessage message;
    message.m_strText = text;
    message.m_Icon = icon;
    Tell(message);
}

void CDiveComputation::ComputeOnce()
{
    m_nDiveCount = 0;
    if (IsGasOptimizationOn())
        RunGasOptimization();
    else
        ComputeDive();
}

void CDiveComputation::RunDeepStopPass()
{
    // The pass's computations show nothing and no view hears of them: a
    // plan that cannot be computed is reported once, by the final
    // computation, and the views draw what that one computed. The first
    // places no deep stops, since there is no first stop yet to place them
    // against. The first stop of each goes into the result.
    CComputationResult* const outer = m_pRun->m_pResult;
    CComputationResult dropped;
    CRun run = *m_pRun;
    run.m_Options.m_bWarnings = false;
    run.m_Options.m_bNotifyViews = false;
    run.m_bPlaceDeepStops = false;
    run.m_bTissueSteps = false;
    run.m_pResult = &dropped;
    CRunScope scope(*this, run);

    // The seed is the plan's maximum depth as computed. The previous
    // computation's one is not enough on its own: a plan that was never
    // computed, or whose last computation failed, holds 0 there, and its
    // first pass would end at once and place the deep stops against a first
    // stop that they then shift.
    const CJFactorScales scales = GetJFactorScales();
    CLength seed = m_MaxDepth;
    for (const CDescentData* level : m_Levels) {
        const CLength depth = ComputedDepthOf(*level, scales);
        if (depth > seed)
            seed = depth;
    }
    m_FirstStopDepths.clear();
    m_FirstStopDepths.push_back(seed);
    const CLength interval = StopInterval();
    for (int pass = 1; pass <= kMaxDeepStopPasses; ++pass) {
        m_nDeepStopState = 0;
        {
            CWaitCursor wait;
            ComputeOnce();
        }
        scope.Run().m_bPlaceDeepStops = true;
        // (A gas optimisation computes the plan more than once; it ends at
        // the first computation that fails.)
        if (!m_bComputationOK)
            break;
        // The first stop is compared dive for dive with the one the deep
        // stops were placed against, so each pass moves it up or ends.
        std::vector<const CDescentData*> stops;
        FirstStopsPerDive(nullptr, &stops);
        std::size_t dive = 0;
        while (dive < stops.size() && !stops[dive])
            ++dive;
        if (dive == stops.size() || m_FirstStopDepths.empty())
            break;
        if (outer)
            outer->m_PassFirstStops.push_back(stops[dive]->m_Depth);
        const CLength& before = dive < m_FirstStopDepths.size() ? m_FirstStopDepths[dive] : m_FirstStopDepths[0];
        const CLength rise = before - stops[dive]->m_Depth;
        if (!(rise > interval))
            break;
    }
}

std::vector<CLength> CDiveComputation::FirstStopsPerDive(POSITION start, std::vector<const CDescentData*>* stops) const
{
    const CLength none(kNoStopDepth, m_Template.m_bMetric == 1 ? 1 : 0);
    std::vector<CLength> depths;
    if (stops)
        stops->clear();
    bool searching = false;
    POSITION pos = start ? start : m_Levels.GetHeadPosition();
    while (pos) {
        const CDescentData* level = m_Levels.GetNext(pos);
        if (level->IsAtSurface()) {
            // A dive starts where the plan leaves the surface and its search
            // for a first stop ends at the next surface level.
            searching = false;
            const CDescentData* following = m_Levels.GetAt(pos);
            if (following && following->m_Depth > CLength()) {
                depths.push_back(none);
                if (stops)
                    stops->push_back(nullptr);
                searching = true;
            }
        } else if (searching && level->m_wKind == kLevelDecoStop) {
            depths.back() = level->m_Depth;
            if (stops)
                stops->back() = level;
            searching = false;
        }
    }
    return depths;
}

void CDiveComputation::BuildDeepStopDepths(POSITION start)
{
    if (!AreDeepStopsPlaced())
        return;
    m_nDeepStopState = 0;
    m_FirstStopDepths = FirstStopsPerDive(start, nullptr);
}

short CDiveComputation::IsRealTimeGraphicsOn() const { return static_cast<short>(m_Template.m_ScalingDefaults.m_bRealTime); }

CJFactorScales CDiveComputation::ScalesOf(const CPlan& plan)
{
    return plan.m_Figures.m_bDefaultsEnabled ? CJFactorScales::Of(plan.m_Template) : CJFactorScales();
}

void CDiveComputation::TakeComputedLevels(CLevelList& out)
{
    out.RemoveAll();
    while (!m_ComputedLevels.IsEmpty())
        out.AddTail(m_ComputedLevels.RemoveHead());
}

void CDiveComputation::PlanReplaced()
{
    ForgetComputedPlan();
    m_Scan.Restart();
}

std::unique_ptr<CDescentData> CDiveComputation::NewLevel(const CDescentData& from)
{
    if (m_SpareLevels.empty())
        return std::make_unique<CDescentData>(from);
    std::unique_ptr<CDescentData> level = std::move(m_SpareLevels.back());
    m_SpareLevels.pop_back();
    *level = from;
    return level;
}

void CDiveComputation::SpareLevel(std::unique_ptr<CDescentData> level) noexcept
{
    if (!level)
        return;
    try {
        m_SpareLevels.push_back(std::move(level));
    } catch (const std::bad_alloc&) {
        // Then it is freed.
    }
}

void CDiveComputation::TrimSpareLevels(std::size_t count)
{
    // NewLevel takes them from the back.
    if (m_SpareLevels.size() > count)
        m_SpareLevels.erase(m_SpareLevels.begin(), m_SpareLevels.end() - static_cast<std::ptrdiff_t>(count));
}


CComputationResult CDiveComputation::Compute(const CComputationOptions& options)
{
    CComputationResult result;
    const bool rgbm = IsBubbleModel(m_Template);
    CRun run;
    run.m_Options = options;
    run.m_bPlaceDeepStops = options.m_bDeepStops;
    // The bubble model takes no default rate changes or gas switches and a
    // physiology factor of 1.0; its waypoints carry the J-factors like any
    // other computation's.
    run.m_bDefaults = rgbm ? false : m_bDefaultsEnabled;
    run.m_pResult = &result;
    CRunScope scope(*this, run);
    if (rgbm) {
        ComputeDiveRGBM();
    } else {
        m_nDiveCount = 0;
        if (AreDeepStopsPlaced())
            RunDeepStopPass();
        ComputeOnce();
    }
    result.m_bOK = m_bComputationOK;
    return result;
}

bool CDiveComputation::ReadsLastComputedLevels(const CPlan& plan, const CComputationOptions& options)
{
    return (options.m_bDeepStops && plan.m_Template.m_DecoDefaults.m_bDeepStops != 0) || IsGasOptimized(plan);
}

CDescentData* CDiveComputation::InsertLevelAfter(std::unique_ptr<CDescentData> level, const CDescentData* existing)
{
    ForgetComputedPlan();
    // The ascent schedule inserts after the level it appended last; the
    // end of the plan is looked at first so that costs no walk.
    const POSITION where = m_Levels.GetTail() == existing ? m_Levels.GetTailPosition() : m_Levels.Find(existing);
    CDescentData* inserted = m_Levels.GetAt(m_Levels.InsertAfter(where, std::move(level)));
    SetModifiedFlag(true);
    return inserted;
}

CDescentData* CDiveComputation::AddLevel(std::unique_ptr<CDescentData> level)
{
    ForgetComputedPlan();
    CDescentData* added = m_Levels.GetAt(m_Levels.AddTail(std::move(level)));
    SetModifiedFlag(true);
    return added;
}

std::unique_ptr<CDescentData> CDiveComputation::RemoveLevelAt(POSITION pos)
{
    std::unique_ptr<CDescentData> level = m_Levels.RemoveAt(pos);
    if (!level)
        return level;
    // The tissue views must not draw a level that has left the plan, nor the
    // tables pair a computed level with it.
    if (level.get() == m_pCurrentLevel)
        m_pCurrentLevel = nullptr;
    ForgetComputedPlan();
    SetModifiedFlag(true);
    return level;
}
