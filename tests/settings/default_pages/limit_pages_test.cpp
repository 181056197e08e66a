/*
 * Tests for the CNS, END and PPO2 limit pages, each built by CPageUnderTest on its own record with
 * in-memory controls and then activated, so the controls show the record before a case touches
 * them. Cases set control text or selections directly, which fires no page events, and then call
 * Save, which runs UpdateData(true) and reports whether every limit was accepted. A rejected Save
 * must post exactly one range message and move focus to the named control; ClearMessages runs
 * before each case so Messages holds only that case's output. Reset cases check that a page
 * restores only the fields it edits.
 */
#include "settings/default_pages/limit_pages.h"

#include "tests/settings/default_pages/page_fixture.h"

namespace {

using CCnsNormal = CPageUnderTest<CCnsNormalPageLogic, CCnsDefaults>;
using CCnsExceptional = CPageUnderTest<CCnsExceptionalPageLogic, CCnsDefaults>;
using CEndTravel = CPageUnderTest<CEndTravelPageLogic, CEndDefaults>;
using CEndWorkload = CPageUnderTest<CEndWorkloadPageLogic, CEndDefaults>;
using CPpo2Travel = CPageUnderTest<CPpo2TravelPageLogic, CPpo2Defaults>;
using CPpo2Workload = CPageUnderTest<CPpo2WorkloadPageLogic, CPpo2Defaults>;

class LimitPages : public CPageTest {};

TEST_F(LimitPages, ChoiceTexts)
{
    EXPECT_EQ(CnsAdjustTexts(), (std::vector<std::string>{"+99%", "+75%", "+50%", "+25%", "+10%", "n/c"}));
    // PPO2 choices step by 0.05, so 1.00 to 2.20 gives (2.20 - 1.00) / 0.05 + 1 = 25 entries and
    // entry 11 is 1.00 + 11 × 0.05 = 1.55; later cases pick entries by this index.
    const std::vector<std::string> ppo2 = Ppo2Texts();
    ASSERT_EQ(ppo2.size(), 25u);
    EXPECT_EQ(ppo2.front(), "1.00");
    EXPECT_EQ(ppo2[11], "1.55");
    EXPECT_EQ(ppo2.back(), "2.20");

    // The normal page labels its rows from PPO2 0.6 at row 0 to 1.6 at row 10, and the exceptional
    // page labels its six rows from 1.7 to 2.2; the reset case shows these are record rows 0 to 10
    // and 11 upward.
    CCnsNormal normal(0);
    const CPageLayout layout = normal.page.GetLayout();
    EXPECT_EQ(layout.front().front().text, "PPO2=0.6, CNS= 0.14%/min");
    EXPECT_EQ(layout[10].front().text, "PPO2=1.6, CNS= 2.22%/min");
    CCnsExceptional exceptional(0);
    EXPECT_EQ(exceptional.page.GetLayout()[0].front().text, "PPO2=1.7, CNS= 2.86%/min");
    EXPECT_EQ(exceptional.page.GetLayout()[5].front().text, "PPO2=2.2, CNS= 100%/min");
}

// A stored adjustment shows as the highest choice not above it, and Save writes that choice's
// value back: 0.3 shows +25% and saves 0.25, 1.5 is capped at +99%, 0.05 falls to n/c and saves
// 0.0. A value below n/c matches no entry, so the combo shows nothing and Save keeps -0.1.
TEST_F(LimitPages, CnsAdjustmentShowsTheNextLowerChoiceAndSavesIt)
{
    struct Case {
        double stored;
        std::string shown;
        double saved;
    };
    const Case cases[] = {
        {0.3, "+25%", 0.25}, {0.99, "+99%", 0.99}, {1.5, "+99%", 0.99}, {0.0, "n/c", 0.0},
        {0.05, "n/c", 0.0},  {0.1, "+10%", 0.1},
        {-0.1, "", -0.1},  // below the list: no entry, the stored value stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CCnsDefaults cns;
        cns.m_dAdjust[3] = c.stored;
        CCnsNormal page(0, cns);
        EXPECT_EQ(page.controls.GetText(kIdcCnsAdjust + 3), c.shown);
        ASSERT_TRUE(page.Save());
        EXPECT_EQ(page.record.m_dAdjust[3], c.saved);
    }
}

// Entry 1 is +75% in the choice order; selecting it in the exceptional page's k-th combo must
// change record row 11 + k only, with every other row left at 0.0.
TEST_F(LimitPages, ExceptionalCombosEditTheirOwnPo2Rows)
{
    const double po2[] = {1.7, 1.8, 1.9, 2.0, 2.1, 2.2};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(po2[k]);
        CCnsExceptional page(0);
        page.Person().Select(kIdcCnsAdjust + 11 + k, 1);  // +75%
        ASSERT_TRUE(page.Save());
        for (int row = 0; row < kCnsRows; ++row)
            EXPECT_EQ(page.record.m_dAdjust[row], row == 11 + k ? 0.75 : 0.0) << "row " << row;
    }
}

