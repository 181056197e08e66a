/*
 * Paints the 2D tissue pane. Document hints go to CTissueViewLogic, and the refresh it asks for is
 * applied to the window. Every paint clears the pane to white and draws the logic's picture
 * through a canvas at the window's resolution.
 */
#include "app/ui/tissue_view.h"

#include "app/ui/paint_now.h"
#include "draw/ui/wx_canvas.h"
#include "model/duvra_doc.h"

#include <wx/dcclient.h>

CTissueView::CTissueView(wxWindow* parent, CDuvraDocument* document)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "TissueView"),
      m_doc(document, this)
{
    // Every paint draws the whole pane from the view's own figures.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CTissueView::OnPaint, this);
}

void CTissueView::OnUpdate(CDocObserver* sender, long hint) { OnUpdateWith(sender, hint, nullptr); }

void CTissueView::OnUpdateWith(CDocObserver*, long hint, const CHintPayload* payload)
{
    if (CDuvraDoc* doc = m_doc.Get())
        ApplyViewRefresh(*this, m_logic.OnUpdate(*doc, hint, payload));
}

void CTissueView::SetScale(int pixelsPerBar)
{
    m_logic.SetScale(pixelsPerBar);
    // Refresh(false) leaves the background unerased, because the paint clears it itself.
    Refresh(false);
}

void CTissueView::OnPaint(wxPaintEvent&)
{
    CPaintScope painting;
    wxPaintDC dc(this);
    PaintTo(dc, GetClientSize(), m_ppi.Y());
}

void CTissueView::PaintTo(wxDC& dc, const wxSize& size, int ppi)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const CDuvraDoc* doc = m_doc.Get();
    // With no document, the pane stays plain white.
    if (!doc)
        return;
    CWxCanvas canvas(dc, ppi);
    const CTissueDrawing drawing = m_logic.OnDraw(*doc, size.x, size.y, canvas);
    // The bands are a picture only: the pane takes no input while it
    // shows them.
    const bool showing = !drawing.IsEmpty();
    // Enable is called only when the state must change: the pane is enabled while nothing is drawn
    // and disabled while bands show.
    if (IsThisEnabled() == showing)
        Enable(!showing);
    PaintTissueDrawing(drawing, canvas);
}
