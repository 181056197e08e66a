#include "model/duvra_doc.h"
#include "model/rgbm_engine.h"
#include "tests/model/computation_steps.h"

#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kFeetIn60Metres = 60.0 / 0.3048;

class CHintRecorder : public CDocObserver {
public:
    void OnUpdate(CDocObserver*, long hint) override { m_hints.push_back(hint); }
    std::vector<long> m_hints;
};

struct Row {
    double depth;  // feet
    double rate;   // feet per minute, away from the level
    double stay;
    double fO2;
    double fHe;
    WORD kind = kLevelUser;
};

struct Stop {
    double depth;
    double wait;
    bool operator==(const Stop&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stop& stop)
{
    return out << "{" << stop.depth << " ft, " << stop.wait << " min}";
}

class RgbmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProfile(&m_profile);
        SetUI(&m_ui);
        SetAppServices(&m_app);
    }
    void TearDown() override
    {
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
    }

    // A plan on the bubble model, with the model's own coefficient set.
    static void UseBubbleModel(CDuvraDoc& doc)
    {
        doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
        doc.m_Template.m_CompartmentTable.LoadModelTable(3);
    }

    static std::vector<CDescentData*> AddPlan(CDuvraDoc& doc, const std::vector<Row>& rows)
    {
        std::vector<CDescentData*> added;
        for (const Row& row : rows) {
            auto level = std::make_unique<CDescentData>();
            level->m_wKind = row.kind;
            level->m_Depth = CLength(row.depth, 0);
            level->m_Rate = CLength(row.rate, 0);
            level->m_dStayTime = row.stay;
            level->m_dFraction[0] = row.fO2;
            level->m_dFraction[1] = 1.0 - row.fO2 - row.fHe;
            level->m_dFraction[2] = row.fHe;
            added.push_back(doc.AddLevel(std::move(level)));
        }
        return added;
    }

    static std::vector<Stop> Stops(const CDuvraDoc& doc)
    {
        std::vector<Stop> stops;
        for (const CDescentData* level : doc.m_Levels) {
            if (level->m_wKind == kLevelDecoStop) {
                CLength depth = level->m_Depth;
                stops.push_back({depth.GetValueIn(0), level->m_dStayTime});
            }
        }
        return stops;
    }

    static double StopMinutes(const CDuvraDoc& doc)
    {
        double minutes = 0.0;
        for (const Stop& stop : Stops(doc))
            minutes += stop.wait;
        return minutes;
    }

    // Every number a level, the plan's tissues or a ceiling sample carries
    // is finite, and no sample lies before the plan began.
    static void ExpectAllFinite(const CDuvraDoc& doc)
    {
        std::vector<std::string> faults;
        auto check = [&](double x, const std::string& what) {
            if (!std::isfinite(x))
                faults.push_back(what);
        };
        auto checkTissue = [&](const CTissueLoad& t, const std::string& what) {
            for (double x : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
                check(x, what);
        };
        int index = 0;
        for (const CDescentData* level : doc.m_Levels) {
            const std::string name = "level " + std::to_string(index++) + " ";
            CLength depth = level->m_Depth;
            check(depth.GetValueIn(0), name + "depth");
            check(level->m_dTravelTime, name + "travel");
            check(level->m_dStayTime, name + "stay");
            check(level->m_dRunTime, name + "run time");
            check(level->m_dInspiredInert, name + "inspired");
            for (double work : level->m_dWork)
                check(work, name + "work");
            for (int c = 0; c < kTissueCompartments; ++c)
                checkTissue(level->m_Tissue[c], name + "compartment " + std::to_string(c + 1));
        }
        for (int c = 0; c < kTissueCompartments; ++c)
            checkTissue(doc.Computation().m_Tissue[c], "plan compartment " + std::to_string(c + 1));
        for (const CCeilingData* sample : doc.Computation().m_Ceilings) {
            CLength depth = sample->m_Depth;
            check(depth.GetValueIn(0), "ceiling depth");
            check(sample->m_dTime, "ceiling time");
            if (sample->m_dTime < 0.0)
                faults.push_back("ceiling time before the start");
        }
        check(doc.GetTotalTime(), "total time");
        faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
};

Row Trimix(double depth, double rate, double stay) { return {depth, rate, stay, 0.18, 0.45}; }

std::vector<Row> Trimix60m()
{
    return {Trimix(0.0, 60.0, 0.0), Trimix(kFeetIn60Metres, 30.0, 25.0), Trimix(0.0, 30.0, 0.0)};
}

TEST(RgbmEngine, StopDepthRounding)
{
    CRgbmEngine engine;  // 10 fsw step until a run takes the template's
    struct Case {
        double ceiling, rounded, firstStop;
    };
    for (const Case& c : std::vector<Case>{{12.3, 20.0, 30.0}, {20.0, 20.0, 30.0}, {0.0, 0.0, 10.0}, {7.0, 7.0, 10.0}}) {
        SCOPED_TRACE(c.ceiling);
        EXPECT_EQ(engine.RoundUpToStep(c.ceiling), c.rounded);
        EXPECT_EQ(engine.FirstStopCandidate(c.ceiling), c.firstStop);
    }
}

TEST(RgbmEngine, CrushedSeedRadiusIsARealRootWhereTheCubeRootsHaveNegativeArguments)
{
    // A negative tension turns both of Cardano's cube-root arguments
    // negative; a power of 0.333333 has no real value there.
    const double K = 30706.0606;
    const double crush = 2000.0, tension = -200.0, R = 2e-5, D2 = 478.0, PcK = 1320.0 * K;
    double r = CRgbmEngine::CrushedSeedRadius(crush, tension, R, D2, PcK);
    ASSERT_TRUE(std::isfinite(r));
    double Q = D2 / R + crush * K - PcK + tension * K;
    double terms[] = {Q * r * r * r, -D2 * r * r, -R * R * R * tension * K};
    double scale = std::max({std::fabs(terms[0]), std::fabs(terms[1]), std::fabs(terms[2])});
    EXPECT_LT(std::fabs(terms[0] + terms[1] + terms[2]), 1e-9 * scale);
    EXPECT_EQ(CRgbmEngine::CubeRoot(-8.0), -2.0);
}

// Expected stops from a separate working of the model's equations for each
// plan (fsw, minutes; safety altitude 885 ft).
TEST_F(RgbmTest, SchedulesMatchTheModelWorkedSeparately)
{
    struct Case {
        std::string name;
        std::vector<Row> plan;
        std::function<void(CDuvraDoc&)> setUp;
        std::vector<Stop> stops;
    };
    const std::vector<Case> cases = {
        {"60 m trimix 18/45, 25 min", Trimix60m(), [](CDuvraDoc&) {},
         {{130, 0.5}, {120, 1}, {110, 1.5}, {100, 1.5}, {90, 3}, {80, 3.5}, {70, 4}, {60, 6}, {50, 9}, {40, 10.5},
          {30, 19.5}, {20, 29.5}, {10, 53.5}}},
        // 5 atm puts the slow compartments past the film-to-solid transition.
        {"seeds crushed past the transition",
         {{0.0, 60.0, 0.0, 0.15, 0.55}, {200.0, 30.0, 20.0, 0.15, 0.55}, {0.0, 30.0, 0.0, 0.15, 0.55}},
         [](CDuvraDoc& doc) { doc.m_Template.m_AlgorithmDefaults.m_Rgbm.m_dFSBTTP = 5.0; },
         {{140, 0.5}, {130, 1}, {120, 1.5}, {110, 1.5}, {100, 2}, {90, 3.5}, {80, 4}, {70, 4.5}, {60, 8.5}, {50, 9.5},
          {40, 14}, {30, 23}, {20, 37.5}, {10, 74.5}}},
        {"last stop 20 ft: straight up from 20 ft",
         {{0.0, 60.0, 0.0, 0.32, 0.0}, {130.0, 30.0, 30.0, 0.32, 0.0}, {0.0, 30.0, 0.0, 0.32, 0.0}},
         [](CDuvraDoc& doc) { doc.m_Template.m_DecoDefaults.m_LastStop = CLength(20.0, 0); },
         {{50, 1.5}, {40, 3.5}, {30, 5}, {20, 31}}},
        // The travel into the bottom starts at the level before it.
        {"multi-level descent",
         {Trimix(0.0, 60.0, 0.0), Trimix(100.0, 60.0, 5.0), Trimix(200.0, 30.0, 20.0), Trimix(0.0, 30.0, 0.0)},
         [](CDuvraDoc&) {},
         {{130, 0.5}, {120, 1}, {110, 1.5}, {100, 2}, {90, 2.5}, {80, 3.5}, {70, 4}, {60, 5}, {50, 9}, {40, 10.5},
          {30, 18}, {20, 27.5}, {10, 51.5}}},
        {"site below sea level", Trimix60m(), [](CDuvraDoc& doc) { doc.m_Altitude = CLength(-1500.0, 0); },
         {{130, 0.5}, {120, 1}, {110, 1.5}, {100, 1.5}, {90, 3}, {80, 3.5}, {70, 4}, {60, 6}, {50, 9}, {40, 10},
          {30, 19.5}, {20, 29}, {10, 52}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        UseBubbleModel(doc);
        c.setUp(doc);
        AddPlan(doc, c.plan);
        ComputeRgbmOf(doc);
        EXPECT_TRUE(doc.IsComputationOK());
        EXPECT_EQ(Stops(doc), c.stops);
        ExpectAllFinite(doc);
    }
}

// The user's ascent levels are the diver's own stops: a stay is loaded as the
// travel to it and then the stay (one segment at the ascent rate would carry
// the diver far above the surface and shorten the stops below to a third),
// the stops fall in around the levels, and a stop that the user's stay
// already covers is left out.
TEST_F(RgbmTest, MultiLevelAscentWithAStayAndADecoGas)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    AddPlan(doc, {Trimix(0.0, 60.0, 0.0), Trimix(200.0, 30.0, 10.0), Trimix(150.0, 30.0, 15.0),
                  {20.0, 30.0, 0.0, 0.5, 0.0}, {0.0, 30.0, 0.0, 0.5, 0.0}});
    ComputeRgbmOf(doc);

    std::vector<std::pair<WORD, double>> levels;
    for (const CDescentData* level : doc.m_Levels) {
        CLength depth = level->m_Depth;
        levels.emplace_back(level->m_wKind, depth.GetValueIn(0));
    }
    const std::vector<std::pair<WORD, double>> expected = {
        {0, 0},  {0, 200}, {0, 150}, {1, 100}, {1, 90}, {1, 80}, {1, 70}, {1, 60},
        {1, 50}, {1, 40},  {1, 30},  {0, 20},  {1, 20}, {1, 10}, {0, 0}};
    EXPECT_EQ(levels, expected);
    EXPECT_EQ(Stops(doc), (std::vector<Stop>{{100, 0.5}, {90, 2.5}, {80, 3.5}, {70, 4}, {60, 7.5}, {50, 9.5},
                                             {40, 12.5}, {30, 22}, {20, 14.5}, {10, 25.5}}));
    ExpectAllFinite(doc);
    // The stops after the gas change are breathed on it.
    const CDescentData* last = doc.GetLevelBefore(doc.GetLastLevel());
    EXPECT_EQ(last->m_dFraction[0], 0.5);
}

TEST_F(RgbmTest, ADecompressionTimeThatDoesNotSettleKeepsTheLastPass)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    AddPlan(doc, Trimix60m());
    ComputeRgbmOf(doc);
    // Strip the schedule, keep the plan as the driver rebuilt it.
    for (POSITION pos = doc.GetLevelHeadPosition(); pos;) {
        POSITION here = pos;
        if (doc.GetNextLevel(pos)->m_wKind == kLevelDecoStop)
            doc.RemoveLevelAt(here);
    }
    // The engine again on that plan, with the dives the driver counted.
    CInPlaceRun run(doc);
    run->m_nDiveCount = doc.Computation().m_nDiveCount;
    run->m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));

    CRgbmEngine engine;
    engine.SetPassLimit(1);
    EXPECT_EQ(engine.Run(&*run), CRgbmEngine::kOK);
    EXPECT_EQ(engine.GetPassCount(), 1);
    // The first pass knows no decompression time yet.
    EXPECT_EQ(Stops(doc), (std::vector<Stop>{{130, 0.5}, {120, 1.5}, {110, 1.5}, {100, 1.5}, {90, 3.5}, {80, 3.5},
                                             {70, 4.5}, {60, 7}, {50, 9.5}, {40, 11}, {30, 22}, {20, 32.5},
                                             {10, 57.5}}));
    ExpectAllFinite(doc);
}

