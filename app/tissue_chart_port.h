#pragma once
// The 3D chart operations CTissue3DLogic makes, one call each and in the
// order it makes them, so that the order and arguments can be checked on a
// recording implementation. CChart3DTissuePort passes them to the chart of
// chart3d/, which keeps the chart, its transform, axes and objects; the
// logic refers to them only through these calls.

#include "chart3d/types.h"

#include <memory>

class CChartView3D;
class CChart3D;
class CChartObj3D;
class CPolysurface;
class CTransform3D;
class CAxes3D;

class CTissueChartPort {
public:
    virtual ~CTissueChartPort() = default;

    // CChartView3D on the view's window; false when none could be made.
    virtual bool CreateChartView() = 0;
    virtual void SetViewBkColor(const CColor3D& colour) = 0;
    // CChartView3D::NewChart3D; the chart's transform and axes receive the
    // transform and axis calls below.
    virtual void NewChart3D(const point3Dtype& min, const point3Dtype& max) = 0;

    virtual void SetLightPosition(double x, double y, double z) = 0;
    virtual void SetChartPosition(const CViewRect& rect) = 0;
    virtual void SetFontSize(double size) = 0;
    virtual void SetRotate(double x, double y, double z) = 0;
    virtual void SetScale(const point3Dtype& min, const point3Dtype& max) = 0;

    virtual void SetAxisMax(int axis, double max) = 0;
    virtual void SetAxisTics(int axis, double origin, double step, int perMajor, double minorLength,
                             double majorLength, int decimals) = 0;
    virtual void SetAxisColor(int axis, const CColor3D& colour) = 0;
    virtual void SetAxisTicColor(int axis, const CColor3D& colour) = 0;
    virtual void SetAxisTitleColor(int axis, const CColor3D& colour) = 0;
    virtual void SetAxisLabels(int axis, int show, int source, int gap, int reserved, int points,
                               const CColor3D& colour, const char* const* texts, int count) = 0;
    virtual void SetAxisLabelsSize(int axis, double factor) = 0;
    virtual void SetAxisIntercept(int axis, double first, double second) = 0;
    virtual void SetPlaneGrid(int plane, int firstAxis, int secondAxis, const CColor3D& colour, double width,
                              int style, int allTicks) = 0;
    virtual void SetWallPlane(int plane, const CColor3D& fill, const CColor3D& border) = 0;

    // CChart3D::NewChartObj with the chart's transform; the new object
    // becomes the surface object.
    virtual void NewChartObj() = 0;
    // Walks the chart's object list; when it holds exactly one object, that
    // object becomes the surface object and the answer is true.
    virtual bool TakeSingleChartObj() = 0;

    // The polysurface being built: made over points[0 .. count - 1], filled,
    // handed to the surface object, deleted.
    virtual void NewPolysurface(const point3Dtype* points, int count) = 0;
    virtual int DelaunaySurface(int mode) = 0;
    virtual int GetPSNumPolygons() = 0;
    virtual void SetPolysurfaceColors(const CColor3D& front, const CColor3D& back) = 0;
    virtual void AddPolysurfacePolygon(int index, const int* vertices, int count, const CColor3D& front,
                                       const CColor3D& back) = 0;
    virtual void PolysurfaceChart3D() = 0;
    virtual void DeletePolysurface() = 0;
    virtual void SetClipping(int clip) = 0;

    // Background and chart into the canvas, at the canvas's size.
    virtual void DrawViewScreen(CImageRGB& canvas) = 0;
};

// The port over the chart of chart3d/. It gives the axes their titles when
// the chart is made, as the chart the view was first written for did by
// itself; everything else is passed on as it stands.
class CChart3DTissuePort : public CTissueChartPort {
public:
    CChart3DTissuePort();
    ~CChart3DTissuePort() override;

    bool CreateChartView() override;
    void SetViewBkColor(const CColor3D& colour) override;
    void NewChart3D(const point3Dtype& min, const point3Dtype& max) override;
    void SetLightPosition(double x, double y, double z) override;
    void SetChartPosition(const CViewRect& rect) override;
    void SetFontSize(double size) override;
    void SetRotate(double x, double y, double z) override;
    void SetScale(const point3Dtype& min, const point3Dtype& max) override;
    void SetAxisMax(int axis, double max) override;
    void SetAxisTics(int axis, double origin, double step, int perMajor, double minorLength, double majorLength,
                     int decimals) override;
    void SetAxisColor(int axis, const CColor3D& colour) override;
    void SetAxisTicColor(int axis, const CColor3D& colour) override;
    void SetAxisTitleColor(int axis, const CColor3D& colour) override;
    void SetAxisLabels(int axis, int show, int source, int gap, int reserved, int points, const CColor3D& colour,
                       const char* const* texts, int count) override;
    void SetAxisLabelsSize(int axis, double factor) override;
    void SetAxisIntercept(int axis, double first, double second) override;
    void SetPlaneGrid(int plane, int firstAxis, int secondAxis, const CColor3D& colour, double width, int style,
                      int allTicks) override;
    void SetWallPlane(int plane, const CColor3D& fill, const CColor3D& border) override;
    void NewChartObj() override;
    bool TakeSingleChartObj() override;
    void NewPolysurface(const point3Dtype* points, int count) override;
    int DelaunaySurface(int mode) override;
    int GetPSNumPolygons() override;
    void SetPolysurfaceColors(const CColor3D& front, const CColor3D& back) override;
    void AddPolysurfacePolygon(int index, const int* vertices, int count, const CColor3D& front,
                               const CColor3D& back) override;
    void PolysurfaceChart3D() override;
    void DeletePolysurface() override;
    void SetClipping(int clip) override;
    void DrawViewScreen(CImageRGB& canvas) override;

    // For the window and for tests; null until made.
    CChartView3D* GetChartView() const { return m_pView.get(); }
    CChart3D* GetChart() const { return m_pChart; }
    CChartObj3D* GetSurfaceObj() const { return m_pSurfaceObj; }

private:
    std::unique_ptr<CChartView3D> m_pView;
    CChart3D* m_pChart = nullptr;
    CTransform3D* m_pTransform = nullptr;
    CAxes3D* m_pAxes = nullptr;
    CChartObj3D* m_pSurfaceObj = nullptr;
    std::unique_ptr<CPolysurface> m_pSurface;
};
