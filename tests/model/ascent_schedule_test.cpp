#include "tests/model/computation_fixture.h"

#include <algorithm>
#include <utility>

namespace {

class AscentTest : public ComputationTest {
protected:
    // A level of the plan the ascent leaves, with the tissues loaded by
    // `minutes` at `loadedAt` feet on air (none when 0).
    CDescentData* PrepareFrom(double depth, double loadedAt, double minutes, double run = 100.0, double stay = 20.0)
    {
        Run()->ResetTissues();
        CDescentData loader;
        loader.m_dFraction[0] = 0.21;
        loader.m_dFraction[1] = 0.79;
        if (minutes > 0.0)
            Run()->LoadTissues(minutes, CLength(loadedAt, 0), &loader);
        auto from = std::make_unique<CDescentData>();
        from->m_Depth = CLength(depth, 0);
        from->m_Rate = CLength(30, 0);
        from->m_dStayTime = stay;
        from->m_dRunTime = run;
        from->m_dFraction[0] = 0.21;
        from->m_dFraction[1] = 0.79;
        m_to.m_Depth = CLength(0, 0);
        m_to.m_dFraction[0] = 0.21;
        m_to.m_dFraction[1] = 0.79;
        Run()->m_bComputationOK = true;
        Run()->m_nDiveCount = 1;
        return m_doc->AddLevel(std::move(from));
    }

    // The depth of every tissue step the ascent makes.
    std::vector<double> StepDepths(CDescentData* from, double to)
    {
        m_to.m_Depth = CLength(to, 0);
        std::vector<double> depths;
        CHintRecorder hints(*m_doc);
        hints.m_onHint = [&](long hint) {
            if (hint == 1)
                depths.push_back(Feet(Run()->m_pCurrentLevel->m_LastStepDepth));
        };
        Run()->m_bShowTissueData = true;
        EXPECT_TRUE(Run()->ComputeAscent(from, &m_to));
        return depths;
    }

