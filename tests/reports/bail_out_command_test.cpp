#include "reports/table_commands.h"

#include "reports/report_hints.h"
#include "resources/command_ids.h"
#include "tests/reports/report_fixture.h"
#include "tests/reports/scripted_table_port.h"
#include "tests/model/computation_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The bail-out commands, headless: the Contingency and reserve gas dialogs
// answered by a script, the cases read by a view that records what
// kHintBailOutTable (or kHintContingencyWorksheet) carried while it lasted.

namespace {

// What a view keeps of one case.
struct SeenCase {
    double depth;  // entered, in the request's unit system
    double time;   // entered, minutes
    bool failed;
    bool operator==(const SeenCase&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SeenCase& c)
{
    return os << "{" << c.depth << ", " << c.time << (c.failed ? ", failed}" : "}");
}

// A view that reads the whole request inside the hint, as the table builders
// do, and copies what the tests look at.
class CBailOutView : public CDocObserver {
public:
    explicit CBailOutView(CDuvraDoc& doc) : m_doc(doc) { doc.AddObserver(this); }
    ~CBailOutView() override { m_doc.RemoveObserver(this); }
    void OnUpdate(CDocObserver*, long hint) override { m_hints.push_back(hint); }
    void OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload) override
    {
        const auto* report = dynamic_cast<const CReportRequest*>(payload);
        if (!report) {
            OnUpdate(sender, hint);
            return;
        }
        m_hints.push_back(hint);
        m_bHadRequest = report->m_pBailOut != nullptr;
        if (!report->m_pBailOut)
            return;
        const CBailOutRequest& r = *report->m_pBailOut;
        m_bMetric = r.m_bMetric;
        m_nTimeCases = r.m_nTimeCases;
        m_nDepthCases = r.m_nDepthCases;
        m_nStartRow = r.m_nStartRow;
        m_dWaypointDepth = r.m_dWaypointDepth;
        m_dWaypointTime = r.m_dWaypointTime;
        m_cases.clear();
        m_rows.clear();
        m_dGasRead = 0.0;
        for (const auto& item : r.m_Cases) {
            CLength depth = item->m_CaseWaypointDepth;
            m_cases.push_back({depth.GetValueIn(r.m_bMetric ? 1 : 0), item->m_dCaseWaypointTime,
                               item->m_bComputationFailed});
            m_rows.push_back(item->m_Rows);
            for (const CReportRow& row : item->m_Rows)
                m_gases.insert({row.m_dFraction[kGasO2], row.m_dFraction[kGasN2]});
            // Every gas record of every dive: each holds its own copy of the
            // level that first breathed the gas, which the next case's
            // computation deleted from the plan.
            for (int dive = 0; dive < item->GetDiveCount(); ++dive)
                for (const CGasUsage* gas : *item->GetDiveGasUsage(dive)) {
                    m_dGasRead += gas->m_dUsed + gas->m_Gas.m_dFraction[0] + gas->m_Gas.m_dRunTime;
                    m_gases.insert({gas->m_Gas.m_dFraction[kGasO2], gas->m_Gas.m_dFraction[kGasN2]});
                }
        }
    }

    std::vector<long> m_hints;
    bool m_bHadRequest = false;
    bool m_bMetric = false;
    int m_nTimeCases = -1;
    int m_nDepthCases = -1;
    int m_nStartRow = -1;
    double m_dWaypointDepth = -1.0;
    double m_dWaypointTime = -1.0;
    std::vector<SeenCase> m_cases;
    std::vector<std::vector<CReportRow>> m_rows;
    double m_dGasRead = 0.0;
    // Oxygen and nitrogen of every row and gas record of every case.
    std::set<std::pair<double, double>> m_gases;

private:
    CDuvraDoc& m_doc;
};

// The plan as a table shows it: every level's kind, depth, stay and run time,
// and the totals.
struct PlanState {
    std::vector<std::vector<double>> levels;
    double total = 0.0;
    double maxDepth = 0.0;
    bool ok = false;
    bool operator==(const PlanState&) const = default;
};

PlanState StateOf(const CDuvraDoc& doc)
{
    PlanState s;
    for (const CDescentData* level : doc.m_Levels)
        s.levels.push_back({double(level->m_wKind), Feet(level->m_Depth), level->m_dStayTime, level->m_dRunTime,
                            level->m_dTravelTime, level->m_dWork[3]});
    s.total = doc.GetTotalTime();
    s.maxDepth = doc.GetMaxDepthIn(0);
    s.ok = doc.IsComputationOK();
    return s;
}

CContingencyDefaults Contingency(int mode, int steps, int minutes, double feet, bool both)
{
    CContingencyDefaults c;
    c.m_nMode = mode;
    c.m_nIterations = steps;
    c.m_nTimeIncrement = minutes;
    c.m_DepthIncrement = CLength(feet, 0);
    c.m_bPlusMinus = both ? 1 : 0;
    return c;
}

class BailOutCommand : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        m_app.m_nActiveUnits = 0;
    }

    // One dive to `depth` ft for `minutes` on air, computed.
    void OneDive(double depth, double minutes)
    {
        AddPlan(*m_doc, {Air(0, 0, 60), Air(depth, minutes, 30), Air(0, 0, 30)});
        m_doc->Recalculate();
        ASSERT_TRUE(m_doc->IsComputationOK());
    }

    CScriptedTablePort m_port;
};