TEST_F(RgbmTest, EveryStopOfAFineStopIntervalIsKept)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    doc.m_Template.m_DecoDefaults.m_StopInterval = CLength(1.0, 0);
    AddPlan(doc, {{0.0, 60.0, 0.0, 0.14, 0.6}, {250.0, 30.0, 20.0, 0.14, 0.6}, {0.0, 30.0, 0.0, 0.14, 0.6}});
    ComputeRgbmOf(doc);
    std::vector<Stop> stops = Stops(doc);
    ASSERT_EQ(stops.size(), 105u);
    EXPECT_EQ(stops.front(), (Stop{166, 0.5}));
    // The shallowest stops are the ones a 100-stop limit used to lose.
    EXPECT_EQ(stops[stops.size() - 3], (Stop{12, 3.5}));
    EXPECT_EQ(stops[stops.size() - 2], (Stop{11, 11.5}));
    EXPECT_EQ(stops.back(), (Stop{10, 69.5}));
}

TEST_F(RgbmTest, ABottomGasWithoutInertGasNeedsNoStops)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    const Row oxygen[] = {{0.0, 60.0, 0.0, 1.0, 0.0}, {20.0, 30.0, 30.0, 1.0, 0.0}, {0.0, 30.0, 120.0, 1.0, 0.0}};
    AddPlan(doc, {oxygen[0], oxygen[1], oxygen[2]});
    ComputeRgbmOf(doc);
    EXPECT_TRUE(doc.IsComputationOK());
    EXPECT_TRUE(Stops(doc).empty());
    ExpectAllFinite(doc);

    // A dive after it is computed as usual.
    AddPlan(doc, {Trimix(kFeetIn60Metres, 30.0, 25.0), Trimix(0.0, 30.0, 0.0)});
    ComputeRgbmOf(doc);
    EXPECT_EQ(doc.Computation().m_nDiveCount, 2);
    EXPECT_FALSE(Stops(doc).empty());
    ExpectAllFinite(doc);
}

