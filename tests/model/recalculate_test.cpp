#include "tests/model/computation_fixture.h"

#include "shared/sample_plans.h"

#include "platform/cmd_ui.h"
#include "resources/string_table.h"

#include <algorithm>

namespace {

using RecalculateTest = ComputationTest;

// The first decompression stop of the first dive, in feet; 0 for none.
double FirstStop(const CDuvraDoc& doc)
{
    POSITION pos = nullptr;
    const CDescentData* stop = doc.GetNextDecoStop(pos);
    return stop ? Feet(stop->m_Depth) : 0.0;
}

TEST_F(RecalculateTest, HintsOfASmallPlan)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(30, 10, 30), Air(0, 0, 30)});
    CHintRecorder hints(*m_doc);
    m_doc->Recalculate();
    // Descent steps at 10, 20, 30 and 40 ft, the stay, four ascent steps and
    // the surface level's own stay.
    const std::vector<long> expected = {9, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 0, 10};
    EXPECT_EQ(hints.m_hints, expected);
    EXPECT_EQ(m_ui.WaitDepth(), 0);

    m_doc->Computation().m_bShowTissueData = false;
    hints.m_hints.clear();
    m_doc->Recalculate();
    EXPECT_EQ(hints.m_hints, (std::vector<long>{9, 2, 2, 2, 0, 10}));

    m_doc->m_Levels.RemoveAll();
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    hints.m_hints.clear();
    m_doc->Recalculate();
    EXPECT_EQ(hints.m_hints, (std::vector<long>{9, 0, 10}));
}

// The deep-stop pass computes without telling any view: the views hear of
// the final computation alone.
TEST_F(RecalculateTest, HintsWithTheDeepStopPass)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(30, 10, 30), Air(0, 0, 30)});
    CHintRecorder hints(*m_doc);
    m_doc->Recalculate();
    const std::vector<long> expected = {9, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 0, 10};
    EXPECT_EQ(hints.m_hints, expected);
    EXPECT_EQ(m_doc->m_Template.m_DecoDefaults.m_bDeepStops, 1);
    EXPECT_EQ(m_ui.WaitDepth(), 0);
}

TEST_F(RecalculateTest, APickedTimeFreezesTheFinalComputationOnly)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    m_doc->Computation().m_dPickedTime = 10.0;
    CHintRecorder hints(*m_doc);
    m_doc->Recalculate();
    const auto& h = hints.m_hints;
    EXPECT_EQ(std::count(h.begin(), h.end(), 9L), 1);
    ASSERT_EQ(std::count(h.begin(), h.end(), 4L), 1);
    const auto four = std::find(h.begin(), h.end(), 4L);
    EXPECT_EQ(*(four - 1), 1L);
    EXPECT_EQ(std::count(four, h.end(), 1L), 0);
    EXPECT_FALSE(m_doc->Computation().m_bShowTissueData);
    EXPECT_EQ(m_doc->Computation().m_dPickedTime, 10.0);
}

TEST_F(RecalculateTest, TheDeepStopPassRepeatsWhileTheFirstStopRises)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(180, 30, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    ASSERT_GT(FirstStop(*m_doc), 0.0);
    const double maxDepth = Feet(m_doc->GetMaxDepth());

    const CComputationResult result = m_doc->Compute(CComputationOptions());
    ASSERT_TRUE(result.m_bOK);
    std::vector<double> firstStops;
    for (const CLength& stop : result.m_PassFirstStops)
        firstStops.push_back(Feet(stop));
    ASSERT_GE(firstStops.size(), 2u);
    // The first computation has no deep stops and is compared with the
    // maximum depth; each later one with the stop of the one before, and
    // the passes go on while it rises by more than a stop interval.
    EXPECT_GT(maxDepth - firstStops[0], 10.0);
    for (std::size_t k = 1; k < firstStops.size(); ++k) {
        const bool continued = k + 1 < firstStops.size();
        EXPECT_EQ(firstStops[k - 1] - firstStops[k] > 10.0, continued) << k;
    }
    // The final computation places its deep stops against the last pass.
    EXPECT_EQ(Feet(m_doc->Computation().m_FirstStopDepths[0]), firstStops.back());
    bool deepStops = false;
    for (const CDescentData* level : m_doc->m_Levels)
        deepStops = deepStops || level->m_wKind == kLevelDeepStop;
    EXPECT_TRUE(deepStops);
}

