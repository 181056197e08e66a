#include "tests/model/computation_fixture.h"

#include <cmath>

namespace {

class TissueTest : public ComputationTest {
protected:
    // A level breathing air.
    static CDescentData AirLevel(double depthFeet = 0.0, double rate = 30.0)
    {
        CDescentData level;
        level.m_Depth = CLength(depthFeet, 0);
        level.m_Rate = CLength(rate, 0);
        level.m_dFraction[0] = 0.21;
        level.m_dFraction[1] = 0.79;
        return level;
    }

    // Makes compartment 1 the only one with tension, a probe whose tolerated
    // pressure reads the conservatism factor: with P = 2 bar of nitrogen,
    // a = b = 1 and a half-time of `halfTime`, the tolerated pressure is
    // 2 - f, f the factor applied at that half-time.
    double ProbeFactor(double halfTime = 1.0)
    {
        for (CTissueLoad& t : Run()->m_Tissue)
            t = CTissueLoad{};
        Run()->m_Tissue[0].m_dN2 = 2.0;
        double* row = m_doc->m_Template.m_CompartmentTable.m_dTable[0];
        row[0] = halfTime;
        row[4] = 1.0;
        row[5] = 1.0;
        return 2.0 - Run()->ComputeToleratedPressure();
    }
};

TEST_F(TissueTest, HalfTimesFollowTheWorkloadModifiers)
{
    struct Case {
        bool defaults;
        WORD workload;
        bool offGassing;
        double halfTime;  // compartment 1, nitrogen, algorithm 1
    };
    const std::vector<Case> cases = {
        {true, 0, false, 4.0},  {true, 5, false, 2.0},   // 0.5 x table 1
        {true, 5, true, 7.2},   // 1.5 x (4 x 1.2) of table 2
        {true, 2, true, 5.28},  {false, 5, false, 4.0},  // defaults off: no modifier
        {true, 9, false, 2.0},  // past the tables: the hardest workload
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.workload << (c.offGassing ? " off" : " on"));
        m_doc->m_bDefaultsEnabled = c.defaults;
        Run()->ResetTissues();
        CDescentData level = AirLevel();
        level.m_wOptions[0] = c.workload;
        const CLength depth(c.offGassing ? -20.0 : 100.0, 0);
        const double start = Run()->m_Tissue[0].m_dN2;
        const double inspired =
            (DepthToPartialPressure(1.0, depth, m_doc->m_dSurfacePressure, 0) - 0.063) * 0.79;
        Run()->LoadTissues(c.halfTime, depth, &level);
        // One half-time brings the tension half way.
        EXPECT_NEAR(Run()->m_Tissue[0].m_dN2, start + (inspired - start) / 2.0, 1e-12);
        EXPECT_EQ(Run()->m_Tissue[0].m_dN2, level.m_Tissue[0].m_dN2);
        EXPECT_EQ(level.m_wTissueFlag[0], c.offGassing ? 2 : 1);
        EXPECT_EQ(Run()->m_wTissueFlag[0], level.m_wTissueFlag[0]);
    }
}

TEST_F(TissueTest, AStepRecordsItsStateEvenWhenNothingChanges)
{
    Run()->ResetTissues();
    CDescentData level = AirLevel();
    level.m_dLevelFactor = 0.9;
    level.m_dPhysiologyFactor = 0.8;
    level.m_dFraction[2] = 0.1;
    const CTissueLoad before = Run()->m_Tissue[7];
    Run()->LoadTissues(0.0, CLength(33, 0), &level);
    EXPECT_EQ(Run()->m_Tissue[7], before);
    EXPECT_EQ(level.m_Tissue[7], before);
    EXPECT_EQ(level.m_wTissueFlag[7], 0);
    EXPECT_EQ(level.m_LastStepDepth, CLength(33, 0));
    const double ambient = 33.0 / kFeetSeaWaterPerBar + kSeaLevelPressure;
    EXPECT_DOUBLE_EQ(m_doc->m_dStepAmbient, ambient);
    EXPECT_EQ(Run()->m_pCurrentLevel, &level);
    EXPECT_EQ(Run()->m_dStepLevelFactor, 0.9);
    EXPECT_EQ(level.m_dStepPhysiologyFactor, 0.8);
    EXPECT_DOUBLE_EQ(level.m_dInspiredInert, (ambient - 0.063) * 0.89);

    // Gases breathed at exactly their tensions keep them, and the
    // compartment is marked unchanged; a gas that differs marks it.
    Run()->m_Tissue[7].m_dN2 = CDiveComputation::GetInspiredPressure(0.79, m_doc->m_dStepAmbient);
    Run()->m_Tissue[7].m_dHe = CDiveComputation::GetInspiredPressure(0.1, m_doc->m_dStepAmbient);
    const CTissueLoad saturated = Run()->m_Tissue[7];
    Run()->LoadTissues(10.0, CLength(33, 0), &level);
    EXPECT_EQ(Run()->m_Tissue[7], saturated);
    EXPECT_EQ(level.m_wTissueFlag[7], 0);
    EXPECT_EQ(level.m_wTissueFlag[8], 1);
}

