/*
 * Walks and edits level lists, each function using the list passed in or the document's own
 * m_Levels when it is null. The search helpers step a caller's POSITION forward, and removal drops
 * references to the removed level.
 */
#include "model/duvra_doc.h"

namespace {

// Only user-entered and optimised-gas levels count as waypoints; every other kind is passed over.
bool IsWaypoint(const CDescentData* level)
{
    return level->m_wKind == kLevelUser || level->m_wKind == kLevelOptimizedGas;
}

}  // namespace

POSITION CDuvraDoc::GetLevelHeadPosition(const CLevelList* list) const
{
    return (list ? *list : m_Levels).GetHeadPosition();
}

POSITION CDuvraDoc::GetLevelTailPosition(const CLevelList* list) const
{
    return (list ? *list : m_Levels).GetTailPosition();
}

CDescentData* CDuvraDoc::GetNextLevel(POSITION& pos, const CLevelList* list) const
{
    return (list ? *list : m_Levels).GetNext(pos);
}

CDescentData* CDuvraDoc::GetPrevLevel(POSITION& pos, const CLevelList* list) const
{
    return (list ? *list : m_Levels).GetPrev(pos);
}

CDescentData* CDuvraDoc::GetLevelAt(POSITION pos, const CLevelList* list) const
{
    return (list ? *list : m_Levels).GetAt(pos);
}

CDescentData* CDuvraDoc::GetLastLevel(const CLevelList* list) const { return (list ? *list : m_Levels).GetTail(); }

POSITION CDuvraDoc::FindLevel(const CDescentData* level, const CLevelList* list) const
{
    return (list ? *list : m_Levels).Find(level);
}

// Find places pos on the level, GetPrev steps it back one place and GetAt reads that place, so the
// level must be in the list with one before it.
CDescentData* CDuvraDoc::GetLevelBefore(const CDescentData* level, const CLevelList* list) const
{
    const CLevelList& levels = list ? *list : m_Levels;
    POSITION pos = levels.Find(level);
    levels.GetPrev(pos);
    return levels.GetAt(pos);
}

CDescentData* CDuvraDoc::GetLevelAfter(const CDescentData* level, const CLevelList* list) const
{
    const CLevelList& levels = list ? *list : m_Levels;
    POSITION pos = levels.Find(level);
    levels.GetNext(pos);
    return levels.GetAt(pos);
}

std::unique_ptr<CDescentData> CDuvraDoc::RemoveLevelAt(POSITION pos, CLevelList* list)
{
    std::unique_ptr<CDescentData> level = (list ? *list : m_Levels).RemoveAt(pos);
    if (!level)
        return level;
    // The tissue views must not draw a level that has left the plan, nor the
    // tables pair a computed level with it.
    if (level.get() == m_Computation.m_pCurrentLevel)
        m_Computation.m_pCurrentLevel = nullptr;
    // Only a removal from the document's own plan discards the kept computed plan.
    if (!list || list == &m_Levels)
        ForgetComputedPlan();
    SetModifiedFlag(true);
    return level;
}

int CDuvraDoc::GetLevelCount(const CLevelList* list) const { return (list ? *list : m_Levels).GetCount(); }

// A null pos starts at the head. On return pos sits past the stop, so repeated calls walk the
// stops in order; after the last one pos is null again, and a further call restarts from the head.
CDescentData* CDuvraDoc::GetNextDecoStop(POSITION& pos) const
{
    if (!pos)
        pos = m_Levels.GetHeadPosition();
    while (pos) {
        CDescentData* level = m_Levels.GetNext(pos);
        if (level->m_wKind == kLevelDecoStop)
            return level;
    }
    return nullptr;
}

// Unlike GetNextDecoStop, a null pos is not restarted. With no waypoint left, the last level
// visited comes back: in [waypoint A, stop S], starting at S returns S.
CDescentData* CDuvraDoc::GetNextWaypoint(POSITION& pos, const CLevelList* list) const
{
    const CLevelList& levels = list ? *list : m_Levels;
    CDescentData* level = nullptr;
    while (pos) {
        level = levels.GetNext(pos);
        if (IsWaypoint(level))
            return level;
    }
    return level;
}

CDescentData* CDuvraDoc::GetWaypointAfter(const CDescentData* level, const CLevelList* list) const
{
    POSITION pos = FindLevel(level, list);
    // The first call consumes the level itself when it is a waypoint. In [W1, S, W2, W3], W1
    // yields W2, but S yields W3.
    GetNextWaypoint(pos, list);
    return GetNextWaypoint(pos, list);
}
