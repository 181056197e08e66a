/*
 * Stores the settings of a chart's three axes and three planes, and turns an axis's tick settings
 * into the ticks the chart draws. Each setter ignores an index outside 0 to 2, stores its values
 * and calls Touch, which bumps the revision counter shared with the owner. An axis's lower end is
 * read from the transform on each call, while its upper end is stored here. GetAxisTicks combines
 * both ends with the origin and step, and labels each major tick from the stored texts or by
 * formatting its value.
 */
#include "chart3d/axes3d.h"

#include "chart3d/transform3d.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Beyond this a step is taken as a mistake rather than a wish for a solid
// band of ticks.
constexpr double kMaxTicks = 5000.0;

// Writes fixed notation with at most 10 decimals, then trims it: 2.50 at 2 decimals gives "2.5",
// 3.00 gives "3", and -0.001 gives "-0.00", then "-0", then "0". If to_chars fails, the text stays
// empty.
std::string FormatLabel(double value, int decimals)
{
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, 10));
    std::string text(buf, result.ec == std::errc() ? result.ptr : buf);
    if (text.find('.') != std::string::npos) {
        // Runs only when there is a '.', so "100" keeps its zeros; the loop stops at the '.' at
        // the latest.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

}  // namespace

// Private, so only the friend CChart3D creates axes and supplies the transform and the revision
// counter.
CAxes3D::CAxes3D(const point3Dtype& max, const CTransform3D* transform, std::uint64_t* revision)
    : m_pTransform(transform), m_pRevision(revision)
{
    m_axes[0].max = max.x;
    m_axes[1].max = max.y;
    m_axes[2].max = max.z;
}

double CAxes3D::AxisMin(int axis) const
{
    const point3Dtype& min = m_pTransform->GetScaleMin();
    return axis == 0 ? min.x : axis == 1 ? min.y : min.z;
}

void CAxes3D::SetAxisMax(int axis, double max)
{
    if (!Valid(axis))
        return;
    m_axes[axis].max = max;
    Touch();
}

void CAxes3D::SetAxisTics(int axis, double origin, double step, int perMajor, double minorLength,
                          double majorLength, int decimals)
{
    if (!Valid(axis))
        return;
    CAxis& a = m_axes[axis];
    a.origin = origin;
    a.step = step;
    // Kept at 1 or more so the fmod in GetAxisTicks never divides by zero.
    a.perMajor = std::max(perMajor, 1);
    a.minorLength = minorLength;
    a.majorLength = majorLength;
    a.decimals = decimals;
    Touch();
}

void CAxes3D::SetAxisColor(int axis, const CColor3D& colour)
{
    if (!Valid(axis))
        return;
    m_axes[axis].colour = colour;
    Touch();
}

void CAxes3D::SetAxisTicColor(int axis, const CColor3D& colour)
{
    if (!Valid(axis))
        return;
    m_axes[axis].ticColour = colour;
    Touch();
}

void CAxes3D::SetAxisTitleColor(int axis, const CColor3D& colour)
{
    if (!Valid(axis))
        return;
    m_axes[axis].titleColour = colour;
    Touch();
}

void CAxes3D::SetAxisLabels(int axis, int show, int source, int gap, int /*reserved*/, int points,
                            const CColor3D& colour, const char* const* texts, int count)
{
    if (!Valid(axis))
        return;
    CAxis& a = m_axes[axis];
    a.showLabels = show != 0;
    a.textLabels = source != 0;
    a.gap = std::max(gap, 0);
    a.points = points;
    a.labelColour = colour;
    // Replaces the texts as a whole; a null entry becomes an empty label, and a null array leaves
    // no texts.
    a.texts.clear();
    for (int i = 0; texts && i < count; ++i)
        a.texts.emplace_back(texts[i] ? texts[i] : "");
    Touch();
}

void CAxes3D::SetAxisLabelsSize(int axis, double factor)
{
    if (!Valid(axis))
        return;
    m_axes[axis].labelsSize = factor;
    Touch();
}

void CAxes3D::SetAxisIntercept(int axis, double first, double second)
{
    if (!Valid(axis))
        return;
    CAxis& a = m_axes[axis];
    a.interceptSet = true;
    a.intercept[0] = first;
    a.intercept[1] = second;
    Touch();
}

void CAxes3D::SetPlaneGrid(int plane, int firstAxis, int secondAxis, const CColor3D& colour,
                           double width, int style, int allTicks)
{
    if (!Valid(plane))
        return;
    CPlane& p = m_planes[plane];
    p.grid[0] = firstAxis != 0;
    p.grid[1] = secondAxis != 0;
    p.gridColour = colour;
    // Rounded and clamped, so 2.6 gives 3, 12 gives 8, and NaN gives 1.
    p.gridWidth = std::isfinite(width) ? std::clamp(static_cast<int>(std::lround(width)), 1, 8) : 1;
    p.dotted = style != 0;
    p.allTicks = allTicks != 0;
    Touch();
}

void CAxes3D::SetWallPlane(int plane, const CColor3D& fill, const CColor3D& border)
{
    if (!Valid(plane))
        return;
    CPlane& p = m_planes[plane];
    p.wall = true;
    p.fill = fill;
    p.border = border;
    Touch();
}

void CAxes3D::SetAxisTitle(int axis, const std::string& title)
{
    if (!Valid(axis))
        return;
    m_axes[axis].title = title;
    Touch();
}

std::vector<CAxisTick> CAxes3D::GetAxisTicks(int axis) const
{
    std::vector<CAxisTick> ticks;
    if (!Valid(axis))
        return ticks;
    const CAxis& a = m_axes[axis];
    const double lo = AxisMin(axis), hi = a.max;
    // Returns no ticks for a step that is not positive or not finite, an origin that is not
    // finite, or a range that is reversed or NaN.
    if (!(a.step > 0.0) || !std::isfinite(a.step) || !std::isfinite(a.origin) || !(lo <= hi))
        return ticks;
    // Step indices of the first and last ticks inside the range. The 1e-9 slack keeps rounding
    // noise from dropping a tick at an end. With origin 0, step 10 and range 0 to 95, this gives 0
    // and 9, so ticks fall at 0 to 90.
    const double first = std::ceil((lo - a.origin) / a.step - 1e-9);
    const double last = std::floor((hi - a.origin) / a.step + 1e-9);
    if (!(last >= first) || last - first > kMaxTicks)
        return ticks;

    int majorIndex = 0;
    for (double k = first; k <= last; k += 1.0) {
        const double value = a.origin + k * a.step;
        // Major ticks are counted from the origin, also for negative k, because fmod gives -0.0
        // there. majorIndex instead counts from the axis minimum, so texts[0] labels the lowest
        // major tick.
        const bool major = std::fmod(k, a.perMajor) == 0.0;
        std::string label;
        if (major) {
            const std::size_t n = static_cast<std::size_t>(majorIndex++);
            label = a.textLabels && n < a.texts.size() ? a.texts[n] : FormatLabel(value, a.decimals);
        }
        ticks.push_back({value, major, std::move(label)});
    }
    return ticks;
}
