/*
 * Builds a new document from m_Plan, then carries over any kept computed levels (copied into a
 * fresh list), the computation-OK flag, both titles and the path name.
 */
#include "model/duvra_doc.h"

#include <memory>

std::unique_ptr<CDuvraDoc> CDuvraDoc::MakeTrialCopy() const
{
    auto copy = std::make_unique<CDuvraDoc>(m_Plan);
    if (m_Computed.IsKept()) {
        CLevelList computed;
        CopyLevelList(m_Computed.Levels(), computed);
        copy->KeepComputedPlan(computed);
    }
    copy->Computation().m_bComputationOK = m_Computation.m_bComputationOK;
    copy->m_strPlainTitle = m_strPlainTitle;
    copy->CDocumentBase::SetTitle(GetTitle());
    copy->SetPathName(GetPathName());
    return copy;
}
