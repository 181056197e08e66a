#pragma once
// The chart's only font: 5 x 7 pixel glyphs in a 6-pixel advance, enough
// for numbers and the axis titles the program uses.

#include <array>
#include <cstdint>

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = 6;

// Seven rows, top first; bit 4 is the leftmost pixel. Characters the font
// lacks come back as a hollow box so that a missing glyph is noticed.
const std::array<std::uint8_t, kGlyphHeight>& GlyphRows(char c);
