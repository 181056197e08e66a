/*
 * Drives the scaling and contingency dialog logic without a window: controls live in a
 * CMemoryControls and messages go to a scripted user interface. Each fixture installs its scripted
 * UI in SetUp and removes it in TearDown, so every message raised by OnOK validation is collected
 * in m_ui. Open builds a fresh logic object, copies the record in, attaches the controls and calls
 * OnInitDialog, in that order. Tests then type into controls, call the handler a window would
 * call, and inspect control text, GetControlStates and m_Record. A rejected OK shows up as a false
 * return, exactly one message, and focus on the offending control.
 */
#include "settings/contingency_logic.h"
#include "settings/scaling_logic.h"

#include "dialogs/memory_controls.h"
#include "model/descent_data.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// These same 0 and 1 values are also passed as the units argument of CLength throughout these
// tests.
constexpr int kImperial = 0;
constexpr int kMetric = 1;

// Looks the control up by id in the states the logic reports. A control with no state throws
// instead of reading as disabled, so a control the logic forgot to report fails the test.
bool IsEnabled(const std::vector<CControlState>& states, int id)
{
    auto it = std::find_if(states.begin(), states.end(), [id](const CControlState& s) { return s.id == id; });
    if (it == states.end())
        throw std::logic_error("no state for control " + std::to_string(id));
    return it->enabled;
}

// ---- scaling ----

class ScalingDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The UI has to be installed before any OnOK so that validation messages are captured.
        // TearDown clears it so that nothing points at m_ui once the fixture is gone.
        SetUI(&m_ui);
        // Only the controls registered here exist for the scaling logic to read and write.
        m_controls.AddCheck(kIdcAutoScale);
        m_controls.AddCheck(kIdcRealTime);
        for (int id : {kIdcMinutesPerTick, kIdcDepthPerTick, kIdcCalcInterval, kIdcTissueScale})
            m_controls.AddEdit(id);
    }
    void TearDown() override { SetUI(nullptr); }

    // Each call replaces m_dlg but reuses m_controls, so a test can open several dialogs in turn.
    // The record must be in place before OnInitDialog, because that call writes it into the
    // controls.
    CScalingLogic& Open(int units, const CScalingDefaults& record = {})
    {
        m_dlg = std::make_unique<CScalingLogic>(units);
        m_dlg->m_Record = record;
        m_dlg->AttachControls(&m_controls);
        m_dlg->OnInitDialog();
        return *m_dlg;
    }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
    std::unique_ptr<CScalingLogic> m_dlg;
};

TEST_F(ScalingDialogTest, ClearingAutomaticScalingOpensBothTickEdits)
{
    // The default record has automatic scaling on, so both tick edits start disabled.
    CScalingLogic& dlg = Open(kImperial);
    EXPECT_EQ(m_controls.GetCheck(kIdcAutoScale), 1);
    EXPECT_FALSE(IsEnabled(dlg.GetControlStates(), kIdcMinutesPerTick));
    EXPECT_FALSE(IsEnabled(dlg.GetControlStates(), kIdcDepthPerTick));
    m_controls.SetCheck(kIdcAutoScale, 0);
    dlg.OnAutoScale();
    EXPECT_TRUE(IsEnabled(dlg.GetControlStates(), kIdcMinutesPerTick));
    EXPECT_TRUE(IsEnabled(dlg.GetControlStates(), kIdcDepthPerTick));
    // Only the minutes edit is typed into. The depth edit keeps the text that OnInitDialog wrote.
    m_controls.SetText(kIdcMinutesPerTick, "5");
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_bAutoScale, 0);
    EXPECT_EQ(dlg.m_Record.m_dMinutesPerTick, 5.0);
}

