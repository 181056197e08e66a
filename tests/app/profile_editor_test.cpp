/*
 * Tests the profile editor's mouse, keyboard and dialog handling against a fake plan computation
 * and a fake window. Each test builds a plan with the fixture's Plan helper. It then drives the
 * editor through button, move and character events or EditLevel, and checks the levels that
 * result, the dialogs the host was asked to show, the scripted UI's messages and the number of
 * recalculations. CFakePlan deletes and rebuilds levels the way a computation does, so tests can
 * check that the editor lets go of pointers to them. CFakeHost checks that captures come in pairs
 * and answers Modify Waypoint from a queue of scripted commands. SetUp installs the profile, UI
 * and app services, and TearDown removes them in reverse order.
 */
#include "app/profile_editor.h"

#include "app/profile_picture.h"
#include "app/waypoint_logic.h"
#include "model/duvra_doc.h"
#include "model/level_data.h"
#include "model/travel_rules.h"
#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <vector>

namespace {

// Returns the length in unit 0, which these tests use as feet (Row.feet is built with
// CLength(feet, 0)); a copy is read so the argument itself is not touched.
double Feet(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(0);
}

// The computation as far as the editor can tell: times along the plan, and a
// recalculation that, like the real one, deletes every level it produced and
// builds it again.
class CFakePlan : public IPlanOperations {
public:
    explicit CFakePlan(CDuvraDoc& doc) : m_doc(doc) {}

    // Sends hint 9 before anything changes, which is what the drop test's counting observer counts
    // as one computation. Hint 10 is sent only after the levels are rebuilt, the computation is
    // marked OK and the pending flag is cleared.
    void Recalculate() override
    {
        ++recalculations;
        m_doc.UpdateAllViews(nullptr, 9);
        POSITION pos = m_doc.GetLevelHeadPosition();
        while (pos) {
            // The position is saved before GetNextLevel advances it, so the level just read is the
            // one removed while the walk goes on from the next one.
            POSITION at = pos;
            const CDescentData* level = m_doc.GetNextLevel(pos);
            // Only user waypoints and optimized-gas levels survive; deco stops and every other
            // kind are dropped, as a real recomputation drops the levels it generated.
            if (level->m_wKind != kLevelUser && level->m_wKind != kLevelOptimizedGas)
                m_doc.RemoveLevelAt(at);
        }
        CDescentData* previous = nullptr;
        // Retimes the survivors in list order, so each run time builds on the one before; the
        // first level keeps its own times.
        for (CDescentData* level : m_doc.m_Levels) {
            if (previous)
                Times(*level, *previous);
            previous = level;
        }
        // The optional hook adds levels back after retiming, for example a fresh deco stop that is
        // a different object from the one deleted.
        if (rebuild)
            rebuild();
        m_doc.SetComputationOK(true);
        m_doc.m_bRecalcPending = false;
        m_doc.UpdateAllViews(nullptr, 10);
    }
    // The model's appends as far as the editor can tell: the level after
    // `last`, and for an ascent one stop before it.
    void AppendLevel(const CLevelData& record, CDescentData& last) override
    {
        // Records the depth of every record offered, whether or not the append succeeds.
        appended.push_back(Feet(record.m_Depth));
        Add(record, last);
    }
    bool AppendAscent(const CLevelData& record, CDescentData& last) override
    {
        appended.push_back(Feet(record.m_Depth));
        // A failed ascent marks the computation bad and adds no level, which the editor must
        // report.
        if (!ascentSucceeds) {
            m_doc.SetComputationOK(false);
            return false;
        }
        // The stop is a copy of last, turned into a 10-foot deco stop with a 3-minute stay; the
        // record is then appended after that stop rather than after last.
        auto stop = std::make_unique<CDescentData>(last);
        stop->m_wKind = kLevelDecoStop;
        stop->m_Depth = CLength(10.0, 0);
        stop->m_dStayTime = 3.0;
        Times(*stop, last);
        // The reference is taken before the move, because the unique_ptr is empty once the list
        // owns the stop.
        CDescentData& added = *stop;
        m_doc.m_Levels.AddTail(std::move(stop));
        Add(record, added);
        m_doc.m_bRecalcPending = true;
        return true;
    }
    double ComputeCnsToLevel(CDescentData&) override { return 12.5; }
    CLength GetLastDiveMaxDepth() override { return CLength(100.0, 0); }
    void InsertLevelBefore(std::unique_ptr<CDescentData> level, CDescentData& existing) override
    {
        m_doc.m_Levels.InsertBefore(m_doc.FindLevel(&existing), std::move(level));
    }
    void InsertLevelAfter(std::unique_ptr<CDescentData> level, CDescentData& existing) override
    {
        m_doc.m_Levels.InsertAfter(m_doc.FindLevel(&existing), std::move(level));
    }