TEST_F(BailOutCommand, TheCasesOfEachModeInTheirOrderWithTheirCounts)
{
    struct Case {
        const char* name;
        double depth, time;  // the waypoint, ft and minutes
        CContingencyDefaults settings;
        std::vector<SeenCase> cases;
        int timeCases, depthCases;
    };
    const Case cases[] = {
        {"next time, both ways", 100, 20, Contingency(0, 2, 5, 10, true),
         {{100, 10, false}, {100, 15, false}, {100, 20, false}, {100, 25, false}, {100, 30, false}}, 5, 0},
        {"next time, one way", 100, 20, Contingency(0, 2, 5, 10, false),
         {{100, 20, false}, {100, 25, false}, {100, 30, false}}, 3, 0},
        {"next time below zero minutes", 100, 20, Contingency(0, 2, 15, 10, true),
         {{100, 0, false}, {100, 5, false}, {100, 20, false}, {100, 35, false}, {100, 50, false}}, 5, 0},
        {"aborted dive", 100, 40, Contingency(3, 2, 5, 10, true),
         {{100, 40, false}, {100, 20, false}, {100, 10, false}}, 3, 0},
        {"next depth, both ways", 100, 20, Contingency(1, 1, 5, 10, true),
         {{90, 20, false}, {100, 20, false}, {110, 20, false}}, 0, 3},
        {"both, one step one way", 100, 20, Contingency(2, 1, 5, 10, false),
         {{100, 20, false}, {100, 25, false}, {110, 20, false}, {110, 25, false}}, 2, 2},
        // Steps of 10 ft from 15 ft: -5 ft is not a depth to dive, and is
        // neither computed nor counted.
        {"next depth past the surface", 15, 20, Contingency(1, 2, 5, 10, true),
         {{5, 20, false}, {15, 20, false}, {25, 20, false}, {35, 20, false}}, 0, 4},
        {"both past the surface", 15, 20, Contingency(2, 1, 5, 20, true),
         {{15, 15, false}, {15, 20, false}, {15, 25, false}, {35, 15, false}, {35, 20, false}, {35, 25, false}}, 3,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->DeleteContents();
        OneDive(c.depth, c.time);
        const PlanState before = StateOf(*m_doc);
        m_port.m_Contingency = c.settings;
        CBailOutView view(*m_doc);

        OnBailOut(*m_doc, m_port);

        EXPECT_EQ(view.m_cases, c.cases);
        EXPECT_EQ(view.m_nTimeCases, c.timeCases);
        EXPECT_EQ(view.m_nDepthCases, c.depthCases);
        EXPECT_EQ(view.m_nStartRow, 0);
        EXPECT_EQ(view.m_dWaypointDepth, c.depth);
        EXPECT_EQ(view.m_dWaypointTime, c.time);
        EXPECT_EQ(StateOf(*m_doc), before);
    }
}

// Each case holds the rows of the plan computed directly with the waypoint
// set by hand, and the command leaves the plan as it was, its levels, stops,
// totals and modified flag: the cases are computed on a copy, and the views
// hear of no computation, only of the table.
TEST_F(BailOutCommand, EachCaseIsThePlanComputedWithItsWaypointOnACopy)
{
    m_doc->m_bWarningsEnabled = true;
    // EAN32 at 120 ft: PPO2 warnings that a shown computation beeps.
    AddPlan(*m_doc, {{0, 0, 60, 0.32, 0.68}, {120, 25, 30, 0.32, 0.68}, {0, 0, 30, 0.32, 0.68}});
    m_doc->Recalculate();
    const std::size_t oneRecalculation = m_ui.Calls().size();
    ASSERT_TRUE(m_doc->IsComputationOK());
    m_doc->SetModifiedFlag(false);
    const PlanState before = StateOf(*m_doc);
    m_port.m_Contingency = Contingency(2, 1, 5, 10, true);
    CBailOutView view(*m_doc);
    const std::size_t callsBefore = m_ui.Calls().size();

    OnBailOut(*m_doc, m_port);

    EXPECT_EQ(StateOf(*m_doc), before);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(view.m_hints, std::vector<long>{kHintBailOutTable});
    // The plan's warnings, which a recalculation shows, are not shown again:
    // nothing but the wait cursor.
    const auto shownBetween = [this](std::size_t from, std::size_t to) {
        std::size_t shown = 0;
        for (std::size_t i = from; i < to; ++i) {
            const auto kind = m_ui.Calls()[i].kind;
            shown += kind != CScriptedUserInterface::Call::WaitBegin && kind != CScriptedUserInterface::Call::WaitEnd;
        }
        return shown;
    };
    EXPECT_GT(shownBetween(0, oneRecalculation), 0u);
    EXPECT_EQ(shownBetween(callsBefore, m_ui.Calls().size()), 0u);
    EXPECT_EQ(m_doc->m_bWarningsEnabled, true);

    ASSERT_EQ(view.m_cases.size(), 9u);
    for (std::size_t i = 0; i < view.m_cases.size(); ++i) {
        SCOPED_TRACE(i);
        CDuvraDoc direct;
        Configure(direct);
        direct.m_bWarningsEnabled = false;
        AddPlan(direct, {{0, 0, 60, 0.32, 0.68},
                         {view.m_cases[i].depth, view.m_cases[i].time, 30, 0.32, 0.68},
                         {0, 0, 30, 0.32, 0.68}});
        direct.Recalculate();
        CPlanItem item;
        BuildProfileTable(direct, item, false);
        const std::vector<CReportRow>& rows = view.m_rows[i];
        ASSERT_EQ(rows.size(), item.m_Rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].m_nStatus, item.m_Rows[r].m_nStatus) << r;
            EXPECT_EQ(Feet(rows[r].m_Depth), Feet(item.m_Rows[r].m_Depth)) << r;
            EXPECT_EQ(rows[r].m_dTime, item.m_Rows[r].m_dTime) << r;
            EXPECT_EQ(rows[r].m_dRunTime, item.m_Rows[r].m_dRunTime) << r;
            EXPECT_EQ(rows[r].m_dCns, item.m_Rows[r].m_dCns) << r;
        }
    }
}

