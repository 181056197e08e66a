// The plan's figures travel as one record: a copy of the plan, the document
// taking over what a computation left on its working copy, a trial copy and
// a file written and read back each hold every figure. The figures are set
// through structured bindings of the whole record, so a figure added to it
// stops this file from compiling until it is given a value here and it is
// said whether a file carries it.

#include "tests/model/computation_fixture.h"

#include "platform/archive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every figure away from its default, each within what a file may hold.
CPlanFigures DistinctFigures()
{
    CPlanFigures figures;
    auto& [altitude, surfacePressure, freshWater, penetration, ascentPressure, ascentTarget, defaults, warnings,
           optimized, reportKind, calcInterval, maxDepth, totalTime, stepAmbient] = figures;
    altitude = CLength(450.0, 1);
    surfacePressure = 0.96;
    freshWater = 1;
    penetration = 1;
    ascentPressure = 0.8;
    ascentTarget = 0.75;
    defaults = true;
    warnings = true;
    optimized = true;
    reportKind = 2;
    calcInterval = CLength(3.0, 1);
    maxDepth = CLength(42.0, 1);
    totalTime = 61.5;
    stepAmbient = 1.234;
    return figures;
}

// What a document that opens a file written with `written` holds: the
// figures the file carries, and the others as `opening` held them.
CPlanFigures OpenedFrom(const CPlanFigures& written, const CPlanFigures& opening)
{
    CPlanFigures expected = written;
    auto& [altitude, surfacePressure, freshWater, penetration, ascentPressure, ascentTarget, defaults, warnings,
           optimized, reportKind, calcInterval, maxDepth, totalTime, stepAmbient] = expected;
    // The switches are the program's and the reserve rule the tables' own;
    // the post-dive ascent's pressure is the template's.
    ascentPressure = opening.m_dAscentPressure;
    defaults = opening.m_bDefaultsEnabled;
    warnings = opening.m_bWarningsEnabled;
    optimized = opening.m_bGasOptimized;
    reportKind = opening.m_nReportKind;
    return expected;
}

// Reading a file sets the template version the program runs with.
class PlanFiguresTest : public ComputationTest {
protected:
    void TearDown() override
    {
        g_dTemplateVersion = m_version;
        ComputationTest::TearDown();
    }

    double m_version = g_dTemplateVersion;
};

}  // namespace

TEST_F(PlanFiguresTest, ACopyOfThePlanHoldsEveryFigure)
{
    CPlan plan;
    plan.m_Figures = DistinctFigures();
    const CPlan copied(plan);
    EXPECT_EQ(copied.m_Figures, DistinctFigures());
    CPlan assigned;
    assigned = plan;
    EXPECT_EQ(assigned.m_Figures, DistinctFigures());

    CDuvraDoc doc;
    doc.m_Plan.m_Figures = DistinctFigures();
    EXPECT_EQ(doc.MakeTrialCopy()->m_Plan.m_Figures, DistinctFigures());
}

TEST_F(PlanFiguresTest, TheDocumentTakesEveryFigureItsComputationLeft)
{
    CDuvraDoc doc;
    doc.ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) {
        run.m_WorkingCopy.m_Figures = DistinctFigures();
    });
    EXPECT_EQ(doc.m_Plan.m_Figures, DistinctFigures());
}

TEST_F(PlanFiguresTest, AFileGivesBackEveryFigureItCarries)
{
    CDuvraDoc doc;
    doc.m_Plan.m_Figures = DistinctFigures();
    CArchive stored;
    doc.Serialize(stored);

    CDuvraDoc opened;
    const CPlanFigures opening = opened.m_Plan.m_Figures;
    CArchive read(stored.GetBuffer());
    opened.Serialize(read);
    EXPECT_EQ(opened.m_Plan.m_Figures, OpenedFrom(DistinctFigures(), opening));
    EXPECT_TRUE(m_ui.Messages().empty());
}
