/*
 * Keeps a plan's computed levels beside its own, paired by position in two pointer maps so either
 * side is found from the other. It also answers what the program asks of a plan's levels: the
 * decompression phase at a level, gas optimisation, the surface interval before a dive and whether
 * the plan ends by surfacing.
 */
#include "model/plan.h"

#include "platform/app_services.h"

#include <memory>

void CopyLevelList(const CLevelList& from, CLevelList& to)
{
    // Emptying first makes the result an exact copy rather than an append. Each level is copied,
    // so the two lists share no objects.
    to.RemoveAll();
    for (const CDescentData* level : from)
        to.AddTail(std::make_unique<CDescentData>(*level));
}

const CDescentData& CComputedPlan::ComputedOf(const CDescentData& planLevel) const
{
    if (!m_bKept)
        return planLevel;
    const auto found = m_ComputedOf.find(&planLevel);
    return found == m_ComputedOf.end() ? planLevel : *found->second;
}

const CDescentData& CComputedPlan::PlanOf(const CDescentData& computed) const
{
    if (!m_bKept)
        return computed;
    const auto found = m_PlanOf.find(&computed);
    return found == m_PlanOf.end() ? computed : *found->second;
}

void CComputedPlan::Keep(CLevelList& computed, const CLevelList& plan)
{
    // Forget drops the old pairs before new ones are made, so a refused list leaves nothing kept.
    Forget();
    if (computed.GetCount() != plan.GetCount()) {
        computed.RemoveAll();
        return;
    }
    while (!computed.IsEmpty())
        m_Levels.AddTail(computed.RemoveHead());
    POSITION pos = plan.GetHeadPosition();
    // The counts are equal here, so every GetNext finds a plan level, and the nth computed level
    // is paired with the nth plan level.
    for (const CDescentData* level : m_Levels) {
        const CDescentData* planLevel = plan.GetNext(pos);
        m_ComputedOf.emplace(planLevel, level);
        m_PlanOf.emplace(level, planLevel);
    }
    m_bKept = true;
}

void CComputedPlan::Forget()
{
    if (!m_bKept && m_Levels.IsEmpty())
        return;
    m_bKept = false;
    m_ComputedOf.clear();
    m_PlanOf.clear();
    m_Levels.RemoveAll();
}

CPlan& CPlan::operator=(const CPlan& other)
{
    // Without this guard, CopyLevelList would empty the list it is about to copy from.
    if (&other == this)
        return *this;
    CopyLevelList(other.m_Levels, m_Levels);
    m_Template.Copy(other.m_Template);
    m_Figures = other.m_Figures;
    return *this;
}

bool IsShownMetric(const CTemplateData& tpl) { return GetAppServices().GetActiveViewUnits(tpl.m_bMetric) == 1; }

bool IsInDecoPhase(const CLevelList& levels, const CDescentData* level)
{
    POSITION pos = levels.GetHeadPosition();
    const CDescentData* first = pos ? levels.GetNext(pos) : nullptr;
    if (!first || first == level)
        return false;
    // The first level is the reference the others are measured against; a
    // stop starts the decompression phase, and going deeper or surfacing
    // ends it.
    bool inDeco = false;
    // For example, take a first level at 100 ft, then a deco stop, then 20 ft. The stop starts the
    // phase, and the 20 ft level, being neither deeper nor at the surface, stays in it. A later
    // level at 120 ft would end it.
    while (pos) {
        const CDescentData* current = levels.GetNext(pos);
        if (current->m_wKind == kLevelDecoStop || current->m_wKind == kLevelDeepStop)
            inDeco = true;
        else if (current->m_Depth > first->m_Depth || current->IsAtSurface())
            inDeco = false;
        if (current == level)
            return inDeco;
    }
    // A level that is not in the plan would follow its end.
    return inDeco;
}

bool IsGasOptimized(const CPlan& plan)
{
    if (plan.m_Figures.m_bGasOptimized)
        return true;
    for (const CDescentData* level : plan.m_Levels)
        if (level->m_wKind == kLevelOptimizedGas)
            return true;
    return false;
}

bool IsGasOptimizationOn(CPlan& plan)
{
    if (IsGasOptimized(plan))
        plan.m_Figures.m_bGasOptimized = true;
    return plan.m_Figures.m_bGasOptimized;
}

double GetSurfaceIntervalBeforeDive(const CLevelList& levels, short n)
{
    // A surface stay this short is a pause, not an interval between dives.
    constexpr double kShortestSurfaceInterval = 0.25;
    if (n <= 1)
        return 0.0;
    // The first dive counts from the start, and the head level is skipped, so it is never taken as
    // an interval. For n = 3, the second surface level with a stay over 0.25 minutes is returned.
    int count = 1;
    POSITION pos = levels.GetHeadPosition();
    if (pos)
        levels.GetNext(pos);
    while (pos) {
        const CDescentData* level = levels.GetNext(pos);
        if (!level->IsAtSurface() || !(level->m_dStayTime > kShortestSurfaceInterval))
            continue;
        ++count;
        if (count == n)
            return level->m_dStayTime;
    }
    return 0.0;
}

bool EndsAtSurface(const CLevelList& levels)
{
    // Minutes; the plan must end on a surfacing, not a stay.
    constexpr double kSurfaceStayAtEnd = 0.5;
    const CDescentData* last = levels.IsEmpty() ? nullptr : levels.GetTail();
    return last && last->IsAtSurface() && last->m_dRunTime != 0.0 && last->m_dStayTime <= kSurfaceStayAtEnd;
}
