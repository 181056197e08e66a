#include "tests/model/computation_fixture.h"

#include "model/physics.h"
#include "model/plan_values.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <map>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>


namespace {

constexpr double kStep = 0.0001;
// Where pure oxygen reaches the default Desired PPO2 of 1.45 in sea water at
// sea level: (1.45 - 1.013247) x 32.646 ft.
constexpr double kOxygenAt145Feet = (1.45 - kSeaLevelPressure) * kFeetSeaWaterPerBar;

class GasOptimizationTest : public ComputationTest {
protected:
    // Descent targets whose Desired and Not-to-exceed PPO2 are equal and below
    // 1.0 let the descent rule place its waypoint at the level itself, so the
    // mix pass goes on past the plan's first level.
    static void OpenDescentTargets(CDuvraDoc& doc)
    {
        CGasOptPhaseRow& descent = doc.m_Template.m_GasOptDefaults.m_Phase[0];
        descent.m_dDesiredPPO2 = 0.9;
        descent.m_dMaximumPPO2 = 0.9;
    }

    // Computes the plan as the person sees it, then runs the Tools command on
    // it as saved.
    void Optimize(CDuvraDoc& doc)
    {
        doc.Recalculate();
        doc.SetModifiedFlag(false);
        doc.OnToolsGasOptimization();
    }

    static double Ambient(const CDuvraDoc& doc, double feet)
    {
        return DepthToPressure(CLength(feet, 0), doc.m_dSurfacePressure, doc.m_wFreshWater);
    }

    MsgIcon FirstMessageIcon() const
    {
        for (const auto& call : m_ui.Calls())
            if (call.kind == CScriptedUserInterface::Call::Message)
                return call.icon;
        return MsgIcon::None;
    }

    static std::vector<const CDescentData*> Waypoints(const CDuvraDoc& doc)
    {
        std::vector<const CDescentData*> found;
        for (const CDescentData* level : doc.m_Levels)
            if (level->m_wKind == kLevelOptimizedGas)
                found.push_back(level);
        return found;
    }