TEST_F(ScalingDialogTest, LengthsShowInTheDialogsUnitsAndResetToItsFactoryValues)
{
    CScalingDefaults record;
    // 60.4 feet shows as "60", yet an OK with the text untouched stores 60.4 and not the rounded
    // 60.
    record.m_DepthPerTick = CLength(60.4, 0);
    Open(kImperial, record);
    EXPECT_EQ(m_controls.GetText(kIdcDepthPerTick), "60");
    EXPECT_EQ(m_controls.GetText(kIdcMinutesPerTick), "2.00");
    EXPECT_EQ(m_controls.GetText(kIdcCalcInterval), "10");
    EXPECT_EQ(m_controls.GetText(kIdcTissueScale), "30");
    ASSERT_TRUE(m_dlg->OnOK());
    EXPECT_EQ(m_dlg->m_Record.m_DepthPerTick.GetValueIn(0), 60.4) << "OK untouched stores no rounded read-out";

    // A metric dialog on the default record shows the depth and interval in metres. OK then stores
    // 18 and 3 in metre units, as the checks below show.
    CScalingLogic& metric = Open(kMetric);
    EXPECT_EQ(m_controls.GetText(kIdcDepthPerTick), "18");
    EXPECT_EQ(m_controls.GetText(kIdcCalcInterval), "3");
    m_controls.SetText(kIdcTissueScale, "90");
    // Reset writes the factory values back into the edits, so the typed 90 returns to 30.
    metric.OnResetDefaults();
    EXPECT_EQ(m_controls.GetText(kIdcTissueScale), "30");
    ASSERT_TRUE(metric.OnOK());
    EXPECT_FALSE(metric.m_Record.m_CalcInterval != CLength(3.0, 1));
    EXPECT_EQ(metric.m_Record.m_CalcInterval.GetUnits(), 1);
    EXPECT_FALSE(metric.m_Record.m_DepthPerTick != CLength(18.0, 1));
}

TEST_F(ScalingDialogTest, TicksAndScaleMustBePositiveAndTheIntervalAtLeastTheSmallestStep)
{
    struct Case {
        int units;
        int id;
        const char* typed;
        // An empty message marks a value that OK must accept.
        const char* message;  // empty: accepted
    };
    // 30480 equals 100000 × 0.3048, so the metric interval bound is the same depth limit expressed
    // in metres.
    const Case cases[] = {
        {kImperial, kIdcMinutesPerTick, "0", "Please enter a number greater than 0."},
        {kImperial, kIdcMinutesPerTick, "-1", "Please enter a number greater than 0."},
        {kImperial, kIdcMinutesPerTick, "0.01", ""},
        {kImperial, kIdcMinutesPerTick, "600", ""},
        {kImperial, kIdcDepthPerTick, "0", "Please enter a number greater than 0."},
        {kImperial, kIdcDepthPerTick, "10000", ""},
        {kMetric, kIdcDepthPerTick, "-3", "Please enter a number greater than 0."},
        {kImperial, kIdcTissueScale, "0", "Please enter an integer between 1 and 32767."},
        {kImperial, kIdcTissueScale, "40000", "Please enter an integer between 1 and 32767."},
        {kImperial, kIdcTissueScale, "500", ""},
        {kImperial, kIdcCalcInterval, "0.09", "Please enter a number of at least 0.1."},
        {kImperial, kIdcCalcInterval, "0.1", ""},
        {kMetric, kIdcCalcInterval, "0.05", "Please enter a number of at least 0.1."},
        {kMetric, kIdcCalcInterval, "0.1", ""},
        {kMetric, kIdcCalcInterval, "50", ""},
        // Deeper than a plan may go, the template's file would not read back.
        {kImperial, kIdcDepthPerTick, "100001", "Please enter a number between 0 and 100000."},
        {kMetric, kIdcCalcInterval, "30481", "Please enter a number between 0.1 and 30480."},
    };
    // Each case opens a fresh dialog on the default record, so only the one typed field can be out
    // of range.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id));
        CScalingLogic& dlg = Open(c.units);
        // Clears the messages of the previous case, so only this OK's message is compared.
        m_ui.Clear();
        m_controls.SetText(c.id, c.typed);
        const bool closed = dlg.OnOK();
        if (*c.message) {
            EXPECT_FALSE(closed);
            EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{c.message}));
            EXPECT_EQ(m_controls.GetFocus(), c.id);
            // The tissue scale still holds its default of 30. This shows that a rejected OK writes
            // none of the fields, even the valid ones.
            EXPECT_EQ(dlg.m_Record.m_nTissueScale, 30) << "nothing stored";
        } else {
            EXPECT_TRUE(closed);
            EXPECT_TRUE(m_ui.Messages().empty());
        }
    }
}

