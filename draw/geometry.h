#pragma once
// Pixel points, rectangles and colours of the profile graph's drawing data.

#include <cstdint>

struct CGraphPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const CGraphPoint&, const CGraphPoint&) = default;
};

// Left and top inside, right and bottom just outside.
struct CGraphRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(CGraphPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend bool operator==(const CGraphRect&, const CGraphRect&) = default;
};

struct CGraphRGB {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const CGraphRGB&, const CGraphRGB&) = default;
};
