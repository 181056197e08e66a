#include "reports/warning_emphasis.h"

namespace {

// Red when the figure warns, bold as well when it is past the hard limit
// (which lies inside the warning band).
CEmphasis Warning(bool warns, bool hard) { return warns ? CEmphasis{EEmphasisColour::Red, hard} : CEmphasis{}; }

}  // namespace

CEmphasis GetCnsEmphasis(double percent) { return Warning(percent >= 90.0, percent >= 100.0); }

CEmphasis GetHighestPPO2Emphasis(double bar) { return Warning(bar >= 1.5, bar >= 1.6); }

CEmphasis GetLowestPPO2Emphasis(double bar) { return Warning(bar <= 0.2, bar <= 0.15); }

CEmphasis GetRowPPO2Emphasis(double bar)
{
    return bar <= 0.2 ? GetLowestPPO2Emphasis(bar) : GetHighestPPO2Emphasis(bar);
}

CEmphasis GetEndEmphasis(int endClass) { return Warning(endClass == 1 || endClass == 2, endClass == 2); }
