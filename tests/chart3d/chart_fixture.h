/*
 * Helpers for rendering tests. ChartFixture builds a view holding one chart and one object that
 * shares the chart's transform. Show turns quads into a polysurface handed to that object, Draw
 * renders the view into an RGB image, and At projects a 3D point to read the pixel under it. Rgb,
 * PixelAt and CountPixels compare pixels channel by channel in the range 0 to 255.
 */
#pragma once
// A chart over the box (0, 0, 0)-(10, 10, 10) with one object and plain
// light, so that pixels show polygon colours exactly.

#include "chart3d/chart3d.h"

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

struct Rgb {
    int r;
    int g;
    int b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c)
    {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

inline CColor3D ToColor(const Rgb& c)
{
    // Channels scale from 0..255 to 0..1 with opacity 1, so kRed becomes (1, 0, 0, 1).
    return SetRGBD(c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0);
}

inline Rgb PixelAt(const CImageRGB& image, int x, int y)
{
    const std::uint8_t* p = image.Pixel(x, y);
    // The first three bytes of a pixel are taken as red, green and blue.
    return {p[0], p[1], p[2]};
}

inline int CountPixels(const CImageRGB& image, const Rgb& colour)
{
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            n += PixelAt(image, x, y) == colour ? 1 : 0;
    return n;
}

struct Quad {
    point3Dtype corners[4];
    Rgb front;
    Rgb back;
};

// A quad in the plane y = const, seen face on from the front.
inline Quad UprightQuad(double x0, double x1, double y, double z0, double z1, Rgb colour)
{
    // The corners run (x0, z0), (x0, z1), (x1, z1), (x1, z0), so the quad is walked around its
    // edge, and both faces get the same colour.
    return {{{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, colour, colour};
}

struct ChartFixture {
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 200;

    CChartView3D view{nullptr};
    CTransform3D* transform = nullptr;
    CAxes3D* axes = nullptr;
    CChart3D* chart = nullptr;
    CChartObj3D* object = nullptr;

    explicit ChartFixture(double ax = 0.0, double ay = 0.0, double az = 0.0)
    {
        // NewChart3D fills transform and axes through the arguments passed here, and the next
        // lines use them at once.
        chart = view.NewChart3D({0.0, 0.0, 0.0}, {10.0, 10.0, 10.0}, transform, axes);
        chart->SetLightPosition(0.0, 0.0, 0.0);
        transform->SetRotate(ax, ay, az);
        // The object is made with the chart's transform, so the rotation set above applies to it.
        object = chart->NewChartObj(transform);
    }

    static CPolysurface* MakeSurface(const std::vector<Quad>& quads)
    {
        std::vector<point3Dtype> points;
        for (const Quad& q : quads)
            points.insert(points.end(), q.corners, q.corners + 4);
        auto* surface = new CPolysurface(points.data(), 0, static_cast<int>(points.size()));
        // All corners sit in one point array, and polygon i uses points 4i to 4i + 3, so the
        // second quad takes points 4 to 7.
        for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
            const int v[4] = {4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3};
            surface->AddPolysurfacePolygon(i, v, 4, ToColor(quads[i].front), ToColor(quads[i].back));
        }
        return surface;
    }

    // As the tissue view does it: hand over the surface, then delete it.
    void Show(const std::vector<Quad>& quads)
    {
        CPolysurface* surface = MakeSurface(quads);
        object->PolysurfaceChart3D(surface);
        delete surface;
    }

    CImageRGB Draw(int width = kWidth, int height = kHeight)
    {
        CImageRGB image;
        image.width = width;
        image.height = height;
        view.DrawViewScreen(image);
        return image;
    }

    Rgb At(const CImageRGB& image, const point3Dtype& p) const
    {
        const CScreenPoint s = chart->ProjectPoint(p, image.width, image.height);
        // The projected position is floored to a pixel. A point outside the image gives (-1, -1,
        // -1), which no pixel read from the image can equal.
        const int x = static_cast<int>(std::floor(s.x)), y = static_cast<int>(std::floor(s.y));
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return {-1, -1, -1};
        return PixelAt(image, x, y);
    }
};
