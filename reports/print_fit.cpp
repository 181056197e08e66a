#include "reports/print_fit.h"

#include "reports/report_page.h"

#include <algorithm>

double GetPrintFitScale(CSize extent, CSize printable)
{
    if (extent.cx <= 0 || extent.cy <= 0 || printable.cx <= 0 || printable.cy <= 0)
        return 1.0;
    const double scale = std::min(static_cast<double>(printable.cx) / extent.cx,
                                  static_cast<double>(printable.cy) / extent.cy);
    return std::min(scale, 1.0);
}

CSize GetPrintExtent(const CReportPage& page)
{
    return {page.GetLeftMargin() + page.GetRightmostX(), page.GetTopMargin() + page.GetUsableHeight()};
}