TEST_F(TissueTest, TravelIsLoadedAtTheDeeperEndOfEachInterval)
{
    struct Case {
        double to;
        std::vector<double> steps;
    };
    const std::vector<Case> cases = {
        {5, {10}},                   // shorter than one interval: one step, one interval down
        {30, {10, 20, 30, 40}},      // on the grid: a last step of no time one interval deeper
        {35, {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Run()->ResetTissues();
        Run()->m_Ceilings.RemoveAll();
        CDescentData prev = AirLevel(0, 60);
        prev.m_dRunTime = 2.0;
        CDescentData level = AirLevel(c.to);
        level.m_dTravelTime = c.to / 60.0;
        std::vector<double> depths;
        std::vector<double> minutes;
        CHintRecorder hints(*m_doc);
        double lastN2 = Run()->m_Tissue[0].m_dN2;
        hints.m_onHint = [&](long) {
            depths.push_back(Feet(prev.m_LastStepDepth));
            minutes.push_back(Run()->m_Tissue[0].m_dN2 - lastN2);
            lastN2 = Run()->m_Tissue[0].m_dN2;
        };
        Run()->LoadTravel(&level, &prev, true);
        EXPECT_EQ(depths, c.steps);
        ASSERT_EQ(Run()->m_Ceilings.GetCount(), static_cast<int>(c.steps.size()));
        for (const CCeilingData* sample : Run()->m_Ceilings)
            EXPECT_DOUBLE_EQ(sample->m_dTime, 2.0 + level.m_dTravelTime);
        if (std::fmod(c.to, 10.0) == 0.0) {
            EXPECT_EQ(minutes.back(), 0.0);  // the step past the grid point changes nothing
        }
    }
}

TEST_F(TissueTest, RealTimeGraphicsSliceTheStayWithoutChangingIt)
{
    CDuvraDoc whole;
    Configure(whole);
    CInPlaceRun wholeRun(whole);
    wholeRun->ResetTissues();
    CDescentData one = AirLevel(66);
    one.m_dStayTime = 1.2;
    one.m_dRunTime = 10.0;
    wholeRun->LoadStay(&one, true);

    m_doc->m_Template.m_ScalingDefaults.m_bRealTime = 1;
    Run()->ResetTissues();
    Run()->m_Ceilings.RemoveAll();
    CDescentData sliced = one;
    Run()->LoadStay(&sliced, true);
    std::vector<double> times;
    for (const CCeilingData* sample : Run()->m_Ceilings)
        times.push_back(sample->m_dTime);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_DOUBLE_EQ(times[0], 9.3);
    EXPECT_DOUBLE_EQ(times[1], 9.8);
    EXPECT_DOUBLE_EQ(times[2], 10.0);
    for (int c = 0; c < kTissueCompartments; ++c)
        EXPECT_NEAR(Run()->m_Tissue[c].m_dN2, wholeRun->m_Tissue[c].m_dN2, 1e-14);
}

TEST_F(TissueTest, ConservatismFadesOutTowardsSlowCompartments)
{
    Run()->m_dStepLevelFactor = 0.9;
    Run()->m_dStepPhysiologyFactor = 0.8;
    EXPECT_DOUBLE_EQ(ProbeFactor(1.0), 0.72);  // a half-time of one minute gets the whole factor
    EXPECT_DOUBLE_EQ(ProbeFactor(90.5), 0.86);  // half way: (1 + F) / 2
    EXPECT_DOUBLE_EQ(ProbeFactor(180.0), 1.0);  // none from 180 minutes on
    EXPECT_DOUBLE_EQ(ProbeFactor(400.0), 1.0);
    // The tolerated pressure of the compartment is kept four times.
    EXPECT_EQ(Run()->m_TissueTolerated[0], (CTissueLoad{1.0, 1.0, 1.0, 1.0}));

    m_app.m_bIgnoreRGBM = true;
    EXPECT_DOUBLE_EQ(ProbeFactor(1.0), 1.0);
}

TEST_F(TissueTest, RepetitiveDivesAreMoreConservativeUntilADayAtTheSurface)
{
    struct Case {
        short dive;
        std::vector<double> intervals;  // surface levels before dives 2, 3, ...
        double factor;
    };
    const std::vector<Case> cases = {
        {0, {}, 1.0},
        {1, {}, 1.0},
        {2, {5000}, std::exp(-1.0 / 24.0)},  // whatever the interval
        {3, {1500, 60}, 1.0},
        {3, {1440, 60}, std::exp(-2.0 / 24.0)},
        {4, {2000, 60, 60}, std::exp(-1.0 / 24.0)},
        {4, {60, 60, 2000}, std::exp(-3.0 / 24.0)},  // the interval before dive 4 counts from dive 5 on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dive);
        m_doc->m_Levels.RemoveAll();
        AddPlan(*m_doc, {Air(0, 0, 60), Air(60, 10, 30)});
        for (double interval : c.intervals)
            AddPlan(*m_doc, {Air(0, interval, 60), Air(60, 10, 30)});
        Run()->m_nDiveCount = c.dive;
        EXPECT_DOUBLE_EQ(ProbeFactor(1.0), c.factor);
    }
}

TEST_F(TissueTest, TheRunningRepetitiveFactorMatchesTheWalkedOne)
{
    // The plan ends at depth, so its last ceiling sample is the ceiling of
    // the third dive; recomputed afterwards from the whole plan it agrees.
    for (double interval : {1500.0, 1000.0}) {
        SCOPED_TRACE(interval);
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 60, 60), Air(100, 15, 30), Air(0, interval, 60),
                      Air(120, 25, 30)});
        ComputeDiveOf(doc);
        ASSERT_EQ(doc.Computation().m_nDiveCount, 3);
        const double last = Feet(doc.Computation().m_Ceilings.GetTail()->m_Depth);
        EXPECT_GT(last, 0.0);
        EXPECT_DOUBLE_EQ(doc.Computation().ComputeCeilingDepth(), last);
    }
}

