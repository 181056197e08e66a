#pragma once
// The profile graph's picture drawn on a canvas, and the sizes of its two
// fonts measured with the canvas's text measure, so that the window's paint
// is a few lines and tests can follow every stroke. Units are the window's
// client pixels. Nothing here fails; what lies outside the canvas is simply
// not seen.

#include "app/profile_picture.h"
#include "draw/canvas.h"

// `label` is the font of "TIME" and "DEPTH", `scale` the one of the
// scales' numbers.
CGraphFontMetrics MeasureGraphFonts(const ITextMeasure& measure, const LOGFONT& label, const LOGFONT& scale);

// Draws over the window's background, in this order: the bands and the
// black plot area, the axes, ticks and grid, the titles and the scale
// numbers, and then, clipped to the plot area, the levels, the ceiling curve
// and the level being placed or dragged.
// The top left corner of a scale label of `extent` placed by its alignment.
CPoint LabelCorner(const CGraphText& label, CSize extent);

void PaintProfilePicture(const CProfilePicture& picture, const LOGFONT& labelFont, const LOGFONT& scaleFont,
                         ICanvas& canvas);
