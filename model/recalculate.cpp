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
    ComputeOnCopy([&](CDiveComputation& run, const CPlanCopy&) { result = run.Compute(options); });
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

void CDuvraDoc::ComputeOnCopy(const CPlanWork& work)
{
    if (m_bComputingCopy)
        return;
    {
        CSwitchOn computing(m_bComputingCopy);
        m_bRedrawHeld = false;
        MakeWorkingCopy();
        m_Computation.PlanReplaced();
        CPlanCopy copy;
        copy.m_Plan.reserve(static_cast<std::size_t>(m_Levels.GetCount()));
        copy.m_Work.reserve(static_cast<std::size_t>(m_Levels.GetCount()));
        for (CDescentData* level : m_Levels)
            copy.m_Plan.push_back(level);
        for (CDescentData* level : m_WorkingCopy.m_Levels)
            copy.m_Work.push_back(level);
        // The tissue views follow the level being computed.
        m_Computation.m_pCurrentLevel = copy.WorkLevelOf(m_Computation.m_pCurrentLevel);
        try {
            work(m_Computation, copy);
        } catch (...) {
            // The plan is as it was.
            m_Computation.m_pCurrentLevel = nullptr;
            throw;
        }
        TakeWorkingPlan(copy);
    }
    if (m_bRedrawHeld)
        UpdateAllViews(nullptr, kHintRedraw);
    m_bRedrawHeld = false;
}

void CDuvraDoc::MakeWorkingCopy()
{
    // The working plan is empty after a step; after one that threw it
    // holds what the step left.
    CLevelList& work = m_WorkingCopy.m_Levels;
    while (!work.IsEmpty())
        m_SpareLevels.push_back(work.RemoveHead());
    for (const CDescentData* level : m_Levels) {
        if (m_SpareLevels.empty()) {
            work.AddTail(std::make_unique<CDescentData>(*level));
            continue;
        }
        std::unique_ptr<CDescentData> spare = std::move(m_SpareLevels.back());
        m_SpareLevels.pop_back();
        *spare = *level;
        work.AddTail(std::move(spare));
    }
    m_WorkingCopy.m_Template.Copy(m_Template);
    m_WorkingCopy.m_Figures = m_Plan.m_Figures;
}

void CDuvraDoc::TakeWorkingPlan(const CPlanCopy& copy)
{
    ForgetComputedPlan();
    // Each copy's place in the plan, found by its address.
    std::vector<std::pair<const CDescentData*, std::size_t>> placeOf;
    placeOf.reserve(copy.m_Work.size());
    for (std::size_t i = 0; i < copy.m_Work.size(); ++i)
        placeOf.emplace_back(copy.m_Work[i], i);
    std::sort(placeOf.begin(), placeOf.end());
    std::vector<std::unique_ptr<CDescentData>> before;
    before.reserve(copy.m_Plan.size());
    while (!m_Levels.IsEmpty())
        before.push_back(m_Levels.RemoveHead());

    // A level of the plan that the computation kept stays the same object,
    // so whatever points at one still does; the levels the computation made
    // (its stops, switches and markers) join the plan as they are.
    CLevelList& computed = m_WorkingCopy.m_Levels;
    while (!computed.IsEmpty()) {
        std::unique_ptr<CDescentData> level = computed.RemoveHead();
        const auto place = std::lower_bound(placeOf.begin(), placeOf.end(),
                                            std::pair<const CDescentData*, std::size_t>(level.get(), 0));
        if (place != placeOf.end() && place->first == level.get() && before[place->second]) {
            std::unique_ptr<CDescentData> kept = std::move(before[place->second]);
            *kept = *level;
            if (m_Computation.m_pCurrentLevel == level.get())
                m_Computation.m_pCurrentLevel = kept.get();
            m_SpareLevels.push_back(std::move(level));
            level = std::move(kept);
        }
        m_Levels.AddTail(std::move(level));
    }
    m_Plan.m_Figures = m_WorkingCopy.m_Figures;
    for (std::unique_ptr<CDescentData>& replaced : before)
        if (replaced)
            m_SpareLevels.push_back(std::move(replaced));
    m_SpareLevels.resize(std::min(m_SpareLevels.size(), static_cast<std::size_t>(m_Levels.GetCount())));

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
