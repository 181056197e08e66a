#include "model/duvra_doc.h"

#include "model/plan_values.h"
#include "model/update_hints.h"
#include "platform/ui.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <iterator>
#include <utility>

CComputationResult CDuvraDoc::Compute(const CComputationOptions& options)
{
    CComputationResult result;
    const CopyOf copyOf =
        CDiveComputation::ReadsLastComputedLevels(m_Plan, options) ? CopyOf::kWholePlan : CopyOf::kInputs;
    ComputeOnCopy([&](CDiveComputation& run, const CPlanCopy&) { result = run.Compute(options); }, copyOf);
    return result;
}

void CDuvraDoc::Recalculate(const CComputationOptions& options)
{
    UpdateAllViews(nullptr, kHintComputationBegins);
    {
        CWaitCursor wait;
        Compute(options).Show();
        UpdateAllViews(nullptr, kHintComputationDone);
    }
}

const CLevelList& CDuvraDoc::GetComputedLevels() const { return m_Computed.LevelsOf(m_Levels); }

const CDescentData& CDuvraDoc::GetComputedLevel(const CDescentData& planLevel) const
{
    return m_Computed.ComputedOf(planLevel);
}

const CDescentData& CDuvraDoc::GetPlanLevel(const CDescentData& computed) const { return m_Computed.PlanOf(computed); }

void CDuvraDoc::KeepComputedPlan(CLevelList& computed) { m_Computed.Keep(computed, m_Levels); }

void CDuvraDoc::ForgetComputedPlan() { m_Computed.Forget(); }


void CDuvraDoc::ComputationHint(long hint)
{
    // A step on the copy redraws once the plan holds what it computed.
    if (hint == kHintRedraw && m_bComputingCopy) {
        m_bRedrawHeld = true;
        return;
    }
    // A tissue step is handed to the views with the computation it is of.
    if (hint == kHintTissueStep || hint == kHintPickedTimeReached) {
        const CTissueStep step(m_Computation);
        UpdateAllViews(nullptr, hint, &step);
        return;
    }
    UpdateAllViews(nullptr, hint);
}

CDescentData* CDuvraDoc::CPlanCopy::WorkLevelOf(const CDescentData* planLevel) const
{
    const auto found = std::find(m_Plan.begin(), m_Plan.end(), planLevel);
    return found == m_Plan.end() ? nullptr : m_Work[static_cast<std::size_t>(found - m_Plan.begin())];
}

void CDuvraDoc::ComputeOnCopy(const CPlanWork& work, CopyOf copyOf)
{
    if (m_bComputingCopy)
        return;
    {
        CSwitchOn computing(m_bComputingCopy);
        m_bRedrawHeld = false;
        MakeWorkingCopy(copyOf);
        m_Computation.PlanReplaced();
        // The tissue views follow the level being computed.
        m_Computation.m_pCurrentLevel = m_Copy.WorkLevelOf(m_Computation.m_pCurrentLevel);
        try {
            work(m_Computation, m_Copy);
        } catch (...) {
            // The plan is as it was.
            m_Computation.m_pCurrentLevel = nullptr;
            throw;
        }
        TakeWorkingPlan();
    }
    if (m_bRedrawHeld)
        UpdateAllViews(nullptr, kHintRedraw);
    m_bRedrawHeld = false;
}

void CDuvraDoc::MakeWorkingCopy(CopyOf copyOf)
{
    // The working plan is empty after a step; after one that threw it
    // holds what the step left.
    CLevelList& work = m_WorkingCopy.m_Levels;
    while (!work.IsEmpty())
        m_Computation.SpareLevel(work.RemoveHead());
    m_Copy.m_Plan.clear();
    m_Copy.m_Work.clear();
    m_PlanPositions.clear();
    for (POSITION pos = m_Levels.GetHeadPosition(); pos;) {
        const POSITION here = pos;
        CDescentData* level = m_Levels.GetNext(pos);
        if (copyOf == CopyOf::kInputs && !IsComputationInput(*level))
            continue;
        CDescentData* copy = work.GetAt(work.AddTail(m_Computation.NewLevel(*level)));
        m_Copy.m_Plan.push_back(level);
        m_Copy.m_Work.push_back(copy);
        m_PlanPositions.push_back(here);
    }
    m_WorkingCopy.m_Template.Copy(m_Template);
    m_WorkingCopy.m_Figures = m_Plan.m_Figures;
}

