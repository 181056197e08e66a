/*
 * Tests the oxygen bookkeeping of the dive computation: OTU added over stays and travel, the CNS
 * clock up to a level, strict message formatting, and the graded PPO2, END and CNS warnings of
 * CheckOxygenLimits. The tests read a level's results from its work slots: slot 0 holds the OTU on
 * arrival, slot 2 the OTU after the stay and slot 3 the PPO2. Warnings are rationed by the
 * m_wWarnLeft counters. The scripted user interface records every beep, status text and message
 * box, so a test can check exactly what was shown.
 */
#include "tests/model/computation_fixture.h"

#include "model/message_format.h"

#include <cmath>
#include <stdexcept>

namespace {

using OxygenTest = ComputationTest;

// The rate is ((PPO2 - 0.5) / 0.5) raised to 5/6. For example, 1.0 gives 1 and 1.5 gives 2^(5/6),
// about 1.78.
double OtuRate(double ppo2) { return std::pow((ppo2 - 0.5) / 0.5, 0.8333333333333334); }

CDescentData Level(double depthFeet, double o2, double stay = 0.0)
{
    CDescentData level;
    level.m_Depth = CLength(depthFeet, 0);
    // The second fraction takes the rest, so the mix always sums to 1.
    level.m_dFraction[0] = o2;
    level.m_dFraction[1] = 1.0 - o2;
    level.m_dStayTime = stay;
    return level;
}

TEST_F(OxygenTest, StayOtu)
{
    struct Case {
        double ppo2, minutes, otu;
    };
    const std::vector<Case> cases = {
        {0.5, 60, 0.0},   // exactly the threshold: nothing
        {0.4, 60, 0.0},
        {1.0, 10, 10.0},  // 10 x 1.0^(5/6)
        {1.5, 2, 2.0 * std::pow(2.0, 5.0 / 6.0)},
    };
    for (const Case& c : cases) {
        CDescentData level;
        level.m_dWork[3] = c.ppo2;
        // The OTU already carried into the level is 3, so each case checks only what the stay
        // adds.
        level.m_dWork[0] = 3.0;
        level.m_dStayTime = c.minutes;
        CDiveComputation::ComputeStayOtu(&level);
        EXPECT_DOUBLE_EQ(level.m_dWork[2], 3.0 + c.otu) << c.ppo2;
    }
}

TEST_F(OxygenTest, TravelOtuIsBreathedFootByFootOnThePreviousGas)
{
    CDescentData prev = Level(0, 1.0);
    prev.m_dWork[2] = 5.0;
    CDescentData level = Level(3, 0.21);
    level.m_dTravelTime = 3.0;
    // The previous level's end OTU of 5 becomes this level's arrival value.
    Run()->ComputeTravelOtu(&level, &prev);
    // Steps at 1, 2 and 3 ft on oxygen, a minute each (worked separately).
    EXPECT_DOUBLE_EQ(level.m_dWork[0], 5.0 + 3.3677295327061989);

    // A level at the depth of the one before adds its stay, and no travel.
    CDescentData same = Level(3, 1.0, 4.0);
    // Passing the level as its own previous level sets its PPO2 from its own mix and depth.
    Run()->ComputeLevelPPO2(&same, &same);
    Run()->ComputeOtu(&same, &level);
    EXPECT_EQ(same.m_dWork[0], level.m_dWork[2]);
    EXPECT_DOUBLE_EQ(same.m_dWork[2], same.m_dWork[0] + 4.0 * OtuRate(same.m_dWork[3]));
}

// With defaults on and deco gas 0 enabled, the schedule inserts a default gas-change level and
// then a deco stop at the same depth. The expected PPO2 is oxygen at 20 ft, so the stop must count
// its stay at that PPO2, starting from the switch's end OTU.
TEST_F(OxygenTest, TheOxygenStopAfterASwitchAtItsDepthCountsItsOtu)
{
    m_doc->m_bDefaultsEnabled = true;
    EnableDecoGases(*m_doc, {0});
    AddPlan(*m_doc, {Air(0, 0, 60), Air(130, 25, 30), Air(0, 0, 30)});
    ComputeDiveOf(*m_doc);
    const CDescentData* oxygenSwitch = nullptr;
    // Keeps the last gas-change level found.
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelDefaultDecoGasChange)
            oxygenSwitch = level;
    ASSERT_NE(oxygenSwitch, nullptr);
    const CDescentData* stop = m_doc->GetLevelAfter(oxygenSwitch);
    ASSERT_EQ(stop->m_wKind, kLevelDecoStop);
    ASSERT_EQ(stop->m_Depth, oxygenSwitch->m_Depth);
    const double ppo2 = 20.0 / kFeetSeaWaterPerBar + kSeaLevelPressure;
    EXPECT_DOUBLE_EQ(stop->m_dWork[3], ppo2);
    EXPECT_EQ(stop->m_dWork[0], oxygenSwitch->m_dWork[2]);
    EXPECT_DOUBLE_EQ(stop->m_dWork[2] - stop->m_dWork[0], stop->m_dStayTime * OtuRate(ppo2));
}

