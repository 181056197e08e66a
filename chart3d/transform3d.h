#pragma once
// The mapping from data units to the picture: the data box is scaled into a
// unit cube, turned by three angles and projected orthographically.
//
// With u the point scaled into the cube, u = (p - min) / (max - min) - 0.5 on
// each axis, the unturned camera frame is X = ux (right), Y = uz (up),
// D = -uy (depth, larger is farther): at rotation (0, 0, 0) the chart is seen
// from the front, x running to the right, z upwards and y towards the viewer.
// The angles, in degrees, are applied in this order:
//   z angle g, about the vertical:    X' = X cos g + D sin g,  D' = D cos g - X sin g
//                                     (a positive g swings the x-maximum end towards the viewer)
//   y angle b, in the picture plane:  X" = X' cos b - Y sin b, Y' = X' sin b + Y cos b
//   x angle a, about the horizontal:  Y" = Y' cos a - D' sin a, D" = Y' sin a + D' cos a
//                                     (a negative a looks down onto the box from above)
// CChart3D stretches the cube's x edge to suit a wide picture and fits the
// turned box into its plot area (see CChart3D::ProjectPoint).

#include "chart3d/types.h"

#include <array>
#include <cstdint>

class CChart3D;

class CTransform3D {
public:
    CTransform3D(const CTransform3D&) = delete;
    CTransform3D& operator=(const CTransform3D&) = delete;

    void SetRotate(double xDegrees, double yDegrees, double zDegrees);
    // An axis whose maximum is not above its minimum is given a span of 1 so
    // that the picture stays finite.
    void SetScale(const point3Dtype& min, const point3Dtype& max);

    const point3Dtype& GetScaleMin() const { return m_min; }
    const point3Dtype& GetScaleMax() const { return m_max; }
    const point3Dtype& GetRotate() const { return m_rotate; }

    // Rows of the turn from the cube frame (ux, uy, uz) to the camera frame
    // (X, Y, D) described above.
    std::array<std::array<double, 3>, 3> GetRotationMatrix() const;
    // The point scaled into the cube, each coordinate -0.5..0.5 inside the box.
    point3Dtype ToUnitCube(const point3Dtype& p) const;
    // The span used for each axis, never zero.
    point3Dtype GetSpan() const;

private:
    friend class CChart3D;
    CTransform3D(const point3Dtype& min, const point3Dtype& max, std::uint64_t* revision);
    void Touch() { ++*m_pRevision; }

    point3Dtype m_min;
    point3Dtype m_max;
    point3Dtype m_rotate{0.0, 0.0, 0.0};
    std::uint64_t* m_pRevision;
};
