/*
 * Turns a CProfilePicture into canvas calls. The bands and the black plot area go down first, then
 * the axis lines, the two titles and the scale numbers, and last, under a clip to the plot area,
 * the level markers, the ceiling and the tentative level. Font metrics come from measuring single
 * characters in the chosen fonts. LabelCorner turns each label's anchor and alignment into the
 * top-left corner that TextOut takes.
 */
#include "app/profile_paint.h"

#include <algorithm>
#include <sstream>

namespace {

// Splits the text at each newline, and a trailing newline adds no empty piece. The depth title is
// drawn one piece per row, each row centred and stacked by its measured height.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The travel line goes first so the marker covers its end, and the stay line is drawn over the
// marker.
void PaintLevel(const CLevelShape& shape, ICanvas& canvas)
{
    if (shape.travel)
        canvas.DrawLine(shape.travel->from, shape.travel->to, shape.travel->colour);
    const int r = shape.radius;
    const CPoint c = shape.centre;
    // The box runs from c-r to c+r+1. With r 5 and a centre x of 100, it spans 95 to 106.
    canvas.DrawEllipse({c.x - r, c.y - r, c.x + r + 1, c.y + r + 1}, shape.fill, shape.rim);
    if (shape.stay)
        canvas.DrawLine(shape.stay->from, shape.stay->to, shape.stay->colour);
}

}  // namespace

CGraphFontMetrics MeasureGraphFonts(const ITextMeasure& measure, const LOGFONT& label, const LOGFONT& scale)
{
    CGraphFontMetrics metrics;
    const CSize w = measure.MeasureText("W", label);
    metrics.labelHeight = w.cy;
    // The width is the wider of "W" and "M" in the label font, and the height is taken from "W".
    metrics.labelMaxCharWidth = std::max(w.cx, measure.MeasureText("M", label).cx);
    metrics.scaleHeight = measure.MeasureText("0", scale).cy;
    return metrics;
}

CPoint LabelCorner(const CGraphText& label, CSize extent)
{
    CPoint at = label.at;
    switch (label.align) {
    // TopCentre moves left by half the width. BottomCentre also rises by the full height, so the
    // text sits above its point. TopRight moves left by the full width. For example, a 30x12 label
    // at (100,50) with BottomCentre gets its corner at (85,38).
    case GraphTextAlign::TopCentre: at.x -= extent.cx / 2; break;
    case GraphTextAlign::BottomCentre:
        at.x -= extent.cx / 2;
        at.y -= extent.cy;
        break;
    case GraphTextAlign::TopRight: at.x -= extent.cx; break;
    }
    return at;
}

void PaintProfilePicture(const CProfilePicture& picture, const LOGFONT& labelFont, const LOGFONT& scaleFont,
                         ICanvas& canvas)
{
    const CProfileAxes& axes = picture.axes;
    canvas.FillRect(axes.timeBand, axes.gray);
    canvas.FillRect(axes.depthBand, axes.gray);
    canvas.FillRect(axes.plotArea, kGraphBlack);
    for (const CGraphLine& line : axes.lines)
        canvas.DrawLine(line.from, line.to, line.colour);

    canvas.SetFont(labelFont);
    const CSize title = canvas.MeasureText(axes.timeTitle.text, labelFont);
    // The time title is centred on its anchor x here, whatever its align field says.
    canvas.TextOut({axes.timeTitle.at.x - title.cx / 2, axes.timeTitle.at.y}, axes.timeTitle.text);
    int y = axes.depthTitleText.top;
    const int centre = (axes.depthTitleText.left + axes.depthTitleText.right) / 2;
    for (const std::string& letter : Lines(axes.depthTitle)) {
        const CSize size = canvas.MeasureText(letter, labelFont);
        canvas.TextOut({centre - size.cx / 2, y}, letter);
        y += size.cy;
    }

    canvas.SetFont(scaleFont);
    for (const CGraphText& label : axes.labels) {
        canvas.TextOut(LabelCorner(label, canvas.MeasureText(label.text, scaleFont)), label.text);
    }

    // Keeps markers near an edge, such as a surface marker of radius 10, from spilling into the
    // bands.
    canvas.SetClip(axes.plotArea);
    for (const CLevelShape& level : picture.levels)
        PaintLevel(level, canvas);
    // A polyline needs two points, so a single ceiling point draws nothing.
    if (picture.ceiling.size() > 1)
        canvas.DrawPolyline(picture.ceiling, kGraphRed);
    if (picture.tentative)
        PaintLevel(*picture.tentative, canvas);
    canvas.ResetClip();
}
