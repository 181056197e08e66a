/*
 * Works out a report page's print scale and its place on paper. GetPrintExtent walks every
 * printable item at its band's canvas point and grows one rectangle from (0, 0). FitPrintScale
 * resets the scale to 1 before measuring, so the extent is at true size, then shrinks only for
 * width. PlaceOnPrintable maps the extent's top-left corner onto the printable area's.
 */
#include "reports/print_fit.h"

#include "reports/report_page.h"

#include <algorithm>

double GetPrintFitScale(CSize extent, CSize printable)
{
    // Any empty size prints at true size.
    if (extent.cx <= 0 || extent.cy <= 0 || printable.cx <= 0 || printable.cy <= 0)
        return 1.0;
    const double scale = std::min(static_cast<double>(printable.cx) / extent.cx,
                                  static_cast<double>(printable.cy) / extent.cy);
    // Never enlarges. For example, 20000 wide on 15000 gives 0.75.
    return std::min(scale, 1.0);
}

CRect GetPrintExtent(const CReportPage& page)
{
    CRect extent;
    const int usable = page.GetBandHeight();
    for (const auto& item : page.GetItems()) {
        if (item->GetTop() > 0)
            continue;  // never printed
        // With a band height of 10000, an item at top -25000 goes to band 25000 / 10000 + 1 = 3; a
        // band height of zero puts every item in band 1.
        const int band = usable > 0 ? -item->GetTop() / usable + 1 : 1;
        const CPoint at = page.GetCanvasPoint(*item, page.GetPrintBand(band));
        CSize size{item->GetWidth(page), item->GetHeight(page)};
        // Text uses its drawn size rather than its nominal width and height.
        if (const auto* text = dynamic_cast<const CReportText*>(item.get()))
            size = text->GetDrawnSize(page);
        // A rule's length may run back up or to the left.
        extent.left = std::min({extent.left, at.x, at.x + size.cx});
        extent.right = std::max({extent.right, at.x, at.x + size.cx});
        extent.top = std::min({extent.top, at.y, at.y + size.cy});
        extent.bottom = std::max({extent.bottom, at.y, at.y + size.cy});
    }
    return extent;
}

double FitPrintScale(CReportPage& page, CSize printable)
{
    page.SetPrintScale(1.0);
    const CRect extent = GetPrintExtent(page);
    double scale = 1.0;
    // Only the width decides the scale; the bands grow to fill the height.
    if (extent.Width() > 0 && printable.cx > 0 && extent.Width() > printable.cx)
        scale = static_cast<double>(printable.cx) / extent.Width();
    page.SetPrintScale(scale);
    return scale;
}

CPrintPlacement PlaceOnPrintable(const CRect& extent, const CRect& printable, double scale)
{
    // For example, extent.left -100, scale 0.5 and printable.left 360 give originX 410.
    return {scale, printable.left - extent.left * scale, printable.top - extent.top * scale};
}