// The 79 m trimix plan with deep stops, EAN36 and oxygen: every case's gas
// records are read inside the hint, after the recomputations deleted the
// levels that first breathed the gases (the sanitizer build checks this).
TEST_F(BailOutCommand, AViewReadsEveryCasesGasRecordsInsideTheHint)
{
    AddTrimix79m();
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const PlanState before = StateOf(*m_doc);
    CContingencyDefaults settings = Contingency(1, 2, 5, 0, true);
    settings.m_DepthIncrement = CLength(3.0, 1);
    m_port.m_Contingency = settings;
    m_app.m_nActiveUnits = 1;
    CBailOutView view(*m_doc);

    OnBailOut(*m_doc, m_port);

    EXPECT_TRUE(view.m_bMetric);
    const std::vector<SeenCase> expected = {
        {73, 30, false}, {76, 30, false}, {79, 30, false}, {82, 30, false}, {85, 30, false}};
    ASSERT_EQ(view.m_cases.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(view.m_cases[i].depth, expected[i].depth, 1e-9);
        EXPECT_EQ(view.m_cases[i].time, expected[i].time);
        EXPECT_FALSE(view.m_cases[i].failed);
    }
    EXPECT_GT(view.m_dGasRead, 0.0);
    EXPECT_EQ(StateOf(*m_doc), before);
}

