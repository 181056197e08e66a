/*
 * Edits the document's plan levels. It finds the nearest kept level (diver-entered or
 * optimised-gas) on either side, enters a waypoint's record with its phase, and resets the rates a
 * moved level changes. Appends and readouts run through ComputeOnCopy, where WorkLevelOf maps a
 * document level to its counterpart in the copied plan.
 */
#include "model/duvra_doc.h"

#include "model/level_data.h"
#include "model/plan_values.h"
#include "model/template_data.h"
#include "model/travel_rules.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsKept(const CDescentData* level)
{
    return level->m_wKind == kLevelUser || level->m_wKind == kLevelOptimizedGas;
}

}  // namespace

CDescentData* CDuvraDoc::GetKeptLevelBefore(const CDescentData* level) const
{
    POSITION pos = FindLevel(level);
    if (!pos)
        return nullptr;
    // This first step moves past the level itself, so the search starts at its neighbour.
    // GetKeptLevelAfter does the same going forward.
    GetPrevLevel(pos);
    while (pos) {
        CDescentData* before = GetPrevLevel(pos);
        if (IsKept(before))
            return before;
    }
    return nullptr;
}

CDescentData* CDuvraDoc::GetKeptLevelAfter(const CDescentData* level) const
{
    POSITION pos = FindLevel(level);
    if (!pos)
        return nullptr;
    GetNextLevel(pos);
    while (pos) {
        CDescentData* after = GetNextLevel(pos);
        if (IsKept(after))
            return after;
    }
    return nullptr;
}

void CDuvraDoc::KeepOfferedRate(CDescentData* level)
{
    if (!level)
        return;
    if (const CDescentData* next = GetKeptLevelAfter(level))
        level->m_Rate = RateTowards(m_Template, *level, next->m_Depth);
}

void CDuvraDoc::EnterUserLevel(CDescentData& level, const CLevelData& record, const CDescentData* previous)
{
    CopyLevelDataToLevel(record, level);
    level.m_wKind = kLevelUser;
    WORD phase = level.m_wOptions[kOptionPhase];
    // The first matching case sets the phase: deco wins over a long stay, which wins over
    // direction. After a 100 ft level, 60 ft with a 1-minute stay is ascent, and with a 3-minute
    // stay it is bottom. The same depth with a short stay keeps the stored phase.
    if (!previous)
        phase = kPhaseDescent;
    else if (IsInDecoPhase(previous))
        phase = kPhaseDeco;
    else if (level.m_dStayTime > 2.0)
        phase = kPhaseBottom;
    else if (level.m_Depth > previous->m_Depth)
        phase = kPhaseDescent;
    else if (level.m_Depth < previous->m_Depth)
        phase = kPhaseAscent;
    level.m_wOptions[kOptionPhase] = phase;
    level.m_dPhysiologyFactor = ComputeLevelPhysiologyFactor(&level);
    std::fill(std::begin(m_Computation.m_wWarnLeft), std::end(m_Computation.m_wWarnLeft), WORD{2});
    LevelMoved(level);
}

void CDuvraDoc::LevelMoved(CDescentData& level)
{
    // Both legs touching this level change with its depth: the previous kept level's rate toward
    // it, and its own rate toward the next kept level.
    KeepOfferedRate(GetKeptLevelBefore(&level));
    KeepOfferedRate(&level);
}


CDescentData* CDuvraDoc::AppendUserLevel(const CLevelData& record, CDescentData* last)
{
    if (!last)
        return nullptr;
    // The level appended joins the plan as the object the computation made.
    CDescentData* added = nullptr;
    ComputeOnCopy([&](CDiveComputation& run, const CPlanCopy& copy) {
        // A level with no counterpart in the copy appends nothing, and null is returned.
        if (CDescentData* from = copy.WorkLevelOf(last))
            added = run.AppendUserLevel(record, from);
    });
    return added;
}

bool CDuvraDoc::AppendUserAscent(const CLevelData& record, CDescentData* last)
{
    if (!last)
        return false;
    bool appended = false;
    ComputeOnCopy([&](CDiveComputation& run, const CPlanCopy& copy) {
        CDescentData* from = copy.WorkLevelOf(last);
        appended = from && run.AppendUserAscent(record, from);
    });
    if (!appended)
        return false;
    // The schedule was made from this one level; the next paint computes the
    // whole plan again.
    m_bRecalcPending = true;
    return true;
}

void CDuvraDoc::ComputeLevelReadouts(CDescentData* level)
{
    ComputeOnCopy([&](CDiveComputation& run, const CPlanCopy& copy) {
        if (CDescentData* moved = copy.WorkLevelOf(level))
            run.ComputeLevelReadouts(moved);
    });
}