// The half time accepts 45 to 180 inclusive, so 44 and 180.5 both fail with the same range message
// and focus returns to the field.
TEST_F(LimitPages, CnsHalfTimeLiesFrom45To180Minutes)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (const Case& c : {Case{"44", false}, Case{"45", true}, Case{"180", true}, Case{"180.5", false}}) {
        SCOPED_TRACE(c.typed);
        ClearMessages();
        CCnsExceptional page(0);
        EXPECT_EQ(page.controls.GetText(kIdcCnsHalfTime), "60.00");
        page.controls.SetText(kIdcCnsHalfTime, c.typed);
        EXPECT_EQ(page.Save(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(Messages(), std::vector<std::string>{NumberRange("45", "180")});
            EXPECT_EQ(page.controls.GetFocus(), kIdcCnsHalfTime);
        }
    }
}

TEST_F(LimitPages, CnsResetPutsBackOnlyTheAdjustmentsOfThePage)
{
    CCnsDefaults edited;
    for (double& adjust : edited.m_dAdjust)
        adjust = 0.5;
    edited.m_dHalfTime = 90.0;
    edited.m_bOxygenNarcotic = 0;

    CCnsExceptional exceptional(1, edited);
    // The exceptional page puts rows 11 and up back to 0.0 and refreshes their combos to n/c, but
    // keeps rows 0 to 10, the half time of 90 and the flag, even though the half-time field is on
    // this page.
    exceptional.page.OnReset();
    for (int row = 0; row < kCnsRows; ++row)
        EXPECT_EQ(exceptional.record.m_dAdjust[row], row >= 11 ? 0.0 : 0.5) << "row " << row;
    EXPECT_EQ(exceptional.record.m_dHalfTime, 90.0);
    EXPECT_EQ(exceptional.record.m_bOxygenNarcotic, 0);
    EXPECT_EQ(exceptional.controls.GetText(kIdcCnsAdjust + 11), "n/c");

    // The normal page resets the other rows, 0 to 10, and leaves rows 11 and up at 0.5.
    CCnsNormal normal(0, edited);
    normal.page.OnReset();
    for (int row = 0; row < kCnsRows; ++row)
        EXPECT_EQ(normal.record.m_dAdjust[row], row < 11 ? 0.0 : 0.5) << "row " << row;
}

// A stored stop shows as the lowest choice at or above it and Save writes that choice back, so
// 1.62 becomes 1.65. 0.5 shows as 1.00, which is below the warning and is rejected, yet the record
// still holds 1.00 afterwards; 2.3 lies beyond 2.20, matches no entry, shows nothing and is kept.
TEST_F(LimitPages, Ppo2ShowsTheNextHigherChoice)
{
    struct Case {
        double stored;
        std::string shown;
        double saved;
        bool accepted;  // a stop lies from its warning (1.55) to 2.20
    };
    for (const Case& c : {Case{1.62, "1.65", 1.65, true}, Case{1.55, "1.55", 1.55, true},
                          Case{0.5, "1.00", 1.0, false}, Case{2.3, "", 2.3, false}}) {
        SCOPED_TRACE(c.stored);
        CPpo2Defaults ppo2;
        ppo2.m_Phase[0].m_Stop = CLength(c.stored, 0);
        CPpo2Travel page(0, ppo2);
        EXPECT_EQ(page.controls.GetText(kIdcPpo2Stop), c.shown);
        EXPECT_EQ(page.Save(), c.accepted);
        EXPECT_EQ(page.record.m_Phase[0].m_Stop, CLength(c.saved, 0));
        EXPECT_EQ(page.record.m_Phase[0].m_Stop.GetUnits(), 0);
    }
}

