/*
 * Holds one object's surface for drawing. PolysurfaceChart3D copies a CPolysurface's points (as
 * floats), polygon starts, vertex indices and colours. Both methods bump the shared revision so
 * that the view paints again.
 */
#include "chart3d/chart_obj3d.h"

#include "chart3d/polysurface.h"

CChartObj3D::CChartObj3D(CTransform3D* transform, std::uint64_t* revision)
    : m_pTransform(transform), m_pRevision(revision)
{
}

void CChartObj3D::PolysurfaceChart3D(const CPolysurface* surface)
{
    m_points.clear();
    // starts begins as {0}, so an object left empty still reads as zero polygons.
    m_starts.assign(1, 0);
    m_vertices.clear();
    m_colours.clear();
    if (surface) {
        m_points.reserve(surface->m_points.size());
        for (const point3Dtype& p : surface->m_points)
            m_points.push_back({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
        m_starts = surface->m_starts;
        m_vertices = surface->m_vertices;
        m_colours = surface->m_colours;
    }
    // A surface replaced by a smaller one must not keep the larger one's memory.
    m_points.shrink_to_fit();
    m_starts.shrink_to_fit();
    m_vertices.shrink_to_fit();
    m_colours.shrink_to_fit();
    ++*m_pRevision;
}

void CChartObj3D::SetClipping(int clip)
{
    m_bClip = clip != 0;
    ++*m_pRevision;
}
