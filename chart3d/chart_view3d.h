#pragma once
// The drawing surface a window shows: a background and one chart, painted in
// software into an RGB image. The window copies the image to the screen.
//
// Painting is deterministic and done again only when something changed: any
// setter on the view, its chart, the chart's transform, axes or objects, or a
// different image size. Otherwise DrawViewScreen hands back the last picture.

#include "chart3d/chart.h"
#include "chart3d/types.h"

#include <cstdint>
#include <memory>
#include <vector>

class CRaster;

class CChartView3D {
public:
    // The parent is the window the picture is meant for; the view neither
    // uses nor keeps it.
    explicit CChartView3D(void* parent = nullptr);
    ~CChartView3D();
    CChartView3D(const CChartView3D&) = delete;
    CChartView3D& operator=(const CChartView3D&) = delete;

    void SetViewBkColor(const CColor3D& colour);

    // Creates the view's chart over the box min..max, replacing (and
    // deleting) any earlier chart; transform and axes receive the chart's own.
    CChart3D* NewChart3D(const point3Dtype& min, const point3Dtype& max, CTransform3D*& transform,
                         CAxes3D*& axes);
    CChart3D* GetChart() const { return m_pChart.get(); }

    // Paints background and chart into the canvas at its width and height
    // (nothing for a size of 0 or less).
    void DrawViewScreen(CImageRGB& canvas);

    // Pictures actually painted, cached ones not counted.
    std::uint64_t GetRenderCount() const { return m_nRenders; }

private:
    std::uint64_t m_nRevision = 1;
    std::uint64_t m_nCachedRevision = 0;
    std::uint64_t m_nRenders = 0;
    CColor3D m_background{1.0, 1.0, 1.0, 1.0};
    std::unique_ptr<CChart3D> m_pChart;
    std::unique_ptr<CRaster> m_pRaster;
};
