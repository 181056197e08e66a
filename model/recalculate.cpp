#include "model/duvra_doc.h"

#include "model/plan_edits.h"
#include "model/plan_values.h"
#include "model/update_hints.h"
#include "platform/ui.h"

#include <algorithm>
#include <iterator>
#include <utility>

CComputationResult CDuvraDoc::Compute(const CComputationOptions& options) { return m_Computation.Compute(options); }

void CDuvraDoc::Recalculate(const CComputationOptions& options)
{
    UpdateAllViews(nullptr, kHintComputationBegins);
    {
        CWaitCursor wait;
        Compute(options).Show();
        UpdateAllViews(nullptr, kHintComputationDone);
    }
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