    CDescentData m_to;
};

TEST_F(AscentTest, CandidateDepthsStartOneIntervalAboveTheRoundedDepth)
{
    struct Case {
        double from, to;
        std::vector<double> steps;
    };
    const std::vector<Case> cases = {
        {95, 0, {95, 80, 70, 60, 50, 40, 30, 20, 10, 0}},  // 95 rounds to 100, deeper: 90, then 80
        {93, 0, {93, 80, 70, 60, 50, 40, 30, 20, 10, 0}},  // 93 rounds to 90, then 80
        {100, 0, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
        {95, 50, {95, 80, 70, 60, 50}},
        {15, 0, {15, 10, 0}},  // the first candidate held at the last stop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CDescentData* from = PrepareFrom(c.from, 0, 0);
        EXPECT_EQ(StepDepths(from, c.to), c.steps);
        EXPECT_EQ(Inserted(*m_doc), std::vector<Step>{});
        m_doc->m_Levels.RemoveAll();
    }
}

TEST_F(AscentTest, AStopAtTheStartingDepthIsDatedAfterTheLevelsStay)
{
    CDescentData* from = PrepareFrom(60, 150, 90, 100.0, 20.0);
    ASSERT_GT(Run()->ComputeCeilingDepth(), 50.0);
    const int before = Run()->m_Ceilings.GetCount();
    ASSERT_TRUE(Run()->ComputeAscent(from, &m_to));
    ASSERT_FALSE(Inserted(*m_doc).empty());
    EXPECT_EQ(Inserted(*m_doc)[0].depthFeet, 60.0);
    POSITION pos = Run()->m_Ceilings.FindIndex(before);
    ASSERT_NE(pos, nullptr);
    // The first minute of the stop at 60 ft ends a minute after the level.
    EXPECT_DOUBLE_EQ(Run()->m_Ceilings.GetAt(pos)->m_dTime, 101.0);
    double last = 100.0;
    while (pos) {
        const CCeilingData* sample = Run()->m_Ceilings.GetNext(pos);
        EXPECT_GT(sample->m_dTime, last - 1e-9);
        last = sample->m_dTime;
    }
}

TEST_F(AscentTest, ARateChangeFoundAtTheCurrentDepthIsInsertedThere)
{
    m_doc->m_bDefaultsEnabled = true;
    for (CRateRow& row : m_doc->m_Template.m_AscDescDefaults.m_Ascent)
        row.m_bEnabled = 1;
    CDescentData* from = PrepareFrom(60, 150, 90);
    ASSERT_GT(Run()->ComputeCeilingDepth(), 50.0);
    ASSERT_TRUE(Run()->ComputeAscent(from, &m_to));
    const std::vector<Step> steps = Inserted(*m_doc);
    ASSERT_GE(steps.size(), 2u);
    // The new rate applies from 60 ft on; the stop the tissues need is held
    // at 60 ft, not at 50 ft under the ceiling.
    EXPECT_EQ(steps[0], (Step{kLevelDefaultRateChange, 60, 0}));
    EXPECT_EQ(steps[1].kind, kLevelDecoStop);
    EXPECT_EQ(steps[1].depthFeet, 60.0);
    const CDescentData* change = m_doc->GetLevelAfter(from);
    EXPECT_EQ(Feet(change->m_Rate), 60.0);
    EXPECT_EQ(change->m_wOptions[1], 2);
    EXPECT_EQ(change->m_dTravelTime, 0.0);
}

TEST_F(AscentTest, ChangesAboveTheTargetAreNotPassedOnTheWayToIt)
{
    m_doc->m_bDefaultsEnabled = true;
    for (CRateRow& row : m_doc->m_Template.m_AscDescDefaults.m_Ascent)
        row.m_bEnabled = 1;
    EnableDecoGases(*m_doc, {1});  // EAN50 from 70 ft
    std::vector<CDescentData*> user =
        AddPlan(*m_doc, {Air(0, 0, 60), Air(250, 15, 30), Air(75, 10, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    // Between the bottom and the 75 ft level the plan never climbs above
    // 75 ft: the rate change at 60 ft and the switch at 70 ft come after it.
    for (POSITION pos = m_doc->FindLevel(user[1]); pos;) {
        const CDescentData* level = m_doc->GetNextLevel(pos);
        if (level == user[2])
            break;
        EXPECT_GE(Feet(level->m_Depth), 75.0) << level->m_wKind;
    }
    const CDescentData* after = m_doc->GetLevelAfter(user[2]);
    EXPECT_EQ(Feet(after->m_Depth), 75.0);  // the rate change where the ascent starts
    bool switched = false;
    for (POSITION pos = m_doc->FindLevel(user[2]); pos;) {
        const CDescentData* level = m_doc->GetNextLevel(pos);
        if (level->m_wKind == kLevelDefaultDecoGasChange) {
            EXPECT_EQ(Feet(level->m_Depth), 70.0);
            switched = true;
        }
    }
    EXPECT_TRUE(switched);
}

TEST_F(AscentTest, DeepStopsHalveTheWayToTheFirstStop)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_Template.m_DecoDefaults.m_nFirstDeepStopTime = 2;
    m_doc->m_Template.m_DecoDefaults.m_nOtherDeepStopTime = 1;
    CDescentData* from = PrepareFrom(150, 150, 10);
    Run()->m_FirstStopDepths = {CLength(50, 0)};
    Run()->m_nDeepStopState = 0;
    ASSERT_TRUE(Run()->ComputeAscent(from, &m_to));
    // 150 - 50 halves to 100; 100 - 50 halves to 75, rounded to 80; then
    // 80 - 30 / 2 = 65 rounds to 70; then one interval at a time to 60.
    std::vector<Step> deep;
    for (const Step& s : Inserted(*m_doc))
        if (s.depthFeet > 50.0)
            deep.push_back(s);
    const std::vector<Step> expected = {
        {kLevelDeepStop, 100, 2}, {kLevelDeepStop, 80, 1}, {kLevelDeepStop, 70, 1}, {kLevelDeepStop, 60, 1}};
    EXPECT_EQ(deep, expected);
    EXPECT_EQ(Run()->m_NextDeepStop, CLength(50, 0));
    EXPECT_EQ(Run()->m_nDeepStopState, 1);
    for (const CDescentData* level : m_doc->m_Levels) {
        if (level->m_wKind == kLevelDeepStop) {
            EXPECT_EQ(level->m_wOptions[1], 3);
        }
    }
}

TEST_F(AscentTest, NoDeepStopsWithoutTheDivesEntry)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    for (short dive : {0, 2}) {
        SCOPED_TRACE(dive);
        CDescentData* from = PrepareFrom(150, 150, 10);
        Run()->m_FirstStopDepths = {CLength(50, 0)};
        Run()->m_nDeepStopState = 0;
        Run()->m_nDiveCount = dive;  // before any dive, or past the array
        ASSERT_TRUE(Run()->ComputeAscent(from, &m_to));
        for (const Step& s : Inserted(*m_doc)) {
            EXPECT_NE(s.kind, kLevelDeepStop);
        }
        m_doc->m_Levels.RemoveAll();
    }
}

TEST_F(AscentTest, ADeepStopThatCannotEndAbortsAfterThreeDays)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(30000.0, 0);
    CDescentData* from = PrepareFrom(20, 0, 0);
    Run()->m_FirstStopDepths = {CLength(0, 0)};
    Run()->m_nDeepStopState = 0;
    EXPECT_FALSE(Run()->ComputeAscent(from, &m_to));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "FATAL ERROR\r\nYour decom time at 10 feet has exceeded 72 hours - aborting");
    EXPECT_EQ(m_ui.Calls().back().icon, MsgIcon::Stop);
    // The ascent made no level it could not finish, and the tissue views
    // are left with a level of the plan.
    EXPECT_EQ(m_doc->GetLevelCount(), 1);
    EXPECT_EQ(Run()->m_pCurrentLevel, from);
}

TEST_F(AscentTest, TheLastStopHoldsUntilThePostDiveAltitudeAboveTheSiteIsTolerated)
{
    // A dive at a 5000 ft lake, with the drive home 325 ft higher still.
    CLength site(5000, 0);
    m_doc->m_Altitude = site;
    CLength siteForPressure = site;
    m_doc->m_dSurfacePressure = AltitudeToPressure(siteForPressure);
    m_doc->UpdateAscentPressure();
    const double ascentTarget = m_doc->m_dAscentTarget;
    CLength above(5325, 0);
    const double postDive = AltitudeToPressure(above);
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 25, 30), Air(0, 0, 30)});
    double toleratedAtEnd = 0.0;
    CHintRecorder hints(*m_doc);
    hints.m_onHint = [&](long hint) {
        // The level just computed ends the computation's own plan.
        const CDescentData* last = m_doc->Computation().m_Levels.GetTail();
        if (hint == 2 && last->m_wKind == kLevelDecoStop && Feet(last->m_Depth) == 10.0)
            toleratedAtEnd = m_doc->Computation().ComputeToleratedPressure();
    };
    ComputeDiveOf(*m_doc);
    ASSERT_GT(toleratedAtEnd, 0.0);
    EXPECT_LT(toleratedAtEnd, postDive);
    // The stored target keeps its own meaning.
    EXPECT_EQ(m_doc->m_dAscentTarget, ascentTarget);
    EXPECT_DOUBLE_EQ(ascentTarget, m_doc->m_dAscentPressure * m_doc->m_dSurfacePressure);
}

