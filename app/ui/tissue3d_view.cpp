#include "app/ui/tissue3d_view.h"

#include "app/ui/paint_now.h"
#include "chart3d/chart_view3d.h"
#include "model/duvra_doc.h"

#include <wx/dcclient.h>

CTissue3DView::CTissue3DView(wxWindow* parent, CDuvraDocument* document)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "Tissue3DView"),
      m_logic(m_port),
      m_doc(document, this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_logic.Create();
    m_logic.OnInitialUpdate();
    Bind(wxEVT_PAINT, &CTissue3DView::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CTissue3DView::OnLeftUp, this);
}

CTissue3DView::~CTissue3DView() { m_logic.DestroyWindow(); }

void CTissue3DView::ShowSurfaceOf(const CTissue3DView& other)
{
    ApplyViewRefresh(*this, m_logic.ShowSurfaceOf(other.m_logic));
}

void CTissue3DView::OnUpdate(CDocObserver* sender, long hint) { OnUpdateWith(sender, hint, nullptr); }

void CTissue3DView::OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload)
{
    CDuvraDoc* doc = m_doc.Get();
    if (!doc)
        return;
    const ViewRefresh refresh = m_logic.OnUpdate(*doc, sender == this, hint, payload);
    if (refresh != ViewRefresh::Later) {
        ApplyViewRefresh(*this, refresh);
        return;
    }
    // Drawing the surface and putting it on screen costs more than the
    // graph and the bars together. Once the edit or computation in hand is
    // done, whatever waits (the graph and the bars of the new plan) is
    // painted and shown first, then this pane, each at once rather than at
    // the toolkit's next frames.
    if (m_bRefreshQueued)
        return;
    m_bRefreshQueued = true;
    CallAfter([this] {
        m_bRefreshQueued = false;
        if (!IsShownOnScreen()) {
            Refresh(false);
            return;
        }
        if (wxWindow* top = wxGetTopLevelParent(this))
            top->Update();
        Refresh(false);
        Update();
    });
}

void CTissue3DView::OnPaint(wxPaintEvent&)
{
    CPaintScope painting;
    wxPaintDC dc(this);
    PaintTo(dc, GetClientSize());
}

void CTissue3DView::PaintTo(wxDC& dc, const wxSize& size)
{
    if (m_image.width != size.x || m_image.height != size.y)
        m_image.Resize(size.x, size.y);
    const CDuvraDoc* doc = m_doc.Get();
    const CChartView3D* chart = m_port.GetChartView();
    if (doc && chart && m_logic.OnDraw(*doc, m_image) && m_bitmap.Draw(dc, m_image, chart->GetRenderCount()))
        return;
    // No chart on show (the bubble model, the 3D view switched off): the
    // background alone.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
}

void CTissue3DView::OnLeftUp(wxMouseEvent& event)
{
    if (CDuvraDoc* doc = m_doc.Get())
        m_logic.OnLButtonUp(*doc, event.GetX(), GetClientSize().x, this);
    event.Skip();
}
