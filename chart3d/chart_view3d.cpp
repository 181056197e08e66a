/*
 * Keeps the view's background, its single chart and a raster, and repaints only when the shared
 * revision or the image size has changed since the last paint.
 */
#include "chart3d/chart_view3d.h"

#include "chart3d/polysurface.h"
#include "chart3d/raster.h"

CChartView3D::CChartView3D(void* /*parent*/) : m_pRaster(std::make_unique<CRaster>()) {}

CChartView3D::~CChartView3D() = default;

void CChartView3D::SetViewBkColor(const CColor3D& colour)
{
    m_background = colour;
    ++m_nRevision;
}

CChart3D* CChartView3D::NewChart3D(const point3Dtype& min, const point3Dtype& max, CTransform3D*& transform,
                                   CAxes3D*& axes)
{
    // The chart gets a pointer to the view's revision, so its setters and those of everything it
    // owns invalidate the cached picture.
    m_pChart.reset(new CChart3D(min, max, &m_nRevision));
    ++m_nRevision;
    transform = m_pChart->GetTransform();
    axes = m_pChart->GetAxes();
    return m_pChart.get();
}

void CChartView3D::DrawViewScreen(CImageRGB& canvas)
{
    // Negative sizes count as 0, and then no chart is drawn.
    const int width = canvas.width > 0 ? canvas.width : 0;
    const int height = canvas.height > 0 ? canvas.height : 0;
    const CImageRGB& image = m_pRaster->Image();
    // m_nCachedRevision starts at 0 and m_nRevision at 1, so the first call always paints.
    if (m_nCachedRevision != m_nRevision || image.width != width || image.height != height) {
        m_pRaster->Reset(width, height, CPolysurface::PackColor(m_background));
        if (m_pChart && width > 0 && height > 0)
            m_pChart->Render(*m_pRaster);
        m_nCachedRevision = m_nRevision;
        ++m_nRenders;
    }
    canvas.width = image.width;
    canvas.height = image.height;
    canvas.rgb = image.rgb;
}