// On bottom gas at a deep last stop the tensions settle before the ceiling
// reaches the surface: the wait would never end.
TEST_F(RgbmTest, AStopThatNeverClearsFailsTheComputation)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    doc.m_Template.m_DecoDefaults.m_LastStop = CLength(20.0, 0);
    std::vector<CDescentData*> user = AddPlan(doc, {Trimix(0.0, 60.0, 0.0), Trimix(130.0, 30.0, 30.0), Trimix(0.0, 30.0, 0.0)});
    ComputeRgbmOf(doc);
    EXPECT_FALSE(doc.IsComputationOK());
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0], "FATAL ERROR\r\nCould not complete decom calculation.\r\nYou MUST modify your dive profile before continuing.");
    for (const CScriptedUserInterface::Call& call : m_ui.Calls()) {
        if (call.kind == CScriptedUserInterface::Call::Message) {
            EXPECT_EQ(call.icon, MsgIcon::Stop);
        }
    }
    std::vector<CDescentData*> levels;
    for (CDescentData* level : doc.m_Levels)
        levels.push_back(level);
    EXPECT_EQ(levels, user);
    ExpectAllFinite(doc);
}

// Odd plans must never put a NaN or an infinity into the plan. With the
// model's coefficient set, compartments 16 to 32 have half-times of 0: a
// zero-minute step (a zero stay, a descent ending on the calculation grid)
// must leave them as they are.
TEST_F(RgbmTest, OddPlansStayFinite)
{
    const std::vector<std::pair<std::string, std::vector<Row>>> plans = {
        {"a single level", {Trimix(0.0, 60.0, 0.0)}},
        {"a single level at depth", {Trimix(100.0, 60.0, 10.0)}},
        {"zero-length stays", {Trimix(0.0, 60.0, 0.0), Trimix(100.0, 30.0, 0.0), Trimix(50.0, 30.0, 0.0), Trimix(0.0, 30.0, 0.0)}},
        {"a surface level in the middle",
         {Trimix(0.0, 60.0, 0.0), Trimix(150.0, 30.0, 20.0), Trimix(0.0, 60.0, 0.0), Trimix(120.0, 30.0, 15.0),
          Trimix(0.0, 30.0, 0.0)}},
        {"two surface levels first", {Trimix(0.0, 60.0, 0.0), Trimix(0.0, 60.0, 5.0), Trimix(120.0, 30.0, 20.0), Trimix(0.0, 30.0, 0.0)}},
        {"ends at depth", {Trimix(0.0, 60.0, 0.0), Trimix(150.0, 30.0, 20.0)}},
        {"climbs before the bottom",
         {Trimix(0.0, 60.0, 0.0), Trimix(100.0, 60.0, 5.0), Trimix(60.0, 60.0, 5.0), Trimix(180.0, 30.0, 20.0),
          Trimix(0.0, 30.0, 0.0)}},
    };
    for (const auto& [name, plan] : plans) {
        SCOPED_TRACE(name);
        CDuvraDoc doc;
        UseBubbleModel(doc);
        AddPlan(doc, plan);
        ComputeRgbmOf(doc);
        ExpectAllFinite(doc);
    }
}

