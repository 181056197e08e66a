#pragma once
// One chart in a CChartView3D: the box, its transform and axes, a light and
// the objects drawn in it. The chart owns all of these.

#include "chart3d/axes3d.h"
#include "chart3d/chart_obj3d.h"
#include "chart3d/transform3d.h"
#include "chart3d/types.h"

#include <cstdint>
#include <memory>
#include <vector>

class CChartView3D;
class CRaster;

class CChart3D {
public:
    // The plot area is the chart's rectangle less these fractions of its
    // width (left and right) and height (top and bottom), room for ticks,
    // labels and titles.
    static constexpr double kInsetX = 0.13;
    static constexpr double kInsetY = 0.11;
    // Longest the box's x edge is drawn, in lengths of its other edges.
    static constexpr double kMaxStretch = 3.0;

    ~CChart3D();
    CChart3D(const CChart3D&) = delete;
    CChart3D& operator=(const CChart3D&) = delete;

    // A direction along the box's axes (x, y, z), from the middle of the box
    // towards the light; it turns with the box. A face is lit by
    // 0.3 + 0.7 * max(0, cos(angle between its visible side's normal and the
    // light)); (0, 0, 0) lights every face fully.
    void SetLightPosition(double x, double y, double z);
    void SetChartPosition(const CViewRect& rect);
    // Height of axis titles in inches at 96 pixels an inch. The 5 x 7 font
    // only scales by whole pixels: a text h pixels high is drawn with each
    // font pixel floor(h / 8) pixels square, from 1 to 16, which keeps the
    // usual sizes at their crisp native size.
    void SetFontSize(double inches);

    // Owned by the chart; null transform means the chart's own.
    CChartObj3D* NewChartObj(CTransform3D* transform);

    // The object list, walked from the head: null after the last object.
    CChartObj3D* GetFirstChartObj();
    CChartObj3D* GetNextChartObj();
    int GetChartObjCount() const { return static_cast<int>(m_objects.size()); }

    CTransform3D* GetTransform() const { return m_pTransform.get(); }
    CAxes3D* GetAxes() const { return m_pAxes.get(); }
    const CViewRect& GetChartPosition() const { return m_position; }

    // Where a data point lands in an image of the given size. The unit cube
    // (see CTransform3D) has its x edge stretched by e, 1 <= e <= kMaxStretch,
    // so that in a plot area wider than the turned cube the box's projected
    // bounding rectangle takes the plot area's shape; x runs along the
    // picture's width, as a time axis should. The turned box is then fitted,
    // centred and with one scale both ways, so that its bounding rectangle
    // touches the plot area on the tighter side. Seen from the front
    // (rotation 0) in a plot area at least as wide as tall, the box's front
    // face is the plot area.
    CScreenPoint ProjectPoint(const point3Dtype& p, int width, int height) const;

private:
    friend class CChartView3D;
    CChart3D(const point3Dtype& min, const point3Dtype& max, std::uint64_t* revision);
    void Touch() { ++*m_pRevision; }
    void Render(CRaster& raster) const;

    std::uint64_t* m_pRevision;
    std::unique_ptr<CTransform3D> m_pTransform;
    std::unique_ptr<CAxes3D> m_pAxes;
    std::vector<std::unique_ptr<CChartObj3D>> m_objects;
    std::size_t m_nCursor = 0;
    point3Dtype m_light{0.0, 0.0, 1.0};
    CViewRect m_position;
    double m_dFontSize = 0.1;
};
