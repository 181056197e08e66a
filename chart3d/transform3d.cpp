/*
 * Holds the data box and three angles, and derives from them the scaling into the unit cube and
 * the turn matrix. Each setter increments the revision counter handed over at construction, so its
 * holder can tell that pictures made earlier are stale. That counter must therefore stay valid for
 * as long as the setters are called.
 */
#include "chart3d/transform3d.h"

#include <cmath>
#include <numbers>

CTransform3D::CTransform3D(const point3Dtype& min, const point3Dtype& max, std::uint64_t* revision)
    : m_min(min), m_max(max), m_pRevision(revision)
{
}

void CTransform3D::SetRotate(double xDegrees, double yDegrees, double zDegrees)
{
    m_rotate = {xDegrees, yDegrees, zDegrees};
    Touch();
}

void CTransform3D::SetScale(const point3Dtype& min, const point3Dtype& max)
{
    m_min = min;
    m_max = max;
    Touch();
}

point3Dtype CTransform3D::GetSpan() const
{
    auto span = [](double lo, double hi) {
        const double s = hi - lo;
        // A zero, negative, infinite or NaN span becomes 1. With min.x = max.x = 3, for example, x
        // = 3 maps to -0.5 instead of dividing by zero.
        return std::isfinite(s) && s > 0.0 ? s : 1.0;
    };
    return {span(m_min.x, m_max.x), span(m_min.y, m_max.y), span(m_min.z, m_max.z)};
}

point3Dtype CTransform3D::ToUnitCube(const point3Dtype& p) const
{
    const point3Dtype span = GetSpan();
    return {(p.x - m_min.x) / span.x - 0.5, (p.y - m_min.y) / span.y - 0.5,
            (p.z - m_min.z) / span.z - 0.5};
}

std::array<std::array<double, 3>, 3> CTransform3D::GetRotationMatrix() const
{
    constexpr double kRad = std::numbers::pi / 180.0;
    const double ca = std::cos(m_rotate.x * kRad), sa = std::sin(m_rotate.x * kRad);
    const double cb = std::cos(m_rotate.y * kRad), sb = std::sin(m_rotate.y * kRad);
    const double cg = std::cos(m_rotate.z * kRad), sg = std::sin(m_rotate.z * kRad);

    // Rows map (ux, uy, uz) to the unturned camera frame, then each turn is
    // applied to the rows in the documented order.
    std::array<double, 3> X{1.0, 0.0, 0.0};
    std::array<double, 3> Y{0.0, 0.0, 1.0};
    std::array<double, 3> D{0.0, -1.0, 0.0};
    auto mix = [](const std::array<double, 3>& p, double a, const std::array<double, 3>& q, double b) {
        return std::array<double, 3>{a * p[0] + b * q[0], a * p[1] + b * q[1], a * p[2] + b * q[2]};
    };
    // Each step mixes two rows using the cosine and sine of one angle, as in the header's
    // formulas; the row that the turn leaves alone carries over unchanged to the next step.
    auto X1 = mix(X, cg, D, sg);
    auto D1 = mix(X, -sg, D, cg);
    auto X2 = mix(X1, cb, Y, -sb);
    auto Y1 = mix(X1, sb, Y, cb);
    auto Y2 = mix(Y1, ca, D1, -sa);
    auto D2 = mix(Y1, sa, D1, ca);
    return {X2, Y2, D2};
}