TEST_F(AscentTest, GasSwitchesNeedDefaultsAndAnotherGas)
{
    struct Case {
        const char* name;
        bool defaults;
        double o2, n2;
        int switches;
    };
    const std::vector<Case> cases = {
        {"air, defaults on", true, 0.21, 0.79, 1},
        {"air, defaults off", false, 0.21, 0.79, 0},
        {"already on EAN50", true, 0.5, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc);
        EnableDecoGases(doc, {1});
        doc.m_bDefaultsEnabled = c.defaults;
        AddPlan(doc, {{0, 0, 60, c.o2, c.n2}, {100, 25, 30, c.o2, c.n2}, {0, 0, 30, c.o2, c.n2}});
        ComputeDiveOf(doc);
        int switches = 0;
        for (const Step& s : Inserted(doc)) {
            EXPECT_NE(s.kind, kLevelDefaultRateChange);
            if (s.kind == kLevelDefaultDecoGasChange) {
                EXPECT_EQ(s.depthFeet, 70.0);
                ++switches;
            }
        }
        EXPECT_EQ(switches, c.switches);
    }
}

// The optimiser's waypoints sit at whatever depth a gas reaches its limits.
// Carrying the same gas, they must leave the stops as they are: on the grid,
// each held once, and as long as the tissues need.
TEST_F(AscentTest, WaypointsOffTheGridLeaveTheStopsAsTheyAre)
{
    const double waypoints[] = {132.8491, 103.2298, 78.9033, 58.9133, 35.3988,
                                28.9807,  24.0921,  23.1648, 18.7335, 14.2582};
    for (double bottom : {150.0, 130.0, 100.0}) {
        SCOPED_TRACE(bottom);
        CDuvraDoc plain;
        Configure(plain);
        AddPlan(plain, {Air(0, 0, 60), Air(bottom, 25, 30), Air(0, 0, 30)});
        plain.Recalculate();

        CDuvraDoc withWaypoints;
        Configure(withWaypoints);
        std::vector<PlanRow> rows = {Air(0, 0, 60), Air(bottom, 25, 30)};
        for (double depth : waypoints)
            if (depth < bottom)
                rows.push_back(Air(depth, 0, 30));
        rows.push_back(Air(0, 0, 30));
        std::vector<CDescentData*> levels = AddPlan(withWaypoints, rows);
        for (std::size_t i = 2; i + 1 < levels.size(); ++i)
            levels[i]->m_wKind = kLevelOptimizedGas;
        withWaypoints.Recalculate();

        ASSERT_TRUE(plain.IsComputationOK());
        ASSERT_TRUE(withWaypoints.IsComputationOK());
        ASSERT_FALSE(Inserted(plain).empty());
        EXPECT_EQ(Inserted(withWaypoints), Inserted(plain));
        EXPECT_DOUBLE_EQ(withWaypoints.m_Levels.GetTail()->m_dRunTime, plain.m_Levels.GetTail()->m_dRunTime);
    }
}

