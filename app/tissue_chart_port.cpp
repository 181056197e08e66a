/*
 * Passes each tissue chart call on to a chart3d view, chart, transform, axes and polysurface, all
 * held here. The view comes first, then NewChart3D makes the chart and fills the transform and
 * axes pointers. NewChartObj or TakeSingleChartObj then names the surface object that the
 * polysurface is handed to. The polysurface is owned here from NewPolysurface until
 * DeletePolysurface, apart from the chart's objects.
 */
#include "app/tissue_chart_port.h"

#include "chart3d/chart3d.h"

// Calls that need a part of the chart not yet made are dropped: the logic
// makes none, and a window must not crash for a chart that failed.

CChart3DTissuePort::CChart3DTissuePort() = default;

CChart3DTissuePort::~CChart3DTissuePort() = default;

bool CChart3DTissuePort::CreateChartView()
{
    // Always answers true. The view is made with a null argument and owned by the port, so a
    // second call replaces the one before.
    m_pView = std::make_unique<CChartView3D>(nullptr);
    return true;
}

void CChart3DTissuePort::SetViewBkColor(const CColor3D& colour)
{
    if (m_pView)
        m_pView->SetViewBkColor(colour);
}

void CChart3DTissuePort::NewChart3D(const point3Dtype& min, const point3Dtype& max)
{
    if (!m_pView)
        return;
    // Forgotten so that PolysurfaceChart3D and SetClipping reach no object of the chart being
    // replaced until NewChartObj or TakeSingleChartObj names one of the new chart.
    m_pSurfaceObj = nullptr;
    // NewChart3D fills m_pTransform and m_pAxes; the transform and axis calls below use them from
    // here on.
    m_pChart = m_pView->NewChart3D(min, max, m_pTransform, m_pAxes);
    // The titles are set again on every new chart, so later axis calls never have to repeat them.
    m_pAxes->SetAxisTitle(0, "Time");
    m_pAxes->SetAxisTitle(1, "Compartment");
    m_pAxes->SetAxisTitle(2, "Tissue Pressure");
}

void CChart3DTissuePort::SetLightPosition(double x, double y, double z)
{
    if (m_pChart)
        m_pChart->SetLightPosition(x, y, z);
}

void CChart3DTissuePort::SetChartPosition(const CViewRect& rect)
{
    if (m_pChart)
        m_pChart->SetChartPosition(rect);
}

void CChart3DTissuePort::SetFontSize(double size)
{
    if (m_pChart)
        m_pChart->SetFontSize(size);
}

void CChart3DTissuePort::SetRotate(double x, double y, double z)
{
    if (m_pTransform)
        m_pTransform->SetRotate(x, y, z);
}

void CChart3DTissuePort::SetScale(const point3Dtype& min, const point3Dtype& max)
{
    if (m_pTransform)
        m_pTransform->SetScale(min, max);
}

void CChart3DTissuePort::SetAxisMax(int axis, double max)
{
    if (m_pAxes)
        m_pAxes->SetAxisMax(axis, max);
}

void CChart3DTissuePort::SetAxisTics(int axis, double origin, double step, int perMajor, double minorLength,
                                     double majorLength, int decimals)
{
    if (m_pAxes)
        m_pAxes->SetAxisTics(axis, origin, step, perMajor, minorLength, majorLength, decimals);
}

void CChart3DTissuePort::SetAxisColor(int axis, const CColor3D& colour)
{
    if (m_pAxes)
        m_pAxes->SetAxisColor(axis, colour);
}

void CChart3DTissuePort::SetAxisTicColor(int axis, const CColor3D& colour)
{
    if (m_pAxes)
        m_pAxes->SetAxisTicColor(axis, colour);
}

void CChart3DTissuePort::SetAxisTitleColor(int axis, const CColor3D& colour)
{
    if (m_pAxes)
        m_pAxes->SetAxisTitleColor(axis, colour);
}

void CChart3DTissuePort::SetAxisLabels(int axis, int show, int source, int gap, int reserved, int points,
                                       const CColor3D& colour, const char* const* texts, int count)
{
    if (m_pAxes)
        m_pAxes->SetAxisLabels(axis, show, source, gap, reserved, points, colour, texts, count);
}

void CChart3DTissuePort::SetAxisLabelsSize(int axis, double factor)
{
    if (m_pAxes)
        m_pAxes->SetAxisLabelsSize(axis, factor);
}

void CChart3DTissuePort::SetAxisIntercept(int axis, double first, double second)
{
    if (m_pAxes)
        m_pAxes->SetAxisIntercept(axis, first, second);
}

void CChart3DTissuePort::SetPlaneGrid(int plane, int firstAxis, int secondAxis, const CColor3D& colour,
                                      double width, int style, int allTicks)
{
    if (m_pAxes)
        m_pAxes->SetPlaneGrid(plane, firstAxis, secondAxis, colour, width, style, allTicks);
}

void CChart3DTissuePort::SetWallPlane(int plane, const CColor3D& fill, const CColor3D& border)
{
    if (m_pAxes)
        m_pAxes->SetWallPlane(plane, fill, border);
}

void CChart3DTissuePort::NewChartObj()
{
    if (m_pChart)
        m_pSurfaceObj = m_pChart->NewChartObj(m_pTransform);
}

bool CChart3DTissuePort::TakeSingleChartObj()
{
    if (!m_pChart)
        return false;
    // Only the first object and whether a second follows are looked at. With none, or with two or
    // more, the surface object stays as it was and the answer is false.
    CChartObj3D* only = m_pChart->GetFirstChartObj();
    if (only == nullptr || m_pChart->GetNextChartObj() != nullptr)
        return false;
    m_pSurfaceObj = only;
    return true;
}

void CChart3DTissuePort::NewPolysurface(const point3Dtype* points, int count)
{
    // Any polysurface not yet deleted is replaced. The surface is built over points[0 .. count -
    // 1].
    m_pSurface = std::make_unique<CPolysurface>(points, 0, count);
}

// Without a polysurface the answer is 0, as for GetPSNumPolygons, so a caller sees an empty
// surface rather than a crash.
int CChart3DTissuePort::DelaunaySurface(int mode) { return m_pSurface ? m_pSurface->DelaunaySurface(mode) : 0; }

int CChart3DTissuePort::GetPSNumPolygons() { return m_pSurface ? m_pSurface->GetPSNumPolygons() : 0; }

void CChart3DTissuePort::SetPolysurfaceColors(const CColor3D& front, const CColor3D& back)
{
    if (m_pSurface)
        m_pSurface->SetPolysurfaceColors(front, back);
}

void CChart3DTissuePort::AddPolysurfacePolygon(int index, const int* vertices, int count, const CColor3D& front,
                                               const CColor3D& back)
{
    if (m_pSurface)
        m_pSurface->AddPolysurfacePolygon(index, vertices, count, front, back);
}

void CChart3DTissuePort::PolysurfaceChart3D()
{
    // The polysurface passed is null when none is being built. The interface's order deletes it
    // only after this hand-over.
    if (m_pSurfaceObj)
        m_pSurfaceObj->PolysurfaceChart3D(m_pSurface.get());
}

void CChart3DTissuePort::DeletePolysurface() { m_pSurface.reset(); }

void CChart3DTissuePort::SetClipping(int clip)
{
    if (m_pSurfaceObj)
        m_pSurfaceObj->SetClipping(clip);
}

void CChart3DTissuePort::DrawViewScreen(CImageRGB& canvas)
{
    // Draws only once the view exists; before CreateChartView the canvas is left untouched.
    if (m_pView)
        m_pView->DrawViewScreen(canvas);
}