// ---- contingency ----

CDescentData Waypoint(double depthFeet, double stay, double run)
{
    // The depth is given in feet. The stay and run times bound the time increment in the "both"
    // checks below.
    CDescentData level;
    level.m_Depth = CLength(depthFeet, 0);
    level.m_dStayTime = stay;
    level.m_dRunTime = run;
    return level;
}

class ContingencyDialogTest : public testing::Test {
protected:
    void SetUp() override { SetUI(&m_ui); }
    void TearDown() override { SetUI(nullptr); }

    CContingencyLogic& Open(int units, const CContingencyDefaults& record, std::vector<CDescentData> waypoints = {})
    {
        // The waypoints are moved into the fixture before their addresses are pushed, so the
        // pointers in m_WaypointList stay valid while this dialog lives.
        m_waypoints = std::move(waypoints);
        m_dlg = std::make_unique<CContingencyLogic>(units);
        m_dlg->m_Record = record;
        for (CDescentData& w : m_waypoints)
            m_dlg->m_WaypointList.push_back(&w);
        // A new control set is built on every Open because the combo contents depend on the units
        // and the waypoints. WaypointList must therefore be filled before WaypointChoices is read.
        m_controls = std::make_unique<CMemoryControls>();
        m_controls->AddCombo(kIdcWaypoint, m_dlg->WaypointChoices(), false);
        m_controls->AddCombo(kIdcTimeIncrement, CContingencyLogic::TimeChoices(), false);
        m_controls->AddCombo(kIdcDepthIncrement, m_dlg->DepthChoices(), false);
        m_controls->AddRadioGroup(kIdcContingencyMode, kContingencyModes);
        m_controls->AddEdit(kIdcIterations);
        m_controls->AddCheck(kIdcPlusMinus);
        m_controls->AddCheck(kIdcShortTable);
        m_dlg->AttachControls(m_controls.get());
        m_dlg->OnInitDialog();
        return *m_dlg;
    }

    // Sets the radio first and then sends the change notification, in the order a window would.
    void PickMode(int mode)
    {
        m_controls->SetRadioIndex(kIdcContingencyMode, mode);
        m_dlg->OnModeChanged();
    }

    void PickDepth(const std::string& text)
    {
        // The assertion fails when the text is not one of the offered depth choices.
        ASSERT_TRUE(m_controls->SelectString(kIdcDepthIncrement, text));
        m_dlg->OnIncrementChanged();
    }

    CScriptedUserInterface m_ui;
    std::vector<CDescentData> m_waypoints;
    std::unique_ptr<CContingencyLogic> m_dlg;
    std::unique_ptr<CMemoryControls> m_controls;
};

TEST_F(ContingencyDialogTest, ListsOfferTheChoicesOfTheUnitSystemAndTheWaypointsAsEntered)
{
    // The time choices are static, so they are the same for both unit systems.
    EXPECT_EQ(CContingencyLogic::TimeChoices(),
              (std::vector<std::string>{"1 minute", "2 minutes", "3 minutes", "4 minutes", "5 minutes", "10 minutes",
                                        "15 minutes", "20 minutes"}));
    // The plan holds its waypoints as entered, whatever J-factors its
    // computation puts on them.
    CContingencyLogic& imperial = Open(kImperial, {}, {Waypoint(100.0, 20.0, 25.0), Waypoint(30.0, 3.0, 40.0)});
    EXPECT_EQ(imperial.DepthChoices(),
              (std::vector<std::string>{"1 foot", "2 feet", "5 feet", "10 feet", "15 feet", "20 feet"}));
    // Each waypoint shows its depth and its stay time, not its run time: 100 ft with stay 20 and
    // run 25 reads "100 ft, 20 min".
    EXPECT_EQ(imperial.WaypointChoices(), (std::vector<std::string>{"100 ft, 20 min", "30 ft, 3 min"}));

    CContingencyLogic& metric = Open(kMetric, {}, {Waypoint(100.0, 20.0, 25.0)});
    EXPECT_EQ(metric.DepthChoices(),
              (std::vector<std::string>{"1 metre", "2 metres", "3 metres", "4 metres", "5 metres", "10 metres"}));
    // 100 ft is 30.48 m, so the metric list shows "30 m".
    EXPECT_EQ(metric.WaypointChoices(), (std::vector<std::string>{"30 m, 20 min"}));
    EXPECT_EQ(m_controls->GetSelection(kIdcWaypoint), 0) << "the first waypoint is offered";
}

