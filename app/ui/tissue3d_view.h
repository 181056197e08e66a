#pragma once
// The 3D tissue view, the lower-left pane of a dive window: the tensions of
// the last computation as a surface over time and compartment. A left click
// picks a time, at which the 2D tissue view is left. The window forwards
// its creation, hints and clicks to CTissue3DLogic and blits the chart's
// picture. A new picture is painted after the paints already waiting, so
// the graph and the bars of a new plan show first.

#include "app/tissue3d_logic.h"
#include "app/tissue_chart_port.h"
#include "app/ui/chart_bitmap.h"
#include "app/ui/observed_doc.h"
#include "platform/document.h"

#include <wx/window.h>

class CDuvraDocument;
class wxDC;
class wxMouseEvent;
class wxPaintEvent;

class CTissue3DView : public wxWindow, public CDocObserver {
public:
    CTissue3DView(wxWindow* parent, CDuvraDocument* document);
    ~CTissue3DView() override;

    void OnUpdate(CDocObserver* sender, long hint) override;
    void OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload) override;

    // Takes on the surface `other` (a window on the same plan) shows.
    void ShowSurfaceOf(const CTissue3DView& other);

    const CTissue3DLogic& GetLogic() const { return m_logic; }
    const CChart3DTissuePort& GetChartPort() const { return m_port; }
    // Bitmaps made from the chart's pictures so far.
    int GetBitmapBuildCount() const { return m_bitmap.GetBuildCount(); }

    // What a paint of a client area of `size` draws, into any device.
    void PaintTo(wxDC& dc, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    // The chart the logic drives; made before the logic, gone after it.
    CChart3DTissuePort m_port;
    CTissue3DLogic m_logic;
    CImageRGB m_image;
    CChartBitmap m_bitmap;
    CObservedDoc m_doc;
    bool m_bRefreshQueued = false;
};
