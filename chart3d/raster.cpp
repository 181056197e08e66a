/*
 * Paints flat-coloured geometry into an RGB image kept with a per-pixel depth buffer. Reset sizes
 * and clears both, and must come before any drawing, because every other method indexes the two
 * buffers by the current width. FillPolygon fans a convex polygon into triangles, clipping it to a
 * guard band first when needed. Each triangle goes through Fill, an integer edge-function
 * rasteriser that interpolates depth linearly. DrawLine and DrawText place square dots through
 * Plot, which tests depth but never writes it, so lines and text never hide anything drawn after
 * them.
 */
#include "chart3d/raster.h"

#include "chart3d/bitmap_font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Vertices are snapped to 1/16 pixel, so that two triangles computing the
// same shared edge get bit-identical edge functions.
constexpr int kSubBits = 4;
constexpr std::int64_t kSub = 1 << kSubBits;
// Beyond this many pixels outside the image a polygon is cut before
// rasterising, which keeps the fixed-point arithmetic in range.
constexpr float kGuard = 16384.0f;

// Rounds half away from zero without a library call; FillPolygon has
// already refused anything non-finite or beyond the guard band.
std::int64_t ToFixed(float v)
{
    // Example: 2.53 becomes 40.48, which rounds to 40, that is 2.5 pixels; -2.53 likewise becomes
    // -40.
    const float f = v * static_cast<float>(kSub);
    return static_cast<std::int64_t>(f >= 0.0f ? f + 0.5f : f - 0.5f);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // Floors where plain integer division truncates towards zero: FloorDiv(-1, 16) is -1, where -1
    // / 16 is 0. Every call passes kSub as b.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Which of the two triangles sharing an edge owns the pixels exactly on
// it: decided by the edge's direction, which is reversed in the neighbour.
bool OwnsEdge(std::int64_t dx, std::int64_t dy)
{
    // An edge owns its pixels when it points down, or to the right when horizontal. The neighbour
    // walks the same edge the other way and so does not own it, which means each pixel centre on a
    // shared edge is filled exactly once.
    return dy > 0 || (dy == 0 && dx > 0);
}

}  // namespace

void CRaster::Reset(int width, int height, std::uint32_t background)
{
    m_image.Resize(width, height);
    const std::uint8_t r = static_cast<std::uint8_t>(background >> 16);
    const std::uint8_t g = static_cast<std::uint8_t>(background >> 8);
    const std::uint8_t b = static_cast<std::uint8_t>(background);
    std::uint8_t* p = m_image.rgb.data();
    const std::size_t n = static_cast<std::size_t>(m_image.width) * m_image.height;
    for (std::size_t i = 0; i < n; ++i, p += 3) {
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    // Depth starts at infinity, so the first finite fragment on each pixel passes the strict
    // less-than test.
    ReserveWithRoom(m_depth, n);
    m_depth.assign(n, std::numeric_limits<float>::infinity());
}

void CRaster::SetPixel(int x, int y, std::uint32_t colour)
{
    std::uint8_t* p = &m_image.rgb[3 * (static_cast<std::size_t>(y) * m_image.width + x)];
    p[0] = static_cast<std::uint8_t>(colour >> 16);
    p[1] = static_cast<std::uint8_t>(colour >> 8);
    p[2] = static_cast<std::uint8_t>(colour);
}

void CRaster::Plot(int x, int y, float depth, std::uint32_t colour, bool depthTest)
{
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height)
        return;
    // A NaN depth fails this test and draws nothing; an equal depth keeps what is already there.
    if (depthTest && !(depth < m_depth[static_cast<std::size_t>(y) * m_image.width + x]))
        return;
    SetPixel(x, y, colour);
}

void CRaster::FillTriangle(const CRasterVertex& a, const CRasterVertex& b, const CRasterVertex& c,
                           std::uint32_t colour, bool useDepth)
{
    if (useDepth)
        Fill<true>(a, b, c, colour);
    else
        Fill<false>(a, b, c, colour);
}