    // Travel is timed from the previous level's depth at the previous level's rate, the rate for
    // leaving it. For example, a surface row at 100 ft/min followed by a 100-foot bottom with a
    // 20-minute stay gives 1 minute of travel and a run time of 21.
    static void Times(CDescentData& level, const CDescentData& previous)
    {
        level.m_dTravelTime = TravelMinutes(previous.m_Depth, level.m_Depth, previous.m_Rate);
        level.m_dRunTime = previous.m_dRunTime + level.m_dTravelTime + level.m_dStayTime;
    }

    // Counts calls to Recalculate; tests reset it when a case needs a fresh count.
    int recalculations = 0;
    // Set to false to make AppendAscent fail as if no decompression schedule could be found.
    bool ascentSucceeds = true;
    std::vector<double> appended;  // depths in feet
    // Runs at the end of Recalculate when set; empty by default.
    std::function<void()> rebuild;

private:
    // Copies the record into a new level, chains its times from previous, and makes the document's
    // total time that level's run time before appending it at the tail.
    void Add(const CLevelData& record, const CDescentData& previous)
    {
        auto level = std::make_unique<CDescentData>();
        CopyLevelDataToLevel(record, *level);
        Times(*level, previous);
        m_doc.SetTotalTime(level->m_dRunTime);
        m_doc.m_Levels.AddTail(std::move(level));
    }

    // The fixture declares the document before this fake, so the reference outlives every use.
    CDuvraDoc& m_doc;
};

// The window: it pairs the capture, keeps the read-out and answers the
// dialogs from a script.
class CFakeHost : public IProfileEditorHost {
public:
    // Expects strict alternation, so a second capture or a release with no capture fails the test.
    void CaptureMouse() override
    {
        EXPECT_FALSE(captured) << "captured twice";
        captured = true;
    }
    void ReleaseMouse() override
    {
        EXPECT_TRUE(captured) << "released without a capture";
        captured = false;
    }
    void TrackReadout(CPoint, const std::string& text) override { readout = text; }
    void HideReadout() override { readout.clear(); }
    void Redraw() override { ++redraws; }
    void ScalesChanged() override { ++scalesChanged; }
    void PlanExtentChanged() override { ++extentChanged; }
    void UpdateOtherViews() override { ++otherViews; }
    // Keeps each record offered and answers through the newStop hook; with no hook the dialog
    // counts as cancelled.
    bool RunNewStop(CNewStopLogic& dlg) override
    {
        newStops.push_back(dlg.m_Level);
        return newStop ? newStop(dlg) : false;
    }
    // Keeps the run time, depth and computed flag of each waypoint shown, then returns the
    // scripted commands in order. It returns Cancel once the script runs out, so the editor's
    // dialog loop always ends.
    int RunModifyWaypoint(CModifyWaypointLogic& dlg) override
    {
        modified.push_back(dlg.m_dRunTime);
        modifiedDepths.push_back(Feet(dlg.m_Level.m_Depth));
        computedLevels.push_back(dlg.m_bComputedLevel);
        if (commands.empty())
            return kIdcCancel;
        const int command = commands.front();
        commands.pop_front();
        return command;
    }
    bool RunRepetitiveDive(CRepetitiveDiveLogic&) override { return false; }

