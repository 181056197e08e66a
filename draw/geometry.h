#pragma once
// Points, sizes, rectangles and colours, the one vocabulary of everything
// that is drawn, on screen or on paper. Coordinates are whole units of the
// surface drawn on: pixels for a window, twips for a printed report. Nothing
// here fails; an inverted rectangle is merely empty.

#include <cstdint>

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
