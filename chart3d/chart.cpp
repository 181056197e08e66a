/*
 * Turns a chart's box, axes and surfaces into pixels in a CRaster. MakeProjection works out, for
 * one image size, how far to stretch the box's x edge and the scale and centre that fit the
 * rotated box into the plot area; ProjectPoint and Render both start from it. Render paints in
 * three passes. First come walls and grid lines on the far faces. Next, RenderSurface draws each
 * object's polygons, clipping them to the unit cube, shading them by the light and choosing front
 * or back colour. Last come axis lines, ticks, labels and titles on top. The setters only store a
 * value and bump the revision shared with the view.
 */
#include "chart3d/chart.h"

#include "chart3d/polysurface.h"
#include "chart3d/raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Points this close outside the box still count as inside when clipping.
constexpr double kBoxTolerance = 1e-6;
// Share of a face's colour kept however it is turned from the light; the rest scales with the
// Lambert cosine.
constexpr double kAmbient = 0.3;
constexpr double kDefaultMinorTick = 0.015;
constexpr double kDefaultMajorTick = 0.03;

using Vec3 = std::array<double, 3>;

double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

std::uint32_t Pack(const CColor3D& c)
{
    return CPolysurface::PackColor(c);
}

// Scales the red, green and blue bytes of a packed 0xRRGGBB colour by intensity, clamping to
// 0..255 and rounding, and drops any higher bits; at intensity 0.65 a channel of 200 becomes 130.
std::uint32_t Shade(std::uint32_t colour, double intensity)
{
    auto channel = [&](int shift) {
        const double v = std::clamp(static_cast<double>((colour >> shift) & 0xFF) * intensity, 0.0, 255.0);
        return static_cast<std::uint32_t>(v + 0.5) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// The chart's mapping from the unit cube to pixels for one image size.
struct CProjection {
    // The transform's rotation as given; RenderSurface takes normals in the stretched box, and
    // those are turned by this rather than by m.
    std::array<Vec3, 3> rotation;
    std::array<Vec3, 3> m;  // the rotation applied after stretching x
    double stretch = 1.0;
    double scale = 1.0;     // pixels per unit
    double cx = 0.0;
    double cy = 0.0;

    // Maps a point of the centred unit cube (-0.5..0.5 on each axis) to pixel x and y. Y is
    // flipped so that up in the box is up on screen, and the rotated depth is kept, unscaled, as
    // the third value.
    CRasterVertex FromCube(const Vec3& u) const
    {
        return {static_cast<float>(cx + scale * Dot(m[0], u)), static_cast<float>(cy - scale * Dot(m[1], u)),
                static_cast<float>(Dot(m[2], u))};
    }
};

// Works out, for one raster size, the plot area in pixels (the chart's fractional rectangle less
// its insets), the x stretch, and the scale and centre that fit the turned box. All of it depends
// on width and height, so it is made again for each image size.
CProjection MakeProjection(const CTransform3D& transform, const CViewRect& position, int width, int height)
{
    CProjection p;
    p.rotation = transform.GetRotationMatrix();
    const double left = position.left * width, right = position.right * width;
    const double top = position.top * height, bottom = position.bottom * height;
    const double insetX = CChart3D::kInsetX * (right - left), insetY = CChart3D::kInsetY * (bottom - top);
    const double plotW = right - left - 2.0 * insetX, plotH = bottom - top - 2.0 * insetY;

    // The box's projected extent is sum_k |row_k| * edge_k; solve for the x
    // edge that gives the plot area's shape.
    const auto& r = p.rotation;
    // Projected width and height of the box, each split into the part carried by the x edge, which
    // the stretch multiplies, and the part from the two unit edges.
    const double wx = std::fabs(r[0][0]), wRest = std::fabs(r[0][1]) + std::fabs(r[0][2]);
    const double hx = std::fabs(r[1][0]), hRest = std::fabs(r[1][1]) + std::fabs(r[1][2]);
    const double aspect = plotH > 0.0 ? plotW / plotH : 1.0;
    // Stretches only when the unstretched box is relatively narrower than the plot area; solving
    // wx*e + wRest = aspect*(hx*e + hRest) for e gives the line below. Seen from the front (wx 1,
    // hRest 1, others 0) in a 200 x 100 plot area, aspect 2 gives e = 2.
    if (aspect * (hx + hRest) > wx + wRest) {
        const double denominator = wx - aspect * hx;
        // A denominator of zero or less means no stretch reaches the aspect, so the largest
        // allowed is used; the clamp keeps e within 1..kMaxStretch.
        p.stretch = denominator > 0.0 ? (aspect * hRest - wRest) / denominator : CChart3D::kMaxStretch;
        p.stretch = std::clamp(p.stretch, 1.0, CChart3D::kMaxStretch);
    }
    // Scaling the first entry of each row multiplies a point's x before it is rotated, which is
    // what stretching the x edge means.
    p.m = p.rotation;
    for (Vec3& row : p.m)
        row[0] *= p.stretch;

    // Starting at zero is harmless: opposite corners project to opposite values, so the extents
    // always straddle zero.
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the -0.5 or +0.5 side on x, y and z, visiting all eight
        // corners.
        const Vec3 u{i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5};
        const double X = Dot(p.m[0], u), Y = Dot(p.m[1], u);
        minX = std::min(minX, X);
        maxX = std::max(maxX, X);
        minY = std::min(minY, Y);
        maxY = std::max(maxY, Y);
    }
    // Uses one scale both ways, the tighter of the two fits; in the 200 x 100 example the box
    // spans 2 by 1 units, giving 100 pixels per unit. A plot area of negative size gives 0.
    p.scale = std::max(0.0, std::min(plotW / (maxX - minX), plotH / (maxY - minY)));
    // Centres the bounding rectangle on the chart rectangle; cy adds because FromCube subtracts y.
    p.cx = (left + right) / 2.0 - p.scale * (minX + maxX) / 2.0;
    p.cy = (top + bottom) / 2.0 + p.scale * (minY + maxY) / 2.0;
    return p;
}

// Converts data coordinates to the transform's unit cube, in the form FromCube and OutsideMask
// take.
Vec3 ToCube(const CTransform3D& t, double x, double y, double z)
{
    const point3Dtype u = t.ToUnitCube({x, y, z});
    return {u.x, u.y, u.z};
}

// Two bits per axis: bit 2k when coordinate k lies below -0.5 and bit 2k+1 when above +0.5, with
// kBoxTolerance of slack; (0.7, 0, -0.6) gives 2 | 16 = 18.
unsigned OutsideMask(const Vec3& u)
{
    unsigned mask = 0;
    for (int k = 0; k < 3; ++k) {
        if (u[k] < -0.5 - kBoxTolerance)
            mask |= 1u << (2 * k);
        if (u[k] > 0.5 + kBoxTolerance)
            mask |= 2u << (2 * k);
    }
    return mask;
}

// Cuts a polygon to the unit cube.
void ClipToCube(std::vector<Vec3>& poly, std::vector<Vec3>& scratch)
{
    // Cuts the polygon against the six faces in turn, keeping the part where dist is at least
    // zero; each edge that crosses a face adds its crossing point. Once a face removes every
    // vertex, the loop stops with an empty polygon.
    for (int plane = 0; plane < 6 && !poly.empty(); ++plane) {
        const int k = plane / 2;
        const double sign = plane % 2 == 0 ? -1.0 : 1.0;  // the face at -0.5 or +0.5
        auto dist = [&](const Vec3& v) { return 0.5 + kBoxTolerance - sign * v[k]; };  // >= 0 inside
        scratch.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Vec3& p = poly[i];
            const Vec3& q = poly[(i + 1) % poly.size()];
            const double dp = dist(p), dq = dist(q);
            if (dp >= 0.0)
                scratch.push_back(p);
            if ((dp >= 0.0) != (dq >= 0.0)) {
                // Fraction along p to q where dist reaches zero; dp 0.2 and dq -0.6 give t 0.25.
                // The two lie on opposite sides here, so dp - dq is never zero.
                const double t = dp / (dp - dq);
                scratch.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])});
            }
        }
        // The clipped polygon becomes poly, and the old vertices stay in scratch to be cleared and
        // reused for the next face.
        poly.swap(scratch);
    }
}

