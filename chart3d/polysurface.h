#pragma once
// A surface to hand to a chart: points plus polygons over them, each polygon
// with a colour for either side. The chart copies it, so the caller may delete
// it straight after CChartObj3D::PolysurfaceChart3D.
//
// Sides: the first colour of a polygon is seen from the side on which its
// vertices run clockwise, the second from the other side. For a grid cell
// given as (x0, y0), (x0, y1), (x1, y1), (x1, y0) with x0 < x1 and y0 < y1,
// the first colour is on top.

#include "chart3d/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CPolysurface {
public:
    // Copies points[first] .. points[first + count - 1]; vertex indices given
    // later count from points[first]. A negative first or count is taken as 0.
    CPolysurface(const point3Dtype* points, int first, int count);
    ~CPolysurface();
    CPolysurface(const CPolysurface&) = delete;
    CPolysurface& operator=(const CPolysurface&) = delete;

    // Not a general Delaunay triangulation: the points are expected on a
    // lattice laid out column by column (each column a run of points sharing
    // one x, every column as long as the first), which is what a sampled
    // surface is. Each lattice cell becomes one polygon, cells numbered
    // column by column; mode 1 makes each cell a quad (c, c+1, c+R+1, c+R)
    // for a column of R points, any other mode two triangles. Existing
    // polygons are replaced; colours start as mid grey on both sides.
    // Returns the number of polygons, 0 when the points form no lattice of at
    // least 2 x 2.
    int DelaunaySurface(int mode);

    int GetPSNumPolygons() const { return static_cast<int>(m_colours.size() / 2); }
    int GetPSNumPoints() const { return static_cast<int>(m_points.size()); }

    // Every polygon present gets these two colours.
    void SetPolysurfaceColors(const CColor3D& front, const CColor3D& back);

    // Sets polygon `index`, appending when index equals the current count;
    // polygons skipped over by a larger index stay empty and are not drawn.
    // Refused (false) for a negative index, fewer than 3 vertices or a vertex
    // index outside the points.
    bool AddPolysurfacePolygon(int index, const int* vertices, int count, const CColor3D& front,
                               const CColor3D& back);

    // Colours packed 0xRRGGBB, two per polygon (front, back).
    static std::uint32_t PackColor(const CColor3D& colour);

private:
    friend class CChartObj3D;

    std::vector<point3Dtype> m_points;
    // Polygon i uses m_vertices[m_starts[i] .. m_starts[i + 1]).
    std::vector<std::uint32_t> m_starts{0};
    std::vector<std::uint32_t> m_vertices;
    std::vector<std::uint32_t> m_colours;
};
