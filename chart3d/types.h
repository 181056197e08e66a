#pragma once
// Value types shared by the 3D chart classes: points in data units, colours,
// the chart's place in the view and the RGB image everything is painted into.

#include <cstddef>
#include <cstdint>
#include <vector>

// Makes room for `count` elements and a quarter more, but only when `count`
// no longer fits; what `buffer` held is then gone. A window resized a few
// pixels at a time keeps its pictures' memory instead of taking fresh pages
// from the system, and faulting every one of them in, at each step.
template <typename T>
void ReserveWithRoom(std::vector<T>& buffer, std::size_t count)
{
    if (count <= buffer.capacity())
        return;
    std::vector<T> larger;
    larger.reserve(count + count / 4);
    buffer.swap(larger);
}

struct point3Dtype {
    double x;
    double y;
    double z;
};

// Components 0..1. Alpha is kept but the chart paints opaquely: the surface
// must hide what lies behind it even where a caller passes a lower alpha.
struct CColor3D {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    friend bool operator==(const CColor3D&, const CColor3D&) = default;
};

CColor3D SetRGBD(double red, double green, double blue, double alpha);

// A rectangle in fractions 0..1 of the image, (0, 0) top left.
struct CViewRect {
    double left = 0.0;
    double top = 0.0;
    double right = 1.0;
    double bottom = 1.0;
};

CViewRect AssignViewR(double left, double top, double right, double bottom);

// Row-major, top row first, three bytes a pixel: the layout a wxImage takes.
struct CImageRGB {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // The pixels' values are unspecified after a change of size.
    void Resize(int w, int h);
    const std::uint8_t* Pixel(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * width + x)]; }
};

// Where a data point lands in an image: pixel coordinates (y grows
// downwards, pixel (i, j) covers [i, i + 1) x [j, j + 1)) and the depth,
// larger meaning farther from the viewer.
struct CScreenPoint {
    double x;
    double y;
    double depth;
};
