/*
 * Gives reports their date, either from a clock function set through SetReportClock or from the
 * machine's local calendar date, and formats it through FormatLongDate.
 */
#include "reports/report_date.h"

#include "model/long_date.h"

#include <ctime>
#include <utility>

namespace {

std::function<CReportDate()>& Clock()
{
    static std::function<CReportDate()> clock;
    return clock;
}

CReportDate LocalDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so both are shifted to a calendar year and
    // a 1-12 month.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

std::string FormatReportDate(const CReportDate& date)
{
    return FormatLongDate(date.m_nYear, date.m_nMonth, date.m_nDay);
}

CReportDate GetReportDate() { return Clock() ? Clock()() : LocalDate(); }

void SetReportClock(std::function<CReportDate()> clock) { Clock() = std::move(clock); }