TEST_F(LimitPages, EndLimitsKeepTheirOrder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> typed;
        std::string message;  // empty: accepted
        int focus;
    };
    // Factory rows 100 / 130 / 150 ft. Each limit is checked against the
    // ones beside it in the order caution, warning, stop.
    const Case cases[] = {
        {"caution above its warning", {{kIdcEndCaution + 0, "140"}}, NumberRange("0", "130"), kIdcEndCaution + 0},
        {"caution at its warning", {{kIdcEndCaution + 0, "130"}}, "", 0},
        {"negative caution", {{kIdcEndCaution + 1, "-1"}}, NumberRange("0", "130"), kIdcEndCaution + 1},
        {"warning above its stop", {{kIdcEndWarning + 1, "151"}}, NumberRange("100", "150"), kIdcEndWarning + 1},
        {"warning below its caution", {{kIdcEndWarning + 2, "99"}}, NumberRange("0", "99"), kIdcEndCaution + 2},
        {"stop below its warning", {{kIdcEndStop + 3, "120"}}, NumberRange("100", "120"), kIdcEndWarning + 3},
        {"stop below its warning and caution",
         {{kIdcEndStop + 3, "90"}},
         NumberRange("130", "100000"),
         kIdcEndStop + 3},
        // Limits in order but below the surface or deeper than a plan may go
        // would leave a template file that does not read back.
        {"all three below the surface",
         {{kIdcEndCaution + 0, "-10"}, {kIdcEndWarning + 0, "-5"}, {kIdcEndStop + 0, "-1"}},
         NumberRange("0", "100000"),
         kIdcEndCaution + 0},
        {"stop deeper than a plan", {{kIdcEndStop + 2, "100001"}}, NumberRange("130", "100000"), kIdcEndStop + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        // Each case starts from the factory record on an imperial page. A conflict can be reported
        // on a neighbour: a warning of 99 below the caution of 100 gives the caution the range 0
        // to 99 and the focus; a stop of 120 gives the warning 100 to 120; a stop of 90 leaves the
        // warning no range at all, so the stop itself fails with 130 to 100000.
        CEndTravel page(0);
        for (const auto& [id, text] : c.typed)
            page.controls.SetText(id, text);
        EXPECT_EQ(page.Save(), c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(page.controls.GetFocus(), c.focus);
        }
    }
}

