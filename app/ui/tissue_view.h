#pragma once
// The 2D tissue view, the lower-right pane of a dive window: one band per
// compartment, redrawn after every tissue step while the plan is computed
// and left at the time picked in the 3D view. The window only forwards the
// document's hints to CTissueViewLogic and paints the picture it returns.

#include "app/tissue_view_logic.h"
#include "app/ui/observed_doc.h"
#include "draw/ui/window_ppi.h"
#include "platform/document.h"

#include <wx/window.h>

class CDuvraDocument;
class wxDC;
class wxPaintEvent;

class CTissueView : public wxWindow, public CDocObserver {
public:
    CTissueView(wxWindow* parent, CDuvraDocument* document);

    void OnUpdate(CDocObserver* sender, long hint) override;
    // kHintPickedTimeReached from a pick carries the frame to freeze on.
    void OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload) override;

    // The Tissue Scaling commands: pixels per bar of tension; repaints.
    void SetScale(int pixelsPerBar);
    const CTissueViewLogic& GetLogic() const { return m_logic; }

    // What a paint of a client area of `size` draws, into any device, with
    // fonts for `ppi` (0: the device's resolution).
    void PaintTo(wxDC& dc, const wxSize& size, int ppi = 0);

private:
    void OnPaint(wxPaintEvent& event);

    CTissueViewLogic m_logic;
    CObservedDoc m_doc;
    CWindowPpi m_ppi{*this};
};