    // Every mix the optimiser wrote is whole, and its oxygen stays within
    // `maximumPPO2` at its level and at the level it carries the diver to.
    static void ExpectSoundMixes(const CDuvraDoc& doc, double maximumPPO2 = 1.6)
    {
        POSITION pos = doc.m_Levels.GetHeadPosition();
        while (pos) {
            const CDescentData* level = doc.m_Levels.GetNext(pos);
            if (level->m_wOptions[2] != 2)
                continue;
            SCOPED_TRACE("level at " + std::to_string(Feet(level->m_Depth)) + " ft, kind " +
                         std::to_string(level->m_wKind));
            double sum = 0.0;
            for (double f : level->m_dFraction) {
                EXPECT_GE(f, 0.0);
                sum += f;
            }
            EXPECT_NEAR(sum, 1.0, 1e-9);
            const double o2 = level->m_dFraction[0];
            EXPECT_LE(o2 * Ambient(doc, Feet(level->m_Depth)), maximumPPO2 + 1e-9);
            if (const CDescentData* next = doc.m_Levels.GetAt(pos)) {
                EXPECT_LE(o2 * Ambient(doc, Feet(next->m_Depth)), maximumPPO2 + 1e-9);
            }
        }
    }
};

// ---- refusals and the command ----

TEST_F(GasOptimizationTest, APlanThatDoesNotEndAtTheSurfaceIsRefusedAndLeftAsItWas)
{
    struct Case {
        const char* name;
        std::vector<PlanRow> rows;
        bool compute;
        double lastStay;  // set after computing; < 0 leaves it
        bool refused;
    };
    const std::vector<Case> cases = {
        {"ends at 30 ft", {Air(0, 0, 60), Air(100, 20, 30), Air(30, 0, 30)}, true, -1.0, true},
        {"ends with a stay of 1 minute at the surface", {Air(0, 0, 60), Air(60, 20, 30), Air(0, 0, 30)}, true, 1.0, true},
        {"ends with a stay of half a minute", {Air(0, 0, 60), Air(60, 20, 30), Air(0, 0, 30)}, true, 0.5, false},
        {"never computed: no run time", {Air(0, 0, 60), Air(60, 20, 30), Air(0, 0, 30)}, false, -1.0, true},
        {"no levels", {}, false, -1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.Clear();
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, c.rows);
        if (c.compute)
            doc.Recalculate();
        if (c.lastStay >= 0.0)
            doc.m_Levels.GetTail()->m_dStayTime = c.lastStay;
        doc.SetModifiedFlag(false);
        const std::vector<Step> before = AllLevels(doc);

        doc.OnToolsGasOptimization();

        if (c.refused) {
            ASSERT_EQ(m_ui.Messages(), std::vector<std::string>{"You must be at the surface to perform this operation"});
            EXPECT_EQ(FirstMessageIcon(), MsgIcon::Exclamation);
            EXPECT_EQ(AllLevels(doc), before);
            // Not optimised, so the next recalculation computes the plan.
            EXPECT_FALSE(doc.IsGasOptimizationOn());
            EXPECT_FALSE(doc.IsModified());
            EXPECT_FALSE(OptimizeGasesOf(doc));
        } else {
            EXPECT_TRUE(m_ui.Messages().empty());
            EXPECT_TRUE(doc.m_bGasOptimized);
        }
    }
}

TEST_F(GasOptimizationTest, TheToolsCommandOffersToSaveFirstAndOptimisesOnlyOnce)
{
    const std::filesystem::path home = std::filesystem::path(::testing::TempDir()) / "duvra-gasopt-home";
    m_app.m_strHome = home.string();
    struct Case {
        const char* name;
        bool modified;
        bool alreadyOptimized;
        MsgResult answer;
        bool saveSucceeds;
        bool optimized;
        int saves;
    };
    const std::vector<Case> cases = {
        {"saved plan", false, false, MsgResult::OK, true, true, 0},
        {"unsaved, not saved", true, false, MsgResult::No, true, true, 0},
        {"unsaved, saved", true, false, MsgResult::Yes, true, true, 1},
        {"unsaved, saving failed", true, false, MsgResult::Yes, false, false, 1},
        {"unsaved, cancelled", true, false, MsgResult::Cancel, true, false, 0},
        {"already optimised", false, true, MsgResult::OK, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.Clear();
        m_app.m_nSaves = 0;
        m_app.m_bSaveSucceeds = c.saveSucceeds;
        CDuvraDoc doc;
        Configure(doc);
        doc.m_strPlainTitle = "DIVE1";
        AddPlan(doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
        doc.Recalculate();
        if (c.alreadyOptimized) {
            doc.SetModifiedFlag(false);
            doc.OnToolsGasOptimization();
            m_ui.Clear();
        }
        doc.SetModifiedFlag(c.modified);
        if (c.modified)
            m_ui.AnswerMessage(c.answer, "Save changes to DIVE1?");
        const std::vector<Step> before = AllLevels(doc);

        doc.OnToolsGasOptimization();

        EXPECT_TRUE(m_ui.AllAnswersUsed());
        EXPECT_EQ(m_app.m_nSaves, c.saves);
        EXPECT_EQ(doc.IsGasOptimizationOn(), c.optimized);
        if (c.alreadyOptimized) {
            EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Gas Optimization cannot be removed."});
            EXPECT_EQ(FirstMessageIcon(), MsgIcon::Information);
        }
        if (!c.optimized || c.alreadyOptimized) {
            EXPECT_EQ(AllLevels(doc), before);
        }
        EXPECT_EQ(m_ui.WaitDepth(), 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

TEST_F(GasOptimizationTest, ThePassesComeFromTheProfile)
{
    struct Case {
        int profile;  // < 0: not in the profile
        int passes;
    };
    // The levels each pass computes (kHintLevelComputed), by the number of
    // passes.
    std::map<int, long> levelHints;
    for (const Case c : {Case{-1, 2}, Case{1, 1}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.profile);
        CMemoryProfile profile;
        SetProfile(&profile);
        if (c.profile >= 0)
            profile.WriteProfileInt("Options", "OptimizationPassMax", c.profile);
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
        doc.Recalculate();
        const std::vector<Step> before = AllLevels(doc);
        CHintRecorder hints(doc);

        // Every pass ends in a computation of the plan; the views redraw
        // once, when the plan holds what the passes computed.
        EXPECT_EQ(OptimizeGasesOf(doc), c.passes > 0);
        EXPECT_EQ(std::count(hints.m_hints.begin(), hints.m_hints.end(), 0L), c.passes > 0 ? 1 : 0);
        levelHints[c.passes] = std::count(hints.m_hints.begin(), hints.m_hints.end(), 2L);
        EXPECT_TRUE(doc.m_bGasOptimized);
        if (c.passes == 0) {
            // No pass: only the flag is set.
            EXPECT_EQ(AllLevels(doc), before);
            // Yet a recalculation of the plan still computes it.
            doc.m_bRecalcPending = true;
            doc.RunGasOptimization();
            EXPECT_FALSE(doc.m_bRecalcPending);
            EXPECT_EQ(AllLevels(doc), before);
        }
    }
    EXPECT_EQ(levelHints[0], 0);
    EXPECT_GT(levelHints[1], 0);
    EXPECT_EQ(levelHints[2], 2 * levelHints[1]);
    EXPECT_EQ(levelHints[3], 3 * levelHints[1]);
    SetProfile(&m_profile);
}

// ---- where the optimiser puts its waypoints ----

struct Marker {
    double depthFeet;
    WORD phase;
    bool operator==(const Marker&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Marker& m) { return os << "{" << m.depthFeet << " ft, phase " << m.phase << "}"; }

// With the factory targets the descent rule ends the mix pass at the plan's
// first level: the depth where that level's richest descent gas reaches the
// Not-to-exceed PPO2 always lies a whole unit or more below the level. Such a
// plan keeps its gases and gains the marker waypoints only.
TEST_F(GasOptimizationTest, AnOrdinaryPlanKeepsItsGasesAndGainsMarkers)
{
    struct Case {
        const char* name;
        std::vector<PlanRow> rows;
        std::vector<Marker> markers;
    };
    const std::vector<Case> cases = {
        {"150 ft for 25 min on air: the way up, and the first stop",
         {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)},
         {{150, 2}, {30, 3}}},
        {"multi-level on nitrox, down again in the middle",
         {{0, 0, 60, 0.32, 0.68}, {110, 15, 30, 0.32, 0.68}, {70, 20, 30, 0.32, 0.68}, {90, 10, 30, 0.32, 0.68},
          {0, 0, 30, 0.32, 0.68}},
         {{110, 2}, {70, 0}, {90, 2}, {10, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, c.rows);
        Optimize(doc);

        std::vector<Marker> markers;
        for (const CDescentData* w : Waypoints(doc)) {
            markers.push_back({Feet(w->m_Depth), w->m_wOptions[1]});
            EXPECT_EQ(w->m_dStayTime, 0.0);
        }
        EXPECT_EQ(markers, c.markers);
        for (const CDescentData* level : doc.m_Levels) {
            EXPECT_EQ(level->m_dFraction[0], c.rows.front().o2);
            EXPECT_EQ(level->m_dFraction[1], c.rows.front().n2);
            EXPECT_EQ(level->m_wOptions[2], 0);
        }
        EXPECT_TRUE(doc.IsComputationOK());
    }
}

// A dive entered from its bottom has no descent, so the mix pass runs through
// the whole plan: the bottom gets its bottom mix, and the way up a ladder of
// travel gases, each as rich as the Not-to-exceed PPO2 allows where it is
// taken, up to pure oxygen.
TEST_F(GasOptimizationTest, TheWayUpGetsALadderOfRicherGases)
{
    struct Case {
        const char* name;
        int units;
        double bottom;  // in the plan's units
    };
    for (const Case c : {Case{"imperial", 0, 100.0}, Case{"metric", 1, 30.0}}) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc, c.units);
        AddPlan(doc, {Air(c.bottom, 20, 30), Air(0, 0, 30)}, c.units);
        Optimize(doc);
        ExpectSoundMixes(doc);

        const CDescentData* bottom = doc.m_Levels.GetHead();
        const double bottomFeet = Feet(bottom->m_Depth);
        // Bottom: oxygen at the Minimum PPO2, nitrogen up to the END target
        // (160 ft, deeper than the dive), so no helium.
        EXPECT_NEAR(bottom->m_dFraction[0], 0.9 / Ambient(doc, bottomFeet), 1e-12);
        EXPECT_NEAR(bottom->m_dFraction[1], 1.0 - bottom->m_dFraction[0], 1e-12);
        EXPECT_EQ(bottom->m_dFraction[2], 0.0);

        const std::vector<const CDescentData*> ladder = Waypoints(doc);
        ASSERT_GE(ladder.size(), 3u);
        EXPECT_EQ(Feet(ladder.front()->m_Depth), bottomFeet);
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            const CDescentData* w = ladder[i];
            const double feet = Feet(w->m_Depth);
            SCOPED_TRACE("waypoint at " + std::to_string(feet) + " ft");
            EXPECT_EQ(w->m_Depth.GetUnits(), c.units);
            const double o2 = w->m_dFraction[0];
            // As rich as allowed: one step more would pass 1.6 here.
            if (o2 < 1.0) {
                EXPECT_GT((o2 + kStep) * Ambient(doc, feet), 1.6);
            }
            if (i + 1 < ladder.size()) {
                // The next gas takes over where this one falls to 1.45, at
                // least one whole unit higher.
                const double nextFeet = Feet(ladder[i + 1]->m_Depth);
                EXPECT_NEAR(o2 * Ambient(doc, nextFeet), 1.45, 1e-9);
                CLength gap(feet - nextFeet, 0);
                EXPECT_GE(gap.GetValueIn(c.units), 1.0 - 1e-9);
            }
        }
        // The ladder ends on pure oxygen within the whole unit where it
        // reaches 1.45; no waypoint goes on to surface the diver before the
        // plan's own last level.
        EXPECT_EQ(ladder.back()->m_dFraction[0], 1.0);
        EXPECT_EQ(std::floor(InUnits(ladder.back()->m_Depth, c.units)),
                  std::floor(InUnits(CLength(kOxygenAt145Feet, 0), c.units)));
        EXPECT_TRUE(doc.IsComputationOK());
    }
}

// The optimiser leaves neon, hydrogen and argon as they are and lets oxygen,
// nitrogen and helium share only what they leave.
TEST_F(GasOptimizationTest, NoMixAddsUpToMoreThanAHundredPercent)
{
    struct Case {
        const char* name;
        double neon, hydrogen, argon;
    };
    for (const Case c : {Case{"neon", 0.2, 0.0, 0.0}, Case{"hydrogen and argon", 0.0, 0.1, 0.05},
                         Case{"neon and argon leave less than pure oxygen", 0.3, 0.0, 0.3}}) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc);
        const double inert = 1.0 - 0.21 - c.neon - c.hydrogen - c.argon;
        for (CDescentData* level : AddPlan(doc, {{100, 20, 30, 0.21, inert, 0.0}, {0, 0, 30, 0.21, inert, 0.0}})) {
            level->m_dFraction[3] = c.neon;
            level->m_dFraction[4] = c.hydrogen;
            level->m_dFraction[5] = c.argon;
        }
        Optimize(doc);
        ASSERT_FALSE(Waypoints(doc).empty());
        ExpectSoundMixes(doc);
        for (const CDescentData* level : doc.m_Levels) {
            EXPECT_EQ(level->m_dFraction[3], c.neon);
            EXPECT_EQ(level->m_dFraction[4], c.hydrogen);
            EXPECT_EQ(level->m_dFraction[5], c.argon);
        }
        // Where oxygen alone would be wanted, it gets all the room there is.
        EXPECT_NEAR(Waypoints(doc).back()->m_dFraction[0], 1.0 - c.neon - c.hydrogen - c.argon, 1e-12);
    }
}

// ---- the phases' own rules ----

TEST_F(GasOptimizationTest, DecompressionGasesStayWithinTheirLimits)
{
    OpenDescentTargets(*m_doc);
    AddPlan(*m_doc, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
    Optimize(*m_doc);
    ExpectSoundMixes(*m_doc);

    // The waypoints after the first stop carry decompression gases, richer
    // the higher they are.
    POSITION pos = nullptr;
    const CDescentData* firstStop = m_doc->GetNextDecoStop(pos);
    ASSERT_NE(firstStop, nullptr);
    int decoGases = 0;
    for (; pos; m_doc->GetNextLevel(pos)) {
        const CDescentData* level = m_doc->GetLevelAt(pos);
        if (level->m_wKind != kLevelOptimizedGas || level->m_wOptions[1] != 3)
            continue;
        ++decoGases;
        EXPECT_GT(level->m_dFraction[0], 0.21);
    }
    EXPECT_GE(decoGases, 3);
    EXPECT_TRUE(m_doc->IsComputationOK());
}

// Pure oxygen in the decompression phase is held to a Desired PPO2 of 1.0:
// above 19 ft (where the deco Minimum of 1.6 asks for pure oxygen) the gas is
// not handed on at 14.26 ft, where oxygen reaches the phase's 1.45.
TEST_F(GasOptimizationTest, PureOxygenInDecompressionKeepsADesiredOfOne)
{
    OpenDescentTargets(*m_doc);
    m_doc->m_Template.m_GasOptDefaults.m_Phase[3].m_dMinimumPPO2 = 1.6;
    // The level at the last stop's depth follows that stop.
    std::vector<CDescentData*> user = AddPlan(*m_doc, {Air(0, 0, 60), Air(150, 25, 30), Air(10, 0, 30), Air(0, 0, 30)});
    Optimize(*m_doc);
    ExpectSoundMixes(*m_doc);

    // It follows a stop: the decompression phase.
    EXPECT_EQ(m_doc->GetLevelBefore(user[2])->m_wKind, kLevelDecoStop);
    EXPECT_EQ(user[2]->m_dFraction[0], 1.0);
    for (const CDescentData* w : Waypoints(*m_doc))
        EXPECT_FALSE(std::floor(Feet(w->m_Depth)) == std::floor(kOxygenAt145Feet)) << Feet(w->m_Depth);
}

// The optimiser's waypoints lie wherever a gas reaches its limits; the
// stops of the plan it recomputes stay on the stop grid, each held once.
TEST_F(GasOptimizationTest, TheOptimisedPlanStopsOnTheGridOnly)
{
    struct Case {
        const char* name;
        int units;
        double bottom, interval;  // in the plan's units
    };
    for (const Case c : {Case{"imperial", 0, 150.0, 10.0}, Case{"metric", 1, 45.0, 3.0}}) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc, c.units);
        OpenDescentTargets(doc);
        AddPlan(doc, {Air(0, 0, 60), Air(c.bottom, 25, 30), Air(0, 0, 30)}, c.units);
        Optimize(doc);
        ASSERT_TRUE(doc.IsComputationOK());
        ASSERT_GE(Waypoints(doc).size(), 5u);

        std::vector<double> stops;
        for (const CDescentData* level : doc.m_Levels)
            if (level->m_wKind == kLevelDecoStop || level->m_wKind == kLevelDeepStop)
                stops.push_back(InUnits(level->m_Depth, c.units));
        ASSERT_GE(stops.size(), 2u);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            SCOPED_TRACE("stop at " + std::to_string(stops[i]));
            const double intervals = stops[i] / c.interval;
            EXPECT_NEAR(intervals, std::round(intervals), 1e-9);
            if (i > 0) {
                EXPECT_LT(stops[i], stops[i - 1]);
            }
        }
    }
}

// At the surface a descent Desired PPO2 of 1.0 or more is taken as 0.9.
TEST_F(GasOptimizationTest, TheSurfaceLevelAimsAtPointNine)
{
    CGasOptPhaseRow& descent = m_doc->m_Template.m_GasOptDefaults.m_Phase[0];
    descent.m_dDesiredPPO2 = 1.2;
    descent.m_dMaximumPPO2 = 0.9;
    std::vector<CDescentData*> user = AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
    Optimize(*m_doc);

    const double o2 = user[0]->m_dFraction[0];
    EXPECT_LE(o2 * kSeaLevelPressure, 0.9);
    EXPECT_GT((o2 + kStep) * kSeaLevelPressure, 0.9);
    EXPECT_EQ(user[0]->m_wOptions[2], 2);

    // That gas is breathed only down to where it reaches the Not-to-exceed
    // 0.9, within the surface level's whole foot; a waypoint there carries
    // the descent on, on a gas within 0.9 at the bottom.
    const CDescentData* waypoint = m_doc->GetLevelAfter(user[0]);
    ASSERT_EQ(waypoint->m_wKind, kLevelOptimizedGas);
    EXPECT_LT(Feet(waypoint->m_Depth), 1.0);
    EXPECT_NEAR(o2 * Ambient(*m_doc, Feet(waypoint->m_Depth)), 0.9, 1e-9);
    EXPECT_LE(waypoint->m_dFraction[0] * Ambient(*m_doc, 100.0), 0.9);
    EXPECT_EQ(m_doc->GetLevelAfter(waypoint), user[1]);
    ExpectSoundMixes(*m_doc);
}

// A level's gas also carries the diver to the next level. A plan that goes
// down again from its decompression must not be sent there on a gas past the
// Not-to-exceed PPO2.
TEST_F(GasOptimizationTest, AGasNeverPassesItsLimitOnTheWayDown)
{
    OpenDescentTargets(*m_doc);
    std::vector<CDescentData*> user =
        AddPlan(*m_doc, {Air(0, 0, 60), Air(150, 25, 30), Air(10, 0, 30), Air(60, 5, 30), Air(0, 0, 30)});
    Optimize(*m_doc);

    EXPECT_EQ(m_doc->GetLevelBefore(user[2])->m_wKind, kLevelDecoStop);
    EXPECT_EQ(user[2]->m_wOptions[2], 2);
    EXPECT_LE(user[2]->m_dFraction[0] * Ambient(*m_doc, 60.0), 1.6);
    ExpectSoundMixes(*m_doc);
}

// ---- the level list ----

TEST_F(GasOptimizationTest, AWaypointIsPlacedInOrderOfDepth)
{
    struct Case {
        const char* name;
        double waypointFeet;
        std::vector<double> expected;  // depths in order after inserting
        WORD phase;                    // the waypoint's phase afterwards
        double depthFactor = 0.0;
    };
    // The plan: 0, 100 (phase 1), 105 (0), 60 (2), 120 (1), 40 (2), 0; the
    // waypoint (phase 3 of its own) is placed from the 100 ft level. The
    // waypoint is held in the diver's terms, as the diver's levels are, and a
    // stop as computed: with a depth J-factor the order is that of the
    // depths computed.
    const std::vector<Case> cases = {
        {"deeper: before the first level deeper still, in the phase of the level before that",
         110, {0, 100, 105, 60, 110, 120, 40, 0}, 2},
        {"shallower: before the first level shallower still, in the phase of the level after its own",
         50, {0, 100, 105, 60, 120, 50, 40, 0}, 0},
        {"same depth: right after, in its own phase", 100, {0, 100, 100, 105, 60, 120, 40, 0}, 3},
        {"deeper than any: right after, in its own phase", 200, {0, 100, 200, 105, 60, 120, 40, 0}, 3},
        {"shallower than a stop as held, deeper as computed (depth +10 %)", 98, {0, 100, 98, 105, 60, 120, 40, 0},
         0, 0.10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc);
        doc.m_Template.m_JFactorDefaults.m_DepthFactor = CLength(c.depthFactor, 0);
        doc.m_bDefaultsEnabled = c.depthFactor != 0.0;
        std::vector<CDescentData*> user = AddPlan(doc, {Air(0, 0, 60), Air(100, 20, 30), Air(105, 0, 30), Air(60, 0, 30),
                                                        Air(120, 5, 30), Air(40, 0, 30), Air(0, 0, 30)});
        const WORD phases[] = {0, 1, 0, 2, 1, 2, 0};
        for (std::size_t i = 0; i < user.size(); ++i)
            user[i]->m_wOptions[1] = phases[i];
        // The 105 ft level is a stop the last computation made.
        user[2]->m_wKind = kLevelDecoStop;
        auto waypoint = std::make_unique<CDescentData>(*user[1]);
        waypoint->m_wKind = kLevelOptimizedGas;
        waypoint->m_Depth = CLength(c.waypointFeet, 0);
        waypoint->m_wOptions[1] = 3;
        const CDescentData* placed = waypoint.get();

        CInPlaceRun run(doc);
        const POSITION after = run->InsertOptimizedLevel(doc.FindLevel(user[1]), std::move(waypoint));

        std::vector<double> depths;
        for (const CDescentData* level : doc.m_Levels)
            depths.push_back(Feet(level->m_Depth));
        EXPECT_EQ(depths, c.expected);
        EXPECT_EQ(placed->m_wOptions[1], c.phase);
        EXPECT_EQ(doc.GetLevelAt(after), doc.GetLevelAfter(user[1]));
        EXPECT_TRUE(doc.m_bGasOptimized);
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(GasOptimizationTest, RemovingTheWaypointsLeavesTheRestAndComputesThePlan)
{
    std::vector<CDescentData*> user = AddPlan(*m_doc, {Air(100, 20, 30), Air(0, 0, 30)});
    Optimize(*m_doc);
    ASSERT_FALSE(Waypoints(*m_doc).empty());
    const double bottomO2 = user[0]->m_dFraction[0];
    m_doc->Computation().m_pCurrentLevel = const_cast<CDescentData*>(Waypoints(*m_doc).back());

    RemoveOptimizedLevelsOf(*m_doc);
    EXPECT_TRUE(Waypoints(*m_doc).empty());
    EXPECT_FALSE(m_doc->m_bGasOptimized);
    // The tissue views are not left drawing a deleted level.
    EXPECT_EQ(m_doc->Computation().m_pCurrentLevel, nullptr);
    EXPECT_EQ(m_doc->GetLevelCount(), 2);

    // With the flag clear, running the optimisation takes its waypoints out
    // and computes the plan; the mixes it wrote stay.
    Optimize(*m_doc);
    m_doc->m_bGasOptimized = false;
    m_doc->m_bRecalcPending = true;
    m_doc->RunGasOptimization();
    EXPECT_TRUE(Waypoints(*m_doc).empty());
    EXPECT_FALSE(m_doc->m_bRecalcPending);
    EXPECT_EQ(user[0]->m_dFraction[0], bottomO2);
    EXPECT_EQ(m_ui.WaitDepth(), 0);
}

// ---- with the recalculation ----

TEST_F(GasOptimizationTest, AnOptimisedPlanIsOptimisedAgainOnEveryRecalculation)
{
    std::vector<CDescentData*> user = AddPlan(*m_doc, {Air(100, 20, 30), Air(0, 0, 30)});
    Optimize(*m_doc);
    const std::vector<Step> optimized = AllLevels(*m_doc);

    // Optimising an optimised plan again changes nothing.
    m_doc->Recalculate();
    EXPECT_EQ(AllLevels(*m_doc), optimized);

    // A changed bottom gets the bottom mix of its new depth.
    user[0]->m_Depth = CLength(130.0, 0);
    m_doc->Recalculate();
    EXPECT_NEAR(user[0]->m_dFraction[0], 0.9 / Ambient(*m_doc, 130.0), 1e-12);
    EXPECT_EQ(Feet(Waypoints(*m_doc).front()->m_Depth), 130.0);
    EXPECT_TRUE(m_ui.Messages().empty());
}

// An optimised plan whose end is taken away is refused by every
// recalculation, yet still computed; the deep-stop pass's own computations
// leave the telling to the final one.
TEST_F(GasOptimizationTest, ARefusedRecalculationStillComputesThePlanAndSaysSoOnce)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
    Optimize(*m_doc);
    ASSERT_TRUE(m_doc->IsGasOptimizationOn());
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_Levels.GetTail()->m_Depth = CLength(20.0, 0);
    m_doc->m_bRecalcPending = true;
    m_ui.Clear();

    m_doc->Recalculate();

    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"You must be at the surface to perform this operation"});
    EXPECT_FALSE(m_doc->m_bRecalcPending);
    EXPECT_EQ(Feet(m_doc->m_Levels.GetTail()->m_Depth), 20.0);
    EXPECT_TRUE(m_doc->IsGasOptimizationOn());
}