// Draws one object's polygons from points in data coordinates. Polygon i uses vertices[starts[i]]
// up to vertices[starts[i + 1]], so starts needs one entry more than there are polygons. colours
// holds a front and a back colour per polygon, and the polygon count is taken from it.
void RenderSurface(CRaster& raster, const CTransform3D& transform, const CProjection& proj, const Vec3& light,
                   bool clip, const std::vector<std::array<float, 3>>& points,
                   const std::vector<std::uint32_t>& starts, const std::vector<std::uint32_t>& vertices,
                   const std::vector<std::uint32_t>& colours)
{
    const std::size_t n = points.size();
    const point3Dtype min = transform.GetScaleMin();
    const point3Dtype span = transform.GetSpan();
    const Vec3 inv{1.0 / span.x, 1.0 / span.y, 1.0 / span.z};
    // The per-point buffers belong to the raster and are resized for each object rather than built
    // anew.
    CRaster::CScratch& scratch = raster.Scratch();
    // The normals are taken in the box as shown, with x stretched.
    std::vector<std::array<float, 3>>& shown = scratch.cube;
    std::vector<CRasterVertex>& screen = scratch.screen;
    std::vector<unsigned char>& outside = scratch.outside;
    shown.resize(n);
    screen.resize(n);
    // Masks are filled only when clipping; with clipping off the vector is emptied and never read.
    outside.resize(clip ? n : 0);
    for (std::size_t i = 0; i < n; ++i) {
        // (p - min) / span - 0.5 puts the data box on -0.5..0.5; a point at min + span/4 on an
        // axis lands at -0.25.
        const Vec3 u{(points[i][0] - min.x) * inv[0] - 0.5, (points[i][1] - min.y) * inv[1] - 0.5,
                     (points[i][2] - min.z) * inv[2] - 0.5};
        // shown keeps x stretched, so normals and lighting follow the box as drawn rather than the
        // square cube.
        shown[i] = {static_cast<float>(u[0] * proj.stretch), static_cast<float>(u[1]), static_cast<float>(u[2])};
        screen[i] = proj.FromCube(u);
        if (clip)
            outside[i] = static_cast<unsigned char>(OutsideMask(u));
    }

    // A zero light vector leaves lightUnit at zero, and the shading step below is skipped, so
    // every face keeps its full colour.
    const double lightLength = std::sqrt(Dot(light, light));
    const Vec3 lightUnit = lightLength > 0.0 ? Vec3{light[0] / lightLength, light[1] / lightLength,
                                                    light[2] / lightLength}
                                             : Vec3{0.0, 0.0, 0.0};
    std::vector<CRasterVertex> corners;
    std::vector<Vec3> poly, cut;
    constexpr std::size_t kDirect = 8;
    CRasterVertex direct[kDirect];
    // Two colour entries per polygon.
    const std::size_t polygons = colours.size() / 2;
    for (std::size_t i = 0; i < polygons; ++i) {
        const std::uint32_t* v = &vertices[starts[i]];
        const std::size_t count = starts[i + 1] - starts[i];
        // Polygons of fewer than three vertices draw nothing, including the empty ones
        // AddPolysurfacePolygon pads with.
        if (count < 3)
            continue;
        // all gathers the faces that every vertex lies beyond, and any the faces that some vertex
        // lies beyond; starting all at 0x3F keeps all six bits until a vertex clears them.
        unsigned all = 0x3F, any = 0;
        if (clip) {
            for (std::size_t k = 0; k < count; ++k) {
                all &= outside[v[k]];
                any |= outside[v[k]];
            }
            // When every vertex lies beyond the same face, the whole polygon is outside and is
            // dropped without clipping.
            if (all)
                continue;
        }
        // With clipping off, or every vertex inside, the polygon is drawn as it stands; otherwise
        // it is cut to the cube below.
        const bool whole = !clip || any == 0;

        // The normal points to the side from which the vertices run
        // anticlockwise, the back; for a quad the diagonals give it directly.
        Vec3 normal{0.0, 0.0, 0.0};
        // For a quad the cross product of the diagonals, (c - a) x (d - b), points along the area
        // normal; other polygons sum Newell's terms over each edge.
        if (count == 4) {
            const auto& a = shown[v[0]];
            const auto& b = shown[v[1]];
            const auto& c = shown[v[2]];
            const auto& d = shown[v[3]];
            const double p0 = c[0] - a[0], p1 = c[1] - a[1], p2 = c[2] - a[2];
            const double q0 = d[0] - b[0], q1 = d[1] - b[1], q2 = d[2] - b[2];
            normal = {p1 * q2 - p2 * q1, p2 * q0 - p0 * q2, p0 * q1 - p1 * q0};
        } else {
            for (std::size_t k = 0; k < count; ++k) {
                const auto& a = shown[v[k]];
                const auto& b = shown[v[k + 1 == count ? 0 : k + 1]];
                normal[0] += (static_cast<double>(a[1]) - b[1]) * (static_cast<double>(a[2]) + b[2]);
                normal[1] += (static_cast<double>(a[2]) - b[2]) * (static_cast<double>(a[0]) + b[0]);
                normal[2] += (static_cast<double>(a[0]) - b[0]) * (static_cast<double>(a[1]) + b[1]);
            }
        }
        // The normal points to the back, so a non-negative depth component along the rotation's
        // third row selects colours[2i], the front colour, and otherwise colours[2i + 1].
        const bool frontSeen = Dot(proj.rotation[2], normal) >= 0.0;
        std::uint32_t colour = colours[2 * i + (frontSeen ? 0 : 1)];
        const double length = std::sqrt(Dot(normal, normal));
        // A degenerate polygon with a zero normal, or a zero light, keeps its colour unshaded.
        if (length > 0.0 && lightLength > 0.0) {
            // Negating for a front view turns the back-pointing normal into the visible side's
            // normal; dividing by length gives the cosine.
            const double lambert = (frontSeen ? -1.0 : 1.0) * Dot(normal, lightUnit) / length;
            // Intensity runs from 0.3 for a face turned away from the light to 1.0 for one facing
            // it; a cosine of 0.5 gives 0.3 + 0.7 * 0.5 = 0.65.
            colour = Shade(colour, kAmbient + (1.0 - kAmbient) * std::max(0.0, lambert));
        }

        // Unclipped polygons of up to eight corners are passed from the fixed array instead of the
        // corners vector.
        if (whole && count <= kDirect) {
            for (std::size_t k = 0; k < count; ++k)
                direct[k] = screen[v[k]];
            raster.FillPolygon(direct, static_cast<int>(count), colour);
            continue;
        }
        corners.clear();
        if (whole) {
            for (std::size_t k = 0; k < count; ++k)
                corners.push_back(screen[v[k]]);
        } else {
            poly.clear();
            for (std::size_t k = 0; k < count; ++k) {
                const auto& s = shown[v[k]];
                // Dividing x by the stretch recovers cube coordinates, since ClipToCube and
                // FromCube work on the unstretched cube.
                poly.push_back({s[0] / proj.stretch, s[1], s[2]});
            }
            // The cut polygon may have more corners than before, or none.
            ClipToCube(poly, cut);
            for (const Vec3& u : poly)
                corners.push_back(proj.FromCube(u));
        }
        raster.FillPolygon(corners.data(), static_cast<int>(corners.size()), colour);
    }
}