// Snaps the vertices to fixed point and orders them so that the area is positive. It then walks
// the box of pixel centres within the vertex range, clipped to the image, stepping the three edge
// functions and the depth by constant amounts per pixel and per row.
template <bool UseDepth>
void CRaster::Fill(const CRasterVertex& a, const CRasterVertex& b, const CRasterVertex& c, std::uint32_t colour)
{
    std::int64_t x0 = ToFixed(a.x), y0 = ToFixed(a.y);
    std::int64_t x1 = ToFixed(b.x), y1 = ToFixed(b.y);
    std::int64_t x2 = ToFixed(c.x), y2 = ToFixed(c.y);
    double z0 = a.depth, z1 = b.depth, z2 = c.depth;
    // Twice the signed area, in fixed-point units squared; zero means the snapped vertices are
    // collinear or coincide, and then nothing is drawn.
    std::int64_t area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    if (area == 0)
        return;
    // Swapping two vertices turns a negative winding positive, so both windings fill the same
    // pixels and the inside test needs only one sign.
    if (area < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(z1, z2);
        area = -area;
    }

    // Pixel i is covered when its centre, i * 16 + 8 in fixed point, is.
    const std::int64_t half = kSub / 2;
    const std::int64_t minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    const std::int64_t minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    // These are the first and last pixels whose centres lie within the vertex range. For example,
    // minX = 40 gives (40 - 8 + 15) / 16 = 2, and maxX = 40 gives 32 / 16 = 2: one pixel, whose
    // centre lies exactly at 40.
    const std::int64_t px0 = std::max<std::int64_t>(0, FloorDiv(minX - half + kSub - 1, kSub));
    const std::int64_t px1 = std::min<std::int64_t>(m_image.width - 1, FloorDiv(maxX - half, kSub));
    const std::int64_t py0 = std::max<std::int64_t>(0, FloorDiv(minY - half + kSub - 1, kSub));
    const std::int64_t py1 = std::min<std::int64_t>(m_image.height - 1, FloorDiv(maxY - half, kSub));
    if (px0 > px1 || py0 > py1)
        return;

    // Edge e is opposite vertex e; its function is positive inside.
    const std::int64_t dx[3] = {x2 - x1, x0 - x2, x1 - x0};
    const std::int64_t dy[3] = {y2 - y1, y0 - y2, y1 - y0};
    const std::int64_t ox[3] = {x1, x2, x0};
    const std::int64_t oy[3] = {y1, y2, y0};
    const std::int64_t sx = px0 * kSub + half, sy = py0 * kSub + half;
    std::int64_t row[3];
    // Each edge function is evaluated at the first pixel centre. For an edge the triangle does not
    // own, 1 is subtracted, so a centre exactly on that edge gives -1 and fails the sign test,
    // while every other whole-number value keeps its sign.
    for (int e = 0; e < 3; ++e)
        row[e] = dx[e] * (sy - oy[e]) - dy[e] * (sx - ox[e]) + (OwnsEdge(dx[e], dy[e]) ? 0 : -1);

    // The depth at a point is the sum of the edge functions weighted by the vertex depths, divided
    // by the area. Edge e is zero along its own edge and equals the area at vertex e. The
    // ownership bias is added back here so that it does not shift the depth; dzdx and dzdy are the
    // changes per whole pixel.
    const double inv = 1.0 / static_cast<double>(area);
    const double dzdx = -(dy[0] * z0 + dy[1] * z1 + dy[2] * z2) * kSub * inv;
    const double dzdy = (dx[0] * z0 + dx[1] * z1 + dx[2] * z2) * kSub * inv;
    double zRow = (static_cast<double>(row[0] + (OwnsEdge(dx[0], dy[0]) ? 0 : 1)) * z0 +
                   static_cast<double>(row[1] + (OwnsEdge(dx[1], dy[1]) ? 0 : 1)) * z1 +
                   static_cast<double>(row[2] + (OwnsEdge(dx[2], dy[2]) ? 0 : 1)) * z2) * inv;

    const std::uint8_t cr = static_cast<std::uint8_t>(colour >> 16);
    const std::uint8_t cg = static_cast<std::uint8_t>(colour >> 8);
    const std::uint8_t cb = static_cast<std::uint8_t>(colour);
    // Moving one pixel to the right adds -dy * 16 to an edge function; moving one row down adds dx
    // * 16.
    const std::int64_t stepX[3] = {-dy[0] * kSub, -dy[1] * kSub, -dy[2] * kSub};
    const std::int64_t stepY[3] = {dx[0] * kSub, dx[1] * kSub, dx[2] * kSub};
    for (std::int64_t py = py0; py <= py1; ++py) {
        std::int64_t e0 = row[0], e1 = row[1], e2 = row[2];
        double z = zRow;
        const std::size_t base = static_cast<std::size_t>(py) * m_image.width;
        for (std::int64_t px = px0; px <= px1; ++px) {
            // The OR of the three values is negative exactly when at least one of them is, so this
            // single comparison is the inside test for all three edges.
            if ((e0 | e1 | e2) >= 0) {
                float& depth = m_depth[base + static_cast<std::size_t>(px)];
                const float zf = static_cast<float>(z);
                // Without depth, the buffer is neither compared nor written, and these pixels keep
                // whatever depth they had.
                if (!UseDepth || zf < depth) {
                    if constexpr (UseDepth)
                        depth = zf;
                    std::uint8_t* p = &m_image.rgb[3 * (base + static_cast<std::size_t>(px))];
                    p[0] = cr;
                    p[1] = cg;
                    p[2] = cb;
                }
            }
            e0 += stepX[0];
            e1 += stepX[1];
            e2 += stepX[2];
            z += dzdx;
        }
        row[0] += stepY[0];
        row[1] += stepY[1];
        row[2] += stepY[2];
        zRow += dzdy;
    }
}