// A user's level off the grid holds the diver there once, as long as the
// tissues need, however short the climb that reached it.
TEST_F(AscentTest, ALevelOffTheGridIsHeldOnceHoweverItIsReached)
{
    auto stops = [](std::vector<PlanRow> rows) {
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, rows);
        doc.Recalculate();
        EXPECT_TRUE(doc.IsComputationOK());
        return std::make_pair(Inserted(doc), doc.m_Levels.GetTail()->m_dRunTime);
    };
    // Straight from the bottom, the climb passes 24.09 ft between two
    // candidates and the diver is held there only when leaving it.
    const auto direct = stops({Air(0, 0, 60), Air(150, 25, 30), Air(24.09, 0, 30), Air(0, 0, 30)});
    ASSERT_EQ(std::count_if(direct.first.begin(), direct.first.end(),
                            [](const Step& s) { return s.kind == kLevelDecoStop && s.depthFeet == 24.09; }),
              1);
    for (double via : {30.0, 28.0}) {
        SCOPED_TRACE(via);
        // A climb that reaches the level within its first interval.
        const auto stepped =
            stops({Air(0, 0, 60), Air(150, 25, 30), Air(via, 0, 30), Air(24.09, 0, 30), Air(0, 0, 30)});
        EXPECT_EQ(stepped, direct);
    }
}

TEST_F(AscentTest, ADiveThatDoesNotStartAtTheSurfaceGetsNoDeepStops)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    AddPlan(*m_doc, {Air(150, 25, 30), Air(0, 60, 60), Air(150, 25, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    // Only the second dive, which leaves the surface, has deep stops.
    bool secondDive = false;
    int deepStops = 0;
    for (const CDescentData* level : m_doc->m_Levels) {
        if (level->m_wKind == kLevelUser && level->IsAtSurface())
            secondDive = true;
        if (level->m_wKind == kLevelDeepStop) {
            EXPECT_TRUE(secondDive);
            ++deepStops;
        }
    }
    EXPECT_GT(deepStops, 0);
    ASSERT_EQ(m_doc->Computation().m_FirstStopDepths.size(), 1u);
}

}  // namespace

// Fractions far out of range round each to the largest whole percent there
// is; the family of such a mix is still worked out (as a custom mix) without
// an overflow, which the sanitizer build would stop at.
TEST_F(AscentTest, AGasSwitchToAMixFarOutOfRangeIsACustomMix)
{
    CDecoGasRow& row = m_doc->m_Template.m_DecoDefaults.m_Gas[1];
    row.m_bEnabled = 1;
    row.m_dFraction[0] = 1e20;
    row.m_dFraction[1] = 1e20;
    m_doc->m_bDefaultsEnabled = true;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 25, 30), Air(0, 0, 30)});
    ComputeDiveOf(*m_doc);
    const CDescentData* change = nullptr;
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelDefaultDecoGasChange)
            change = level;
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->m_wOptions[2], 4);
}

// Above some 44 km the standard atmosphere gives no pressure at all; used as
// the target of the last step, that let the diver surface without the last
// stop and the plan count as computed. An altitude no diver can reach is no
// surface to plan for, whatever makes it up.
TEST_F(AscentTest, APostDiveAltitudeNoDiverCanReachFailsTheComputation)
{
    const std::string failed =
        "FATAL ERROR\r\nCould not complete decom calculation.\r\nYou MUST modify your dive profile before continuing.";
    struct Case {
        const char* name;
        double site, ascent;  // feet
        bool computes;
    };
    const Case cases[] = {
        {"the drive home 325 ft up", 0.0, 325.0, true},
        {"a flight home, 8000 ft in the cabin", 0.0, 8000.0, true},
        {"200,000 ft after the dive", 0.0, 200000.0, false},
        {"each within its own limits, together too high", 60000.0, 50000.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc);
        doc.m_Altitude = CLength(c.site, 0);
        doc.m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(c.ascent, 0);
        AddPlan(doc, {Air(0, 0, 60), Air(100, 25, 30), Air(0, 0, 30)});
        m_ui.Clear();
        ComputeDiveOf(doc);
        EXPECT_EQ(doc.IsComputationOK(), c.computes);
        if (c.computes) {
            EXPECT_TRUE(Messages().empty());
            ASSERT_FALSE(Inserted(doc).empty());
            EXPECT_EQ(Inserted(doc).back().depthFeet, 10.0);
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{failed});
        }
    }
}