TEST_F(RgbmTest, DivesAreCountedFromTheSurface)
{
    {
        CDuvraDoc doc;
        UseBubbleModel(doc);
        AddPlan(doc, {Trimix(150.0, 30.0, 30.0)});
        ComputeRgbmOf(doc);
        EXPECT_EQ(doc.Computation().m_nDiveCount, 0);
        EXPECT_TRUE(Stops(doc).empty());
        EXPECT_EQ(doc.GetLevelCount(), 1);
    }
    CDuvraDoc single;
    UseBubbleModel(single);
    AddPlan(single, Trimix60m());
    ComputeRgbmOf(single);

    CDuvraDoc doc;
    UseBubbleModel(doc);
    AddPlan(doc, {Trimix(0.0, 60.0, 0.0), Trimix(150.0, 30.0, 20.0), Trimix(0.0, 60.0, 60.0),
                  Trimix(kFeetIn60Metres, 30.0, 25.0), Trimix(0.0, 30.0, 0.0)});
    ComputeRgbmOf(doc);
    EXPECT_EQ(doc.Computation().m_nDiveCount, 2);
    // Each dive's stops lie between its bottom and its surface.
    std::vector<double> stopMinutes(2, 0.0);
    int dive = -1;
    for (const CDescentData* level : doc.m_Levels) {
        if (level->m_wKind == kLevelUser && level->IsAtSurface() && level != doc.GetLastLevel())
            ++dive;
        if (level->m_wKind == kLevelDecoStop) {
            ASSERT_GE(dive, 0);
            stopMinutes[dive] += level->m_dStayTime;
        }
    }
    EXPECT_GT(stopMinutes[0], 0.0);
    // An hour after the first dive the same 60 m dive needs more than alone.
    EXPECT_GT(stopMinutes[1], StopMinutes(single));
    ExpectAllFinite(doc);
}

