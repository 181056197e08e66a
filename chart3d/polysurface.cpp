/*
 * Builds polygon surfaces over a copied point array. Polygons are kept as a list of start offsets,
 * one longer than the polygon count, into a flat list of vertex indices, with a packed front and
 * back colour for each polygon. DelaunaySurface fills these lists from points laid out as a grid,
 * AddPolysurfacePolygon sets or appends single polygons, and SetPolysurfaceColors recolours all of
 * them. PackColor turns 0..1 channels into the 0xRRGGBB word the renderer reads.
 */
#include "chart3d/polysurface.h"

#include <algorithm>
#include <cmath>

CPolysurface::CPolysurface(const point3Dtype* points, int first, int count)
{
    if (points && count > 0)
        m_points.assign(points + std::max(first, 0), points + std::max(first, 0) + count);
}

CPolysurface::~CPolysurface() = default;

std::uint32_t CPolysurface::PackColor(const CColor3D& colour)
{
    // For each channel, 0 or less and NaN give 0, 1 or more gives 255, and anything between is
    // rounded, so 0.5 gives 128.
    auto byte = [](double c) {
        if (!(c > 0.0))
            return 0u;
        if (c >= 1.0)
            return 255u;
        return static_cast<unsigned>(std::lround(c * 255.0));
    };
    return (byte(colour.r) << 16) | (byte(colour.g) << 8) | byte(colour.b);
}

int CPolysurface::DelaunaySurface(int mode)
{
    m_starts.assign(1, 0);
    m_vertices.clear();
    m_colours.clear();

    const std::size_t n = m_points.size();
    std::size_t rows = 1;
    // rows is the length of the first run of points sharing the first point's x; the points must
    // form columns of that length, each column with a single x.
    while (rows < n && m_points[rows].x == m_points[0].x)
        ++rows;
    // Fewer than two rows or two columns, or a count that is not a multiple of rows, leaves the
    // lists empty and returns 0.
    if (rows < 2 || n % rows != 0 || n / rows < 2)
        return 0;
    const std::size_t columns = n / rows;
    for (std::size_t j = 0; j < columns; ++j)
        for (std::size_t c = 0; c < rows; ++c)
            if (m_points[j * rows + c].x != m_points[j * rows].x)
                return 0;

    const std::uint32_t grey = PackColor(CColor3D{0.5, 0.5, 0.5, 1.0});
    auto add = [&](std::initializer_list<std::size_t> vertices) {
        for (std::size_t v : vertices)
            m_vertices.push_back(static_cast<std::uint32_t>(v));
        m_starts.push_back(static_cast<std::uint32_t>(m_vertices.size()));
        m_colours.push_back(grey);
        m_colours.push_back(grey);
    };
    // Each cell spans columns j and j + 1 and rows c and c + 1; 12 points in columns of 3 give 3 x
    // 2 = 6 cells, so 6 quads in mode 1 or 12 triangles otherwise.
    for (std::size_t j = 0; j + 1 < columns; ++j) {
        for (std::size_t c = 0; c + 1 < rows; ++c) {
            const std::size_t v = j * rows + c;
            if (mode == 1) {
                // The corners run down column j, across, and back up column j + 1.
                add({v, v + 1, v + rows + 1, v + rows});
            } else {
                add({v, v + 1, v + rows + 1});
                add({v, v + rows + 1, v + rows});
            }
        }
    }
    return GetPSNumPolygons();
}

void CPolysurface::SetPolysurfaceColors(const CColor3D& front, const CColor3D& back)
{
    const std::uint32_t f = PackColor(front), b = PackColor(back);
    for (std::size_t i = 0; i < m_colours.size(); i += 2) {
        m_colours[i] = f;
        m_colours[i + 1] = b;
    }
}

bool CPolysurface::AddPolysurfacePolygon(int index, const int* vertices, int count,
                                         const CColor3D& front, const CColor3D& back)
{
    // Vertex indices are checked against the points present now; a single bad one rejects the
    // whole call with nothing changed.
    if (index < 0 || count < 3 || !vertices)
        return false;
    for (int i = 0; i < count; ++i)
        if (vertices[i] < 0 || static_cast<std::size_t>(vertices[i]) >= m_points.size())
            return false;

    const std::size_t at = static_cast<std::size_t>(index);
    // An index past the end pads with empty polygons (no vertices, colour 0) up to it; appending
    // at the current count adds one such entry, which is then filled below.
    while (static_cast<std::size_t>(GetPSNumPolygons()) <= at) {
        m_starts.push_back(m_starts.back());
        m_colours.push_back(0);
        m_colours.push_back(0);
    }
    // Replacing a polygon by one of another length moves the vertex lists
    // after it; callers build surfaces by appending, where nothing moves.
    const std::size_t begin = m_starts[at], end = m_starts[at + 1];
    // The net change in this polygon's length; replacing a triangle by a quad gives 1, which
    // inserts one slot at its end and moves every later start up by 1.
    const std::ptrdiff_t grow = static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(end - begin);
    if (grow != 0) {
        if (grow > 0)
            m_vertices.insert(m_vertices.begin() + static_cast<std::ptrdiff_t>(end), static_cast<std::size_t>(grow), 0);
        else
            m_vertices.erase(m_vertices.begin() + static_cast<std::ptrdiff_t>(begin) + count,
                             m_vertices.begin() + static_cast<std::ptrdiff_t>(end));
        for (std::size_t i = at + 1; i < m_starts.size(); ++i)
            m_starts[i] = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(m_starts[i]) + grow);
    }
    for (int i = 0; i < count; ++i)
        m_vertices[begin + static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(vertices[i]);
    m_colours[2 * at] = PackColor(front);
    m_colours[2 * at + 1] = PackColor(back);
    return true;
}
