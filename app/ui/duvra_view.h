#pragma once
// The profile graph: the dive document's main view, in the top pane of its
// dive frame. It paints the plan as depth over time from the document and
// its own scales on every paint, and edits the plan with the mouse, the keys
// and three commands through CProfileEditor, which it serves as the host of
// the pointer capture, the read-out bubble and the entry dialogs. It prints
// the graph, the whole plan on one page: File > Print... (57607) asks with
// the print dialog, the direct print command (57608) prints without asking,
// Print Preview (57609) opens the preview frame, all on the program's print
// data (File > Print Setup). A print that fails is reported.

#include "app/profile_editor.h"
#include "app/profile_picture.h"
#include "app/ui/entry_dialogs.h"
#include "draw/profile_font.h"
#include "platform/document.h"

#include <wx/docview.h>

#include <memory>

class CDocPlanOperations;
class CDuvraDoc;
class CDuvraDocument;
class CLength;
class CSimpleBubble;
class wxPrintPreview;
class wxScrollBar;
class wxScrollEvent;
class wxWindow;

class CDuvraView : public wxView, public CDocObserver, public IProfileEditorHost {
    wxDECLARE_DYNAMIC_CLASS(CDuvraView);

public:
    CDuvraView();
    ~CDuvraView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC* dc) override;
    // The document was opened or made: the scales start from its template.
    void OnUpdate(wxView* sender, wxObject* hint) override;
    void OnUpdate(CDocObserver* sender, long hint) override;
    // Another dive window than the one last active: the status bar's text
    // (a warning of the other plan) goes.
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    // The window of the top pane (the graph over its scroll bar), made by
    // the frame as it lays out its panes.
    wxWindow* CreatePane(wxWindow* parent);
    wxWindow* GetPane() const { return m_pPane; }
    // The window the graph is painted in and the mouse is read from.
    wxWindow* GetGraphWindow() const { return m_pGraph; }
    wxScrollBar* GetScrollBar() const { return m_pScrollBar; }
    CDuvraDocument* GetDuvraDocument() const;

    // ---- the graph ----
    // The unit system the graph shows depths in; known once the scales were
    // taken from the document's template.
    bool IsMetric() const { return m_scale && m_scale->IsMetric(); }
    bool HasUnits() const { return m_bInitialUpdateDone; }
    CProfileScale* GetScale() const { return m_scale.get(); }
    CProfileEditor* GetEditor() const { return m_editor.get(); }
    CSimpleBubble* GetBubble() const { return m_pBubble; }
    // What the last paint drew.
    const CProfilePicture& GetLastPicture() const { return m_lastPicture; }
    // Paints the graph as the window shows it, into the window's paint DC
    // or any other (a bitmap's).
    void PaintGraph(wxDC& dc);

    // ---- printing ----
    // A printout of the graph (the caller owns it); null without a document.
    wxPrintout* OnCreatePrintout() override;
    void Print(bool prompt);
    // The preview, shown in its frame (which owns it); null when no preview
    // could be made (the person has been told).
    wxPrintPreview* PrintPreview();

    // The scales from the document's template (also done by the first paint).
    void InitialUpdate();
    void SetUnits(bool metric);
    // The scaling commands' scales; the graph scrolls to its start.
    void SetScale(const CLength& depthPerTic, double minutesPerTic);
    // Fits the scales to the plan now, as automatic scaling does.
    void AutoScale();
    // Scrolls the time axis as the scroll bar's code says.
    void ScrollGraph(GraphScroll code, int thumbPos = 0);

    // ---- IProfileEditorHost ----
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void TrackReadout(CPoint client, const std::string& text) override;
    void HideReadout() override;
    void Redraw() override;
    void ScalesChanged() override;
    void PlanExtentChanged() override;
    void UpdateOtherViews() override;
    bool RunNewStop(CNewStopLogic& dlg) override;
    int RunModifyWaypoint(CModifyWaypointLogic& dlg) override;
    bool RunRepetitiveDive(CRepetitiveDiveLogic& dlg) override;

private:
    friend class CProfileCanvas;

    CDuvraDoc* Doc() const;
    wxWindow* DialogParent() const;
    void UpdateScrollRange();
    // A plan read from a file is computed before it is drawn, never from
    // inside a paint.
    void ScheduleRecalculation();
    void RecalculatePending();
    void OnScroll(wxScrollEvent& event);
    void OnMouseMotion(CPoint client, bool leftDown);
    void ReleaseEditing();

    wxWindow* m_pPane = nullptr;
    wxWindow* m_pGraph = nullptr;
    wxScrollBar* m_pScrollBar = nullptr;
    CSimpleBubble* m_pBubble = nullptr;  // a child of the graph window
    CEntryDialogCache m_entryDialogs;
    CDuvraDocument* m_pObserved = nullptr;

    std::unique_ptr<CProfileScale> m_scale;
    std::unique_ptr<CDocPlanOperations> m_plan;
    std::unique_ptr<CProfileEditor> m_editor;
    CProfilePicture m_lastPicture;
    LOGFONT m_lfLabel;
    LOGFONT m_lfScale;
    int m_nGray = 125;
    bool m_bInitialUpdateDone = false;
    bool m_bRecalcScheduled = false;
    // Tells the dive windows apart for OnActivateView, even when one opens
    // where a closed one was.
    unsigned m_nWindowNumber;
};