TEST_F(RgbmTest, RecomputingGivesTheSamePlan)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    std::vector<CDescentData*> user = AddPlan(doc, Trimix60m());
    // Results of an earlier computation by another algorithm.
    auto stale = std::make_unique<CDescentData>(*user[1]);
    stale->m_wKind = kLevelDeepStop;
    doc.InsertLevelAfter(std::move(stale), user[1]);
    auto rate = std::make_unique<CDescentData>(*user[0]);
    rate->m_wKind = kLevelDefaultRateChange;
    doc.InsertLevelAfter(std::move(rate), user[0]);

    auto snapshot = [&] {
        std::vector<std::vector<double>> rows;
        for (const CDescentData* level : doc.m_Levels) {
            CLength depth = level->m_Depth;
            rows.push_back({double(level->m_wKind), depth.GetValueIn(0), level->m_dStayTime, level->m_dTravelTime,
                            level->m_dRunTime, level->m_dWork[1], level->m_dWork[3]});
        }
        for (const CCeilingData* sample : doc.Computation().m_Ceilings) {
            CLength depth = sample->m_Depth;
            rows.push_back({depth.GetValueIn(0), sample->m_dTime});
        }
        return rows;
    };
    ComputeRgbmOf(doc);
    auto first = snapshot();
    ComputeRgbmOf(doc);
    EXPECT_EQ(snapshot(), first);

    // The user's own levels stay, in order, the same objects.
    std::vector<CDescentData*> kept;
    for (CDescentData* level : doc.m_Levels) {
        EXPECT_TRUE(level->m_wKind == kLevelUser || level->m_wKind == kLevelDecoStop);
        if (level->m_wKind == kLevelUser)
            kept.push_back(level);
    }
    EXPECT_EQ(kept, user);
    EXPECT_EQ(doc.GetTissueCount(), 15);
}

