#include "settings/settings_dialog.h"

#include "app/number_text.h"
#include "resources/string_table.h"

#include <string>

namespace {

// Fractions computed as 1 - x may miss 100 % by a rounding error of the last
// bit; that is no typed value above 100.
constexpr double kPercentTolerance = 1e-9;

std::string WithLimit(unsigned id, double limit)
{
    std::string text = LoadResourceString(id);
    const std::string::size_type at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, FormatLimit(limit));
    return text;
}

}  // namespace

void DDV_AboveDouble(CDataExchange& dx, double value, double floor)
{
    if (dx.IsSaving() && !(value > floor))
        dx.FailWithMessage(WithLimit(kIdsNumberAbove, floor));
}

void DDV_AtLeastDouble(CDataExchange& dx, double value, double min)
{
    if (dx.IsSaving() && !(value >= min))
        dx.FailWithMessage(WithLimit(kIdsNumberAtLeast, min));
}

void DDV_PercentTyped(CDataExchange& dx, double fraction)
{
    if (!dx.IsSaving())
        return;
    const double percent = fraction * 100.0;
    if (!(percent >= -kPercentTolerance && percent <= 100.0 + kPercentTolerance))
        dx.FailIntegerRange(0, 100);
}
