#include "settings/settings_dialog.h"

#include "dialogs/number_text.h"
#include "resources/string_table.h"

#include <string>

namespace {

// Fractions computed as 1 - x may miss 100 % by a rounding error of the last
// bit; that is no typed value above 100.
constexpr double kPercentTolerance = 1e-9;

bool IsPercent(double fraction)
{
    const double percent = fraction * 100.0;
    return percent >= -kPercentTolerance && percent <= 100.0 + kPercentTolerance;
}

// The limit as the message shows it (15 significant digits), so that the
// value the message names is accepted when typed.
double ShownLimit(double limit)
{
    double shown = limit;
    return ParseDouble(FormatLimit(limit), shown) ? shown : limit;
}

[[noreturn]] void FailWithLimit(CDataExchange& dx, unsigned id, double limit)
{
    std::string text = LoadResourceString(id);
    const std::string::size_type at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, FormatLimit(limit));
    dx.FailWithMessage(text);
}

}  // namespace

void DDV_AboveDouble(CDataExchange& dx, double value, double floor)
{
    if (dx.IsSaving() && !(value > ShownLimit(floor)))
        FailWithLimit(dx, IDS_NUMBER_ABOVE, floor);
}

void DDV_AtLeastDouble(CDataExchange& dx, double value, double min)
{
    if (dx.IsSaving() && !(value >= ShownLimit(min)))
        FailWithLimit(dx, IDS_NUMBER_AT_LEAST, min);
}

void DDV_PercentTyped(CDataExchange& dx, double& fraction)
{
    if (!dx.IsSaving() || IsPercent(fraction))
        return;
    double shown = 0.0;
    if (dx.GetLastControl() != 0 && ParseDouble(dx.Controls().GetText(dx.GetLastControl()), shown) &&
        IsPercent(shown / 100.0)) {
        fraction = shown / 100.0;
        return;
    }
    dx.FailIntegerRange(0, 100);
}