TEST_F(RgbmTest, CeilingSeriesOpensAtZeroAndClosesAtTheSurface)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    AddPlan(doc, Trimix60m());
    ComputeRgbmOf(doc);
    const CDescentData* last = doc.GetLastLevel();
    ASSERT_GE(doc.Computation().m_Ceilings.GetCount(), 3);
    CLength firstDepth = doc.Computation().m_Ceilings.GetHead()->m_Depth;
    EXPECT_EQ(firstDepth.GetValueIn(0), 0.0);
    EXPECT_EQ(doc.Computation().m_Ceilings.GetHead()->m_dTime, 0.0);
    // The stop samples sit inside the stops: after the bottom, deeper than 0.
    POSITION pos = doc.Computation().m_Ceilings.GetHeadPosition();
    doc.Computation().m_Ceilings.GetNext(pos);
    const CCeilingData* sample = doc.Computation().m_Ceilings.GetAt(pos);
    EXPECT_GT(sample->m_dTime, 25.0);
    CLength depth = sample->m_Depth;
    EXPECT_GT(depth.GetValueIn(0), 0.0);
    CLength closing = doc.Computation().m_Ceilings.GetTail()->m_Depth;
    EXPECT_EQ(closing.GetValueIn(0), 0.0);
    EXPECT_EQ(doc.Computation().m_Ceilings.GetTail()->m_dTime, last->m_dRunTime - 1.0);
    EXPECT_EQ(doc.GetTotalTime(), last->m_dRunTime);
}

TEST_F(RgbmTest, RecalculateRunsTheBubbleModelForAlgorithm3)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    AddPlan(doc, Trimix60m());
    CHintRecorder hints;
    doc.AddObserver(&hints);
    doc.Recalculate();
    doc.RemoveObserver(&hints);
    EXPECT_EQ(hints.m_hints, (std::vector<long>{9, 2, 0, 10}));
    EXPECT_EQ(Stops(doc).size(), 13u);
    EXPECT_EQ(m_ui.WaitDepth(), 0);
}

}  // namespace

TEST_F(RgbmTest, ParametersThatMakeTheCeilingNoNumberFailTheComputation)
{
    // Equal film and surfactant tension pressures leave the seed radius
    // without a denominator; only a damaged file can hold them.
    CDuvraDoc doc;
    UseBubbleModel(doc);
    doc.m_Template.m_AlgorithmDefaults.m_Rgbm.m_dBSTP = doc.m_Template.m_AlgorithmDefaults.m_Rgbm.m_dBFTP;
    doc.m_Template.m_AlgorithmDefaults.m_Rgbm.m_dEBV = std::nan("");
    AddPlan(doc, {{0.0, 60.0, 0.0, 0.14, 0.6}, {200.0, 30.0, 20.0, 0.14, 0.6}, {0.0, 30.0, 0.0, 0.14, 0.6}});
    ComputeRgbmOf(doc);
    EXPECT_FALSE(doc.IsComputationOK());
}