// Targets no phase page keeps (before the reader held a file to them, a
// template brought them in) compose no gas outside 0..1; and a computation
// that fails gives the plan back whole, its gases, stops and waypoints as
// they were before it, so that the plan saved then opens again as it was
// saved.
TEST_F(GasOptimizationTest, NoTargetComposesAnImpossibleGasAndAFailureKeepsTheGases)
{
    struct Gas {
        WORD kind;
        double feet;
        std::vector<double> fraction;
        WORD family;
        bool operator==(const Gas&) const = default;
    };
    auto gases = [](const CDuvraDoc& doc) {
        std::vector<Gas> found;
        for (const CDescentData* level : doc.m_Levels)
            if (level->m_wKind == kLevelUser || level->m_wKind == kLevelOptimizedGas)
                found.push_back({level->m_wKind, Feet(level->m_Depth),
                                 {std::begin(level->m_dFraction), std::end(level->m_dFraction)}, level->m_wOptions[2]});
        return found;
    };

    struct Case {
        const char* name;
        CGasOptPhaseRow ppo2;  // desired, minimum, not to exceed
        double endFeet;
        bool fails;  // the plan is made one the computation cannot finish
        bool kept;   // targets the pages keep, so that a file holding them is read
    };
    const Case cases[] = {
        {"targets far below none", {4.7e-62, -9.3e61, -2.4e-185}, 1e-9, false, false},
        {"targets of none", {0.0, 0.0, 0.0}, 0.0, false, false},
        {"targets far above any gas", {1e300, 1e300, 1e300}, 1e300, false, false},
        {"targets far below none, not computed", {4.7e-62, -9.3e61, -2.4e-185}, 1e-9, true, false},
        {"richer targets, not computed", {1.6, 1.4, 1.6}, 100.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc);
        OpenDescentTargets(doc);
        std::vector<CDescentData*> user =
            AddPlan(doc, {Air(0, 0, 60), Air(150, 25, 30), Air(60, 5, 30), Air(0, 0, 30)});
        Optimize(doc);
        ASSERT_FALSE(Waypoints(doc).empty());
        ASSERT_TRUE(doc.IsComputationOK());
        const std::vector<Gas> before = gases(doc);

        for (int phase = 1; phase < kPhases; ++phase) {
            doc.m_Template.m_GasOptDefaults.m_Phase[phase] = c.ppo2;
            doc.m_Template.m_GasOptDefaults.m_End[phase] = {CLength(c.endFeet, 0), CLength(c.endFeet, 0)};
        }
        if (c.fails) {
            // More real-time slices than a computation may take.
            doc.m_Template.m_ScalingDefaults.m_bRealTime = 1;
            user[1]->m_dStayTime = 1e7;
        }
        const std::vector<Step> handedOver = AllLevels(doc);
        m_ui.Clear();
        doc.Recalculate();

        for (const CDescentData* level : doc.m_Levels)
            for (double f : level->m_dFraction) {
                EXPECT_GE(f, 0.0) << "level at " << Feet(level->m_Depth) << " ft";
                EXPECT_LE(f, 1.0) << "level at " << Feet(level->m_Depth) << " ft";
            }
        EXPECT_EQ(doc.IsComputationOK(), !c.fails);
        if (!c.fails)
            continue;
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{LoadResourceString(IDS_DECO_FAILED)});
        EXPECT_TRUE(gases(doc) == before) << "the failed computation's gases stayed";
        EXPECT_EQ(AllLevels(doc), handedOver);
        EXPECT_EQ(doc.GetLevelAt(doc.m_Levels.FindIndex(2)), user[1]) << "the user's levels are the same objects";
        if (!c.kept)
            continue;

        const std::string file = ::testing::TempDir() + "/duvra-gasopt-failed.DPD";
        ASSERT_TRUE(doc.OnSaveDocument(file));
        CArchive saved;
        doc.Serialize(saved);
        m_ui.Clear();
        CDuvraDoc again;
        ASSERT_TRUE(again.OnOpenDocument(file));
        EXPECT_TRUE(m_ui.Messages().empty());
        CArchive resaved;
        again.Serialize(resaved);
        EXPECT_TRUE(resaved.GetBuffer() == saved.GetBuffer());
        std::filesystem::remove(file);
    }
}

