/*
 * Exercises the three decompression default pages, gases, stops and air breaks, each built on its
 * own copy of a CDecoDefaults record with a unit system, 0 showing feet and 1 metres. Tests read
 * what the controls show on opening, call Save to run the page's data exchange, and check the
 * stored record along with any message and focus on refusal. CPagePerson drives a page like a user
 * typing, checking or selecting, so live updates such as row totals and derived depths can be
 * seen. Reset tests load one edited record into all three pages and check that each page puts back
 * only its own fields.
 */
#include "settings/default_pages/deco_pages.h"

#include "tests/settings/default_pages/page_fixture.h"

namespace {

using CGases = CPageUnderTest<CDecoGasesPageLogic, CDecoDefaults>;
using CStops = CPageUnderTest<CDecoStopsPageLogic, CDecoDefaults>;
using CAirBreaks = CPageUnderTest<CAirBreaksPageLogic, CDecoDefaults>;

class DecoPages : public CPageTest {};

// Searches every row of the page's layout for the control and returns its list entries; an id not
// in the layout gives an empty list.
std::vector<std::string> Entries(const CDefaultsPageLogic& page, int id)
{
    for (const CPageRow& row : page.GetLayout())
        for (const CPageControl& c : row)
            if (c.id == id)
                return c.entries;
    return {};
}

// A default record except for the stop interval and last stop.
CDecoDefaults WithStops(const CLength& interval, const CLength& last)
{
    CDecoDefaults deco;
    deco.m_StopInterval = interval;
    deco.m_LastStop = last;
    return deco;
}

TEST_F(DecoPages, StopListsOfEachUnitSystem)
{
    CStops imperial(0);
    EXPECT_EQ(Entries(imperial.page, kIdcStopInterval),
              (std::vector<std::string>{"1 foot", "5 feet", "10 feet", "15 feet", "20 feet"}));
    EXPECT_EQ(Entries(imperial.page, kIdcLastStop).back(), "40 feet");
    CStops metric(1);
    EXPECT_EQ(Entries(metric.page, kIdcStopInterval),
              (std::vector<std::string>{"1 metre", "2 metres", "3 metres", "4 metres", "5 metres"}));
    const std::vector<std::string> last = Entries(metric.page, kIdcLastStop);
    // The metric last-stop list has thirteen entries, one for each whole metre from 1 to 13.
    ASSERT_EQ(last.size(), 13u);
    EXPECT_EQ(last.front(), "1 metre");
    EXPECT_EQ(last.back(), "13 metres");
    EXPECT_EQ(Entries(metric.page, kIdcFirstDeepStopTime), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Entries(metric.page, kIdcOtherDeepStopTime), (std::vector<std::string>{"1", "2"}));
}

TEST_F(DecoPages, StopLengthsShowTheirListEntryAndAreStoredInThePageUnits)
{
    struct Case {
        const char* name;
        int units;
        CLength interval, last;
        std::string shownInterval, shownLast;
        CLength savedInterval, savedLast;
    };
    // Lengths already in the page's unit show the next entry up, as 7 ft shows 10 feet, and past
    // the end they show the last entry. Converted lengths take the nearest entry. Save stores the
    // shown entry, in the page's unit.
    const Case cases[] = {
        {"7 ft", 0, {7, 0}, {10, 0}, "10 feet", "10 feet", {10, 0}, {10, 0}},
        {"50 ft, past the list", 0, {50, 0}, {50, 0}, "20 feet", "40 feet", {20, 0}, {40, 0}},
        {"metres on an imperial page", 0, {3, 1}, {6, 1}, "10 feet", "20 feet", {10, 0}, {20, 0}},
        {"metric", 1, {3, 1}, {3, 1}, "3 metres", "3 metres", {3, 1}, {3, 1}},
        // Converted lengths show the nearest entry: 10 ft is 3.05 m, 20 ft
        // 6.10 m, 2 m 6.56 ft, 5 m 16.4 ft.
        {"feet on a metric page", 1, {10, 0}, {1, 0}, "3 metres", "1 metre", {3, 1}, {1, 1}},
        {"feet on a metric page, past a whole metre", 1, {15, 0}, {20, 0}, "5 metres", "6 metres", {5, 1}, {6, 1}},
        {"metres on an imperial page, nearer the entry below", 0, {2, 1}, {5, 1}, "5 feet", "15 feet", {5, 0},
         {15, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStops page(c.units, WithStops(c.interval, c.last));
        EXPECT_EQ(page.controls.GetText(kIdcStopInterval), c.shownInterval);
        EXPECT_EQ(page.controls.GetText(kIdcLastStop), c.shownLast);
        ASSERT_TRUE(page.Save());
        EXPECT_EQ(page.record.m_StopInterval, c.savedInterval);
        // Whatever unit the record held, the saved length carries the page's unit.
        EXPECT_EQ(page.record.m_StopInterval.GetUnits(), c.units);
        EXPECT_EQ(page.record.m_LastStop, c.savedLast);
        EXPECT_EQ(page.record.m_LastStop.GetUnits(), c.units);
    }
}

TEST_F(DecoPages, DeepStopTimesAreListIndexesPlusOne)
{
    CDecoDefaults deco;
    deco.m_nFirstDeepStopTime = 3;
    // The list offers only 1 and 2 for this field.
    deco.m_nOtherDeepStopTime = 7;  // off the list: nothing shown, kept
    deco.m_bDeepStops = 0;
    CStops page(0, deco);
    EXPECT_EQ(page.controls.GetText(kIdcFirstDeepStopTime), "3");
    EXPECT_EQ(page.controls.GetText(kIdcOtherDeepStopTime), "");
    EXPECT_EQ(page.controls.GetCheck(kIdcDeepStops), 0);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_nOtherDeepStopTime, 7);
    // Selecting index 1 stores 2 and index 0 stores 1: the stored time is the list index plus one.
    page.Person().Select(kIdcOtherDeepStopTime, 1);
    page.Person().Select(kIdcFirstDeepStopTime, 0);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_nFirstDeepStopTime, 1);
    EXPECT_EQ(page.record.m_nOtherDeepStopTime, 2);
}

// Gas row 3 fields, the stop interval, deep stops and all air-break fields are all moved off their
// reset values, so each page's reset shows which of them it owns.
TEST_F(DecoPages, EachResetPutsBackOnlyItsOwnFields)
{
    CDecoDefaults edited;
    edited.m_Gas[3].m_bEnabled = 1;
    edited.m_Gas[3].m_dFraction[0] = 0.8;
    edited.m_Gas[3].m_dFraction[2] = 0.2;
    edited.m_StopInterval = CLength(20, 0);
    edited.m_bDeepStops = 0;
    edited.m_nAirBreakLength = 9;
    edited.m_dAirBreakO2 = 0.32;
    edited.m_dAirBreakN2 = 0.68;

    CGases gases(1, edited);
    gases.page.OnReset();
    EXPECT_EQ(gases.record.m_Gas[3].m_bEnabled, 0);
    EXPECT_EQ(gases.record.m_Gas[3].m_dFraction[0], 0.0);
    // The gases reset puts row 1's switch depth back as 21 in the page's metric unit and shows it
    // as 21.
    EXPECT_EQ(gases.record.m_Gas[1].m_SwitchDepth, CLength(21, 1));
    EXPECT_EQ(gases.record.m_Gas[1].m_SwitchDepth.GetUnits(), 1);
    EXPECT_EQ(gases.record.m_StopInterval, CLength(20, 0));
    EXPECT_EQ(gases.record.m_nAirBreakLength, 9);
    EXPECT_EQ(gases.controls.GetText(kIdcDecoFrom + 1), "21");

    CStops stops(1, edited);
    stops.page.OnReset();
    EXPECT_EQ(stops.record.m_StopInterval, CLength(3, 1));
    EXPECT_EQ(stops.record.m_bDeepStops, 1);
    EXPECT_EQ(stops.record.m_Gas[3].m_dFraction[0], 0.8);
    EXPECT_EQ(stops.controls.GetText(kIdcStopInterval), "3 metres");

    CAirBreaks breaks(1, edited);
    breaks.page.OnReset();
    // The air-break reset leaves deep stops at the edited 0, which only the stops page owns.
    EXPECT_EQ(breaks.record.m_nAirBreakLength, 5);
    EXPECT_EQ(breaks.record.m_nAirBreakInterval, 25);
    EXPECT_EQ(breaks.record.m_dAirBreakO2, 0.21);
    EXPECT_EQ(breaks.record.m_dAirBreakN2, 0.79);
    EXPECT_EQ(breaks.record.m_bDeepStops, 0);
    EXPECT_EQ(breaks.controls.GetText(kIdcAirBreakInterval), "25 minutes");
}

TEST_F(DecoPages, GasRowsShowPercentagesTotalsAndDerivedDepths)
{
    CGases page(0);
    // kIdcDecoFraction is indexed by gas and offset by row; fractions show as whole percentages,
    // totals with one decimal and a percent sign.
    EXPECT_EQ(page.controls.GetText(kIdcDecoFraction[0] + 0), "100");
    EXPECT_EQ(page.controls.GetText(kIdcDecoFraction[1] + 2), "64");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTotal + 1), "100.0%");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTotal + 3), "0.0%");
    EXPECT_EQ(page.controls.GetText(kIdcDecoFrom + 2), "110");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTo + 2), "70") << "factory, no row enabled";
}