TEST_F(ContingencyDialogTest, StoredIncrementsSelectTheNextChoiceUpAndOkStoresIt)
{
    CContingencyDefaults record;
    // 7 minutes and 12 feet are not offered choices. The dialog selects the next larger choice, 10
    // minutes and 15 feet, and OK stores that choice.
    record.m_nTimeIncrement = 7;
    record.m_DepthIncrement = CLength(12.0, 0);
    CContingencyLogic& dlg = Open(kImperial, record, {Waypoint(100.0, 30.0, 35.0)});
    EXPECT_EQ(m_controls->GetText(kIdcTimeIncrement), "10 minutes");
    EXPECT_EQ(m_controls->GetText(kIdcDepthIncrement), "15 feet");
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nTimeIncrement, 10);
    EXPECT_FALSE(dlg.m_Record.m_DepthIncrement != CLength(15.0, 0));

    // 25 lies beyond the largest choice, so the last choice, 20 minutes, is selected.
    record.m_nTimeIncrement = 25;
    CContingencyLogic& longer = Open(kImperial, record, {Waypoint(100.0, 30.0, 35.0)});
    EXPECT_EQ(m_controls->GetText(kIdcTimeIncrement), "20 minutes");
    ASSERT_TRUE(longer.OnOK());
    EXPECT_EQ(longer.m_Record.m_nTimeIncrement, 20);

    CContingencyLogic& metric = Open(kMetric, CContingencyDefaults(), {Waypoint(100.0, 30.0, 35.0)});
    EXPECT_EQ(m_controls->GetText(kIdcDepthIncrement), "4 metres") << "10 ft is 3.05 m";
    // Reset selects the factory choices, 3 metres and 5 minutes. OK stores the depth in metre
    // units.
    metric.OnResetDefaults();
    EXPECT_EQ(m_controls->GetText(kIdcDepthIncrement), "3 metres");
    EXPECT_EQ(m_controls->GetText(kIdcTimeIncrement), "5 minutes");
    ASSERT_TRUE(metric.OnOK());
    EXPECT_FALSE(metric.m_Record.m_DepthIncrement != CLength(3.0, 1));
    EXPECT_EQ(metric.m_Record.m_DepthIncrement.GetUnits(), 1);
}