TEST_F(RecalculateTest, ThePassShowsNoWarningsAndRestoresTheSwitch)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_bWarningsEnabled = true;
    AddPlan(*m_doc, {{0, 0, 60, 0.32, 0.68}, {132, 25, 30, 0.32, 0.68}, {0, 0, 30, 0.32, 0.68}});
    // The pass asks its computations for no warnings; the diver's switch
    // is never turned off for it, and the final computation warns once.
    m_doc->Recalculate();
    const std::vector<std::string> once = StatusTexts();
    EXPECT_TRUE(m_doc->m_bWarningsEnabled);
    EXPECT_FALSE(once.empty());
    m_ui.Clear();
    const CComputationResult result = m_doc->Compute(CComputationOptions());
    EXPECT_FALSE(result.m_PassFirstStops.empty());
    result.Show();
    EXPECT_EQ(StatusTexts(), once);
}

TEST_F(RecalculateTest, AFailureInsideThePassIsReportedOnceByTheFinalComputation)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(30000.0, 0);
    // Stops at 30 and 20 ft are made before the one at 10 ft that never ends.
    AddPlan(*m_doc, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
    m_doc->SetMaxDepth(CLength(150, 0));
    CHintRecorder hints(*m_doc);
    m_doc->Recalculate();
    EXPECT_FALSE(m_doc->IsComputationOK());
    const std::vector<std::string> expected = {
        "FATAL ERROR\r\nYour decom time at 10 feet has exceeded 72 hours - aborting",
        "FATAL ERROR\r\nCould not complete decom calculation.\r\nYou MUST modify your dive profile before continuing.",
    };
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(std::count(hints.m_hints.begin(), hints.m_hints.end(), 9L), 1);
    EXPECT_EQ(std::count(hints.m_hints.begin(), hints.m_hints.end(), 0L), 0);
    EXPECT_EQ(hints.m_hints.back(), 10L);
    EXPECT_EQ(m_doc->m_Template.m_DecoDefaults.m_bDeepStops, 1);
}

// The bubble model brackets its own computation and runs no pass.
TEST_F(RecalculateTest, TheBubbleModelRunsNoDeepStopPass)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(30, 10, 30), Air(0, 0, 30)});
    CHintRecorder hints(*m_doc);
    m_doc->Recalculate();
    EXPECT_EQ(hints.m_hints.front(), 9L);
    EXPECT_EQ(hints.m_hints.back(), 10L);
    EXPECT_EQ(std::count(hints.m_hints.begin(), hints.m_hints.end(), 9L), 1);
    EXPECT_TRUE(m_doc->Compute(CComputationOptions()).m_PassFirstStops.empty());
}

struct DiveRow {
    WORD kind;
    double depth;
};

std::vector<CDescentData*> AddLevels(CDuvraDoc& doc, const std::vector<DiveRow>& rows)
{
    std::vector<CDescentData*> added;
    for (const DiveRow& row : rows) {
        auto level = std::make_unique<CDescentData>();
        level->m_wKind = row.kind;
        level->m_Depth = CLength(row.depth, 0);
        added.push_back(doc.AddLevel(std::move(level)));
    }
    return added;
}