// With the defaults on the computation takes the waypoints with the
// J-factors on; the dialog lists them, the cases step them and the request
// and rows hold them as the diver entered them.
TEST_F(BailOutCommand, TheWaypointIsSteppedAsEnteredWithTheJFactorsOn)
{
    Configure(*m_doc, 1);
    m_doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.10, 1);
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.10;
    AddPlan(*m_doc, {Air(0, 0, 18), Air(30, 20, 9), Air(0, 0, 9)}, 1);
    m_doc->m_bDefaultsEnabled = true;
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const PlanState before = StateOf(*m_doc);
    m_app.m_nActiveUnits = 1;

    struct Case {
        const char* name;
        CContingencyDefaults settings;
        std::vector<std::pair<double, double>> cases;  // metres, minutes as entered
    };
    CContingencyDefaults depths = Contingency(1, 2, 5, 0, true);
    depths.m_DepthIncrement = CLength(3.0, 1);
    const Case cases[] = {
        {"time", Contingency(0, 2, 5, 0, true), {{30, 10}, {30, 15}, {30, 20}, {30, 25}, {30, 30}}},
        {"depth", depths, {{24, 20}, {27, 20}, {30, 20}, {33, 20}, {36, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_port.m_Contingency = c.settings;
        CBailOutView view(*m_doc);
        OnBailOut(*m_doc, m_port);

        EXPECT_EQ(m_port.m_OfferedWaypoints, std::vector<std::string>{"30 m, 20 min"});
        EXPECT_NEAR(view.m_dWaypointDepth, 30.0, 1e-12);
        EXPECT_NEAR(view.m_dWaypointTime, 20.0, 1e-12);
        ASSERT_EQ(view.m_cases.size(), c.cases.size());
        for (std::size_t i = 0; i < c.cases.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(view.m_cases[i].depth, c.cases[i].first, 1e-9);
            EXPECT_NEAR(view.m_cases[i].time, c.cases[i].second, 1e-9);
            // The waypoint's row reads as entered too.
            const auto& rows = view.m_rows[i];
            const auto row = std::find_if(rows.begin(), rows.end(), [](const CReportRow& r) {
                return r.m_nStatus == LevelStatusEnteredByUser && r.m_Depth > CLength();
            });
            ASSERT_NE(row, rows.end());
            EXPECT_NEAR(CLength(row->m_Depth).GetValueIn(1), c.cases[i].first, 1e-9);
            EXPECT_NEAR(row->m_dTime, c.cases[i].second, 1e-9);
        }
        EXPECT_EQ(StateOf(*m_doc), before);
    }
}

// With a nitrogen J-factor the plan is computed on 21/83, but every row and
// gas record of the plan and of every case reads air as entered, and the
// plan is left unmodified.
TEST_F(BailOutCommand, TablesReadTheGasAsEnteredWithAGasJFactor)
{
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorNitrogen] = 0.05;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(130, 30, 30), Air(0, 0, 30)});
    m_doc->OnToggleDefaults();
    ASSERT_TRUE(m_doc->IsComputationOK());
    m_doc->SetModifiedFlag(false);
    const std::set<std::pair<double, double>> air = {{0.21, 0.79}};

    std::set<std::pair<double, double>> plan;
    CPlanItem item;
    BuildProfileTable(*m_doc, item, false);
    ASSERT_GT(item.m_Rows.size(), 4u);
    for (const CReportRow& row : item.m_Rows)
        plan.insert({row.m_dFraction[kGasO2], row.m_dFraction[kGasN2]});
    for (int dive = 0; dive < item.GetDiveCount(); ++dive)
        for (const CGasUsage* gas : *item.GetDiveGasUsage(dive))
            plan.insert({gas->m_Gas.m_dFraction[kGasO2], gas->m_Gas.m_dFraction[kGasN2]});
    EXPECT_EQ(plan, air);

    m_port.m_Contingency = Contingency(2, 1, 5, 10, true);
    CBailOutView view(*m_doc);
    OnBailOut(*m_doc, m_port);
    ASSERT_EQ(view.m_cases.size(), 9u);
    EXPECT_EQ(view.m_gases, air);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(BailOutCommand, TheStartRowIsTheSurfaceLevelBeforeTheWaypointsDive)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(60, 20, 30), Air(40, 10, 30), Air(0, 60, 30), Air(50, 20, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    // The second dive starts at the last surface level before its waypoint;
    // the level right after that waypoint is the surface.
    int secondDiveStart = -1;
    int index = 0;
    bool seenDive = false;
    for (const CDescentData* level : m_doc->m_Levels) {
        if (level->m_Depth > CLength())
            seenDive = true;
        else if (seenDive && secondDiveStart < 0 && level->m_dStayTime == 60.0)
            secondDiveStart = index;
        ++index;
    }
    ASSERT_GT(secondDiveStart, 2);

    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, secondDiveStart}};  // waypoint, start row
    for (const auto& [waypoint, start] : cases) {
        SCOPED_TRACE(waypoint);
        m_port.m_nWaypoint = waypoint;
        m_port.m_Contingency = Contingency(0, 1, 5, 10, false);
        CBailOutView view(*m_doc);
        OnBailOut(*m_doc, m_port);
        EXPECT_EQ(m_port.m_nOfferedWaypoints, 3);
        EXPECT_EQ(view.m_nStartRow, start);
        ASSERT_EQ(view.m_cases.size(), 2u);
        EXPECT_EQ(view.m_rows[0][static_cast<std::size_t>(start)].m_Depth, CLength());
    }
}