TEST_F(TissueTest, CeilingDepthByWaterType)
{
    for (CTissueLoad& t : Run()->m_Tissue)
        t = CTissueLoad{};
    double* row = m_doc->m_Template.m_CompartmentTable.m_dTable[0];
    row[0] = 400.0;
    row[4] = 0.0;
    row[5] = 1.0;
    m_doc->m_dSurfacePressure = 1.0;
    Run()->m_Tissue[0].m_dN2 = 2.0;  // tolerates 2 bar: one bar below the surface
    EXPECT_DOUBLE_EQ(Run()->ComputeCeilingDepth(), 32.646);
    m_doc->m_wFreshWater = 1;
    EXPECT_DOUBLE_EQ(Run()->ComputeCeilingDepth(), 33.456);
    Run()->m_Tissue[0].m_dN2 = 0.5;
    EXPECT_EQ(Run()->ComputeCeilingDepth(), 0.0);
}

TEST_F(TissueTest, PhysiologyFactor)
{
    CDescentData level = AirLevel(30);
    level.m_wOptions[0] = 7;  // past the workload tables: no throw
    EXPECT_EQ(m_doc->ComputeLevelPhysiologyFactor(&level), 1.0);  // defaults off
    m_doc->m_bDefaultsEnabled = true;
    m_doc->m_Template.m_PersonalDefaults.m_bEnabled = 0;  // scores 100
    m_doc->m_Template.m_ThermalDefaults.m_bEnabled = 0;   // scores 0: T = 100
    EXPECT_DOUBLE_EQ(m_doc->ComputeLevelPhysiologyFactor(&level), 0.99922203700411161);
    m_doc->m_Template.m_ThermalDefaults.m_bEnabled = 1;
    level.m_wOptions[0] = 0;
    EXPECT_LT(m_doc->ComputeLevelPhysiologyFactor(&level), 0.99922203700411161);
    m_app.m_bIgnoreRGBM = true;
    EXPECT_EQ(m_doc->ComputeLevelPhysiologyFactor(&level), 1.0);

    m_app.m_bIgnoreRGBM = false;
    m_doc->m_Template.m_ThermalDefaults.m_bEnabled = 0;
    std::vector<CDescentData*> plan = AddPlan(*m_doc, {Air(0, 0, 60), Air(30, 10, 30)});
    Run()->ApplyPhysiologyFactors();
    for (const CDescentData* l : plan)
        EXPECT_DOUBLE_EQ(l->m_dPhysiologyFactor, 0.99922203700411161);
}

TEST_F(TissueTest, StartTensionsAndCeilingRemoval)
{
    m_doc->m_dSurfacePressure = 0.9;
    Run()->m_wTissueFlag[3] = 2;
    Run()->ResetTissues();
    EXPECT_EQ(Run()->m_Tissue[3], (CTissueLoad{0.675, 5.06625e-06, 0.0, 0.0}));
    EXPECT_EQ(Run()->m_wTissueFlag[3], 0);

    Run()->m_Ceilings.RemoveAll();
    for (double time : {0.0, 1.0, 2.0, 3.0})
        Run()->m_Ceilings.AddTail(std::make_unique<CCeilingData>(10.0, time));
    Run()->RemoveCeilingsBetween(0.001, 2.0);
    std::vector<double> left;
    for (const CCeilingData* sample : Run()->m_Ceilings)
        left.push_back(sample->m_dTime);
    EXPECT_EQ(left, (std::vector<double>{0.0, 3.0}));
}

}  // namespace