TEST_F(RecalculateTest, EachDiveHasItsOwnFirstStop)
{
    struct Case {
        const char* name;
        std::vector<DiveRow> plan;
        std::vector<double> depths;
    };
    const WORD u = kLevelUser, s = kLevelDecoStop, d = kLevelDeepStop;
    const std::vector<Case> cases = {
        {"two dives, the first without stops", {{u, 0}, {u, 100}, {u, 0}, {u, 120}, {d, 60}, {s, 30}, {s, 20}, {u, 0}},
         {10000, 30}},
        {"two dives with stops", {{u, 0}, {u, 100}, {s, 20}, {u, 0}, {u, 120}, {s, 40}, {u, 0}}, {20, 40}},
        {"a plan that starts at depth", {{u, 100}, {s, 30}, {u, 0}, {u, 90}, {s, 20}, {u, 0}}, {20}},
        {"two surface levels before a dive", {{u, 0}, {u, 0}, {u, 100}, {s, 30}, {u, 0}}, {30}},
        {"a stop at the surface is no dive", {{u, 0}, {u, 100}, {s, 10}, {s, 0}, {u, 0}}, {10}},
        {"never leaves the surface", {{u, 0}, {u, 0}}, {}},
    };
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->m_Levels.RemoveAll();
        AddLevels(*m_doc, c.plan);
        Run()->m_nDeepStopState = 1;
        Run()->BuildDeepStopDepths();
        std::vector<double> depths;
        for (const CLength& depth : Run()->m_FirstStopDepths)
            depths.push_back(Feet(depth));
        EXPECT_EQ(depths, c.depths);
        EXPECT_EQ(Run()->m_nDeepStopState, 0);
    }
    // Metric templates give 10000 m, and with deep stops off nothing changes.
    m_doc->m_Template.m_bMetric = 1;
    m_doc->m_Levels.RemoveAll();
    AddLevels(*m_doc, {{u, 0}, {u, 30}, {u, 0}});
    Run()->BuildDeepStopDepths();
    ASSERT_EQ(Run()->m_FirstStopDepths.size(), 1u);
    EXPECT_EQ(Run()->m_FirstStopDepths[0].GetUnits(), 1);
    EXPECT_EQ(Run()->m_FirstStopDepths[0], CLength(10000, 1));
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 0;
    Run()->m_FirstStopDepths = {CLength(5, 0)};
    Run()->BuildDeepStopDepths();
    EXPECT_EQ(Run()->m_FirstStopDepths, std::vector<CLength>{CLength(5, 0)});
}

TEST_F(RecalculateTest, JFactorsScaleTheComputationNeverThePlan)
{
    CJFactorDefaults& j = m_doc->m_Template.m_JFactorDefaults;
    SetGasAndTimeFactors(
        j, {.oxygen = 0.1, .helium = 0.2, .argon = 0.3, .neon = 0.4, .nitrogen = -0.1, .bottomTime = 0.5});
    j.m_DepthFactor = CLength(0.25, 1);  // a fraction, whatever its unit
    m_doc->m_bDefaultsEnabled = true;
    std::vector<CDescentData*> plan = AddPlan(*m_doc, {{0, 0, 30, 0.2, 0.3, 0.1}, {30, 10, 30, 0.2, 0.3, 0.1}}, 1);
    CDescentData* level = plan[1];
    level->m_dFraction[3] = 0.1;
    level->m_dFraction[4] = 0.2;
    level->m_dFraction[5] = 0.1;
    const CDescentData entered = *level;
    m_doc->Recalculate();

    CDescentData computed = m_doc->GetComputedLevel(*level);
    ASSERT_NE(&m_doc->GetComputedLevel(*level), level);
    EXPECT_EQ(&m_doc->GetPlanLevel(m_doc->GetComputedLevel(*level)), level);
    EXPECT_EQ(computed.m_Depth.GetUnits(), 1);
    EXPECT_DOUBLE_EQ(computed.m_Depth.GetBaseValue() * kMetresPerFoot, 37.5);
    EXPECT_DOUBLE_EQ(computed.m_dStayTime, 15.0);
    const double applied[6] = {0.22, 0.27, 0.12, 0.14, 0.2, 0.13};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(computed.m_dFraction[i], applied[i]) << i;
    // The plan keeps what the diver entered, bit for bit.
    EXPECT_EQ(level->m_Depth, entered.m_Depth);
    EXPECT_EQ(level->m_Depth.GetUnits(), 1);
    EXPECT_EQ(level->m_dStayTime, entered.m_dStayTime);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(level->m_dFraction[i], entered.m_dFraction[i]) << i;
}