    bool captured = false;
    std::string readout;
    int redraws = 0;
    int scalesChanged = 0;
    int extentChanged = 0;
    int otherViews = 0;
    std::function<bool(CNewStopLogic&)> newStop;
    std::vector<CLevelData> newStops;
    std::deque<int> commands;
    std::vector<double> modified;  // run times of the waypoints shown
    std::vector<double> modifiedDepths;
    std::vector<bool> computedLevels;
};

// One level of a test plan. rate is the rate for leaving the level and times the next level's
// travel; it defaults to 60 feet a minute, and the kind defaults to a user waypoint.
struct Row {
    double feet;
    double stay;
    double rate = 60.0;
    WORD kind = kLevelUser;
};

// A plan drawn with the factory scales: the plot origin at client (59, 49),
// 20 pixels a minute and 3.5 pixels a foot.
class ProfileEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetProfile(&m_profile);
        SetUI(&m_ui);
        SetAppServices(&m_app);
        // The document was built before this profile was in place.
        m_doc.m_bDefaultsEnabled = false;
        // Gives the editor an 800 by 600 client area for its pixel arithmetic.
        m_editor.SetClientSize(800, 600);
    }
    void TearDown() override
    {
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
    }

    // Appends to whatever levels the document already holds, so a test that builds more than one
    // plan calls RemoveAll first. Levels get air (0.21 and 0.79) and are timed with the same
    // chaining as CFakePlan, so markers match what a recalculation would produce. The maximum
    // depth is always set to 100 feet.
    std::vector<CDescentData*> Plan(const std::vector<Row>& rows)
    {
        std::vector<CDescentData*> levels;
        for (const Row& row : rows) {
            auto level = std::make_unique<CDescentData>();
            level->m_wKind = row.kind;
            level->m_Depth = CLength(row.feet, 0);
            level->m_dStayTime = row.stay;
            level->m_Rate = CLength(row.rate, 0);
            level->m_dFraction[0] = 0.21;
            level->m_dFraction[1] = 0.79;
            if (!levels.empty())
                CFakePlan::Times(*level, *levels.back());
            // The returned pointers belong to the document's list and become invalid once the list
            // removes their levels.
            levels.push_back(level.get());
            m_doc.m_Levels.AddTail(std::move(level));
        }
        m_doc.SetComputationOK(true);
        m_doc.SetMaxDepth(CLength(100.0, 0));
        m_doc.SetTotalTime(levels.back()->m_dRunTime);
        return levels;
    }
    // Where a level's marker is drawn.
    CPoint Marker(const CDescentData& level) const
    {
        // Uses the same arrival time and shown depth the editor draws with. For the bottom of a
        // plan that descends at 100 ft/min to 100 feet this gives (59 + 20, 49 + 350) = (79, 399).
        return m_scale.PlanToClient(ArrivalTime(m_doc, level), ShownDepthFeet(m_doc, level));
    }
    // Converts any plan time and depth to a client point, for clicks on empty parts of the plot.
    CPoint At(double minutes, double feet) const { return m_scale.PlanToClient(minutes, feet); }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
    CDuvraDoc m_doc;
    CProfileViewOptions m_options;
    // Members are built in declaration order, so the options exist before the scale, and the
    // document, scale, host and plan exist before the editor that refers to them.
    CProfileScale m_scale{m_options};
    CFakeHost m_host;
    CFakePlan m_plan{m_doc};
    CProfileEditor m_editor{m_doc, m_scale, m_host, m_plan};
};

TEST_F(ProfileEditorTest, HitTestFindsTheLatestMarkerHoldingThePoint)
{
    // Two markers 5 pixels apart: at (79, 399) and (84, 403).
    const auto levels = Plan({{0, 0, 100}, {100, 0.2}, {101, 0.0}});
    ASSERT_EQ(Marker(*levels[1]), (CPoint{79, 399}));
    ASSERT_EQ(Marker(*levels[2]), (CPoint{84, 403}));

    // The point lies within a few pixels of both markers; the later level wins.
    EXPECT_EQ(m_editor.HitTest({81, 401}, false), levels[2]);
    // 5 pixels left of the marker still hits it, and 6 pixels left misses.
    EXPECT_EQ(m_editor.HitTest({74, 399}, false), levels[1]);
    EXPECT_EQ(m_editor.HitTest({73, 399}, false), nullptr);
    EXPECT_EQ(m_editor.HitTest({77, 404}, false), levels[1]);
    EXPECT_EQ(m_editor.HitTest({79, 410}, false), nullptr);
    // The first level is never grabbed, but a click opens it.
    EXPECT_EQ(m_editor.HitTest(Marker(*levels[0]), false), nullptr);
    EXPECT_EQ(m_editor.HitTest(Marker(*levels[0]), true), levels[0]);

    // A press and release without movement opens Modify Waypoint on the hit level, identified here
    // by its run time.
    m_editor.OnLButtonDown({81, 401});
    m_editor.OnLButtonUp({81, 401});
    EXPECT_EQ(m_host.modified, std::vector<double>{levels[2]->m_dRunTime});
}

TEST_F(ProfileEditorTest, MovingLessThanFivePixelsIsAClickNotADrag)
{
    const auto levels = Plan({{0, 0, 100}, {100, 20}});
    const CPoint marker = Marker(*levels[1]);

    m_editor.OnLButtonDown(marker);
    EXPECT_TRUE(m_editor.IsGrabPending());
    // 4 pixels on each axis is under the drag threshold, so the release below is a click.
    m_editor.OnMouseMove({marker.x + 4, marker.y - 4}, true);
    EXPECT_FALSE(m_editor.IsDragging());
    m_editor.OnLButtonUp({marker.x + 4, marker.y - 4});
    // The click shows the waypoint at its unchanged depth, and nothing is recomputed.
    EXPECT_EQ(m_host.modifiedDepths, std::vector<double>{100.0});
    EXPECT_DOUBLE_EQ(Feet(levels[1]->m_Depth), 100.0);
    EXPECT_EQ(m_plan.recalculations, 0);

    m_editor.OnMouseMove(marker, false);  // clears the swallowed button-up
    m_editor.OnLButtonDown(marker);
    // 5 pixels down starts a drag: the mouse is captured and a tentative level follows the
    // pointer, with the first level as the one it travels from.
    m_editor.OnMouseMove({marker.x, marker.y + 5}, true);
    EXPECT_TRUE(m_editor.IsDragging());
    EXPECT_TRUE(m_host.captured);
    ASSERT_NE(m_editor.GetTentative(), nullptr);
    EXPECT_EQ(m_editor.GetTentativePrevious(), levels[0]);
    EXPECT_NEAR(Feet(m_editor.GetTentative()->m_Depth), m_scale.YToDepth(m_scale.ClientToPlot({0, marker.y + 5}).y),
                1e-9);
    // 5 pixels at 3.5 pixels a foot is about 1.43 feet, so the read-out starts with the new depth
    // to one decimal.
    EXPECT_EQ(m_host.readout.substr(0, 9), "101.4 ft ");
}

