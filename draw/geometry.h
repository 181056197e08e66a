#pragma once
// Points, sizes, rectangles and colours, the one vocabulary of everything
// that is drawn, on screen or on paper. Coordinates are whole units of the
// surface drawn on: pixels for a window, twips for a printed report. Colours
// also come as COLORREF values (0x00BBGGRR), the form the printed reports
// name theirs in. Nothing here fails; an inverted rectangle is merely empty,
// and the top byte of a COLORREF is not read.

#include <cstdint>

// A twip is a twentieth of a printer's point.
inline constexpr int kTwipsPerInch = 1440;

struct CPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const CSize&, const CSize&) = default;
};

// Left and top inside, right and bottom just outside. A rectangle whose
// right is not beyond its left (or bottom beyond top) covers nothing.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend bool operator==(const CRect&, const CRect&) = default;
};

struct CColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const CColour&, const CColour&) = default;
};

// A colour as the printed reports name it: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeColorRef(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<COLORREF>(r) | static_cast<COLORREF>(g) << 8 | static_cast<COLORREF>(b) << 16;
}

constexpr CColour FromColorRef(COLORREF colour)
{
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
            static_cast<std::uint8_t>(colour >> 16 & 0xFF)};
}

constexpr COLORREF ToColorRef(CColour colour) { return MakeColorRef(colour.r, colour.g, colour.b); }