TEST_F(RecalculateTest, SurfaceIntervalsTakeNoBottomTimeFactor)
{
    // A longer computed surface interval would credit off-gassing the diver
    // never had; the bottom stays still get the factor.
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    m_doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.1, 0);
    m_doc->m_bDefaultsEnabled = true;
    std::vector<CDescentData*> plan =
        AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 60, 30), Air(60, 30, 60), Air(0, 0, 30)});
    m_doc->Recalculate();
    const double computed[] = {0, 22, 60, 33, 0};
    const double entered[] = {0, 20, 60, 30, 0};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_DOUBLE_EQ(m_doc->GetComputedLevel(*plan[i]).m_dStayTime, computed[i]) << i;
        EXPECT_EQ(plan[i]->m_dStayTime, entered[i]) << i;
    }
}

TEST_F(RecalculateTest, InsertOperationsMarkThePlanModified)
{
    std::vector<CDescentData*> plan = AddLevels(*m_doc, {{kLevelUser, 0}, {kLevelUser, 50}});
    CLevelList privateList;
    CDescentData outside;
    struct Case {
        const char* name;
        std::function<CDescentData*()> insert;
        std::vector<double> depths;  // of m_Levels afterwards
    };
    auto make = [](double depth) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(depth, 0);
        return level;
    };
    const std::vector<Case> cases = {
        {"after", [&] { return m_doc->InsertLevelAfter(make(10), plan[0]); }, {0, 10, 50}},
        {"before", [&] { return m_doc->InsertLevelBefore(make(5), plan[0]); }, {5, 0, 10, 50}},
        {"after a level not in the plan", [&] { return m_doc->InsertLevelAfter(make(60), &outside); },
         {5, 0, 10, 50, 60}},
        {"before a level not in the plan", [&] { return m_doc->InsertLevelBefore(make(1), &outside); },
         {1, 5, 0, 10, 50, 60}},
        {"into a private list", [&] { return m_doc->AddLevel(make(99), &privateList); }, {1, 5, 0, 10, 50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->SetModifiedFlag(false);
        const CDescentData* inserted = c.insert();
        EXPECT_TRUE(m_doc->IsModified());
        std::vector<double> depths;
        for (const CDescentData* level : m_doc->m_Levels)
            depths.push_back(Feet(level->m_Depth));
        EXPECT_EQ(depths, c.depths);
        EXPECT_NE(inserted, nullptr);
    }
    EXPECT_EQ(privateList.GetCount(), 1);
}

TEST_F(RecalculateTest, SurfaceIntervalsAndTheLastDivesDepth)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0.2, 60), Air(0, 60, 60), Air(80, 20, 30),
                     Air(130, 5, 30), Air(0, 45, 60), Air(60, 20, 30), Air(90, 5, 30), Air(0, 0, 30), Air(0, 0, 30)});
    EXPECT_EQ(m_doc->GetSurfaceIntervalBeforeDive(1), 0.0);
    EXPECT_EQ(m_doc->GetSurfaceIntervalBeforeDive(2), 60.0);  // the 0.2-minute surface level begins no dive
    EXPECT_EQ(m_doc->GetSurfaceIntervalBeforeDive(3), 45.0);
    EXPECT_EQ(m_doc->GetSurfaceIntervalBeforeDive(4), 0.0);
    EXPECT_EQ(m_doc->GetLastDiveMaxDepth(), CLength(90, 0));

    m_doc->m_Levels.RemoveAll();
    AddPlan(*m_doc, {Air(0, 0, 60), Air(0, 5, 60)});
    EXPECT_EQ(m_doc->GetLastDiveMaxDepth(), CLength(0, 0));
    EXPECT_EQ(m_doc->GetLastDiveMaxDepth().GetUnits(), 0);
}