// Each workload level is bounded above by the level before it and below by the one after. Extreme
// at 95 exceeds very heavy's 90 and gets 0 to 90; moderate at 100 drops below heavy's 110, so
// heavy, checked first, reports 90 to 100 and takes focus. Resting has no level before it, so only
// 100000 bounds it.
TEST_F(LimitPages, EndMayNotRiseWithWorkload)
{
    struct Case {
        const char* name;
        int level;
        const char* typed;
        std::string message;
        int focusLevel;
    };
    // Factory 140, 130, 120, 110, 90, 80 ft, checked from Extreme back to Mild.
    const Case cases[] = {
        {"extreme above very heavy", 5, "95", NumberRange("0", "90"), 5},
        {"very heavy above heavy", 4, "115", NumberRange("80", "110"), 4},
        {"mild above resting", 1, "145", NumberRange("120", "140"), 1},
        {"moderate below heavy", 2, "100", NumberRange("90", "100"), 3},
        {"resting has no upper bound", 0, "500", "", 0},
        {"equal limits", 3, "120", "", 0},
        {"resting deeper than a plan", 0, "100001", NumberRange("0", "100000"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        CEndWorkload page(0);
        page.controls.SetText(kIdcEndWorkload + c.level, c.typed);
        EXPECT_EQ(page.Save(), c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(page.controls.GetFocus(), kIdcEndWorkload + c.focusLevel);
        }
    }
}

// On a metric page the range is given in metres, here up to 39 for the first caution. A metric
// travel reset restores stop row 2 as 45 in units 1 and keeps the workload limit; the workload
// page restores its 140 ft and keeps the travel stop.
TEST_F(LimitPages, EndMessagesAndResetUseThePageUnits)
{
    CEndDefaults metric;
    metric.SetMetricDefaults();
    CEndTravel page(1, metric);
    page.controls.SetText(kIdcEndCaution, "40");
    EXPECT_FALSE(page.Save());
    EXPECT_EQ(Messages(), std::vector<std::string>{NumberRange("0", "39")});

    CEndDefaults edited;
    edited.m_Phase[2].m_Stop = CLength(200.0, 0);
    edited.m_Workload[0] = CLength(200.0, 0);
    CEndTravel travel(1, edited);
    travel.page.OnReset();
    EXPECT_EQ(travel.record.m_Phase[2].m_Stop, CLength(45.0, 1));
    EXPECT_EQ(travel.record.m_Phase[2].m_Stop.GetUnits(), 1);
    EXPECT_EQ(travel.record.m_Workload[0], CLength(200.0, 0)) << "a Workload field";
    CEndWorkload workload(0, edited);
    workload.page.OnReset();
    EXPECT_EQ(workload.record.m_Workload[0], CLength(140.0, 0));
    EXPECT_EQ(workload.record.m_Phase[2].m_Stop, CLength(200.0, 0));
}

// An entry index stands for 1.00 + 0.05 × index: 12 is 1.60, 13 is 1.65, 10 is 1.50, 9 is 1.45, 11
// is 1.55, 5 is 1.25. A stop of 1.50 leaves the warning the range 1.5 to 1.5 and the focus, and a
// moderate 1.55 above mild 1.5 makes mild report 1.55 to 1.6.
TEST_F(LimitPages, Ppo2LimitsKeepTheirOrder)
{
    struct Case {
        const char* name;
        bool travel;
        int id;
        int entry;  // 0 = 1.00 ... 24 = 2.20
        std::string message;
        int focus;
    };
    // Factory rows 1.5 / 1.55 / 1.6; workload 1.6, 1.5, 1.4, 1.3, 1.2, 1.2,
    // checked from Resting to Extreme.
    const Case cases[] = {
        {"caution above its warning", true, kIdcPpo2Caution + 1, 12, NumberRange("1", "1.55"), kIdcPpo2Caution + 1},
        {"warning above its stop", true, kIdcPpo2Warning + 0, 13, NumberRange("1.5", "1.6"), kIdcPpo2Warning + 0},
        {"stop below its warning", true, kIdcPpo2Stop + 2, 10, NumberRange("1.5", "1.5"), kIdcPpo2Warning + 2},
        {"stop at 2.20", true, kIdcPpo2Stop + 3, 24, "", 0},
        {"resting below mild", false, kIdcPpo2Workload + 0, 9, NumberRange("1.5", "2.2"), kIdcPpo2Workload + 0},
        {"moderate above mild", false, kIdcPpo2Workload + 2, 11, NumberRange("1.55", "1.6"), kIdcPpo2Workload + 1},
        {"extreme above very heavy", false, kIdcPpo2Workload + 5, 5, NumberRange("1.25", "1.3"),
         kIdcPpo2Workload + 4},
        {"extreme at 1.00", false, kIdcPpo2Workload + 5, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        // The travel and workload pages are different types, so each branch builds its own page
        // and copies out the result and focus before the page goes out of scope.
        bool saved = false;
        std::optional<int> focus;
        if (c.travel) {
            CPpo2Travel page(0);
            page.Person().Select(c.id, c.entry);
            saved = page.Save();
            focus = page.controls.GetFocus();
        } else {
            CPpo2Workload page(0);
            page.Person().Select(c.id, c.entry);
            saved = page.Save();
            focus = page.controls.GetFocus();
        }
        EXPECT_EQ(saved, c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(focus, c.focus);
        }
    }
}

// The travel page puts warning row 1 back to 1.55 and shows it while keeping workload level 3; the
// workload page puts level 3 back to 1.3 and keeps the travel warning of 1.4.
TEST_F(LimitPages, Ppo2ResetPutsBackOnlyThePageFields)
{
    CPpo2Defaults edited;
    edited.m_Phase[1].m_Warning = CLength(1.4, 0);
    edited.m_Workload[3] = CLength(1.0, 0);
    CPpo2Travel travel(1, edited);
    travel.page.OnReset();
    EXPECT_EQ(travel.record.m_Phase[1].m_Warning, CLength(1.55, 0));
    EXPECT_EQ(travel.record.m_Workload[3], CLength(1.0, 0));
    EXPECT_EQ(travel.controls.GetText(kIdcPpo2Warning + 1), "1.55");
    CPpo2Workload workload(1, edited);
    workload.page.OnReset();
    EXPECT_EQ(workload.record.m_Workload[3], CLength(1.3, 0));
    EXPECT_EQ(workload.record.m_Phase[1].m_Warning, CLength(1.4, 0));
}

}  // namespace