TEST_F(ProfileEditorTest, ADroppedLevelLandsWhereItIsDrawnWhenScrolled)
{
    m_options.m_nVScroll = 70;  // one depth tick, 20 feet
    // 40 pixels at 20 pixels a minute scroll the time axis by 2 minutes, so the marker moves from
    // (79, 399) to (39, 329).
    m_options.m_nHScroll = 40;
    m_scale = CProfileScale(m_options);
    const auto levels = Plan({{0, 0, 100}, {100, 20}});
    const CPoint marker = Marker(*levels[1]);
    ASSERT_EQ(marker, (CPoint{39, 329}));

    m_editor.OnLButtonDown(marker);
    m_editor.OnMouseMove({marker.x, 399}, true);
    m_editor.OnLButtonUp({marker.x, 399});

    // Plot y = 399 + 1 - 50 + 70 = 420 pixels: 120 feet, drawn at y 399.
    EXPECT_DOUBLE_EQ(Feet(levels[1]->m_Depth), 120.0);
    EXPECT_EQ(Marker(*levels[1]).y, 399);
    EXPECT_EQ(m_host.modifiedDepths, std::vector<double>{120.0});
    // One recalculation follows the drop, and the capture is released.
    EXPECT_EQ(m_plan.recalculations, 1);
    EXPECT_FALSE(m_host.captured);
}

// The plan holds a waypoint as entered, whatever J-factors its computation
// takes: a dropped one is held where it was let go, in its own unit.
TEST_F(ProfileEditorTest, ADroppedLevelKeepsItsUnitAndStaysWhereItWasLetGo)
{
    m_doc.m_bDefaultsEnabled = true;
    // The depth J-factor is set in unit 1, and the dropped level is also put in unit 1.
    m_doc.GetTemplateData()->m_JFactorDefaults.m_DepthFactor = CLength(0.1, 1);
    const auto levels = Plan({{0, 0, 100}, {100, 20}});
    levels[1]->m_Depth.SetUnits(1);
    const CPoint marker = Marker(*levels[1]);
    ASSERT_EQ(marker.y, 399);

    m_editor.OnLButtonDown(marker);
    // The level is dropped 70 pixels lower, which is 20 feet at 3.5 pixels a foot.
    m_editor.OnMouseMove({marker.x, 469}, true);
    m_editor.OnLButtonUp({marker.x, 469});

    EXPECT_EQ(levels[1]->m_Depth.GetUnits(), 1);
    EXPECT_NEAR(Feet(levels[1]->m_Depth), 120.0, 1e-9);
    EXPECT_EQ(Marker(*levels[1]).y, 469);
}

// Modify Waypoint shows a waypoint's stay as entered wherever it lies, a
// computed stop's as computed.
TEST_F(ProfileEditorTest, ModifyWaypointKnowsAWaypointFromAComputedStop)
{
    m_doc.m_bDefaultsEnabled = true;
    // The last waypoint and the deco stop before it lie at the same depth; only the stop is a
    // computed level.
    const auto levels = Plan({{0, 0, 100}, {100, 20}, {10, 3, 60, kLevelDecoStop}, {10, 12.5}});
    // Previous moves from the waypoint to the stop, so two dialogs are shown before the script
    // runs out and returns Cancel.
    m_host.commands = {kIdcPrevious};
    m_editor.EditLevel(levels[3]);
    EXPECT_EQ(m_host.computedLevels, (std::vector<bool>{false, true}));
}

TEST_F(ProfileEditorTest, ARecalculationLetsGoOfTheRubberBandsAnchor)
{
    // The plan ends on a decompression stop, which every computation deletes.
    Plan({{0, 0, 100}, {100, 20}, {10, 3, 60, kLevelDecoStop}});
    // The rebuilt stop is a new object, so the old anchor pointer matches nothing after the
    // recalculation.
    m_plan.rebuild = [this] {
        auto stop = std::make_unique<CDescentData>(*m_doc.GetLastLevel());
        stop->m_wKind = kLevelDecoStop;
        stop->m_Depth = CLength(10.0, 0);
        m_doc.m_Levels.AddTail(std::move(stop));
    };
    const double end = m_doc.GetLastLevel()->m_dRunTime;
    // A press 5 minutes past the end of the plan, in empty plot, starts a rubber band from the
    // last level.
    m_editor.OnLButtonDown(At(end + 5.0, 50.0));
    ASSERT_TRUE(m_editor.IsRubberBand());
    ASSERT_EQ(m_editor.GetAnchorLevel(), m_doc.GetLastLevel());

    // Called directly, as a computation started anywhere else would run.
    m_plan.Recalculate();

    EXPECT_EQ(m_editor.GetAnchorLevel(), nullptr);
    EXPECT_EQ(m_editor.GetTentative(), nullptr);
    EXPECT_FALSE(m_editor.IsRubberBand());
    EXPECT_FALSE(m_host.captured);
    // The button is still down; its release must not start a new stop from
    // a level that no longer exists.
    m_editor.OnMouseMove(At(end + 6.0, 60.0), true);
    m_editor.OnLButtonUp(At(end + 6.0, 60.0));
    // Escape after the release must not offer a stop either.
    m_editor.OnChar(27);
    EXPECT_TRUE(m_host.newStops.empty());
}

