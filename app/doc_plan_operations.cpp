/*
 * Adapts the document to the profile editor's plan interface. Every method forwards to the
 * matching CDuvraDoc member, turning references into the pointers those members take and returning
 * their results unchanged.
 */
#include "app/doc_plan_operations.h"

#include "model/duvra_doc.h"

void CDocPlanOperations::Recalculate() { m_Doc.Recalculate(); }

void CDocPlanOperations::AppendLevel(const CLevelData& record, CDescentData& last)
{
    m_Doc.AppendUserLevel(record, &last);
}

bool CDocPlanOperations::AppendAscent(const CLevelData& record, CDescentData& last)
{
    return m_Doc.AppendUserAscent(record, &last);
}

double CDocPlanOperations::ComputeCnsToLevel(CDescentData& level) { return m_Doc.ComputeCnsToLevel(&level); }

CLength CDocPlanOperations::GetLastDiveMaxDepth() { return m_Doc.GetLastDiveMaxDepth(); }

void CDocPlanOperations::InsertLevelBefore(std::unique_ptr<CDescentData> level, CDescentData& existing)
{
    // Ownership of the new level passes to the document.
    m_Doc.InsertLevelBefore(std::move(level), &existing);
}

void CDocPlanOperations::InsertLevelAfter(std::unique_ptr<CDescentData> level, CDescentData& existing)
{
    m_Doc.InsertLevelAfter(std::move(level), &existing);
}