TEST_F(OxygenTest, CnsClockHalvesOnAirAtTheSurfaceAndCountsTheTravelUpOnce)
{
    // The plan is EAN32 to 100 ft for 30 minutes, then back to the surface on air for a 150-minute
    // stay.
    std::vector<CDescentData*> plan = AddPlan(*m_doc, {{0, 0, 0, 0.32, 0.68}, {100, 30, 0, 0.32, 0.68}, Air(0, 150, 0)});
    plan[1]->m_dTravelTime = 100.0 / 60.0;
    plan[2]->m_dTravelTime = 100.0 / 30.0;
    plan[2]->m_dTravelFactor = 1.7;  // plays no part
    // Worked separately from the clock table.
    EXPECT_NEAR(m_doc->ComputeCnsToLevel(plan[1]), 17.04067227443776, 1e-12);
    // (17.82 up to the surface) halved twice in 150 minutes.
    EXPECT_NEAR(m_doc->ComputeCnsToLevel(plan[2]), 4.455013854173548, 1e-12);

    // A surface level breathing a mix set in the dialog gets no credit.
    plan[2]->m_wOptions[2] = 1;
    // With the options word set, no surface halving applies, so the value is the 17.82 reached on
    // arrival, four times 4.455.
    EXPECT_NEAR(m_doc->ComputeCnsToLevel(plan[2]), 17.820055416694192, 1e-12);
    // A level not in the plan follows its end.
    CDescentData extra = Level(0, 0.21, 0.0);
    EXPECT_NEAR(m_doc->ComputeCnsToLevel(&extra), 17.820055416694192, 1e-12);
}

// The text is formatted from printf-style patterns. The exactly representable 1.625 prints as
// 1.62, and a pattern with too few arguments, a mismatched type or leftover arguments throws
// invalid_argument.
TEST_F(OxygenTest, FormatMessageTextIsLocaleFreeAndStrict)
{
    EXPECT_EQ(FormatMessageText("PPO2(%.2lf) of %.2lf %s", {1.625, 1.6, std::string_view("Bar")}),
              "PPO2(1.62) of 1.60 Bar");
    EXPECT_EQ(FormatMessageText("at %.0f feet, %d hours, 100%%", {9.5, 72}), "at 10 feet, 72 hours, 100%");
    EXPECT_EQ(FormatMessageText("%.1f metres", {3.0}), "3.0 metres");
    EXPECT_THROW(FormatMessageText("%.2lf and %.2lf", {1.0}), std::invalid_argument);
    EXPECT_THROW(FormatMessageText("%d", {1.0}), std::invalid_argument);
    EXPECT_THROW(FormatMessageText("none", {1.0}), std::invalid_argument);
}

class OxygenLimitTest : public ComputationTest {
protected:
    void SetUp() override
    {
        ComputationTest::SetUp();
        // Every test of this fixture starts with warnings enabled.
        m_doc->m_bWarningsEnabled = true;
    }
    // A level on air at `depthFeet` whose PPO2 is `ppo2`, in phase `phase`.
    CDescentData Probe(double ppo2, double depthFeet = 30.0, WORD phase = 1)
    {
        CDescentData level = Level(depthFeet, 0.21);
        // The PPO2 is set directly, so the depth matters only to the END.
        level.m_dWork[3] = ppo2;
        level.m_wOptions[1] = phase;
        return level;
    }
};