TEST_F(BailOutCommand, CancelInEitherDialogEndsTheCommand)
{
    OneDive(100, 20);
    const PlanState before = StateOf(*m_doc);
    const CContingencyDefaults stored = m_doc->m_Template.m_ContingencyDefaults;
    CBailOutView view(*m_doc);

    // Contingency dialog: nothing changes, the rule is not asked.
    m_port.m_Contingency.reset();
    OnBailOut(*m_doc, m_port);
    EXPECT_EQ(m_port.m_nRuleAsked, 0);
    EXPECT_EQ(m_doc->m_Template.m_ContingencyDefaults.m_nMode, stored.m_nMode);
    EXPECT_EQ(m_doc->m_Template.m_bModified, 0);

    // Reserve gas dialog: the contingency settings are kept, nothing is
    // computed and no window opens.
    m_port.m_Contingency = Contingency(3, 1, 5, 10, false);
    m_port.m_Rule.reset();
    OnBailOut(*m_doc, m_port);
    EXPECT_EQ(m_port.m_nRuleAsked, 1);
    EXPECT_EQ(m_doc->m_Template.m_ContingencyDefaults.m_nMode, 3);
    EXPECT_EQ(m_doc->m_Template.m_bModified, 1);

    EXPECT_TRUE(view.m_hints.empty());
    EXPECT_EQ(m_app.m_nReportFrames, 0);
    EXPECT_EQ(StateOf(*m_doc), before);
}

TEST_F(BailOutCommand, WithoutAChosenWaypointTheRequestCarriesNoCase)
{
    // A plan that never leaves the surface offers no waypoint.
    AddPlan(*m_doc, {Air(0, 10, 60), Air(0, 0, 60)});
    m_doc->Recalculate();
    CBailOutView view(*m_doc);
    OnBailOut(*m_doc, m_port);
    EXPECT_EQ(m_port.m_nOfferedWaypoints, 0);
    EXPECT_TRUE(view.m_bHadRequest);
    EXPECT_TRUE(view.m_cases.empty());
    EXPECT_EQ(view.m_hints, std::vector<long>{kHintBailOutTable});
}

// A case that cannot be computed is flagged in its plan item and told once
// for the whole command; the plan as entered still computes.
TEST_F(BailOutCommand, AFailedCaseIsFlaggedAndToldOnce)
{
    // A post-dive flight to 15000 ft: 60 ft for 20 minutes can be
    // decompressed for it, the deeper cases need a 10 ft stop that never
    // ends.
    m_doc->m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(15000.0, 0);
    OneDive(60, 20);
    const PlanState before = StateOf(*m_doc);
    m_port.m_Contingency = Contingency(1, 2, 5, 20, false);
    CBailOutView view(*m_doc);

    OnBailOut(*m_doc, m_port);

    ASSERT_EQ(view.m_cases.size(), 3u);
    EXPECT_FALSE(view.m_cases[0].failed);
    EXPECT_TRUE(view.m_cases[1].failed);
    EXPECT_TRUE(view.m_cases[2].failed);
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(std::count(messages.begin(), messages.end(), messages.back()), 1);
    EXPECT_NE(messages.back().find("Could not complete decom calculation."), std::string::npos);
    EXPECT_EQ(StateOf(*m_doc), before);
}

