#pragma once
// The profile graph on paper: the whole plan on one page, as the window
// draws it (bands, grid, scale numbers, markers, travel and stay lines, the
// ceiling curve). The picture is laid out in pixels of the screen's
// resolution for a client area shaped like the printable area centred on
// the sheet (GetCentredPrintArea below), from the plan's start whatever the
// window is scrolled to, with a copy of the window's scales (fitted to that
// area when the window scales automatically). Scales set by hand that do not
// hold the whole plan there get a larger area of the same shape, so the
// picture grows until the plan fits; the printout then scales the picture
// uniformly onto that area and centres it there. The window cuts a scale
// number at its edge; the page leaves out a number it would cut.
//
// Units: the picture in pixels, the printable area in twips. Nothing fails:
// an empty printable area gets a picture of one pixel each way.

#include "app/profile_picture.h"
#include "draw/canvas.h"

class CDuvraDoc;

struct CProfilePrint {
    CProfilePicture picture;
    CSize size;  // the client area the picture was laid out for
};

// `measure` answers in pixels of `pixelsPerInch`; `labelFont` and
// `scaleFont` are the window's.
CProfilePrint BuildProfilePrint(const CDuvraDoc& doc, const CProfileScale& windowScale, CSize printable,
                                int pixelsPerInch, int gray, const ITextMeasure& measure, const LOGFONT& labelFont,
                                const LOGFONT& scaleFont);

// Units of `printable` per picture pixel that fit `picture` into it, larger
// or smaller.
double GetProfilePrintScale(CSize picture, CSize printable);

// The part of the printable area the page is laid out for: centred on the
// sheet, each margin the larger of its own and the opposite side's, so that
// the page leaves equal margins on opposite sides of the sheet however
// unequal the printer's margins are. Both rectangles in twips from one
// origin; the printable area as it is when it is empty or does not lie on
// the sheet.
CRect GetCentredPrintArea(const CRect& printable, const CRect& sheet);

// Where the picture goes on the page: the twips per picture pixel that fit
// it into `area` (twips) and the point of the page, in twips, where its
// top-left corner goes so that it is centred there. A scale of 0 for an
// empty picture or area.
struct CProfilePlacement {
    double twipsPerPixel = 0.0;
    double left = 0.0;
    double top = 0.0;
};
CProfilePlacement PlaceProfilePrint(CSize picture, const CRect& area);
