#pragma once
// One object drawn in a chart: a surface copied from a CPolysurface and seen
// through one of the chart's transforms.

#include <array>
#include <cstdint>
#include <vector>

class CChart3D;
class CPolysurface;
class CTransform3D;

class CChartObj3D {
public:
    CChartObj3D(const CChartObj3D&) = delete;
    CChartObj3D& operator=(const CChartObj3D&) = delete;

    // Copies the surface, replacing the one held before; null leaves the
    // object empty. The chart keeps nothing that points into `surface`.
    void PolysurfaceChart3D(const CPolysurface* surface);
    // Non-zero (the default) cuts the surface at the faces of the chart box;
    // zero draws all of it, also what lies outside the box.
    void SetClipping(int clip);

    int GetClipping() const { return m_bClip ? 1 : 0; }
    int GetNumPolygons() const { return static_cast<int>(m_colours.size() / 2); }
    CTransform3D* GetTransform() const { return m_pTransform; }

private:
    friend class CChart3D;
    CChartObj3D(CTransform3D* transform, std::uint64_t* revision);

    CTransform3D* m_pTransform;
    std::uint64_t* m_pRevision;
    bool m_bClip = true;
    // Single precision halves the copy of a 640,000-point surface and is
    // finer than a pixel for any box the chart shows.
    std::vector<std::array<float, 3>> m_points;
    std::vector<std::uint32_t> m_starts{0};
    std::vector<std::uint32_t> m_vertices;
    std::vector<std::uint32_t> m_colours;
};
