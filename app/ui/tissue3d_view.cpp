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

void CTissue3DView::OnUpdate(CDocObserver* sender, long hint)
{
    if (CDuvraDoc* doc = m_doc.Get())
        ApplyViewRefresh(*this, m_logic.OnUpdate(*doc, sender == this, hint));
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
    if (doc && chart && m_logic.OnDraw(*doc, m_image)) {
        const wxBitmap& picture = m_bitmap.Get(m_image, chart->GetRenderCount());
        if (picture.IsOk()) {
            dc.DrawBitmap(picture, 0, 0);
            return;
        }
    }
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
