#include "app/doc_plan_operations.h"

#include "model/duvra_doc.h"

void CDocPlanOperations::Recalculate() { m_Doc.Recalculate(); }

void CDocPlanOperations::ComputeSegment(CDescentData& level, CDescentData& previous)
{
    m_Doc.ComputeSegment(&level, &previous, true);
}

bool CDocPlanOperations::ComputeAscent(CDescentData& from, CDescentData& to) { return m_Doc.ComputeAscent(&from, &to); }

double CDocPlanOperations::ComputeLevelPhysiologyFactor(CDescentData& level)
{
    return m_Doc.ComputeLevelPhysiologyFactor(&level);
}

double CDocPlanOperations::ComputeCnsToLevel(CDescentData& level) { return m_Doc.ComputeCnsToLevel(&level); }

CLength CDocPlanOperations::GetLastDiveMaxDepth() { return m_Doc.GetLastDiveMaxDepth(); }

void CDocPlanOperations::AddLevel(std::unique_ptr<CDescentData> level) { m_Doc.AddLevel(std::move(level)); }

void CDocPlanOperations::InsertLevelBefore(std::unique_ptr<CDescentData> level, CDescentData& existing)
{
    m_Doc.InsertLevelBefore(std::move(level), &existing);
}

void CDocPlanOperations::InsertLevelAfter(std::unique_ptr<CDescentData> level, CDescentData& existing)
{
    m_Doc.InsertLevelAfter(std::move(level), &existing);
}
