/*
 * Appends levels the diver enters to the plan and computes what each one shows. NewUserLevel
 * builds a level from an entry record on top of the previous level's tissue state and phase, and
 * re-aims the previous level's rate at the new depth. AppendUserLevel and AppendUserAscent then
 * compute the segment and hand the level to AddLevel; the ascent goes through ComputeAscent inside
 * its own run. ComputeLevelReadouts recomputes a level's travel time, run time, PPO2 and OTU from
 * the level before it in m_Levels.
 */
#include "model/dive_computation.h"

#include "model/level_data.h"
#include "model/plan_values.h"
#include "model/travel_rules.h"

#include <algorithm>
#include <iterator>

void CDiveComputation::StartFrom(const CDescentData& last)
{
    // A level that was never computed holds no tensions; the compartments
    // then stay as the last computation left them.
    const bool computed = std::any_of(std::begin(last.m_Tissue), std::end(last.m_Tissue),
                                      [](const CTissueLoad& t) { return t.m_dN2 != 0.0 || t.m_dHe != 0.0; });
    if (!computed)
        return;
    // Tensions and flags are taken over together, so the flags match the tensions they came with.
    std::copy(std::begin(last.m_Tissue), std::end(last.m_Tissue), std::begin(m_Tissue));
    std::copy(std::begin(last.m_wTissueFlag), std::end(last.m_wTissueFlag), std::begin(m_wTissueFlag));
}

std::unique_ptr<CDescentData> CDiveComputation::NewUserLevel(const CLevelData& record, CDescentData* last,
                                                      WORD shallowPhase)
{
    // Dereferences last, so callers must pass a level; both Append methods return early on null.
    StartFrom(*last);
    auto level = std::make_unique<CDescentData>();
    CopyLevelDataToLevel(record, *level);
    level->m_wKind = kLevelUser;
    // Computed, like the plan around it, with the J-factors on.
    TakeOnScales(*level, GetJFactorScales());
    level->m_dTravelTime = 0.0;
    // Deco phase carries on from a level in deco. Otherwise a stay over 2 minutes makes a bottom
    // level, and a stay of 2 or less takes shallowPhase: a 3-minute stay gives kPhaseBottom, while
    // a 2-minute one from AppendUserLevel gives kPhaseDescent.
    level->m_wOptions[kOptionPhase] = IsInDecoPhase(last)              ? kPhaseDeco
                           : level->m_dStayTime > 2.0        ? kPhaseBottom
                                                             : shallowPhase;
    level->m_dPhysiologyFactor = ComputeLevelPhysiologyFactor(level.get());
    // A changed plan may warn again.
    std::fill(std::begin(m_wWarnLeft), std::end(m_wWarnLeft), WORD{2});
    // Counts a dive each time the plan goes from below the surface to the surface.
    if (!last->IsAtSurface() && level->IsAtSurface())
        ++m_nDiveCount;
    // The level left now has this one after it.
    last->m_Rate = RateTowards(m_Template, *last, level->m_Depth);
    return level;
}

void CDiveComputation::RaisePlanExtent(const CDescentData& level)
{
    if (m_MaxDepth < level.m_Depth)
        m_MaxDepth = level.m_Depth;
    if (m_dTotalTime < level.m_dRunTime)
        m_dTotalTime = level.m_dRunTime;
}

CDescentData* CDiveComputation::AppendUserLevel(const CLevelData& record, CDescentData* last)
{
    if (!last)
        return nullptr;
    CScaledPlan scaled(*this);
    std::unique_ptr<CDescentData> level = NewUserLevel(record, last, kPhaseDescent);
    // The new segment is computed from the level InsertDescentRateChanges returns, which need not
    // be last.
    CDescentData* previous = InsertDescentRateChanges(last, level.get());
    ComputeSegment(level.get(), previous, true);
    // AddLevel takes ownership; the pointer it returns is the one kept in the plan.
    CDescentData* added = AddLevel(std::move(level));
    RaisePlanExtent(*added);
    return added;
}

bool CDiveComputation::AppendUserAscent(const CLevelData& record, CDescentData* last)
{
    if (!last)
        return false;
    CScaledPlan scaled(*this);
    std::unique_ptr<CDescentData> level = NewUserLevel(record, last, kPhaseAscent);

    // One ascent scheduled on its own cannot place deep stops, which need the
    // whole plan.
    CComputationResult told;
    bool scheduled = false;
    {
        CRun run;
        run.m_bPlaceDeepStops = false;
        run.m_bDefaults = m_bDefaultsEnabled;
        run.m_pResult = &told;
        CRunScope scope(*this, run);
        scheduled = ComputeAscent(last, level.get());
        if (scheduled)
            ComputeSegment(level.get(), GetLastLevel(), true);
    }
    // Messages gathered during the run are shown after the run scope has closed, whether or not
    // the ascent was scheduled.
    told.Show();
    // On failure the level is dropped with its unique_ptr and the computation is marked as not OK.
    if (!scheduled) {
        m_bComputationOK = false;
        return false;
    }
    CDescentData* added = AddLevel(std::move(level));
    // Only the total time: a shallower level makes the plan no deeper.
    if (m_dTotalTime <= added->m_dRunTime)
        m_dTotalTime = added->m_dRunTime;
    return true;
}

void CDiveComputation::ComputeLevelReadouts(CDescentData* level)
{
    POSITION pos = m_Levels.Find(level);
    if (!pos)
        return;
    // GetPrev steps pos back one place, so GetLevelAt gives the level before; when there is none,
    // nothing is recomputed.
    m_Levels.GetPrev(pos);
    CDescentData* prev = GetLevelAt(pos);
    if (!prev)
        return;
    CScaledPlan scaled(*this);
    level->m_dWork[kWorkOtuArrival] = 0.0;
    level->m_dWork[kWorkOtuDeparture] = 0.0;
    ComputeTravelTime(prev, level);
    // Example: a previous run time of 20, travel of 1.5 and stay of 10 give 31.5 minutes.
    level->m_dRunTime = prev->m_dRunTime + level->m_dTravelTime + level->m_dStayTime;
    // A negative depth keeps its new run time, but its PPO2 is left untouched and its OTU slots
    // stay at zero.
    if (level->m_Depth < CLength())
        return;
    // PPO2 comes first because the stay OTU reads the level's departure PPO2 slot.
    ComputeLevelPPO2(level, prev);
    ComputeOtu(level, prev);
}
