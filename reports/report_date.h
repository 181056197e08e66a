#pragma once
// The date the printed tables and worksheets carry: today's local date,
// written with string 57347 ("%B %d, %Y", "March 05, 2025") in English
// whatever the desktop's language. Tests and the print tests set the clock.
// Nothing fails; a month outside 1-12 is written as its number.

#include <functional>
#include <string>

struct CReportDate {
    int m_nYear = 1970;
    int m_nMonth = 1;  // 1-12
    int m_nDay = 1;
};

std::string FormatReportDate(const CReportDate& date);

// The clock's date: the local date unless a clock was set.
CReportDate GetReportDate();
// An empty function restores the local date.
void SetReportClock(std::function<CReportDate()> clock);
