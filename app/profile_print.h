#pragma once
// The profile graph on paper: the whole plan on one page, as the window
// draws it (bands, grid, scale numbers, markers, travel and stay lines, the
// ceiling curve). The picture is laid out in pixels of the screen's
// resolution for a client area shaped like the printable area, from the
// plan's start whatever the window is scrolled to, with a copy of the
// window's scales (fitted to that area when the window scales
// automatically). Scales set by hand that do not hold the whole plan there
// get a larger area of the same shape, so the picture grows until the plan
// fits; the printout then scales the picture uniformly onto the printable
// area. The window cuts a scale number at its edge; the page leaves out a
// number it would cut.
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

// Device units per picture pixel that fit `picture` into `printable` (both
// in device units), larger or smaller.
double GetProfilePrintScale(CSize picture, CSize printable);
