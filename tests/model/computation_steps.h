#pragma once
// Steps of the computation for tests: on a copy of a document's plan, kept
// as the plan, as the program runs them, or in place on the plan for the
// tests of a single step.

#include "model/dive_computation.h"
#include "model/duvra_doc.h"

// A step of the computation on a copy of the document's plan, kept as the
// plan (CDuvraDoc::ComputeOnCopy).
inline void ComputeDiveOf(CDuvraDoc& doc)
{
    doc.ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.ComputeDive(); });
}
inline void ComputeRgbmOf(CDuvraDoc& doc)
{
    doc.ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.ComputeDiveRGBM(); });
}
inline bool OptimizeGasesOf(CDuvraDoc& doc)
{
    bool optimized = false;
    doc.ComputeOnCopy([&](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { optimized = run.OptimizeGases(); });
    return optimized;
}
inline void RemoveOptimizedLevelsOf(CDuvraDoc& doc)
{
    doc.ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.RemoveOptimizedLevels(); });
}

// A computation of the document's own plan in place, for the tests of the
// computation's steps on levels of that plan: the tensions, ceilings and
// every other state those steps leave are the run's own. The document hears
// its hints and is marked modified as the program's computation marks it.
class CInPlaceRun : public CComputationHost {
public:
    explicit CInPlaceRun(CDuvraDoc& doc) : m_doc(doc), m_run(doc.m_Plan, *this) {}
    CDiveComputation* operator->() { return &m_run; }
    CDiveComputation& operator*() { return m_run; }

    void ComputationHint(long hint) override { m_doc.UpdateAllViews(nullptr, hint); }
    void PlanChanged() override { m_doc.SetModifiedFlag(true); }
    void ComputationStarts() override { m_doc.m_bRecalcPending = false; }

private:
    CDuvraDoc& m_doc;
    CDiveComputation m_run;
};