void CDuvraDoc::TakeWorkingPlan()
{
    ForgetComputedPlan();
    // Each copy's place in the plan, found by its address.
    m_PlaceOf.clear();
    for (std::size_t i = 0; i < m_Copy.m_Work.size(); ++i)
        m_PlaceOf.emplace_back(m_Copy.m_Work[i], i);
    std::sort(m_PlaceOf.begin(), m_PlaceOf.end());

    // A level of the plan that the computation kept stays the same object,
    // so whatever points at one still does: it takes what was computed for
    // it and the two change places. The levels the computation made (its
    // stops, switches and markers) join the plan as they are.
    CLevelList& computed = m_WorkingCopy.m_Levels;
    for (POSITION pos = computed.GetHeadPosition(); pos; computed.GetNext(pos)) {
        CDescentData* level = computed.GetAt(pos);
        const auto place = std::lower_bound(m_PlaceOf.begin(), m_PlaceOf.end(),
                                            std::pair<const CDescentData*, std::size_t>(level, 0));
        if (place == m_PlaceOf.end() || place->first != level)
            continue;
        const POSITION planPos = m_PlanPositions[place->second];
        CDescentData* kept = m_Levels.GetAt(planPos);
        *kept = *level;
        if (m_Computation.m_pCurrentLevel == level)
            m_Computation.m_pCurrentLevel = kept;
        computed.ExchangeAt(pos, m_Levels, planPos);
    }
    m_Levels.Swap(computed);
    m_Plan.m_Figures = m_WorkingCopy.m_Figures;
    // What the plan held before, with the copies of the levels it kept in
    // their places, is what the next levels are made of, first to last:
    // the plan's walks then go through memory much as they go through
    // the plan.
    while (!computed.IsEmpty())
        m_Computation.SpareLevel(computed.RemoveTail());
    m_Computation.TrimSpareLevels(static_cast<std::size_t>(m_Levels.GetCount()));

    CLevelList computedPlan;
    m_Computation.TakeComputedLevels(computedPlan);
    if (!computedPlan.IsEmpty())
        KeepComputedPlan(computedPlan);
}

void CDuvraDoc::RunGasOptimization()
{
    ComputeOnCopy([](CDiveComputation& run, const CPlanCopy&) { run.RunGasOptimization(); });
}

CEnteredLevel CDuvraDoc::GetEnteredValues(const CDescentData& level) const
{
    const CDescentData& plan = GetPlanLevel(level);
    CEnteredLevel values;
    values.m_Depth = plan.m_Depth;
    values.m_dStayTime = plan.m_dStayTime;
    std::copy(std::begin(plan.m_dFraction), std::end(plan.m_dFraction), values.m_dFraction);
    return values;
}

CLength CDuvraDoc::GetShownDepth(const CDescentData& level) const
{
    const CDescentData& plan = GetPlanLevel(level);
    // Only the optimiser's levels are held otherwise than they are shown.
    if (plan.m_wKind != kLevelOptimizedGas)
        return plan.m_Depth;
    return ScaledDepth(plan.m_Depth, GetJFactorScales());
}

CDescentData* CDuvraDoc::InsertLevelBefore(std::unique_ptr<CDescentData> level, const CDescentData* existing,
                                           CLevelList* list)
{
    CLevelList& levels = list ? *list : m_Levels;
    if (&levels == &m_Levels)
        ForgetComputedPlan();
    CDescentData* inserted = levels.GetAt(levels.InsertBefore(levels.Find(existing), std::move(level)));
    SetModifiedFlag(true);
    return inserted;
}

CDescentData* CDuvraDoc::InsertLevelAfter(std::unique_ptr<CDescentData> level, const CDescentData* existing,
                                          CLevelList* list)
{
    CLevelList& levels = list ? *list : m_Levels;
    if (&levels == &m_Levels)
        ForgetComputedPlan();
    // The ascent schedule inserts after the level it appended last; the
    // end of the plan is looked at first so that costs no walk.
    const POSITION where = levels.GetTail() == existing ? levels.GetTailPosition() : levels.Find(existing);
    CDescentData* inserted = levels.GetAt(levels.InsertAfter(where, std::move(level)));
    SetModifiedFlag(true);
    return inserted;
}

CDescentData* CDuvraDoc::AddLevel(std::unique_ptr<CDescentData> level, CLevelList* list)
{
    CLevelList& levels = list ? *list : m_Levels;
    if (&levels == &m_Levels)
        ForgetComputedPlan();
    CDescentData* added = levels.GetAt(levels.AddTail(std::move(level)));
    SetModifiedFlag(true);
    return added;
}

double CDuvraDoc::GetSurfaceIntervalBeforeDive(short n) const { return ::GetSurfaceIntervalBeforeDive(m_Levels, n); }

CLength CDuvraDoc::GetLastDiveMaxDepth() const
{
    POSITION pos = m_Levels.GetTailPosition();
    const CDescentData* level = m_Levels.GetPrev(pos);
    while (level && level->IsAtSurface())
        level = m_Levels.GetPrev(pos);
    if (!level)
        return CLength(0.0, 0);
    CLength deepest = level->m_Depth;
    while (level && !level->IsAtSurface()) {
        if (level->m_Depth > deepest)
            deepest = level->m_Depth;
        level = m_Levels.GetPrev(pos);
    }
    return deepest;
}
