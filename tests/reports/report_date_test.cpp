/*
 * Checks that report dates print as the full English month, a two-digit day and the year, and that
 * the report clock can be replaced and then reset.
 */
#include "reports/report_date.h"

#include <gtest/gtest.h>


TEST(ReportDate, EnglishMonthsAndTwoDigitDays)
{
    const struct {
        CReportDate date;
        const char* text;
    } cases[] = {
        {{2025, 3, 5}, "March 05, 2025"},
        {{1999, 12, 31}, "December 31, 1999"},
        {{2026, 1, 10}, "January 10, 2026"},
        {{2026, 13, 1}, "13 01, 2026"},  // only a damaged clock gives this
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReportDate(c.date), c.text);
}

TEST(ReportDate, TheClockCanBeSetAndRestored)
{
    SetReportClock([] { return CReportDate{2030, 7, 4}; });
    EXPECT_EQ(FormatReportDate(GetReportDate()), "July 04, 2030");
    // An empty function puts the real clock back, so only a plausible current year can be checked.
    SetReportClock({});
    EXPECT_GE(GetReportDate().m_nYear, 2024);
}
