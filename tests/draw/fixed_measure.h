#pragma once
// The text measure of the layout tests: fixed metrics, so that a layout is
// the same on every machine. Six units a character; a line is three units
// taller than the font's character height (its negative height).

#include "draw/canvas.h"

#include <string>

class CFixedMeasure : public ITextMeasure {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        return {6 * static_cast<int>(text.size()), -font.lfHeight + 3};
    }
};