TEST_F(BailOutCommand, TheWorksheetTwinSendsHint12ToAWorkbookWindow)
{
    OneDive(100, 20);
    m_port.m_Contingency = Contingency(3, 1, 5, 10, false);
    CBailOutView view(*m_doc);
    OnBailOutWorksheet(*m_doc, m_port);
    EXPECT_EQ(m_app.m_nWorkBookFrames, 1);
    EXPECT_EQ(m_app.m_nReportFrames, 0);
    EXPECT_EQ(view.m_hints.back(), kHintContingencyWorksheet);
    EXPECT_EQ(view.m_cases.size(), 3u);

    CCmdUI ui;
    ASSERT_TRUE(UpdateTableCommand(ID_BAIL_OUT_WORKSHEET, *m_doc, ui));
    EXPECT_TRUE(ui.m_bEnabled);
    ASSERT_TRUE(UpdateTableCommand(ID_BAIL_OUT, *m_doc, ui));
    EXPECT_TRUE(ui.m_bEnabled);
}

}  // namespace

namespace {

// The optimiser starts each computation from the stops of the one before:
// after cases at other depths and times the plan still comes back as it was.
TEST_F(BailOutCommand, AGasOptimisedPlanComesBackAsItWas)
{
    AddTrimix79m();
    m_doc->Recalculate();
    m_doc->m_bGasOptimized = true;
    OptimizeGasesOf(*m_doc);
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const PlanState before = StateOf(*m_doc);
    CContingencyDefaults settings = Contingency(2, 2, 5, 0, true);
    settings.m_DepthIncrement = CLength(3.0, 1);
    m_port.m_Contingency = settings;
    CBailOutView view(*m_doc);
    OnBailOut(*m_doc, m_port);
    EXPECT_EQ(view.m_cases.size(), 25u);
    EXPECT_EQ(StateOf(*m_doc), before);
}

}  // namespace

namespace {

std::vector<BYTE> Saved(CDuvraDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer();
}

// Every figure of the computed plan: kind, depth, stay, run time, oxygen and
// tensions of each level, the totals.
std::vector<double> ComputedFigures(const CDuvraDoc& doc)
{
    std::vector<double> figures;
    for (const CDescentData* level : doc.GetComputedLevels()) {
        figures.insert(figures.end(), {double(level->m_wKind), Feet(level->m_Depth), level->m_dStayTime,
                                       level->m_dRunTime, level->m_dWork[0], level->m_dWork[1], level->m_dWork[2],
                                       level->m_dWork[3]});
        for (const CTissueLoad& t : level->m_Tissue)
            figures.insert(figures.end(), {t.m_dN2, t.m_dHe});
    }
    figures.insert(figures.end(), {doc.GetTotalTime(), Feet(doc.GetMaxDepth())});
    return figures;
}

}  // namespace

// The bail-out table and the contingency worksheet compute copies of the
// plan: a plan with deep stops and J-factors is left bit for bit as it was,
// its views hear of the tables alone, and it computes again to the same
// figures.
TEST_F(BailOutCommand, WhatIfsLeaveThePlanAsItWas)
{
    Configure(*m_doc, 1);
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.10, 1);
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.10;
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorNitrogen] = 0.05;
    m_doc->m_bDefaultsEnabled = true;
    AddPlan(*m_doc, {Air(0, 0, 18), Air(40, 25, 9), Air(0, 0, 9)}, 1);
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    m_doc->SetModifiedFlag(false);
    m_app.m_nActiveUnits = 1;
    // The dialog keeps its settings in the template, as they already are.
    m_port.m_Contingency = Contingency(2, 2, 5, 10, true);
    m_doc->m_Template.m_ContingencyDefaults = *m_port.m_Contingency;
    const std::vector<BYTE> bytes = Saved(*m_doc);
    const std::vector<double> figures = ComputedFigures(*m_doc);

    CBailOutView view(*m_doc);
    OnBailOut(*m_doc, m_port);
    OnBailOutWorksheet(*m_doc, m_port);
    EXPECT_EQ(view.m_hints, (std::vector<long>{kHintBailOutTable, kHintContingencyWorksheet}));
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(Saved(*m_doc), bytes);
    EXPECT_EQ(ComputedFigures(*m_doc), figures);

    m_doc->Recalculate();
    EXPECT_EQ(Saved(*m_doc), bytes);
    EXPECT_EQ(ComputedFigures(*m_doc), figures);
}
