#include "reports/report_date.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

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
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

std::string FormatReportDate(const CReportDate& date)
{
    const std::string& format = LoadResourceString(IDS_REPORT_DATE);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        char field[16];
        switch (format[++i]) {
        case 'B':
            if (date.m_nMonth >= 1 && date.m_nMonth <= 12)
                out += kMonths[date.m_nMonth - 1];
            else
                out += std::to_string(date.m_nMonth);
            break;
        case 'd':
            std::snprintf(field, sizeof field, "%02d", date.m_nDay);
            out += field;
            break;
        case 'Y': out += std::to_string(date.m_nYear); break;
        default: out += format[i]; break;
        }
    }
    return out;
}

CReportDate GetReportDate() { return Clock() ? Clock()() : LocalDate(); }

void SetReportClock(std::function<CReportDate()> clock) { Clock() = std::move(clock); }