TEST_F(RecalculateTest, DocumentToggles)
{
    CHintRecorder hints(*m_doc);
    CCmdUI ui;

    m_doc->m_bWarningsEnabled = false;
    m_doc->OnToggleWarnings();
    m_doc->OnUpdateToggleWarnings(ui);
    EXPECT_TRUE(m_doc->m_bWarningsEnabled);
    EXPECT_TRUE(ui.m_bChecked);
    EXPECT_TRUE(hints.m_hints.empty());

    // Defaults: the computation takes the J-factors exactly while they are
    // on; the plan never does.
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.5;
    CDescentData* level = AddPlan(*m_doc, {Air(0, 0, 60), Air(30, 10, 30), Air(0, 0, 30)})[1];
    m_doc->OnToggleDefaults();
    EXPECT_TRUE(m_doc->m_bDefaultsEnabled);
    EXPECT_EQ(m_doc->GetComputedLevel(*level).m_dStayTime, 15.0);
    EXPECT_EQ(level->m_dStayTime, 10.0);
    EXPECT_EQ(hints.m_hints.front(), 9L);
    EXPECT_EQ(hints.m_hints.back(), 10L);
    m_doc->OnToggleDefaults();
    EXPECT_EQ(m_doc->GetComputedLevel(*level).m_dStayTime, 10.0);
    EXPECT_EQ(level->m_dStayTime, 10.0);

    // 3D view: the program's option, then kHint3DViewSwitched; not for the
    // bubble model.
    m_app.m_b3DView = true;
    hints.m_hints.clear();
    m_doc->OnToggle3DView();
    EXPECT_FALSE(m_app.m_b3DView);
    EXPECT_EQ(hints.m_hints, std::vector<long>{11});
    CCmdUI view;
    m_doc->OnUpdateToggle3DView(view);
    EXPECT_TRUE(view.m_bEnabled);

    // Deep stops: the flag, the post-dive altitude that follows it, the
    // ascent pressures, and a recalculation.
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 0;
    m_doc->m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(885, 0);
    hints.m_hints.clear();
    m_doc->OnToggleDeepStops();
    EXPECT_EQ(m_doc->m_Template.m_DecoDefaults.m_bDeepStops, 1);
    EXPECT_EQ(m_doc->m_Template.m_AltitudeDefaults.m_AscentAltitude, CLength(325, 0));
    CLength altitude(325, 0);
    EXPECT_DOUBLE_EQ(m_doc->m_dAscentPressure, AltitudeToPressure(altitude));
    EXPECT_DOUBLE_EQ(m_doc->m_dAscentTarget, m_doc->m_dAscentPressure * m_doc->m_dSurfacePressure);
    EXPECT_EQ(hints.m_hints.front(), 9L);
    CCmdUI deep;
    m_doc->OnUpdateToggleDeepStops(deep);
    EXPECT_TRUE(deep.m_bEnabled);
    EXPECT_TRUE(deep.m_bChecked);
    m_doc->OnToggleDeepStops();
    EXPECT_EQ(m_doc->m_Template.m_AltitudeDefaults.m_AscentAltitude, CLength(1770.49, 0));

    m_doc->m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    hints.m_hints.clear();
    m_doc->OnToggleDeepStops();
    m_doc->OnToggle3DView();
    EXPECT_EQ(m_doc->m_Template.m_DecoDefaults.m_bDeepStops, 0);
    EXPECT_FALSE(m_app.m_b3DView);
    EXPECT_EQ(hints.m_hints, std::vector<long>{11});
    CCmdUI bubbleDeep;
    CCmdUI bubbleView;
    m_doc->OnUpdateToggleDeepStops(bubbleDeep);
    m_doc->OnUpdateToggle3DView(bubbleView);
    EXPECT_FALSE(bubbleDeep.m_bEnabled);
    EXPECT_FALSE(bubbleView.m_bEnabled);
}

}  // namespace