// A level between the last stop and the surface, or a plan ending there, is
// where the way goes on after the last stop; lifting the next depth back to
// the last stop held the diver there for ever while the stop list grew.
TEST_F(RgbmTest, ALevelAboveTheLastStopIsReachedOnceTheLastStopClears)
{
    struct Case {
        const char* name;
        int units;
        double bottom, shallow;  // in the plan's units
        bool surfaces;
    };
    const Case cases[] = {
        {"5 ft level under a 10 ft last stop", 0, 130.0, 5.0, true},
        {"plan ending at 5 ft", 0, 130.0, 5.0, false},
        {"1 m level under a 3 m last stop", 1, 40.0, 1.0, true},
        {"plan ending at 1 m", 1, 40.0, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLength::SetDefaultUnits(c.units);
        CDuvraDoc doc;
        doc.m_Template.m_bMetric = c.units;
        doc.m_Template.ResetToDefaults();
        UseBubbleModel(doc);
        auto add = [&](double depth, double rate, double stay) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(depth, c.units);
            level->m_Rate = CLength(rate, c.units);
            level->m_dStayTime = stay;
            level->m_dFraction[0] = 0.18;
            level->m_dFraction[1] = 0.37;
            level->m_dFraction[2] = 0.45;
            doc.AddLevel(std::move(level));
        };
        const double rate = c.units ? 9.0 : 30.0;
        add(0.0, 2 * rate, 0.0);
        add(c.bottom, rate, 25.0);
        add(c.shallow, rate, 2.0);
        if (c.surfaces)
            add(0.0, rate, 0.0);
        ComputeRgbmOf(doc);
        CLength::SetDefaultUnits(0);

        EXPECT_TRUE(doc.IsComputationOK());
        EXPECT_TRUE(m_ui.Messages().empty());
        const std::vector<Stop> stops = Stops(doc);
        ASSERT_FALSE(stops.empty());
        for (std::size_t i = 1; i < stops.size(); ++i)
            EXPECT_LT(stops[i].depth, stops[i - 1].depth) << "stop " << i;
        const double lastStopFeet = c.units ? 3.0 / 0.3048 : 10.0;
        const double shallowFeet = c.units ? c.shallow / 0.3048 : c.shallow;
        EXPECT_NEAR(stops.back().depth, c.surfaces ? shallowFeet : lastStopFeet, 1e-9);
        // The last stop clears for the level above it, where the diver waits
        // until the surface is safe.
        EXPECT_NEAR(stops[stops.size() - (c.surfaces ? 2 : 1)].depth, lastStopFeet, 1e-9);
        const CDescentData* last = doc.GetLastLevel();
        EXPECT_EQ(last->m_wKind, kLevelUser);
        EXPECT_NEAR(CLength(last->m_Depth).GetValueIn(0), c.surfaces ? 0.0 : shallowFeet, 1e-9);
        ExpectAllFinite(doc);
        m_ui.Clear();
    }
}

// A stop increment of next to nothing would make millions of stops; below a
// tenth of a foot the model keeps its own 10 fsw step, as it does for none.
TEST_F(RgbmTest, AStopIncrementBelowATenthOfAFootKeepsTheModelsStep)
{
    auto schedule = [&](double increment) {
        CDuvraDoc doc;
        UseBubbleModel(doc);
        doc.m_Template.m_DecoDefaults.m_StopInterval = CLength(increment, 0);
        AddPlan(doc, Trimix60m());
        ComputeRgbmOf(doc);
        EXPECT_TRUE(doc.IsComputationOK());
        return Stops(doc);
    };
    const std::vector<Stop> tenFeet = schedule(10.0);
    ASSERT_EQ(tenFeet.size(), 13u);
    for (double increment : {1e-6, 0.0999, 0.0, -5.0}) {
        SCOPED_TRACE(increment);
        EXPECT_EQ(schedule(increment), tenFeet);
    }
    EXPECT_GT(schedule(0.1).size(), 100u);  // a tenth of a foot is taken
}

TEST_F(RgbmTest, APostDiveAltitudeNoDiverCanReachFailsTheComputation)
{
    for (double ascent : {885.0, 200000.0}) {
        SCOPED_TRACE(ascent);
        CDuvraDoc doc;
        UseBubbleModel(doc);
        doc.m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(ascent, 0);
        AddPlan(doc, Trimix60m());
        m_ui.Clear();
        ComputeRgbmOf(doc);
        const bool reachable = ascent < 100000.0;
        EXPECT_EQ(doc.IsComputationOK(), reachable);
        EXPECT_EQ(m_ui.Messages().size(), reachable ? 0u : 1u);
        EXPECT_EQ(Stops(doc).empty(), !reachable);
    }
}

// Tensions read with a plan (a file may carry any) do not survive a
// recalculation: the levels the walk descends to hold what it loaded, every
// other level none, as this model shows no tissue data.
TEST_F(RgbmTest, EveryRecalculationRewritesEveryLevelsTensions)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    std::vector<CDescentData*> user =
        AddPlan(doc, {Trimix(0.0, 60.0, 0.0), Trimix(200.0, 30.0, 10.0), Trimix(150.0, 30.0, 15.0),
                      Trimix(20.0, 30.0, 2.0), Trimix(0.0, 30.0, 0.0)});
    for (CDescentData* level : user) {
        for (CTissueLoad& t : level->m_Tissue)
            t = {std::nan(""), 7.0, 7.0, 7.0};
        for (WORD& flag : level->m_wTissueFlag)
            flag = 1;
    }
    ComputeRgbmOf(doc);
    ASSERT_TRUE(doc.IsComputationOK());
    ExpectAllFinite(doc);
    for (const CDescentData* level : doc.m_Levels) {
        // The descent is loaded on the gas of the level left, into it.
        const bool loaded = level == user[0] || level == user[1];
        for (int c = 0; c < kTissueCompartments; ++c) {
            if (loaded) {
                EXPECT_GT(level->m_Tissue[c].m_dN2, 0.0);
            } else {
                EXPECT_EQ(level->m_Tissue[c], CTissueLoad{}) << "compartment " << c + 1;
                EXPECT_EQ(level->m_wTissueFlag[c], 0);
            }
        }
    }
}

