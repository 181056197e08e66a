/*
 * Lays the profile graph out for a printed page. BuildProfilePrint copies the window's scale,
 * scrolls the copy to its start and converts the printable size from twips to pixels. It builds
 * the picture at that size, enlarges the size and rebuilds when the plan's end would fall outside,
 * and then drops the scale numbers the edge would cut. GetProfilePrintScale, GetCentredPrintArea
 * and PlaceProfilePrint then fit the finished picture into an area of the page.
 */
#include "app/profile_print.h"

#include "app/profile_paint.h"
#include "model/duvra_doc.h"

#include <algorithm>
#include <cmath>

namespace {

// Room beyond the plan's last point: the surface marker's radius.
constexpr int kMarkerRoom = 10;

// How much larger the area must be for the plan to fit in it: 1 when it
// does.
double GrowthToHoldThePlan(const CDuvraDoc& doc, const CProfileScale& scale, CSize size)
{
    const CPoint end = scale.PlanToClient(doc.GetTotalTime(), doc.GetMaxDepthIn(0));
    // For example, an end x of 990 on a width of 800 gives (990 + 11) / 800, about 1.25.
    const double wide = static_cast<double>(end.x + kMarkerRoom + 1) / std::max(1, size.cx);
    const double deep = static_cast<double>(end.y + kMarkerRoom + 1) / std::max(1, size.cy);
    // The larger ratio is later applied to both sides, which keeps the picture's proportions.
    return std::max({1.0, wide, deep});
}

// The scale numbers that stand wholly inside the picture, placed as
// PaintProfilePicture places them.
void DropCutNumbers(CProfilePrint& print, const ITextMeasure& measure, const LOGFONT& scaleFont)
{
    std::vector<CGraphText>& labels = print.picture.axes.labels;
    // Each label is tested against the whole print size, and one sticking out on any side by a
    // single pixel is erased.
    std::erase_if(labels, [&](const CGraphText& label) {
        const CSize extent = measure.MeasureText(label.text, scaleFont);
        const CPoint at = LabelCorner(label, extent);
        return at.x < 0 || at.y < 0 || at.x + extent.cx > print.size.cx || at.y + extent.cy > print.size.cy;
    });
}

}  // namespace

CProfilePrint BuildProfilePrint(const CDuvraDoc& doc, const CProfileScale& windowScale, CSize printable,
                                int pixelsPerInch, int gray, const ITextMeasure& measure, const LOGFONT& labelFont,
                                const LOGFONT& scaleFont)
{
    const CGraphFontMetrics metrics = MeasureGraphFonts(measure, labelFont, scaleFont);
    CProfileScale scale = windowScale;
    // Only the copy scrolls, so the window's own scroll position is left untouched.
    scale.ScrollGraph(GraphScroll::Top, 0, scale.GetScrollMax(doc.GetTotalTime()));
    CProfilePrint print;
    // Sizes arrive in twips and become pixels at the printer's resolution, with a floor of 1 pixel
    // on each side.
    print.size = {std::max(1, static_cast<int>(std::lround(printable.cx * pixelsPerInch / double(kTwipsPerInch)))),
                  std::max(1, static_cast<int>(std::lround(printable.cy * pixelsPerInch / double(kTwipsPerInch))))};
    // This build also counts ticks and may auto-scale the copy, and the growth below is measured
    // with that adjusted scale.
    print.picture = BuildProfilePicture(doc, scale, print.size.cx, print.size.cy, gray, metrics);
    const double growth = GrowthToHoldThePlan(doc, scale, print.size);
    if (growth > 1.0) {
        print.size = {static_cast<int>(std::ceil(print.size.cx * growth)),
                      static_cast<int>(std::ceil(print.size.cy * growth))};
        // Rebuilt at the grown size, so the axes, grid and labels span the whole enlarged area.
        print.picture = BuildProfilePicture(doc, scale, print.size.cx, print.size.cy, gray, metrics);
    }
    DropCutNumbers(print, measure, scaleFont);
    return print;
}

double GetProfilePrintScale(CSize picture, CSize printable)
{
    // Any zero or negative size gives a scale of 0.
    if (picture.cx <= 0 || picture.cy <= 0 || printable.cx <= 0 || printable.cy <= 0)
        return 0.0;
    // The smaller ratio lets the whole picture fit. For example, 1000x800 into 500x600 gives
    // min(0.5, 0.75), which is 0.5.
    return std::min(static_cast<double>(printable.cx) / picture.cx, static_cast<double>(printable.cy) / picture.cy);
}

CRect GetCentredPrintArea(const CRect& printable, const CRect& sheet)
{
    const bool onTheSheet = printable.left >= sheet.left && printable.top >= sheet.top &&
                            printable.right <= sheet.right && printable.bottom <= sheet.bottom;
    if (printable.IsEmpty() || !onTheSheet)
        return printable;
    // Each axis takes its larger margin and uses it on both sides. With a left margin of 100 and a
    // right one of 60, both become 100.
    const int across = std::max(printable.left - sheet.left, sheet.right - printable.right);
    const int down = std::max(printable.top - sheet.top, sheet.bottom - printable.bottom);
    const CRect centred{sheet.left + across, sheet.top + down, sheet.right - across, sheet.bottom - down};
    // When the equal margins leave no room, the printable area is used as it is.
    return centred.IsEmpty() ? printable : centred;
}

CProfilePlacement PlaceProfilePrint(CSize picture, const CRect& area)
{
    const double scale = GetProfilePrintScale(picture, {area.Width(), area.Height()});
    // The offsets centre the scaled picture. For example, 1000x800 at 0.5 in a 500x600 area sits 0
    // pixels in from the left and 100 pixels down from the top.
    return {scale, area.left + (area.Width() - picture.cx * scale) / 2.0,
            area.top + (area.Height() - picture.cy * scale) / 2.0};
}
