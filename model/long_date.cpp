/*
 * Expands the report-date format by hand, so month names stay English and only %B, %d and %Y are
 * understood.
 */
#include "model/long_date.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <cstdio>

namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string FormatLongDate(int year, int month, int day)
{
    const std::string& format = LoadResourceString(IDS_REPORT_DATE);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A '%' that ends the format is copied as it stands.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        char field[16];
        switch (format[++i]) {
        case 'B':
            if (month >= 1 && month <= 12)
                out += kMonths[month - 1];
            else
                out += std::to_string(month);
            break;
        case 'd':
            // A one-digit day gets a leading zero: 5 becomes 05.
            std::snprintf(field, sizeof field, "%02d", day);
            out += field;
            break;
        case 'Y': out += std::to_string(year); break;
        // Any other character after '%' is written alone, so %% gives %.
        default: out += format[i]; break;
        }
    }
    return out;
}