// Whatever the diver answers after a drop, the plan is computed once,
// counted as the views count computations, and with automatic scaling off
// so the axes do not jump while it runs; the scaling is back afterwards.
TEST_F(ProfileEditorTest, ADropComputesThePlanOnceWhateverTheDialogsAnswer)
{
    struct Case {
        const char* name;
        std::deque<int> commands;
        bool newStopOK;
    };
    // Each case scripts the Modify Waypoint answer that follows the drop and whether New Stop Data
    // is accepted.
    const std::vector<Case> cases = {
        {"Cancel", {}, false},
        {"Modify, OK", {kIdcModify}, true},
        {"Modify, then Cancel in New Stop Data", {kIdcModify}, false},
        {"Before, OK", {kIdcBefore}, true},
        {"After, OK", {kIdcAfter}, true},
        {"Next, then Cancel", {kIdcNext}, false},
        {"Delete", {kIdcDelete}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Plan appends, so the previous case's levels are cleared first.
        m_doc.m_Levels.RemoveAll();
        const auto levels = Plan({{0, 0, 100}, {100, 20}, {60, 5}});
        m_scale.SetAutoScale(true);
        // Counts the hint 9 notices that CFakePlan::Recalculate sends first, and notes whether
        // automatic scaling was on at any of them.
        struct CCountingObserver : CDocObserver {
            explicit CCountingObserver(CProfileScale& scale) : scale(scale) {}
            void OnUpdate(CDocObserver*, long hint) override
            {
                if (hint == 9) {
                    ++computations;
                    autoScaleDuring = autoScaleDuring || scale.IsAutoScale();
                }
            }
            CProfileScale& scale;
            int computations = 0;
            bool autoScaleDuring = false;
        } counter(m_scale);
        m_doc.AddObserver(&counter);
        m_host.commands = c.commands;
        m_host.newStop = [&c](CNewStopLogic&) { return c.newStopOK; };

        const CPoint marker = Marker(*levels[1]);
        m_editor.OnLButtonDown(marker);
        // 20 pixels down is past the drag threshold, so the release is a drop.
        m_editor.OnMouseMove({marker.x, marker.y + 20}, true);
        m_editor.OnLButtonUp({marker.x, marker.y + 20});

        EXPECT_EQ(counter.computations, 1);
        EXPECT_FALSE(counter.autoScaleDuring);
        EXPECT_TRUE(m_scale.IsAutoScale());
        // The observer is local to this pass of the loop, so it is detached before it goes out of
        // scope.
        m_doc.RemoveObserver(&counter);
    }
    // Outside a drop the dialogs' edits are computed as before.
    m_doc.m_Levels.RemoveAll();
    const auto levels = Plan({{0, 0, 100}, {100, 20}, {60, 5}});
    // The drops above recalculated, so the count is reset before the plain edit.
    m_plan.recalculations = 0;
    m_host.commands = {kIdcModify};
    m_host.newStop = [](CNewStopLogic&) { return true; };
    m_editor.EditLevel(levels[1]);
    EXPECT_EQ(m_plan.recalculations, 1);
}

TEST_F(ProfileEditorTest, DeletingTheDraggedLevelLetsGoOfIt)
{
    const auto levels = Plan({{0, 0, 100}, {100, 20}, {60, 5}});
    const CPoint marker = Marker(*levels[2]);
    // The dialog that follows the drop deletes the level being dragged.
    m_host.commands = {kIdcDelete};

    m_editor.OnLButtonDown(marker);
    m_editor.OnMouseMove({marker.x, marker.y + 20}, true);
    m_editor.OnLButtonUp({marker.x, marker.y + 20});

    EXPECT_EQ(m_doc.GetLevelCount(), 2);
    EXPECT_EQ(m_editor.GetAnchorLevel(), nullptr);
    EXPECT_EQ(m_editor.GetTentativePrevious(), nullptr);
    // Escape, then a move and release with no new press, must not anchor anything to the deleted
    // level.
    m_editor.OnChar(27);
    m_editor.OnMouseMove({marker.x, marker.y + 30}, true);
    m_editor.OnLButtonUp({marker.x, marker.y + 30});
    EXPECT_EQ(m_editor.GetAnchorLevel(), nullptr);
}

TEST_F(ProfileEditorTest, TheRubberBandTravelsAsTheComputationDoes)
{
    // A rate of 0 leaves the distance undivided, as in the computation:
    // 50 feet take 50 minutes, and the stay offered is the least there is.
    const auto levels = Plan({{0, 0, 100}, {100, 20, 0.0}});
    // 4 minutes after the bottom ends, 50 feet deeper. At rate 0 the travel takes about 50
    // minutes, within the pixel rounding of the depth.
    m_editor.OnLButtonDown(At(levels[1]->m_dRunTime + 4.0, 150.0));
    ASSERT_NE(m_editor.GetTentative(), nullptr);
    EXPECT_NEAR(m_editor.GetTentative()->m_dTravelTime, 50.0, 0.3);
    CDescentData computed(*m_editor.GetTentative());
    // The tentative travel time must equal exactly what the document's own computation gives for
    // the same pair.
    m_doc.Computation().ComputeTravelTime(levels[1], &computed);
    EXPECT_DOUBLE_EQ(m_editor.GetTentative()->m_dTravelTime, computed.m_dTravelTime);
    m_editor.OnLButtonUp(At(levels[1]->m_dRunTime + 4.0, 150.0));
    ASSERT_EQ(m_host.newStops.size(), 1u);
    // Arriving 50 minutes after leaving while the click is only 4 minutes past the end leaves a
    // negative stay, so the smallest offer, a quarter minute, is made.
    EXPECT_DOUBLE_EQ(m_host.newStops[0].m_dTime, 0.25);
}

TEST_F(ProfileEditorTest, TheStayOfferedIsRoundedUpToAQuarterMinute)
{
    struct Case {
        double stay;
        double offer;
    };
    // Exact quarters and zero are kept, any positive stay rounds up to the next quarter, and
    // negative or NaN stays are offered a quarter minute.
    for (const Case& c : {Case{3.1, 3.25}, Case{3.0, 3.0}, Case{0.0, 0.0}, Case{0.01, 0.25}, Case{-0.1, 0.25},
                          Case{-3.0, 0.25}, Case{std::nan(""), 0.25}})
        EXPECT_DOUBLE_EQ(StayOffer(c.stay), c.offer) << c.stay;

    // A rubber band 3.1 minutes past the end of a bottom at the same depth.
    const auto levels = Plan({{0, 0, 100}, {100, 20}});
    // At the bottom's own depth there is no travel, so the whole 3.1 minutes is stay, rounded up
    // to 3.25.
    const CPoint point = At(levels[1]->m_dRunTime + 3.1, 100.0);
    m_editor.OnLButtonDown(point);
    m_editor.OnLButtonUp(point);
    ASSERT_EQ(m_host.newStops.size(), 1u);
    EXPECT_DOUBLE_EQ(m_host.newStops[0].m_dTime, 3.25);
    EXPECT_NEAR(Feet(m_host.newStops[0].m_Depth), 100.0, 0.3);
    // Offered the rate for leaving a waypoint below the surface: the ascent
    // rate, not the descent rate.
    EXPECT_DOUBLE_EQ(Feet(m_host.newStops[0].m_Rate), 60.0);
}

TEST_F(ProfileEditorTest, ANewStopFollowsTheRubberBandToWhereTheButtonIsReleased)
{
    const auto levels = Plan({{0, 0, 100}, {100, 20}});
    const double end = levels[1]->m_dRunTime;
    m_host.newStop = [](CNewStopLogic&) { return true; };
    m_editor.OnLButtonDown(At(end + 2.0, 100.0));
    // The band is dragged from where it was pressed; the stop is taken from where the button is
    // released.
    m_editor.OnMouseMove(At(end + 10.0, 150.0), true);
    m_editor.OnLButtonUp(At(end + 10.0, 150.0));

    ASSERT_EQ(m_host.newStops.size(), 1u);
    EXPECT_NEAR(Feet(m_host.newStops[0].m_Depth), 150.0, 0.3);
    // The bottom left at the ascent rate it was offered descends at the
    // descent rate: 50 feet at 150 ft/min take a third of the 10 minutes.
    EXPECT_DOUBLE_EQ(m_host.newStops[0].m_dTime, 9.75);
    // One user waypoint is added at the end, and the other views are told once.
    ASSERT_EQ(m_doc.GetLevelCount(), 3);
    EXPECT_EQ(m_doc.GetLastLevel()->m_wKind, kLevelUser);
    EXPECT_EQ(m_host.otherViews, 1);
    EXPECT_FALSE(m_host.captured);
}

TEST_F(ProfileEditorTest, AnAscentWithoutAScheduleIsReportedAndAddsNothing)
{
    const auto levels = Plan({{0, 0, 100}, {100, 20}});
    CLevelData record;
    record.m_Depth = CLength(0.0, 0);
    record.m_dTime = 0.25;
    m_plan.ascentSucceeds = false;
    // The append goes through the editor, so the failure is reported to the diver as well as
    // leaving the plan unchanged.
    EXPECT_FALSE(m_editor.AppendAscent(record, levels[1]));
    EXPECT_EQ(m_doc.GetLevelCount(), 2);
    EXPECT_FALSE(m_doc.IsComputationOK());
    ASSERT_EQ(m_ui.Calls().size(), 1u);
    EXPECT_EQ(m_ui.Calls()[0].text, LoadResourceString(IDS_DECO_FAILED));
    // Exactly one message is shown, with the stop icon.
    EXPECT_EQ(m_ui.Calls()[0].icon, MsgIcon::Stop);
}

TEST_F(ProfileEditorTest, AscentToSurfaceEndsTheDiveAndRecalculates)
{
    Plan({{0, 0, 100}, {100, 20}});
    ASSERT_TRUE(m_editor.CanAscentToSurface());
    m_editor.OnAscentToSurface();

    const CDescentData* surface = m_doc.GetLastLevel();
    EXPECT_TRUE(surface->IsAtSurface());
    EXPECT_DOUBLE_EQ(surface->m_dStayTime, 0.25);
    EXPECT_EQ(surface->m_wKind, kLevelUser);
    EXPECT_EQ(m_plan.recalculations, 1);
    EXPECT_EQ(m_host.otherViews, 1);
    // The scripted UI's wait depth is back to zero after the ascent.
    EXPECT_EQ(m_ui.WaitDepth(), 0);

    // Once surfaced, both the command and a click past the end only say the dive is already at the
    // surface; no rubber band or new stop results.
    EXPECT_FALSE(m_editor.CanAscentToSurface());
    m_editor.OnAscentToSurface();
    const CPoint beyond = At(surface->m_dRunTime + 5.0, 40.0);
    m_editor.OnLButtonDown(beyond);
    EXPECT_FALSE(m_editor.IsRubberBand());
    m_editor.OnLButtonUp(beyond);
    const std::string surfaced = "You're already at the surface";
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{surfaced, surfaced}));
    EXPECT_TRUE(m_host.newStops.empty());
}

