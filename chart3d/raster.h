#pragma once
// The software rasteriser behind CChartView3D: an RGB image with a depth
// buffer, flat-coloured triangles, lines and bitmap text. Colours are packed
// 0xRRGGBB; depth grows away from the viewer and the nearer fragment wins.

#include "chart3d/types.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct CRasterVertex {
    float x;
    float y;
    float depth;
};

class CRaster {
public:
    void Reset(int width, int height, std::uint32_t background);
    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    const CImageRGB& Image() const { return m_image; }

    // Covers the pixels whose centres lie inside; triangles sharing an edge
    // neither overlap nor leave a gap along it, so a fine mesh has no holes.
    // With useDepth false the triangle neither tests nor writes depth: the
    // box's far walls are painted that way, behind everything else.
    // Coordinates must lie within FillPolygon's guard band.
    void FillTriangle(const CRasterVertex& a, const CRasterVertex& b, const CRasterVertex& c,
                      std::uint32_t colour, bool useDepth = true);
    // A convex polygon, cut first to a band around the image when it reaches
    // far outside, which keeps the fixed-point arithmetic in range.
    void FillPolygon(const CRasterVertex* vertices, int count, std::uint32_t colour, bool useDepth = true);

    // depthTest false draws over everything; dotted leaves every other pair
    // of pixels out.
    void DrawLine(const CRasterVertex& a, const CRasterVertex& b, std::uint32_t colour, int width,
                  bool dotted, bool depthTest);

    // (x, y) is the top left of the text; vertical text reads upwards, its
    // first character at the bottom, (x, y) then being its bottom left.
    void DrawText(int x, int y, std::string_view text, int scale, std::uint32_t colour,
                  bool vertical);
    static int TextLength(std::string_view text, int scale);
    static int TextHeight(int scale);

    // Per-vertex working space for the chart's surfaces, kept between
    // paints so that repainting a large surface allocates nothing.
    struct CScratch {
        std::vector<std::array<float, 3>> cube;
        std::vector<CRasterVertex> screen;
        std::vector<unsigned char> outside;
    };
    CScratch& Scratch() { return m_scratch; }

private:
    template <bool UseDepth>
    void Fill(const CRasterVertex& a, const CRasterVertex& b, const CRasterVertex& c, std::uint32_t colour);
    void Plot(int x, int y, float depth, std::uint32_t colour, bool depthTest);
    void SetPixel(int x, int y, std::uint32_t colour);

    CImageRGB m_image;
    std::vector<float> m_depth;
    CScratch m_scratch;
};
