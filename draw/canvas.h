#pragma once
// What a picture is drawn on and how its text is measured, so that views
// and printed pages lay themselves out and draw without the toolkit. The
// program's canvas draws on a wx device context (draw/ui/wx_canvas.h);
// tests measure with fixed metrics and record what is drawn, so a layout is
// the same on every machine.
//
// Units are the surface's own (pixels for a window). Fonts are font entries
// (LOGFONT): a negative height is the characters' height in those units.
// Nothing here reports failure: what cannot be drawn is left out.

#include "draw/geometry.h"
#include "draw/profile_font.h"

#include <string>
#include <vector>

class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    // One line of `text` in `font`: its width, and the line's height with
    // the font's leading.
    virtual CSize MeasureText(const std::string& text, const LOGFONT& font) const = 0;
};

enum class TextAlign {
    RightTop,      // right-aligned on the rectangle's top line
    CentreMiddle,  // centred both ways, one line
    LeftTop,       // from the rectangle's top left corner
};

// The primitives pictures are drawn with. Text is black on a transparent
// background until SetTextColour says otherwise. Lines are one unit wide and leave out their end point;
// rectangles cover their left and top edges but not their right and bottom
// ones, and empty ones draw nothing.
class ICanvas : public ITextMeasure {
public:
    // The font of the text drawn from now on.
    virtual void SetFont(const LOGFONT& font) = 0;
    // The colour of the text drawn from now on.
    virtual void SetTextColour(CColour colour) = 0;

    virtual void FillRect(const CRect& rect, CColour colour) = 0;
    // A one-unit border just inside the rectangle.
    virtual void FrameRect(const CRect& rect, CColour colour) = 0;
    virtual void DrawLine(CPoint from, CPoint to, CColour colour) = 0;
    // Lines from each point to the next.
    virtual void DrawPolyline(const std::vector<CPoint>& points, CColour colour) = 0;
    // The ellipse inside `bounds`, filled, with a one-unit rim.
    virtual void DrawEllipse(const CRect& bounds, CColour fill, CColour rim) = 0;

    // Text kept inside its rectangle.
    virtual void DrawText(const CRect& rect, const std::string& text, TextAlign align) = 0;
    // Text whose top left corner is at `at`.
    virtual void TextOut(CPoint at, const std::string& text) = 0;
    // How far below that corner the baseline of text in `font` lies.
    virtual int GetAscent(const LOGFONT& font) const = 0;

    // Nothing is drawn outside `rect` until ResetClip.
    virtual void SetClip(const CRect& rect) = 0;
    virtual void ResetClip() = 0;
};