TEST_F(ProfileEditorTest, TheModifyWaypointLoopRefusesWhatCannotBeDone)
{
    struct Case {
        int start;  // index into the plan
        std::deque<int> commands;
        const char* message;
        int shown;  // dialogs shown
    };
    // Each case starts at a level, runs its commands and expects either one refusal message or
    // none. The last case walks 1, 2, 3 and back to 2 before cancelling, showing four dialogs.
    const Case cases[] = {
        {3, {kIdcNext}, "At end - no next entry", 1},
        {0, {kIdcPrevious}, "At beginning - no previous entry", 1},
        {2, {kIdcModify}, "You can't modify (Blue) computer generated Decom stops", 1},
        {0, {kIdcBefore}, "Can't insert before original surface data", 1},
        {3, {kIdcAfter}, "Can't insert after you've surfaced", 1},
        {0, {kIdcDelete}, "You can't delete the original surface data (you can modify it)", 1},
        {1, {kIdcNext, kIdcNext, kIdcPrevious, kIdcCancel}, nullptr, 4},
    };
    const auto levels = Plan({{0, 0, 100}, {100, 20}, {10, 3, 60, kLevelDecoStop}, {0, 0.25}});
    for (const Case& c : cases) {
        m_ui.Clear();
        m_host.modified.clear();
        m_host.commands = c.commands;
        m_editor.EditLevel(levels[static_cast<std::size_t>(c.start)]);
        EXPECT_EQ(m_ui.Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (c.message) {
            EXPECT_EQ(m_ui.Calls()[0].icon, MsgIcon::Information);
        }
        EXPECT_EQ(static_cast<int>(m_host.modified.size()), c.shown);
        EXPECT_EQ(m_doc.GetLevelCount(), 4);
    }
    // modified is cleared for each case, so only the last case's walk remains.
    EXPECT_EQ(m_host.modified, (std::vector<double>{levels[1]->m_dRunTime, levels[2]->m_dRunTime,
                                                     levels[3]->m_dRunTime, levels[2]->m_dRunTime}));
    // Refusals and navigation never change the plan, so nothing is recomputed and the level count
    // stays 4.
    EXPECT_EQ(m_plan.recalculations, 0);
}

TEST_F(ProfileEditorTest, InsertingAfterAWaypointFollowsThatWaypoint)
{
    const auto levels = Plan({{0, 0, 100}, {100, 20}});
    m_host.commands = {kIdcAfter};
    m_host.newStop = [](CNewStopLogic& dlg) {
        // Its previous waypoint is the one it goes after.
        EXPECT_DOUBLE_EQ(Feet(dlg.m_PreviousDepth), 100.0);
        dlg.m_Level.m_Depth = CLength(60.0, 0);
        dlg.m_Level.m_dTime = 1.0;
        return true;
    };
    m_editor.EditLevel(levels[1]);
    ASSERT_EQ(m_doc.GetLevelCount(), 3);
    // The bottom was the last level, so the waypoint inserted after it is now the last.
    const CDescentData* inserted = m_doc.GetLastLevel();
    EXPECT_DOUBLE_EQ(Feet(inserted->m_Depth), 60.0);
    EXPECT_EQ(inserted->m_wKind, kLevelUser);
    EXPECT_EQ(inserted->m_wOptions[1], 2);  // shallower than the bottom: ascent
    EXPECT_EQ(m_plan.recalculations, 1);
}

TEST_F(ProfileEditorTest, AWaypointInsertedBeforeTheBottomDescendsToIt)
{
    const auto levels = Plan({{0, 0, 150}, {100, 20}, {0, 0.25}});
    m_host.commands = {kIdcBefore};
    m_host.newStop = [](CNewStopLogic& dlg) {
        EXPECT_EQ(dlg.m_NextDepth, CLength(100.0, 0));
        dlg.m_Level.m_Depth = CLength(50.0, 0);
        // The offered rate is accepted, and it comes from the surface level's 150 ft/min descent.
        dlg.m_Level.m_Rate = dlg.GetOfferedRate();
        dlg.m_Level.m_dTime = 1.0;
        return true;
    };
    m_editor.EditLevel(levels[1]);
    const CDescentData* inserted = m_doc.GetLevelBefore(levels[1]);
    ASSERT_NE(inserted, levels[0]);
    EXPECT_EQ(inserted->m_Rate, CLength(150.0, 0));
    // The bottom is now reached from 50 feet at 150 ft/min.
    EXPECT_NEAR(levels[1]->m_dTravelTime, 50.0 / 150.0, 1e-12);
}

TEST_F(ProfileEditorTest, DeletingTheBottomTurnsTheWaypointBeforeItBackToAscending)
{
    // The 60-foot waypoint leaves at 150 because it descends to the 130-foot bottom; without the
    // bottom it is followed by the 30-foot waypoint and ascends.
    const auto levels = Plan({{0, 0, 150}, {60, 1, 150}, {130, 20}, {30, 5}});
    m_host.commands = {kIdcDelete};
    m_editor.EditLevel(levels[2]);
    EXPECT_EQ(m_doc.GetLevelCount(), 3);
    // Its rate is set to 60 feet a minute once the bottom is gone.
    EXPECT_EQ(levels[1]->m_Rate, CLength(60.0, 0));
    EXPECT_EQ(m_plan.recalculations, 1);
}

TEST_F(ProfileEditorTest, DeletingADefaultRateChangeSwitchesItsRowOff)
{
    m_doc.m_bDefaultsEnabled = true;
    // Row 1 of the descent defaults is switched on so the rate-change level has a row to switch
    // off.
    CRateRow& row = m_doc.GetTemplateData()->m_AscDescDefaults.m_Descent[1];
    row.m_bEnabled = 1;
    const auto levels = Plan({{0, 0, 100}, {60, 0, 150, kLevelDefaultRateChange}, {100, 20}});
    m_host.commands = {kIdcDelete};
    m_editor.EditLevel(levels[1]);
    EXPECT_EQ(row.m_bEnabled, 0);
    EXPECT_EQ(m_doc.GetLevelCount(), 2);
    EXPECT_EQ(m_plan.recalculations, 1);
}

TEST_F(ProfileEditorTest, TitleClicksZoomAndTakeTheScaleOffAutomatic)
{
    Plan({{0, 0, 100}, {100, 20}});
    // The first rectangle is a strip on the left for the depth title, the second a strip along the
    // top for the time title.
    m_editor.SetTitleRects({0, 200, 14, 300}, {380, 0, 420, 16});
    ASSERT_TRUE(m_scale.IsAutoScale());

    m_editor.OnLButtonDown({5, 250});
    // Pressing on a title turns automatic scaling off at once, before the release.
    EXPECT_FALSE(m_scale.IsAutoScale());
    m_editor.OnLButtonUp({5, 250});
    // A left click on the depth title zooms to 10 feet a tick, half the 20 the factory scales use.
    EXPECT_EQ(m_scale.GetDepthPerTic(), 10);
    m_editor.OnRButtonUp({400, 5});
    EXPECT_EQ(m_scale.GetMinutesPerTic(), 4);
    EXPECT_EQ(m_host.scalesChanged, 2);
    // Title clicks never start a rubber band or offer a new stop.
    EXPECT_TRUE(m_host.newStops.empty());
}

}  // namespace
