#pragma once
// The dive document's view in the top pane of its dive frame. Until the
// profile graph is built, the pane draws the plan's levels as a plain depth
// over time outline, so an opened plan can be seen and checked.

#include "platform/document.h"

#include <wx/docview.h>

class CDuvraDocument;
class CDuvraFrame;
class wxWindow;

class CDuvraView : public wxView, public CDocObserver {
    wxDECLARE_DYNAMIC_CLASS(CDuvraView);

public:
    CDuvraView() = default;

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    void OnUpdate(CDocObserver* sender, long hint) override;

    // The window of the top pane, made by the frame as it lays out its panes.
    wxWindow* CreatePane(wxWindow* parent);
    wxWindow* GetPane() const { return m_pPane; }
    CDuvraDocument* GetDuvraDocument() const;

private:
    wxWindow* m_pPane = nullptr;
    CDuvraDocument* m_pObserved = nullptr;
};

// The view of the report and workbook windows until their own views are
// built: a window that says what it will show.
class CPlaceholderView : public wxView {
    wxDECLARE_DYNAMIC_CLASS(CPlaceholderView);

public:
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC*) override {}
};