namespace {

struct CRunaway {};

// With an optimised waypoint each pass runs the optimiser, which computes
// the plan twice, each computation placing its deep stops against the plan
// the one before it left. A first deep stop that can never end fails the one
// computation and lets the other pass: the first stop seemed to move on every
// pass, and the passes never ended.
TEST_F(RecalculateTest, TheDeepStopPassEndsWhenItsComputationsFail)
{
    CDuvraDoc doc;
    Configure(doc, 1);
    CDecoDefaults& deco = doc.m_Template.m_DecoDefaults;
    deco.m_bDeepStops = 1;
    deco.m_nFirstDeepStopTime = 5000;
    std::vector<CDescentData*> plan = AddPlan(
        doc, {{0, 0, 18, 0.18, 0.37, 0.45}, {63, 22, 9, 0.18, 0.37, 0.45}, {30, 0, 9, 0.18, 0.37, 0.45}, {0, 0, 9, 0.18, 0.37, 0.45}},
        1);
    plan[2]->m_wKind = kLevelOptimizedGas;
    doc.SetMaxDepth(CLength(63, 1));  // as computed before
    CHintRecorder hints(doc);
    hints.m_onHint = [&](long hint) {
        if (hint == 9 && std::count(hints.m_hints.begin(), hints.m_hints.end(), 9L) > 200)
            throw CRunaway{};
    };
    ASSERT_NO_THROW(doc.Recalculate());
    EXPECT_FALSE(doc.IsComputationOK());
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "FATAL ERROR\r\nYour decom time at 42.0 metres has exceeded 72 hours - aborting",
                              LoadResourceString(40012)}));
    EXPECT_EQ(hints.m_hints.back(), 10L);
    EXPECT_EQ(deco.m_bDeepStops, 1);
}

// However the first stop moves, the passes end: after 25 the final
// computation places its deep stops against the last.
TEST_F(RecalculateTest, TheDeepStopPassesAreBounded)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(180, 30, 30), Air(0, 0, 30)});
    const CComputationResult result = m_doc->Compute(CComputationOptions());
    EXPECT_TRUE(result.m_bOK);
    EXPECT_GE(result.m_PassFirstStops.size(), 1u);
    EXPECT_LE(result.m_PassFirstStops.size(), 25u);
}

// A plan that was never computed, or whose last computation failed, holds no
// maximum depth of its own: its first recalculation still gives the schedule
// every later one gives (on the benchmarks' 79 m plan it lacked its 30 m deep
// stop until the plan was computed a second time).
TEST_F(RecalculateTest, TheFirstRecalculationGivesTheScheduleOfTheNext)
{
    const auto schedule = [](const CDuvraDoc& doc) {
        std::vector<std::pair<double, double>> levels;  // depth in feet, run time
        for (const CDescentData* level : doc.m_Levels)
            levels.emplace_back(Feet(level->m_Depth), level->m_dRunTime);
        return levels;
    };
    const std::unique_ptr<CDuvraDoc> doc = MakeTrimix79mPlan();
    doc->m_bWarningsEnabled = false;
    ASSERT_EQ(Feet(doc->m_MaxDepth), 0.0);
    doc->Recalculate();
    const auto first = schedule(*doc);
    doc->Recalculate();
    EXPECT_EQ(schedule(*doc), first);

    doc->m_MaxDepth = CLength(0.0, 0);  // as a failed computation leaves it
    doc->Recalculate();
    EXPECT_EQ(schedule(*doc), first);
}

}  // namespace