// Any non-finite coordinate rejects the whole polygon. The polygon is split into the fan (0, i, i
// + 1), which covers a polygon correctly only when it is convex.
void CRaster::FillPolygon(const CRasterVertex* vertices, int count, std::uint32_t colour, bool useDepth)
{
    if (count < 3)
        return;
    bool inside = true;
    for (int i = 0; i < count; ++i) {
        const CRasterVertex& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.depth))
            return;
        if (v.x < -kGuard || v.y < -kGuard || v.x > m_image.width + kGuard || v.y > m_image.height + kGuard)
            inside = false;
    }
    // When every vertex lies within the guard band, the fan is drawn directly; clipping happens
    // only when some vertex lies farther out.
    if (inside) {
        for (int i = 1; i + 1 < count; ++i)
            FillTriangle(vertices[0], vertices[i], vertices[i + 1], colour, useDepth);
        return;
    }

    // Clips against the four guard lines in turn: left, right, top, bottom. Vertices on the inner
    // side are kept, and a crossing point is added wherever an edge crosses the line. The loop
    // stops early once the polygon has been clipped away entirely.
    std::vector<CRasterVertex> poly(vertices, vertices + count), next;
    const float limits[4] = {-kGuard, m_image.width + kGuard, -kGuard, m_image.height + kGuard};
    for (int side = 0; side < 4 && !poly.empty(); ++side) {
        const bool isX = side < 2;
        const bool keepAbove = side % 2 == 0;
        auto coord = [&](const CRasterVertex& v) { return isX ? v.x : v.y; };
        auto in = [&](const CRasterVertex& v) { return keepAbove ? coord(v) >= limits[side] : coord(v) <= limits[side]; };
        next.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const CRasterVertex& p = poly[i];
            const CRasterVertex& q = poly[(i + 1) % poly.size()];
            if (in(p))
                next.push_back(p);
            if (in(p) != in(q)) {
                // The fraction of the way from p to q at which the edge crosses the line. The two
                // coordinates differ here because exactly one of the points is inside, and depth
                // is interpolated along the edge just as x and y are.
                const float t = (limits[side] - coord(p)) / (coord(q) - coord(p));
                next.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.depth + t * (q.depth - p.depth)});
            }
        }
        poly.swap(next);
    }
    // A polygon clipped down to fewer than three vertices yields no triangles.
    for (std::size_t i = 1; i + 1 < poly.size(); ++i)
        FillTriangle(poly[0], poly[i], poly[i + 1], colour, useDepth);
}