// The driver's own figures (a level's oxygen, its compartments) are looked
// at too, not only the model's ceilings.
TEST_F(RgbmTest, AValueThatIsNoNumberAnywhereFailsTheComputation)
{
    CDuvraDoc doc;
    UseBubbleModel(doc);
    std::vector<Row> plan = Trimix60m();
    plan.insert(plan.end() - 1, Trimix(50.0, 30.0, 2.0));
    std::vector<CDescentData*> user = AddPlan(doc, plan);
    user[2]->m_dFraction[0] = std::nan("");
    ComputeRgbmOf(doc);
    EXPECT_FALSE(doc.IsComputationOK());
    EXPECT_EQ(m_ui.Messages().size(), 1u);
    user[2]->m_dFraction[0] = 0.18;  // the user's input is left as it was; everything computed is a number
    ExpectAllFinite(doc);
}

// A stop that never clears ends at the model's own limit per stop, long
// before the steps of a computation run out; a plan of more stops and waits
// than a computation may take ends there.
TEST_F(RgbmTest, TheModelEndsAtItsPerStopLimitAndWithinTheStepBound)
{
    auto run = [&](const std::vector<Row>& plan, void (*setUp)(CDuvraDoc&)) {
        CDuvraDoc doc;
        UseBubbleModel(doc);
        setUp(doc);
        AddPlan(doc, plan);
        ComputeRgbmOf(doc);  // counts the dives and rebuilds the plan
        EXPECT_FALSE(doc.IsComputationOK());
        // The engine again on the plan as the driver left it.
        CInPlaceRun again(doc);
        again->m_nDiveCount = doc.Computation().m_nDiveCount;
        again->m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
        CRgbmEngine engine;
        return engine.Run(&*again);
    };
    EXPECT_EQ(run({Trimix(0.0, 60.0, 0.0), Trimix(130.0, 30.0, 30.0), Trimix(0.0, 30.0, 0.0)},
                  [](CDuvraDoc& doc) { doc.m_Template.m_DecoDefaults.m_LastStop = CLength(20.0, 0); }),
              CRgbmEngine::kStopNeverClears);
    EXPECT_EQ(run({Trimix(0.0, 600.0, 0.0), Trimix(20000.0, 600.0, 30.0), Trimix(0.0, 600.0, 0.0)},
                  [](CDuvraDoc& doc) { doc.m_Template.m_DecoDefaults.m_StopInterval = CLength(0.1, 0); }),
              CRgbmEngine::kTooManySteps);
}

// However the first stop falls (at 80 ft for 30 minutes it is the last stop
// itself), no stop is shallower than the last stop: from there the way goes
// straight on to the surface.
TEST_F(RgbmTest, NoStopIsShallowerThanTheLastStop)
{
    for (double depth : {60.0, 80.0, 100.0, 130.0}) {
        for (double minutes : {10.0, 30.0, 60.0}) {
            SCOPED_TRACE(std::to_string(depth) + " ft, " + std::to_string(minutes) + " min");
            CDuvraDoc doc;
            UseBubbleModel(doc);
            doc.m_Template.m_DecoDefaults.m_LastStop = CLength(20.0, 0);
            AddPlan(doc, {{0.0, 60.0, 0.0, 0.32, 0.0}, {depth, 30.0, minutes, 0.32, 0.0}, {0.0, 30.0, 0.0, 0.32, 0.0}});
            ComputeRgbmOf(doc);
            EXPECT_TRUE(doc.IsComputationOK());
            for (const Stop& stop : Stops(doc))
                EXPECT_GE(stop.depth, 20.0);
        }
    }
}
