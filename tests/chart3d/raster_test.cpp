/*
 * Checks CRaster's filling rules with an all-white fill on a black 24 x 24 image. One test checks
 * that triangles meeting along shared edges, even when edges and vertices pass exactly through
 * pixel centres, cover each interior pixel exactly once. The other checks that a polygon whose
 * corners lie far outside the image is cut to the image rather than dropped.
 */
#include "chart3d/raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Triangle = std::array<CRasterVertex, 3>;

// How many of the triangles cover each pixel of a 24 x 24 image.
std::vector<int> Coverage(const std::vector<Triangle>& triangles)
{
    // Each triangle is drawn into its own fresh raster, so a pixel's count is the number of
    // triangles that claim it. Only the red byte is read, since the image stores three bytes per
    // pixel.
    std::vector<int> counts(24 * 24, 0);
    for (const Triangle& t : triangles) {
        CRaster raster;
        raster.Reset(24, 24, 0x000000);
        raster.FillTriangle(t[0], t[1], t[2], 0xFFFFFF);
        for (int i = 0; i < 24 * 24; ++i)
            counts[i] += raster.Image().rgb[3 * i] == 0xFF ? 1 : 0;
    }
    return counts;
}

TEST(Rasteriser, TrianglesSharingEdgesCoverEachPixelOnce)
{
    // Edges and vertices run exactly through pixel centres, where a pixel
    // belongs to both triangles or to neither unless one of them owns it.
    const CRasterVertex a{2.5f, 2.5f, 0}, b{18.5f, 2.5f, 0}, c{18.5f, 18.5f, 0}, d{2.5f, 18.5f, 0};
    // m is the square's centre, while top and left are the midpoints of edges a-b and a-d. That
    // lets the fan meet at a vertex that sits exactly on a pixel centre.
    const CRasterVertex m{10.5f, 10.5f, 0}, top{10.5f, 2.5f, 0}, left{2.5f, 10.5f, 0};
    struct MeshCase {
        const char* name;
        std::vector<Triangle> triangles;
    };
    const MeshCase cases[] = {
        {"diagonal split", {{a, b, c}, {a, c, d}}},
        {"diagonal split, opposite windings", {{a, c, b}, {a, c, d}}},
        {"fan around a vertex on a pixel centre",
         {{a, top, m}, {top, b, m}, {b, c, m}, {c, d, m}, {d, left, m}, {left, a, m}}},
    };
    for (const MeshCase& mesh : cases) {
        SCOPED_TRACE(mesh.name);
        const std::vector<int> counts = Coverage(mesh.triangles);
        int twice = 0, holes = 0;
        // Only pixels strictly inside the square are counted. Those on its outer rows and columns,
        // 2 and 18, may be owned by no triangle under the filling rule.
        for (int y = 3; y < 18; ++y) {
            for (int x = 3; x < 18; ++x) {
                twice += counts[y * 24 + x] > 1 ? 1 : 0;
                holes += counts[y * 24 + x] == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(twice, 0);
        EXPECT_EQ(holes, 0);
    }
}

TEST(Rasteriser, PolygonFarOutsideTheImageIsCutNotLost)
{
    CRaster raster;
    raster.Reset(24, 24, 0x000000);
    // Corners a million pixels out, far beyond the image, must still fill every byte of the 24 x
    // 24 image.
    const CRasterVertex quad[4] = {{-1e6f, -1e6f, 0}, {1e6f, -1e6f, 0}, {1e6f, 1e6f, 0}, {-1e6f, 1e6f, 0}};
    raster.FillPolygon(quad, 4, 0xFFFFFF);
    for (std::size_t i = 0; i < raster.Image().rgb.size(); ++i)
        ASSERT_EQ(raster.Image().rgb[i], 0xFF) << i;
}

}  // namespace
