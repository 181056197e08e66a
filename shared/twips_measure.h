#pragma once
// The text measure of the report layout tests and benchmarks: fixed metrics
// in twips, close to those of the report faces, so that a layout and its
// page count are the same on every machine. A character is half the font's
// character height wide (UTF-8 code points counted); a line is 23/20 of that
// height, the leading included.

#include "draw/canvas.h"

#include <string>

class CTwipsMeasure : public ITextMeasure {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        int characters = 0;
        for (char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        const int height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
        return {characters * height / 2, height * 23 / 20};
    }
};
