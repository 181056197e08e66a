#include "model/duvra_doc.h"

#include "model/plan_edits.h"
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
    ComputeOnCopy([&](CDiveComputation& run, const CLevelMap&) { result = run.Compute(options); });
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

const CLevelList& CDuvraDoc::GetComputedLevels() const { return m_bComputedCurrent ? m_ComputedLevels : m_Levels; }

const CDescentData& CDuvraDoc::GetComputedLevel(const CDescentData& planLevel) const
{
    if (!m_bComputedCurrent)
        return planLevel;
    const auto found = m_ComputedOf.find(&planLevel);
    return found == m_ComputedOf.end() ? planLevel : *found->second;
}

const CDescentData& CDuvraDoc::GetPlanLevel(const CDescentData& computed) const
{
    if (!m_bComputedCurrent)
        return computed;
    const auto found = m_PlanOf.find(&computed);
    return found == m_PlanOf.end() ? computed : *found->second;
}


void CDuvraDoc::KeepComputedPlan(CLevelList& computed)
{
    ForgetComputedPlan();
    if (computed.GetCount() != m_Levels.GetCount()) {
        computed.RemoveAll();
        return;
    }
    while (!computed.IsEmpty())
        m_ComputedLevels.AddTail(computed.RemoveHead());
    POSITION plan = m_Levels.GetHeadPosition();
    for (const CDescentData* level : m_ComputedLevels) {
        const CDescentData* planLevel = m_Levels.GetNext(plan);
        m_ComputedOf.emplace(planLevel, level);
        m_PlanOf.emplace(level, planLevel);
    }
    m_bComputedCurrent = true;
}

void CDuvraDoc::ForgetComputedPlan()
{
    if (!m_bComputedCurrent && m_ComputedLevels.IsEmpty())
        return;
    m_bComputedCurrent = false;
    m_ComputedOf.clear();
    m_PlanOf.clear();
    m_ComputedLevels.RemoveAll();
}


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

CDuvraDoc::CLevelMap CDuvraDoc::ComputeOnCopy(const CPlanWork& work)
{
    if (m_bComputingCopy)
        return {};
    CLevelMap planLevelOf;
    {
        CSwitchOn computing(m_bComputingCopy);
        m_bRedrawHeld = false;
        m_Work = m_Plan;
        m_Computation.PlanReplaced();
        CLevelMap workLevelOf;
        POSITION pos = m_Work.m_Levels.GetHeadPosition();
        for (CDescentData* level : m_Levels) {
            CDescentData* copy = m_Work.m_Levels.GetNext(pos);
            workLevelOf.emplace(level, copy);
            planLevelOf.emplace(copy, level);
        }
        // The tissue views follow the level being computed.
        const auto current = workLevelOf.find(m_pCurrentLevel);
        m_pCurrentLevel = current == workLevelOf.end() ? nullptr : current->second;
        try {
            work(m_Computation, workLevelOf);
        } catch (...) {
            // The plan is as it was.
            m_pCurrentLevel = nullptr;
            throw;
        }
        TakeWorkingPlan(planLevelOf);
    }
    if (m_bRedrawHeld)
        UpdateAllViews(nullptr, kHintRedraw);
    m_bRedrawHeld = false;
    return planLevelOf;
}

void CDuvraDoc::TakeWorkingPlan(CLevelMap& planLevelOf)
{
    ForgetComputedPlan();
    std::unordered_map<const CDescentData*, std::unique_ptr<CDescentData>> before;
    while (!m_Levels.IsEmpty()) {
        std::unique_ptr<CDescentData> level = m_Levels.RemoveHead();
        const CDescentData* key = level.get();
        before.emplace(key, std::move(level));
    }
    // A level of the plan that the computation kept stays the same object,
    // so whatever points at one still does; the computation's own levels
    // (its stops, switches and markers) come in new.
    for (CDescentData* computed : m_Work.m_Levels) {
        std::unique_ptr<CDescentData> level;
        const auto origin = planLevelOf.find(computed);
        if (origin != planLevelOf.end()) {
            const auto kept = before.find(origin->second);
            if (kept != before.end()) {
                level = std::move(kept->second);
                before.erase(kept);
            }
        }
        if (level)
            *level = *computed;
        else
            level = std::make_unique<CDescentData>(*computed);
        planLevelOf[computed] = level.get();
        m_Levels.AddTail(std::move(level));
    }
    m_Plan.CopyPlanFigures(m_Work);

    CLevelList computed;
    m_Computation.TakeComputedLevels(computed);
    if (!computed.IsEmpty())
        KeepComputedPlan(computed);

    const auto current = planLevelOf.find(m_pCurrentLevel);
    m_pCurrentLevel = current == planLevelOf.end() ? nullptr : current->second;
}

void CDuvraDoc::RunGasOptimization()
{
    ComputeOnCopy([](CDiveComputation& run, const CLevelMap&) { run.RunGasOptimization(); });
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