void CRaster::DrawLine(const CRasterVertex& from, const CRasterVertex& to, std::uint32_t colour, int width,
                       bool dotted, bool depthTest)
{
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y))
        return;
    // Only the part over the image (and a line width around it) is walked.
    const float margin = static_cast<float>(width) + 1.0f;
    const float dx = to.x - from.x, dy = to.y - from.y;
    float t0 = 0.0f, t1 = 1.0f;
    // Clips the segment from + t * (to - from), with t in 0..1, to the image grown by the margin
    // on every side. Each pair (p, q) bounds t from below where p is negative and from above where
    // p is positive. A zero p means the line runs parallel to that side, and the segment is
    // dropped if it lies outside it.
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {from.x + margin, m_image.width + margin - from.x, from.y + margin,
                        m_image.height + margin - from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f)
                return;
            continue;
        }
        const float r = q[i] / p[i];
        if (p[i] < 0.0f)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    // An empty t range means the segment misses the grown image entirely.
    if (t0 > t1)
        return;
    const CRasterVertex a{from.x + t0 * dx, from.y + t0 * dy, from.depth + t0 * (to.depth - from.depth)};
    const CRasterVertex b{from.x + t1 * dx, from.y + t1 * dy, from.depth + t1 * (to.depth - from.depth)};

    // Takes one sample per pixel along the longer axis, plus both end points: a segment 10.3
    // pixels wide and 4 tall gets 11 steps and 12 samples.
    const float length = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    // The square brush covers lo..hi on both axes: width 1 gives 0..0, width 2 gives 0..1, width 3
    // gives -1..1, and width 4 gives -1..2.
    const int lo = -(width - 1) / 2, hi = width / 2;
    for (int i = 0; i <= steps; ++i) {
        // Samples 0 and 1 are drawn, 2 and 3 are left out, and so on, counting from the clipped
        // start.
        if (dotted && (i / 2) % 2 == 1)
            continue;
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = static_cast<int>(std::floor(a.x + t * (b.x - a.x)));
        const int y = static_cast<int>(std::floor(a.y + t * (b.y - a.y)));
        const float depth = a.depth + t * (b.depth - a.depth);
        for (int oy = lo; oy <= hi; ++oy)
            for (int ox = lo; ox <= hi; ++ox)
                Plot(x + ox, y + oy, depth, colour, depthTest);
    }
}

// Each character advances kGlyphAdvance * scale, and the final scale is dropped from the total: 3
// characters at scale 2 span 3 * kGlyphAdvance * 2 - 2 pixels.
int CRaster::TextLength(std::string_view text, int scale)
{
    return text.empty() ? 0 : static_cast<int>(text.size()) * kGlyphAdvance * scale - scale;
}

int CRaster::TextHeight(int scale)
{
    return kGlyphHeight * scale;
}

void CRaster::DrawText(int x, int y, std::string_view text, int scale, std::uint32_t colour, bool vertical)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& rows = GlyphRows(text[i]);
        const int offset = static_cast<int>(i) * kGlyphAdvance * scale;
        for (int r = 0; r < kGlyphHeight; ++r) {
            for (int c = 0; c < kGlyphWidth; ++c) {
                // Each glyph row holds its columns as bits, with column 0 in bit 0x10 and later
                // columns in the lower bits.
                if (!(rows[r] & (0x10 >> c)))
                    continue;
                for (int sy = 0; sy < scale; ++sy) {
                    for (int sx = 0; sx < scale; ++sx) {
                        const int gx = offset + c * scale + sx;  // along the text
                        const int gy = r * scale + sy;           // down the glyph
                        // Turned a quarter to the left: distance along the text climbs upwards
                        // from y - 1, and glyph rows run rightwards from x, so the tops of the
                        // glyphs face left.
                        if (vertical)
                            Plot(x + gy, y - 1 - gx, 0.0f, colour, false);
                        else
                            Plot(x + gx, y + gy, 0.0f, colour, false);
                    }
                }
            }
        }
    }
}