// Grades as the table shows. Below 0.12 gives the extreme-hypoxia message and spends the whole
// allowance. From 0.12 to just under 0.16 gives the hypoxia message. Nothing is shown up to 1.5,
// above it a caution, at 1.6 a warning, and only above 1.6 the STOP message, which quotes the PPO2
// to two places. Every warning is preceded by an exclamation beep.
TEST_F(OxygenLimitTest, Ppo2WarningsAreGraded)
{
    using Call = CScriptedUserInterface::Call;
    struct Case {
        double ppo2;
        int metric;
        Call::Kind kind;  // Message, Status, or Beep for nothing shown
        const char* text;
        WORD left;
    };
    const std::vector<Case> cases = {
        {0.0, 0, Call::Message, "DANGER-STOP!!!\r\nExtreme hypoxia. \r\nYour Oxygen level will NOT support life.", 0},
        {0.11, 0, Call::Message, "DANGER-STOP!!!\r\nExtreme hypoxia. \r\nYour Oxygen level will NOT support life.", 0},
        {0.12, 0, Call::Message, "DANGER!! Hypoxia.\r\nYour oxygen level is dangerously low.", 1},
        {0.159, 0, Call::Message, "DANGER!! Hypoxia.\r\nYour oxygen level is dangerously low.", 1},
        {0.16, 0, Call::Beep, "", 2},
        {1.5, 0, Call::Beep, "", 2},
        {1.55, 0, Call::Status, "CAUTION. Your current PPO2 has exceeded your default caution value of 1.50 ATMs", 1},
        {1.6, 0, Call::Status, "WARNING!!. Your current PPO2 has exceeded your default warning value of 1.55 ATMs", 1},
        {1.614, 0, Call::Message,
         "DANGER-STOP!!\r\nYour current PPO2(1.61) has exceeded your default STOP value of 1.60 Atm", 1},
        {1.614, 1, Call::Message,
         "DANGER-STOP!!\r\nYour current PPO2(1.61) has exceeded your default STOP value of 1.60 Bar", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppo2);
        m_ui.Clear();
        m_app.m_nActiveUnits = c.metric;
        // The allowance is reset to 2 for each case, so each case's remaining count is read from
        // the same start.
        Run()->m_wWarnLeft[0] = 2;
        const CDescentData level = Probe(c.ppo2);
        Run()->CheckOxygenLimits(&level);
        EXPECT_EQ(Run()->m_wWarnLeft[0], c.left);
        const auto& calls = m_ui.Calls();
        if (c.kind == Call::Beep) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, Call::Beep);
        EXPECT_EQ(calls[0].beep, BeepKind::Exclamation);
        EXPECT_EQ(calls[1].kind, c.kind);
        EXPECT_EQ(calls[1].text, c.text);
        if (c.kind == Call::Message) {
            EXPECT_EQ(calls[1].icon, MsgIcon::Exclamation);
        }
    }
}