TEST_F(ContingencyDialogTest, IncrementsBothWaysMayNotReachBeyondTheWaypoint)
{
    CContingencyDefaults record;
    record.m_nMode = kContingencyNextDepth;
    // With plus-minus on, a 20 ft step at a 15 ft waypoint would go above the surface, so OK
    // rejects it with the waypoint depth as the bound.
    record.m_bPlusMinus = 1;
    CContingencyLogic& dlg = Open(kImperial, record, {Waypoint(15.0, 30.0, 40.0)});
    PickDepth("20 feet");
    EXPECT_TRUE(m_ui.Messages().empty()) << "choosing is not checking";
    EXPECT_FALSE(dlg.OnOK());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter a number between 0 and 15."}));
    EXPECT_EQ(m_controls->GetFocus(), kIdcDepthIncrement);
    EXPECT_FALSE(dlg.m_Record.m_DepthIncrement != CLength(10.0, 0)) << "nothing stored";

    // With plus-minus off, the same 20 ft step passes and is stored.
    m_controls->SetCheck(kIdcPlusMinus, 0);
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_FALSE(dlg.m_Record.m_DepthIncrement != CLength(20.0, 0));
    ASSERT_EQ(dlg.GetChosenWaypoint(), 0);

    // Time: the smaller of the time at level and the run time bounds it.
    record.m_nMode = kContingencyBoth;
    record.m_nTimeIncrement = 15;
    // Here the stay is 30 and the run time 12, so 12 bounds the 15 minute step. The message
    // reports that bound and focus goes to the time combo.
    CContingencyLogic& both = Open(kImperial, record, {Waypoint(100.0, 30.0, 12.0)});
    m_ui.Clear();
    EXPECT_FALSE(both.OnOK());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter a number between 0 and 12."}));
    EXPECT_EQ(m_controls->GetFocus(), kIdcTimeIncrement);

    // The aborted schedule steps neither.
    record.m_nMode = kContingencyAborted;
    // A 5 ft waypoint with a 3 minute stay would fail both step checks, but the aborted mode
    // checks neither.
    CContingencyLogic& aborted = Open(kImperial, record, {Waypoint(5.0, 3.0, 5.0)});
    EXPECT_TRUE(aborted.OnOK());
}

TEST_F(ContingencyDialogTest, TheAbortedDiveScheduleGreysTheIncrementsIterationsAndBothWays)
{
    CContingencyLogic& dlg = Open(kImperial, {}, {Waypoint(100.0, 30.0, 35.0)});
    struct Expect {
        int mode;
        bool time, depth, steps;
    };
    // Each row gives the mode and the expected enabled state of the time combo, the depth combo,
    // and the shared iterations and plus-minus pair.
    for (const Expect& e : {Expect{kContingencyNextTime, true, false, true}, Expect{kContingencyNextDepth, false, true, true},
                            Expect{kContingencyBoth, true, true, true}, Expect{kContingencyAborted, false, false, false}}) {
        SCOPED_TRACE(e.mode);
        PickMode(e.mode);
        const std::vector<CControlState> states = dlg.GetControlStates();
        EXPECT_EQ(IsEnabled(states, kIdcTimeIncrement), e.time);
        EXPECT_EQ(IsEnabled(states, kIdcDepthIncrement), e.depth);
        EXPECT_EQ(IsEnabled(states, kIdcIterations), e.steps);
        EXPECT_EQ(IsEnabled(states, kIdcPlusMinus), e.steps);
    }
    // The last mode picked, aborted, is the one OK stores.
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nMode, kContingencyAborted);
}

TEST_F(ContingencyDialogTest, APlanWithoutWaypointsClosesWithNoneChosen)
{
    CContingencyLogic& dlg = Open(kImperial, {});
    // With no waypoints the waypoint combo has no selection, and OK still closes with no waypoint
    // chosen.
    EXPECT_EQ(m_controls->GetSelection(kIdcWaypoint), -1);
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.GetChosenWaypoint(), std::nullopt);

    // Iterations must be an integer from 1 to 10, so 11 is refused and 10 is accepted.
    m_controls->SetText(kIdcIterations, "11");
    EXPECT_FALSE(dlg.OnOK());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter an integer between 1 and 10."}));
    m_controls->SetText(kIdcIterations, "10");
    m_controls->SetCheck(kIdcShortTable, 1);
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nIterations, 10);
    EXPECT_EQ(dlg.m_Record.m_bShortTable, 1);
    EXPECT_EQ(dlg.GetNumEdits().at(0).id, kIdcIterations);
}

TEST_F(ContingencyDialogTest, AModeFromAFileOutsideTheFourChecksNoRadioAndIsKept)
{
    CContingencyDefaults record;
    // 6 matches none of the four radios. None is selected, and OK writes the 6 back unchanged.
    record.m_nMode = 6;
    CContingencyLogic& dlg = Open(kImperial, record, {Waypoint(100.0, 30.0, 35.0)});
    EXPECT_EQ(m_controls->GetRadioIndex(kIdcContingencyMode), -1);
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nMode, 6);
}

}  // namespace