// The optimiser composes in the diver's terms, so the J-factors change none
// of the mixes it composes; what it places is held in those terms, as the
// diver's waypoints are, and computed with the factors on, once.
TEST_F(GasOptimizationTest, JFactorsChangeNoneOfTheComposedMixes)
{
    // O2, He, Ar, Ne, N2, bottom time; and depth.
    const GasAndTimeFactors factors{.oxygen = 0.10, .helium = 0.20, .nitrogen = 0.05};
    const double depthFactor = 0.1;
    auto optimize = [&](bool jFactors) {
        auto doc = std::make_unique<CDuvraDoc>();
        Configure(*doc);
        AddPlan(*doc, {{100, 20, 30, 0.18, 0.45, 0.37}, {0, 0, 30, 0.18, 0.45, 0.37}});
        if (jFactors) {
            SetGasAndTimeFactors(doc->m_Template.m_JFactorDefaults, factors);
            doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(depthFactor, 0);
            doc->m_bDefaultsEnabled = true;
        }
        Optimize(*doc);
        return doc;
    };
    const std::unique_ptr<CDuvraDoc> plain = optimize(false);
    const std::unique_ptr<CDuvraDoc> scaled = optimize(true);
    ASSERT_TRUE(plain->IsComputationOK());
    ASSERT_TRUE(scaled->IsComputationOK());

    const std::vector<const CDescentData*> a = Waypoints(*plain);
    const std::vector<const CDescentData*> b = Waypoints(*scaled);
    ASSERT_GE(a.size(), 3u);
    ASSERT_EQ(a.size(), b.size());
    const double gasScale[3] = {1.0 + factors.oxygen, 1.0 + factors.nitrogen, 1.0 + factors.helium};
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("waypoint " + std::to_string(i) + " at " + std::to_string(Feet(a[i]->m_Depth)) + " ft");
        EXPECT_NEAR(Feet(b[i]->m_Depth), Feet(a[i]->m_Depth), 1e-9);
        for (int g = 0; g < 3; ++g)
            EXPECT_NEAR(b[i]->m_dFraction[g], a[i]->m_dFraction[g], 1e-12);
        // Computed with the factors on.
        const CDescentData& computed = scaled->GetComputedLevel(*b[i]);
        EXPECT_NEAR(Feet(computed.m_Depth), Feet(b[i]->m_Depth) * (1.0 + depthFactor), 1e-9);
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(computed.m_dFraction[g], b[i]->m_dFraction[g] * gasScale[g]);
    }
    // The diver's bottom holds its mix as entered.
    EXPECT_NEAR(plain->m_Levels.GetHead()->m_dFraction[0], scaled->m_Levels.GetHead()->m_dFraction[0], 1e-12);
}
}  // namespace