namespace {

// What a computation leaves that a diver can see: the saved plan, the
// verdict, and the levels the tables read.
struct Left {
    std::vector<BYTE> saved;
    bool ok;
    double totalTime;
    std::vector<double> computedRunTimes;
    bool operator==(const Left&) const = default;
};

Left LeftBy(CDuvraDoc& doc)
{
    Left left{SavedBytes(doc), doc.IsComputationOK(), doc.GetTotalTime(), {}};
    for (const CDescentData* level : doc.GetComputedLevels())
        left.computedRunTimes.push_back(level->m_dRunTime);
    return left;
}

}  // namespace

// A computation that reads nothing of the last one's stops is handed only
// the waypoints: it leaves what one handed the whole plan leaves, stops of
// the last computation, failures and J-factors included; the others are
// handed the whole plan.
TEST_F(RecalculateTest, AComputationHandedOnlyItsWaypointsLeavesWhatTheWholePlanLeaves)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDuvraDoc>()> make;
        bool readsLastLevels;
        // Between the two computations.
        std::function<void(CDuvraDoc&)> change = [](CDuvraDoc&) {};
    };
    const auto altered = [](std::function<void(CDuvraDoc&)> change) {
        return [change] {
            std::unique_ptr<CDuvraDoc> doc = MakeThreeAirDivesPlan();
            change(*doc);
            return doc;
        };
    };
    const Case cases[] = {
        {"three air dives", MakeThreeAirDivesPlan, false},
        {"J-factors", altered([](CDuvraDoc& doc) {
             doc.m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.1, 0);
             doc.m_Template.m_JFactorDefaults.m_dFactor[kJFactorNitrogen] = 0.05;
             doc.m_bDefaultsEnabled = true;
         }),
         false},
        {"bubble model", altered([](CDuvraDoc& doc) { doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3; }), false},
        {"fails at altitude", MakeThreeAirDivesPlan, false,
         [](CDuvraDoc& doc) { doc.m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(30000.0, 0); }},
        {"deep stops", MakeTrimix79mPlan, true},
        {"optimised", altered([](CDuvraDoc& doc) { doc.m_Plan.m_Figures.m_bGasOptimized = true; }), true},
        {"trimix optimised", [] { return OptimiseGases(MakeTrimix79mPlan(), false); }, true},
        {"optimiser's level", altered([](CDuvraDoc& doc) { doc.m_Levels.GetTail()->m_wKind = kLevelOptimizedGas; }),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDuvraDoc> doc = c.make();
        doc->Recalculate();  // the stops a second computation starts with
        EXPECT_TRUE(doc->IsComputationOK());
        int made = 0;
        for (const CDescentData* level : doc->m_Levels)
            made += IsComputationInput(*level) ? 0 : 1;
        EXPECT_GT(made, 0);
        c.change(*doc);
        EXPECT_EQ(CDiveComputation::ReadsLastComputedLevels(doc->m_Plan, CComputationOptions()), c.readsLastLevels);
        std::unique_ptr<CDuvraDoc> whole = doc->MakeTrialCopy();
        ASSERT_EQ(LeftBy(*whole), LeftBy(*doc));
        std::vector<const CDescentData*> waypoints;
        for (const CDescentData* level : doc->m_Levels)
            if (IsEnteredWaypoint(*level))
                waypoints.push_back(level);

        doc->Compute(CComputationOptions());
        whole->ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.Compute(CComputationOptions()); },
                             CDuvraDoc::CopyOf::kWholePlan);
        EXPECT_EQ(LeftBy(*doc), LeftBy(*whole));
        EXPECT_EQ(doc->IsComputationOK(), std::string(c.name) != "fails at altitude");
        std::vector<const CDescentData*> after;
        for (const CDescentData* level : doc->m_Levels)
            if (IsEnteredWaypoint(*level))
                after.push_back(level);
        EXPECT_EQ(after, waypoints);
        EXPECT_FALSE(doc->Computation().m_Levels.GetCount());
    }
    CComputationOptions noDeepStops;
    noDeepStops.m_bDeepStops = false;
    EXPECT_FALSE(CDiveComputation::ReadsLastComputedLevels(MakeTrimix79mPlan()->m_Plan, noDeepStops));
}