TEST_F(DecoPages, ToDepthComesFromTheNearestEnabledRowAboveWithAFrom)
{
    struct Case {
        const char* name;
        int enabled[4];
        double from[4];
        double to[4];  // as saved; the factory "to" 0, 20, 70, 0 ft stay where nothing is found
    };
    // A row's saved to is the from of the nearest enabled row above it with a nonzero from, else
    // the factory to; row 0 and any row whose own from is 0 store 0. In row 1 off, row 2 skips row
    // 1 and takes row 0's 20, and row 3 takes row 2's 110.
    const Case cases[] = {
        {"none enabled", {0, 0, 0, 0}, {20, 70, 110, 150}, {0, 20, 70, 0}},
        {"all enabled", {1, 1, 1, 1}, {20, 70, 110, 150}, {0, 20, 70, 110}},
        {"row 1 off", {1, 0, 1, 1}, {20, 70, 110, 150}, {0, 20, 20, 110}},
        {"row 0 enabled at the surface", {1, 1, 1, 0}, {0, 70, 110, 0}, {0, 20, 70, 0}},
        {"only row 0", {1, 0, 0, 0}, {20, 70, 110, 150}, {0, 20, 20, 20}},
        {"row 0 never derived", {0, 1, 1, 1}, {30, 70, 110, 150}, {0, 20, 70, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGases page(0);
        for (int r = 0; r < 4; ++r) {
            page.controls.SetCheck(kIdcDecoEnabled + r, c.enabled[r]);
            page.controls.SetText(kIdcDecoFrom + r, FormatDouble("%.0f", c.from[r]));
        }
        ASSERT_TRUE(page.Save());
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(page.record.m_Gas[r].m_EndDepth, CLength(c.to[r], 0)) << "row " << r;
    }
}

TEST_F(DecoPages, FromDepthsDeepenDownTheRows)
{
    CGases page(0);
    // 10 lies above row 0's factory from of 20, and the refusal's range starts at that 20.
    page.controls.SetText(kIdcDecoFrom + 1, "10");
    EXPECT_FALSE(page.Save());
    EXPECT_EQ(Messages(), std::vector<std::string>{NumberRange("20", "100000")});
    EXPECT_EQ(page.controls.GetFocus(), kIdcDecoFrom + 1);

    // No deeper than a plan may go: the template's file would not read back.
    ClearMessages();
    page.controls.SetText(kIdcDecoFrom + 1, "100001");
    EXPECT_FALSE(page.Save());
    EXPECT_EQ(Messages(), std::vector<std::string>{NumberRange("20", "100000")});

    ClearMessages();
    // A from of 0 marks an unused row and is accepted, with its to stored as 0.
    page.controls.SetText(kIdcDecoFrom + 1, "0");
    EXPECT_TRUE(page.Save()) << "an unused row";
    EXPECT_EQ(page.record.m_Gas[1].m_EndDepth, CLength(0, 0));
}

TEST_F(DecoPages, PercentagesOutside0To100AreRefusedBeforeRounding)
{
    struct Case {
        const char* typed;
        bool accepted;
        double stored;
    };
    // The range check runs on the typed number before it becomes a whole percentage, so 100.4 is
    // refused although it would round to 100, and 0.4 is kept as 0.004 rather than rounded to 0.
    const Case cases[] = {{"100.4", false, 0}, {"-0.3", false, 0}, {"100", true, 1.0},
                          {"0.4", true, 0.004}, {"101", false, 0}, {"x", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClearMessages();
        CGases gases(0);
        gases.controls.SetText(kIdcDecoFraction[2] + 3, c.typed);
        EXPECT_EQ(gases.Save(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(gases.record.m_Gas[3].m_dFraction[2], c.stored);
        } else {
            EXPECT_EQ(gases.record.m_Gas[3].m_dFraction[2], 0.0);
            EXPECT_EQ(Messages().size(), 1u);
            // A non-number also gives exactly one message, but its text is not checked here.
            if (std::string(c.typed) != "x") {
                EXPECT_EQ(Messages(), std::vector<std::string>{IntegerRange("0", "100")});
            }
            EXPECT_EQ(gases.controls.GetFocus(), kIdcDecoFraction[2] + 3);
        }

        ClearMessages();
        CAirBreaks breaks(0);
        // The same inputs on the air-break nitrogen field follow the same rule, and a refusal
        // keeps the record's 0.79.
        breaks.controls.SetText(kIdcAirBreakN2, c.typed);
        EXPECT_EQ(breaks.Save(), c.accepted);
        EXPECT_EQ(breaks.record.m_dAirBreakN2, c.accepted ? c.stored : 0.79);
    }
}

TEST_F(DecoPages, TypingAPercentageShowsTheRowTotal)
{
    CGases page(0);
    CPagePerson person = page.Person();
    // Each typed value saves the page at once and refreshes that row's total.
    person.Type(kIdcDecoFraction[0] + 3, "50");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTotal + 3), "50.0%");
    EXPECT_EQ(page.record.m_Gas[3].m_dFraction[0], 0.5) << "the page was saved";
    // Empty text is not a number, so the total stays and no message appears.
    person.Type(kIdcDecoFraction[2] + 3, "");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTotal + 3), "50.0%") << "no number, no change";
    EXPECT_TRUE(Messages().empty());
    person.Type(kIdcDecoFraction[2] + 3, "40");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTotal + 3), "90.0%");
}