// On air the END limits are 100, 130 and 150 ft, each crossed only when the depth goes beyond
// them. A metric display converts the quoted limit, so 150 ft reads 45.72 Metres. The STOP warning
// spends the whole allowance.
TEST_F(OxygenLimitTest, EndWarningsQuoteTheLimitInTheUnitsShown)
{
    using Call = CScriptedUserInterface::Call;
    struct Case {
        double depthFeet;
        int metric;
        Call::Kind kind;
        const char* text;
        WORD left;
    };
    // Air with oxygen narcotic: the END is the depth itself.
    const std::vector<Case> cases = {
        {100, 0, Call::Beep, "", 2},
        {101, 0, Call::Status, "CAUTION. Your current END has exceeded your default caution value of 100.00 Feet", 1},
        {131, 0, Call::Status, "WARNING!! Your current END has exceeded your default warning value of 130.00 Feet", 1},
        {151, 0, Call::Message, "DANGER-STOP!! Your current END has exceeded your default STOP value of 150.00 Feet",
         0},
        {151, 1, Call::Message,
         "DANGER-STOP!! Your current END has exceeded your default STOP value of 45.72 Metres", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depthFeet);
        m_ui.Clear();
        m_app.m_nActiveUnits = c.metric;
        Run()->m_wWarnLeft[1] = 2;
        const CDescentData level = Probe(1.0, c.depthFeet);
        Run()->CheckOxygenLimits(&level);
        EXPECT_EQ(Run()->m_wWarnLeft[1], c.left);
        const auto& calls = m_ui.Calls();
        if (c.kind == Call::Beep) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, Call::Beep);
        EXPECT_EQ(calls[1].kind, c.kind);
        EXPECT_EQ(calls[1].text, c.text);
    }

    // After a PPO2 warning the END caution beeps no more.
    m_ui.Clear();
    m_app.m_nActiveUnits = -1;
    Run()->m_wWarnLeft[1] = 2;
    // A PPO2 of 1.52 crosses the 1.5 caution and 101 ft crosses the END caution. Both statuses are
    // shown after a single beep.
    const CDescentData both = Probe(1.52, 101);
    Run()->CheckOxygenLimits(&both);
    ASSERT_EQ(m_ui.Calls().size(), 3u);
    EXPECT_EQ(m_ui.Calls()[0].kind, Call::Beep);
    EXPECT_EQ(m_ui.Calls()[1].kind, Call::Status);
    EXPECT_EQ(m_ui.Calls()[2].kind, Call::Status);
}

TEST_F(OxygenLimitTest, WarningsAreRationedAndOffMeansSilent)
{
    // Only two of the four checks show the danger message, since each one spends an allowance.
    const CDescentData danger = Probe(1.7);
    for (int i = 0; i < 4; ++i)
        Run()->CheckOxygenLimits(&danger);
    EXPECT_EQ(Messages().size(), 2u);

    // A CNS clock past 100 % alarms once; exactly 100 % does not.
    m_doc->m_dSurfacePressure = 2.0;  // oxygen at the surface: 10 % a minute
    CDescentData clock = Level(0, 1.0, 10.0);
    clock.m_dWork[3] = 1.0;
    m_ui.Clear();
    // Ten minutes at 10 % a minute is exactly 100 %, so nothing is shown.
    Run()->CheckOxygenLimits(&clock);
    EXPECT_TRUE(m_ui.Calls().empty());
    clock.m_dStayTime = 10.001;
    // Past 100 % the alarm shows once over two checks, and it empties the CNS allowance.
    Run()->CheckOxygenLimits(&clock);
    Run()->CheckOxygenLimits(&clock);
    EXPECT_EQ(Messages(), std::vector<std::string>{"DANGER!\r\nYour CNS Clock has exceeded 100%"});
    EXPECT_EQ(Run()->m_wWarnLeft[2], 0);

    m_ui.Clear();
    m_doc->m_bWarningsEnabled = false;
    Run()->m_wWarnLeft[0] = 2;
    // With warnings off, nothing is shown and the allowance is not spent.
    Run()->CheckOxygenLimits(&danger);
    EXPECT_TRUE(m_ui.Calls().empty());
    EXPECT_EQ(Run()->m_wWarnLeft[0], 2);
}

TEST_F(OxygenLimitTest, TheAscentsWorkingCopyUsesNoAllowance)
{
    // A bottom-phase caution of 1.0 would be crossed by the schedule's
    // working copy on its way up; only the plan's levels count, so the
    // danger of oxygen at 20 ft is still shown.
    m_doc->m_Template.m_Ppo2Defaults.m_Phase[1].m_Caution = CLength(1.0, 0);
    m_doc->m_bDefaultsEnabled = true;
    EnableDecoGases(*m_doc, {0});
    AddPlan(*m_doc, {{0, 0, 60, 0.32, 0.68}, {130, 25, 30, 0.32, 0.68}, {0, 0, 30, 0.32, 0.68}});
    ComputeDiveOf(*m_doc);
    ASSERT_FALSE(StatusTexts().empty());
    // The first status is the 1.55 warning, not a caution at 1.0, and the danger message quotes
    // 1.63.
    EXPECT_EQ(StatusTexts()[0], "WARNING!!. Your current PPO2 has exceeded your default warning value of 1.55 ATMs");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "DANGER-STOP!!\r\nYour current PPO2(1.63) has exceeded your default STOP value of 1.60 Atm"});
}

}  // namespace