// The two axes lying in each plane and the one across it.
constexpr int kPlaneAxes[3][2] = {{0, 1}, {0, 2}, {1, 2}};
// Plane 0 is x-y across z, plane 1 x-z across y and plane 2 y-z across x, the order in which
// Render indexes the axes' planes.
constexpr int kPlaneNormal[3] = {2, 1, 0};

// Font pixel size for text h pixels high is floor(h / 8). Heights under 16, or NaN, give 1, and
// heights above 128 are capped at 16; 20 pixels gives 2.
int GlyphScale(double pixels)
{
    if (!(pixels >= 16.0))
        return 1;
    return static_cast<int>(std::floor(std::min(pixels, 128.0) / 8.0));
}

struct CBox {
    int x0, y0, x1, y1;
    // A half-open test: boxes that only share an edge do not overlap.
    bool Overlaps(const CBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

}  // namespace

// Members are built in declaration order, so the transform exists before the axes receive a
// pointer to it; all three share the view's revision counter.
CChart3D::CChart3D(const point3Dtype& min, const point3Dtype& max, std::uint64_t* revision)
    : m_pRevision(revision),
      m_pTransform(new CTransform3D(min, max, revision)),
      m_pAxes(new CAxes3D(max, m_pTransform.get(), revision))
{
}

CChart3D::~CChart3D() = default;

void CChart3D::SetLightPosition(double x, double y, double z)
{
    m_light = {x, y, z};
    // Touch bumps the view's revision, so the next DrawViewScreen paints again.
    Touch();
}

void CChart3D::SetChartPosition(const CViewRect& rect)
{
    m_position = rect;
    Touch();
}

void CChart3D::SetFontSize(double inches)
{
    m_dFontSize = inches;
    Touch();
}

CChartObj3D* CChart3D::NewChartObj(CTransform3D* transform)
{
    // A null transform falls back to the chart's own; the object shares the chart's revision
    // counter.
    m_objects.emplace_back(new CChartObj3D(transform ? transform : m_pTransform.get(), m_pRevision));
    Touch();
    return m_objects.back().get();
}

CChartObj3D* CChart3D::GetFirstChartObj()
{
    // One cursor serves the whole chart, so starting a walk resets any walk in progress.
    m_nCursor = 0;
    return GetNextChartObj();
}

CChartObj3D* CChart3D::GetNextChartObj()
{
    if (m_nCursor >= m_objects.size())
        return nullptr;
    return m_objects[m_nCursor++].get();
}

CScreenPoint CChart3D::ProjectPoint(const point3Dtype& p, int width, int height) const
{
    const CProjection proj = MakeProjection(*m_pTransform, m_position, width, height);
    const point3Dtype u = m_pTransform->ToUnitCube(p);
    const Vec3 c{u.x, u.y, u.z};
    // The same mapping as FromCube, kept in double precision.
    return {proj.cx + proj.scale * Dot(proj.m[0], c), proj.cy - proj.scale * Dot(proj.m[1], c), Dot(proj.m[2], c)};
}

void CChart3D::Render(CRaster& raster) const
{
    const int width = raster.Width(), height = raster.Height();
    const CTransform3D& t = *m_pTransform;
    const CProjection proj = MakeProjection(t, m_position, width, height);
    const std::array<std::vector<CAxisTick>, 3> ticks{m_pAxes->GetAxisTicks(0), m_pAxes->GetAxisTicks(1),
                                                      m_pAxes->GetAxisTicks(2)};
    const point3Dtype lo = t.GetScaleMin();
    const double boxMin[3] = {lo.x, lo.y, lo.z};

    // Walls and grids lie on the box's far faces, behind anything inside the
    // box, so they are painted first and leave the depth buffer empty.
    for (int plane = 0; plane < 3; ++plane) {
        const CAxes3D::CPlane& p = m_pAxes->m_planes[plane];
        const int across = kPlaneNormal[plane];
        const int a0 = kPlaneAxes[plane][0], a1 = kPlaneAxes[plane][1];
        // Chooses between the two faces across this plane by the sign of that axis's rotated
        // depth; a depth component of 0 or less takes the -0.5 face.
        const double face = proj.rotation[2][across] > 1e-12 ? 0.5 : -0.5;
        auto corner = [&](double s0, double s1) {
            Vec3 u{0.0, 0.0, 0.0};
            u[across] = face;
            u[a0] = s0;
            u[a1] = s1;
            return proj.FromCube(u);
        };
        if (p.wall) {
            const CRasterVertex quad[4] = {corner(-0.5, -0.5), corner(-0.5, 0.5), corner(0.5, 0.5),
                                           corner(0.5, -0.5)};
            raster.FillPolygon(quad, 4, Pack(p.fill), false);
            for (int k = 0; k < 4; ++k)
                raster.DrawLine(quad[k], quad[(k + 1) % 4], Pack(p.border), 1, false, false);
        }
        for (int g = 0; g < 2; ++g) {
            if (!p.grid[g])
                continue;
            const int axis = kPlaneAxes[plane][g];
            // Each tick of one in-plane axis gives a line across the face, parallel to the other
            // in-plane axis; minor ticks are used only when allTicks is set.
            for (const CAxisTick& tick : ticks[axis]) {
                if (!tick.major && !p.allTicks)
                    continue;
                double coords[3] = {boxMin[0], boxMin[1], boxMin[2]};
                // Only this axis's coordinate of the result is used; the other two come from
                // boxMin to give ToCube a full point.
                coords[axis] = tick.value;
                const double s = ToCube(t, coords[0], coords[1], coords[2])[axis];
                // Ticks beyond the box, within the same tolerance as clipping, draw no grid line.
                if (s < -0.5 - kBoxTolerance || s > 0.5 + kBoxTolerance)
                    continue;
                // For g 0 the line sits at s on a0 and runs the full -0.5..0.5 of a1; for g 1 the
                // roles swap.
                const CRasterVertex a = g == 0 ? corner(s, -0.5) : corner(-0.5, s);
                const CRasterVertex b = g == 0 ? corner(s, 0.5) : corner(0.5, s);
                raster.DrawLine(a, b, Pack(p.gridColour), p.gridWidth, p.dotted, false);
            }
        }
    }

    const Vec3 light{m_light.x, m_light.y, m_light.z};
    for (const auto& obj : m_objects) {
        // Objects on the chart's own transform reuse its projection; the others get their own,
        // whose stretch and scale can differ.
        const CProjection own = obj->m_pTransform == m_pTransform.get()
                                    ? proj
                                    : MakeProjection(*obj->m_pTransform, m_position, width, height);
        RenderSurface(raster, *obj->m_pTransform, own, light, obj->m_bClip, obj->m_points, obj->m_starts,
                      obj->m_vertices, obj->m_colours);
    }

    // Axes, ticks and text go over everything: they sit on the box's edges,
    // where the surface would otherwise cut them.
    const double centreX = proj.cx, centreY = proj.cy;
    // Labels of all axes, so that two axes meeting at a corner do not print
    // their end labels over each other.
    std::vector<CBox> labelBoxes;
    for (int axis = 0; axis < 3; ++axis) {
        const CAxes3D::CAxis& a = m_pAxes->m_axes[axis];
        double base[3] = {boxMin[0], boxMin[1], boxMin[2]};
        // An intercept moves the axis line off the minimum corner: the first value sets the
        // lower-numbered of the other two axes and the second the higher one (for y, that is x and
        // then z).
        if (a.interceptSet) {
            base[axis == 0 ? 1 : 0] = a.intercept[0];
            base[axis == 2 ? 1 : 2] = a.intercept[1];
        }
        auto at = [&](double value) {
            double c[3] = {base[0], base[1], base[2]};
            c[axis] = value;
            return proj.FromCube(ToCube(t, c[0], c[1], c[2]));
        };
        // The line runs from the data box's minimum on this axis to the axis's own max.
        const CRasterVertex start = at(boxMin[axis]), end = at(a.max);
        raster.DrawLine(start, end, Pack(a.colour), 1, false, false);

        // Ticks and labels point away from the box's middle on screen.
        double dx = end.x - start.x, dy = end.y - start.y;
        const double length = std::hypot(dx, dy);
        // An axis seen end-on has no direction on screen, so (1, 0) is used and ticks and labels
        // still get a side.
        if (length < 1e-9) {
            dx = 1.0;
            dy = 0.0;
        } else {
            dx /= length;
            dy /= length;
        }
        double nx = -dy, ny = dx;
        const double midX = (start.x + end.x) / 2.0 - centreX, midY = (start.y + end.y) / 2.0 - centreY;
        // The normal (-dy, dx) is flipped to point away from the box centre (cx, cy), judged from
        // the line's midpoint. When the midpoint gives no side, it is made to point down the
        // screen.
        if (nx * midX + ny * midY < 0.0 || (std::fabs(nx * midX + ny * midY) < 1e-9 && ny < 0.0)) {
            nx = -nx;
            ny = -ny;
        }

        // Tick lengths are fractions of the pixels-per-unit scale, so they grow with the box.
        const double minorLength = (a.minorLength > 0.0 ? a.minorLength : kDefaultMinorTick) * proj.scale;
        const double majorLength = (a.majorLength > 0.0 ? a.majorLength : kDefaultMajorTick) * proj.scale;
        // Label height in pixels is points times labelsSize times 96 / 72; 10 points at size 2 is
        // about 26.7 pixels, which gives scale 3.
        const int labelScale = GlyphScale(a.points * a.labelsSize * 96.0 / 72.0);
        const int labelHeight = CRaster::TextHeight(labelScale);
        double labelDepth = 0.0;
        for (const CAxisTick& tick : ticks[axis]) {
            const CRasterVertex p = at(tick.value);
            const double len = tick.major ? majorLength : minorLength;
            const CRasterVertex q{static_cast<float>(p.x + nx * len), static_cast<float>(p.y + ny * len), 0.0f};
            raster.DrawLine(p, q, Pack(a.ticColour), 1, false, false);
            if (!tick.major || !a.showLabels || tick.label.empty())
                continue;
            const int w = CRaster::TextLength(tick.label, labelScale);
            // The label's depth along the outward normal: its full width for a horizontal normal,
            // its height for a vertical one, and a mix in between.
            const double extent = std::fabs(nx) * w + std::fabs(ny) * labelHeight;
            // The label's centre sits half that depth beyond the major tick, 3 pixels and the axis
            // gap, so its near edge clears the ticks.
            const double offset = majorLength + 3.0 + a.gap + extent / 2.0;
            const int x = static_cast<int>(std::lround(p.x + nx * offset - w / 2.0));
            const int y = static_cast<int>(std::lround(p.y + ny * offset - labelHeight / 2.0));
            // The box is padded by 2 pixels on each side and 1 above and below, so neighbouring
            // labels keep a little space.
            const CBox box{x - 2, y - 1, x + w + 2, y + labelHeight + 1};
            // A label that overlaps any label already drawn, on this axis or an earlier one, is
            // skipped, so the first in tick and axis order wins.
            if (std::any_of(labelBoxes.begin(), labelBoxes.end(), [&](const CBox& b) { return b.Overlaps(box); }))
                continue;
            raster.DrawText(x, y, tick.label, labelScale, Pack(a.labelColour), false);
            labelBoxes.push_back(box);
            // The deepest label drawn, so that the title is pushed out beyond all of them.
            labelDepth = std::max(labelDepth, extent);
        }

        if (a.title.empty())
            continue;
        const int titleScale = GlyphScale(m_dFontSize * 96.0);
        const int tw = CRaster::TextLength(a.title, titleScale), th = CRaster::TextHeight(titleScale);
        // An axis that runs more up and down than across on screen gets a turned title, which
        // swaps the title box's width and height.
        const bool vertical = std::fabs(dy) > std::fabs(dx);
        const double boxW = vertical ? th : tw, boxH = vertical ? tw : th;
        const double extent = std::fabs(nx) * boxW + std::fabs(ny) * boxH;
        // The title's centre lies beyond the major ticks, the labels and a further 6 pixels, plus
        // half its own depth along the normal.
        const double offset = majorLength + 3.0 + a.gap + labelDepth + 6.0 + extent / 2.0;
        const double cxT = (start.x + end.x) / 2.0 + nx * offset, cyT = (start.y + end.y) / 2.0 + ny * offset;
        const int x = static_cast<int>(std::lround(cxT - boxW / 2.0));
        // The anchor is the title box's bottom edge for turned titles and its top edge otherwise.
        const int y = static_cast<int>(std::lround(vertical ? cyT + boxH / 2.0 : cyT - boxH / 2.0));
        raster.DrawText(x, y, a.title, titleScale, Pack(a.titleColour), vertical);
    }
}