TEST_F(DecoPages, TypingAFromShowsTheToDepthsBelowAtOnce)
{
    CGases page(0);
    CPagePerson person = page.Person();
    // Enabling row 0 sets row 1's to and, with rows 1 and 2 disabled, row 3's as well, to row 0's
    // factory from of 20.
    person.SetCheck(kIdcDecoEnabled + 0, 1);
    EXPECT_EQ(page.controls.GetText(kIdcDecoTo + 1), "20");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTo + 3), "20");
    person.Type(kIdcDecoFrom + 0, "25");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTo + 1), "25");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTo + 2), "25");
    // Once row 1 is enabled, row 2 takes row 1's 70 instead.
    person.SetCheck(kIdcDecoEnabled + 1, 1);
    EXPECT_EQ(page.controls.GetText(kIdcDecoTo + 2), "70");
    person.Type(kIdcDecoFrom + 1, "7x");
    EXPECT_EQ(page.controls.GetText(kIdcDecoTo + 2), "70") << "no number, no change";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DecoPages, OkRefusesAMixThatIsNeitherEmptyNorWhole)
{
    struct Case {
        const char* name;
        int row;
        double fractions[5];
        bool refused;
    };
    // Only a total of 0 or 100 after rounding to whole percentages passes: 99.6 becomes 100 and
    // 0.4 becomes 0, but 100.6 becomes 101. The refusal focuses the row's first fraction box.
    const Case cases[] = {
        {"90 %", 3, {0.9, 0, 0, 0, 0}, true},
        {"disabled, empty", 3, {0, 0, 0, 0, 0}, false},
        {"100 % of five gases", 3, {0.2, 0.2, 0.2, 0.2, 0.2}, false},
        {"99.6 % rounds to 100", 3, {0.996, 0, 0, 0, 0}, false},
        {"0.4 % rounds to 0", 3, {0.004, 0, 0, 0, 0}, false},
        {"100.6 %", 0, {1.006, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDecoDefaults deco;
        std::copy(std::begin(c.fractions), std::end(c.fractions), deco.m_Gas[c.row].m_dFraction);
        CGases page(0, deco);
        const auto refusal = page.page.CheckOnOK();
        ASSERT_EQ(refusal.has_value(), c.refused);
        if (c.refused) {
            EXPECT_EQ(refusal->message, "Mix total must be 100%.");
            EXPECT_EQ(refusal->focusId, kIdcDecoFraction[0] + c.row);
        }
    }
}

TEST_F(DecoPages, AirBreakFractionsBalanceAsTyped)
{
    CAirBreaks page(0);
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakO2), "21");
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakLength), "1 minute");
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakInterval), "5 minutes");
    CPagePerson person = page.Person();
    // Typing one air-break percentage sets the other to 100 minus it, so 32 oxygen shows 68
    // nitrogen. The non-number 5o leaves oxygen alone.
    person.Type(kIdcAirBreakO2, "32");
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakN2), "68");
    person.Type(kIdcAirBreakN2, "50");
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakO2), "50");
    person.Type(kIdcAirBreakN2, "5o");
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakO2), "50");

    // Set directly on the controls, without the person, so no balancing runs before Save.
    page.controls.SetText(kIdcAirBreakN2, "60");
    page.controls.SetText(kIdcAirBreakO2, "40");
    person.Select(kIdcAirBreakLength, 0);
    // Interval index 5 stores 30 minutes, each entry being five minutes more than the one before.
    person.Select(kIdcAirBreakInterval, 5);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_nAirBreakLength, 0);
    EXPECT_EQ(page.record.m_nAirBreakInterval, 30);
    EXPECT_EQ(page.record.m_dAirBreakO2, 0.4);
    EXPECT_EQ(page.record.m_dAirBreakN2, 0.6);
}

TEST_F(DecoPages, AirBreakTimesOffTheListAreKept)
{
    CDecoDefaults deco;
    deco.m_nAirBreakLength = 12;
    // The time lists store the shown entry, so the interval saves as 5, while 12 has no length
    // entry and is kept.
    deco.m_nAirBreakInterval = 7;  // shows as 5 minutes: 7 / 5 - 1 = 0
    CAirBreaks page(0, deco);
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakLength), "");
    EXPECT_EQ(page.controls.GetText(kIdcAirBreakInterval), "5 minutes");
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_nAirBreakLength, 12);
    EXPECT_EQ(page.record.m_nAirBreakInterval, 5);

    // An interval past the end of its list is kept unchanged.
    deco.m_nAirBreakInterval = 40;
    CAirBreaks past(0, deco);
    ASSERT_TRUE(past.Save());
    EXPECT_EQ(past.record.m_nAirBreakInterval, 40);
}

}  // namespace
