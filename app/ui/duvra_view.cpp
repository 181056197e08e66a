/*
 * Draws and edits a dive plan's profile graph in the top pane of a dive window and keeps it in
 * step with the CDuvraDoc it observes. OnCreate registers the view as the document's observer and
 * builds the plan operations and a CProfileEditor on it. It then makes the CDuvraFrame, which
 * calls CreatePane for the graph canvas and its scroll bar; OnClose takes the editor and the
 * observer link down again. The canvas sends paint to PaintGraph and mouse and key input to the
 * editor, which calls back through the host methods at the end for capture, the read-out bubble,
 * redraws and dialogs. CProfileScale holds the scales and horizontal scroll position that
 * painting, scrolling and printing share, and a paint that finds a recalculation pending clears
 * the graph and schedules the recalculation after it.
 */
#include "app/ui/duvra_view.h"

#include "app/doc_plan_operations.h"
#include "app/profile_options.h"
#include "app/profile_paint.h"
#include "app/ui/app.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/gtk_layout.h"
#include "app/ui/main_frame.h"
#include "app/ui/paint_now.h"
#include "app/ui/profile_printout.h"
#include "app/ui/repetitive_dive_dlg.h"
#include "app/ui/simple_bubble.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "draw/ui/print_data.h"
#include "draw/ui/window_ppi.h"
#include "draw/ui/wx_canvas.h"
#include "model/duvra_doc.h"
#include "model/update_hints.h"
#include "platform/ui.h"
#include "reports/ui/report_printout.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/docmdi.h>
#include <wx/panel.h>
#include <wx/print.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

// Lets the document template create this view from its class information.
wxIMPLEMENT_DYNAMIC_CLASS(CDuvraView, wxView);

namespace {

// Set while the recalculation message is up: no paint draws a plan that
// is about to be replaced, in this view or any other.
bool g_bPaintGuard = false;

constexpr char kCannotPrintProfile[] = "Could not print the dive profile.";
constexpr char kCannotPreviewProfile[] = "Could not show the print preview.";

// Counts the views made by the constructor below; it only grows, so a window number is never given
// out twice.
unsigned g_nDiveWindows = 0;
// The dive window active last, by number; 0 for none yet.
unsigned g_nActiveDiveWindow = 0;

wxPoint Point(CPoint p) { return wxPoint(p.x, p.y); }
CPoint GraphPoint(const wxPoint& p) { return {p.x, p.y}; }

}  // namespace

// The window of the graph: its paint and input go to the view.
class CProfileCanvas : public wxWindow {
public:
    // wxWANTS_CHARS lets the graph receive keys such as Escape and the arrows, and a resize
    // repaints the whole graph because the picture is built for the client size.
    CProfileCanvas(wxWindow* parent, CDuvraView* view)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE,
                   "ProfileGraph"),
          m_pView(view)
    {
        // wxAutoBufferedPaintDC needs the paint background style, under which the toolkit erases
        // nothing before the paint.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            CPaintScope painting;
            wxAutoBufferedPaintDC dc(this);
            m_pView->PaintGraph(dc);
        });
        // The editor is given each new client size of the graph.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            if (CProfileEditor* editor = m_pView->GetEditor())
                editor->SetClientSize(GetClientSize().x, GetClientSize().y);
            Refresh();
            event.Skip();
        });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            // Clicking focuses the graph so that its keys reach the handlers below.
            SetFocus();
            if (CProfileEditor* editor = m_pView->GetEditor())
                editor->OnLButtonDown(GraphPoint(event.GetPosition()));
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
            if (CProfileEditor* editor = m_pView->GetEditor())
                editor->OnLButtonUp(GraphPoint(event.GetPosition()));
        });
        Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) {
            if (CProfileEditor* editor = m_pView->GetEditor())
                editor->OnRButtonUp(GraphPoint(event.GetPosition()));
        });
        Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
            m_pView->OnMouseMotion(GraphPoint(event.GetPosition()), event.LeftIsDown());
        });
        Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
            if (CProfileEditor* editor = m_pView->GetEditor())
                editor->OnMouseLeave();
            event.Skip();
        });
        Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            if (CProfileEditor* editor = m_pView->GetEditor())
                editor->OnKillFocus();
            event.Skip();
        });
        // The toolkit requires a window that captures the mouse to handle losing the capture; the
        // editor is told of it.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
            if (CProfileEditor* editor = m_pView->GetEditor())
                editor->OnCaptureLost();
        });
        // The graph's keys act when let go, and only when they were also
        // pressed in the graph: a letter let go after it chose a menu item
        // (Alt+F, then N for New) or with Alt or Ctrl held ends the menu's
        // key or a shortcut, not the graph's own.
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            // For example Ctrl+S records 0, so letting S go finds no match and the editor never
            // sees it.
            m_nKeyPressed = event.HasAnyModifiers() ? 0 : event.GetKeyCode();
            event.Skip();
        });
        Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
            const bool pressedHere = event.GetKeyCode() == m_nKeyPressed && !event.HasAnyModifiers();
            m_nKeyPressed = 0;
            if (CProfileEditor* editor = m_pView->GetEditor(); editor && pressedHere)
                editor->OnKeyUp(event.GetKeyCode());
            event.Skip();
        });
        Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
            CProfileEditor* editor = m_pView->GetEditor();
            // Only Escape goes to the editor, as character 27; other characters are skipped to the
            // default handling.
            if (editor && event.GetKeyCode() == WXK_ESCAPE)
                editor->OnChar(27);
            else
                event.Skip();
        });
    }

    // The graph takes the keys it is given, also with nothing else to focus.
    bool AcceptsFocus() const override { return true; }

    // The window's vertical resolution, for sizing the graph's fonts.
    int Ppi() { return m_ppi.Y(); }

private:
    CDuvraView* m_pView;
    CWindowPpi m_ppi{*this};
    // The key last pressed in the graph with no modifier held; 0 for none.
    int m_nKeyPressed = 0;
};

namespace {

// A document closes with its last window; closing one of several windows
// on it closes only that window.
bool CloseView(wxView& view, bool deleteWindow)
{
    // Returning true without the toolkit's close leaves the document and its other windows open.
    wxDocument* doc = view.GetDocument();
    if (doc && doc->GetViewsVector().size() > 1)
        return true;
    return view.wxView::OnClose(deleteWindow);
}

}  // namespace

// Each view takes the next window number; the scales, fonts and gray level are taken from the
// profile view options at construction.
CDuvraView::CDuvraView() : m_nWindowNumber(++g_nDiveWindows)
{
    const CProfileViewOptions& options = GetProfileViewOptions();
    m_scale = std::make_unique<CProfileScale>(options);
    m_lfLabel = options.m_LabelFont;
    m_lfScale = options.m_ScaleFont;
    m_nGray = options.m_nGray;

    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { if (m_editor) m_editor->OnAscentToSurface(); },
        ToCommandWindowId(ID_ASCENT_TO_SURFACE));
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_editor && m_editor->CanAscentToSurface()); },
        ToCommandWindowId(ID_ASCENT_TO_SURFACE));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { if (m_editor) m_editor->OnInsertWaypoint(); },
        ToCommandWindowId(ID_INSERT_WAYPOINT));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { if (m_editor) m_editor->OnRecalc(); }, ToCommandWindowId(ID_RECALC));
    // Editing commands are enabled only while an editor exists, which is from OnCreate on a dive
    // document until OnClose.
    for (int id : {ID_INSERT_WAYPOINT, ID_RECALC})
        Bind(
            wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_editor != nullptr); },
            ToCommandWindowId(id));

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Print(true); }, ToCommandWindowId(ID_FILE_PRINT));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Print(false); }, ToCommandWindowId(ID_FILE_PRINT_DIRECT));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PrintPreview(); }, ToCommandWindowId(ID_FILE_PRINT_PREVIEW));
    // Printing needs the observed document, so these commands are off before OnCreate and after
    // OnClose.
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        Bind(
            wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_pObserved != nullptr); },
            ToCommandWindowId(id));
}

CDuvraView::~CDuvraView()
{
    // The editor lets go of the document it watches before the document goes.
    m_editor.reset();
}

CDuvraDocument* CDuvraView::GetDuvraDocument() const { return dynamic_cast<CDuvraDocument*>(GetDocument()); }

// Null until OnCreate found a CDuvraDocument, and again after OnClose.
CDuvraDoc* CDuvraView::Doc() const { return m_pObserved ? &m_pObserved->GetDoc() : nullptr; }

bool CDuvraView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    // On a document that is not a CDuvraDocument the view gets no observer link, plan operations
    // or editor, and Doc returns null.
    m_pObserved = dynamic_cast<CDuvraDocument*>(doc);
    if (m_pObserved) {
        CDuvraDoc& duvra = m_pObserved->GetDoc();
        duvra.AddObserver(this);
        m_plan = std::make_unique<CDocPlanOperations>(duvra);
        m_editor = std::make_unique<CProfileEditor>(duvra, *m_scale, *this, *m_plan);
    }
    auto* parent = wxStaticCast(wxTheApp->GetTopWindow(), wxDocMDIParentFrame);
    // The frame's constructor calls CreatePane, so the graph, scroll bar and pane exist once the
    // frame is made.
    auto* frame = new CDuvraFrame(doc, this, parent);
    // A new plan's window shows once the New Dive Profile dialog made the
    // plan (CDuvraDocument::OnNewDocument).
    if (!(flags & wxDOC_NEW)) {
        frame->Show();
        BringTabForward(*frame);
    }
    return true;
}

// Ends any mouse capture and removes the read-out bubble and the entry dialogs, so none of them
// outlives the editing.
void CDuvraView::ReleaseEditing()
{
    if (m_pGraph && m_pGraph->HasCapture())
        m_pGraph->ReleaseMouse();
    if (m_pBubble) {
        m_pBubble->Destroy();
        m_pBubble = nullptr;
    }
    m_entryDialogs.Destroy();
}

bool CDuvraView::OnClose(bool deleteWindow)
{
    if (!CloseView(*this, deleteWindow))
        return false;
    // Editing state goes first, then the editor, then the observer link; Activate(false) tells the
    // document manager this view is no longer current.
    ReleaseEditing();
    m_editor.reset();
    if (m_pObserved) {
        m_pObserved->GetDoc().RemoveObserver(this);
        m_pObserved = nullptr;
    }
    Activate(false);
    return true;
}

wxWindow* CDuvraView::CreatePane(wxWindow* parent)
{
    auto* pane = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL,
                             "ProfilePane");
    m_pGraph = new CProfileCanvas(pane, this);
    m_pScrollBar = new wxScrollBar(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    // The bar starts disabled on a one-unit range until UpdateScrollRange sets it from the plan.
    m_pScrollBar->SetScrollbar(0, 1, 1, 1);
    m_pScrollBar->Disable();
    m_pScrollBar->Bind(wxEVT_SCROLL_TOP, &CDuvraView::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_BOTTOM, &CDuvraView::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_LINEUP, &CDuvraView::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_LINEDOWN, &CDuvraView::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_PAGEUP, &CDuvraView::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_PAGEDOWN, &CDuvraView::OnScroll, this);
    // Thumb tracking is not bound, so a dragged thumb moves the graph only when it is let go.
    m_pScrollBar->Bind(wxEVT_SCROLL_THUMBRELEASE, &CDuvraView::OnScroll, this);

    // GTK cannot lay a scroll bar out narrower than its arrows and thumb,
    // which a pane is while its frame first takes its size.
    pane->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const bool fits = event.GetSize().x >= m_pScrollBar->GetBestSize().x;
        if (fits != m_pScrollBar->IsShown())
            m_pScrollBar->Show(fits);
        event.Skip();
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pGraph, wxSizerFlags(1).Expand());
    sizer->Add(m_pScrollBar, wxSizerFlags().Expand());
    pane->SetSizer(sizer);
    // The scroll bar's range follows the plan's length: a new range
    // repaints the scroll bar, not the frame.
    KeepLayoutInside(*pane);
    m_pPane = pane;
    return pane;
}

// ---- updates ----

void CDuvraView::InitialUpdate()
{
    CDuvraDoc* doc = Doc();
    if (!doc)
        return;
    // Once set, PaintGraph and OnCreatePrintout no longer run this themselves.
    m_bInitialUpdateDone = true;
    const CTemplateData& tmpl = *doc->GetTemplateData();
    // A nonzero m_bMetric selects metric scales from the template's scaling defaults.
    m_scale->InitialUpdate(tmpl.m_ScalingDefaults, tmpl.m_bMetric != 0);
    UpdateScrollRange();
}

void CDuvraView::SetUnits(bool metric)
{
    CDuvraDoc* doc = Doc();
    // The graph repaints only when the scale reports that the units changed.
    if (doc && m_scale->SetUnits(metric, doc->GetTemplateData()->m_ScalingDefaults) && m_pGraph)
        m_pGraph->Refresh();
}

void CDuvraView::SetScale(const CLength& depthPerTic, double minutesPerTic)
{
    m_scale->SetScale(depthPerTic, minutesPerTic);
    // New scales start the graph at the plan's beginning.
    ScrollGraph(GraphScroll::Top);
    ScalesChanged();
}

void CDuvraView::AutoScale()
{
    CDuvraDoc* doc = Doc();
    // GetMaxDepthIn takes 1 for metric and 0 otherwise; nothing happens when AutoScale reports no
    // change.
    if (!doc || !m_scale->AutoScale(doc->GetMaxDepthIn(m_scale->IsMetric() ? 1 : 0), doc->GetTotalTime()))
        return;
    ScrollGraph(GraphScroll::Top);
    ScalesChanged();
}

void CDuvraView::OnUpdate(wxView*, wxObject*)
{
    // Each toolkit update runs InitialUpdate, which sets the scales from the template's defaults
    // again.
    InitialUpdate();
    if (m_pGraph)
        m_pGraph->Refresh();
}

void CDuvraView::OnUpdate(CDocObserver*, long hint)
{
    CDuvraDoc* doc = Doc();
    if (!doc || !m_pGraph)
        return;
    // A finished computation asks for command states to be refreshed later and then leaves the
    // graph as it is.
    if (hint == kHintComputationDone)
        RefreshCommandStatesLater();
    switch (hint) {
    case kHintLevelComputed:
        // The computation holds the thread: the level just computed shows now.
        ApplyViewRefresh(*m_pGraph, ViewRefresh::Now);
        break;
    case kHintUnitsChanged:
        SetUnits(doc->GetTemplateData()->m_bMetric != 0);
        // Update paints at once whatever SetUnits marked for repainting.
        m_pGraph->Update();
        break;
    // Tissue steps, the 3D view's picks, the report commands' requests and
    // the computation's bounds leave the graph as it is.
    case kHintTissueStep:
    case kHintPickedTimeReached:
    case kHintTimePicked:
    case kHintShortTable:
    case kHintLongTable:
    case kHintBailOutTable:
    case kHintComputationBegins:
    case kHintComputationDone:
    case kHint3DViewSwitched:
        break;
    default:
        // Any other hint recomputes the scroll range from the plan and repaints the graph.
        UpdateScrollRange();
        m_pGraph->Refresh();
        break;
    }
}

void CDuvraView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    wxView::OnActivateView(activate, activeView, deactiveView);
    // Only the activation of this view, and only when another dive window was active last, resets
    // the status bar to its idle text.
    if (!activate || activeView != this || g_nActiveDiveWindow == m_nWindowNumber)
        return;
    g_nActiveDiveWindow = m_nWindowNumber;
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->SetStatusBarText(kIdleStatusText);
}

void CDuvraView::ScheduleRecalculation()
{
    // At most one recalculation waits at a time; CallAfter runs it after the paint that asked for
    // it has finished.
    if (m_bRecalcScheduled || !m_pGraph)
        return;
    m_bRecalcScheduled = true;
    m_pGraph->CallAfter([this] { RecalculatePending(); });
}

void CDuvraView::RecalculatePending()
{
    // Cleared first so that a paint after this one can schedule again.
    m_bRecalcScheduled = false;
    CDuvraDoc* doc = Doc();
    // Nothing is done when the pending flag was cleared meanwhile.
    if (!doc || !doc->m_bRecalcPending)
        return;
    // The message box runs while the old plan is still in place; the guard makes every view's
    // paint clear the graph instead of drawing it.
    g_bPaintGuard = true;
    GetUI().MessageBox(LoadResourceString(IDS_RECALCULATING), MsgButtons::OK, MsgIcon::Information);
    g_bPaintGuard = false;
    m_plan->Recalculate();
    UpdateScrollRange();
    if (m_pGraph)
        m_pGraph->Refresh();
}

// ---- scrolling ----

void CDuvraView::UpdateScrollRange()
{
    CDuvraDoc* doc = Doc();
    if (!doc || !m_pScrollBar || !m_pGraph)
        return;
    const int max = m_scale->GetScrollMax(doc->GetTotalTime());
    // The thumb stands for the plot's width, so positions run 0 .. max as
    // the scales count them.
    const int thumb = std::max(1, m_pGraph->GetClientSize().x - m_scale->GetOrgX());
    // A shortened plan pulls the position back to the new maximum.
    const int position = std::min(m_scale->GetScrollX(), max);
    // The bar is reset and laid out again only when one of its values differs.
    if (m_pScrollBar->GetRange() != max + thumb || m_pScrollBar->GetThumbSize() != thumb ||
        m_pScrollBar->GetThumbPosition() != position) {
        m_pScrollBar->SetScrollbar(position, thumb, max + thumb, thumb);
        AllocateInPlace(*m_pScrollBar);
    }
    // With a maximum of 0 there is nothing to scroll and the bar stays disabled.
    m_pScrollBar->Enable(max > 0);
}

void CDuvraView::ScrollGraph(GraphScroll code, int thumbPos)
{
    CDuvraDoc* doc = Doc();
    if (!doc)
        return;
    int old = 0;
    // The scale returns the old position through old; the graph repaints only when the position
    // really moved, while the range is brought up to date either way.
    if (m_scale->ScrollGraph(code, thumbPos, m_scale->GetScrollMax(doc->GetTotalTime()), &old) &&
        old != m_scale->GetScrollX() && m_pGraph)
        m_pGraph->Refresh();
    UpdateScrollRange();
}

void CDuvraView::OnScroll(wxScrollEvent& event)
{
    const wxEventType type = event.GetEventType();
    // The thumb's release, and any event not listed below, use the event's position.
    GraphScroll code = GraphScroll::ThumbPosition;
    if (type == wxEVT_SCROLL_TOP)
        code = GraphScroll::Top;
    else if (type == wxEVT_SCROLL_BOTTOM)
        code = GraphScroll::Bottom;
    else if (type == wxEVT_SCROLL_LINEUP)
        code = GraphScroll::LineUp;
    else if (type == wxEVT_SCROLL_LINEDOWN)
        code = GraphScroll::LineDown;
    else if (type == wxEVT_SCROLL_PAGEUP)
        code = GraphScroll::PageUp;
    else if (type == wxEVT_SCROLL_PAGEDOWN)
        code = GraphScroll::PageDown;
    ScrollGraph(code, event.GetPosition());
}

// ---- painting ----

void CDuvraView::PaintGraph(wxDC& dc)
{
    const wxSize size = m_pGraph->GetClientSize();
    dc.SetBackground(*wxWHITE_BRUSH);
    CDuvraDoc* doc = Doc();
    // No document, or the recalculation message up, gives a blank white graph.
    if (!doc || g_bPaintGuard) {
        dc.Clear();
        return;
    }
    // The scales are set up on the first paint if no update did so.
    if (!m_bInitialUpdateDone)
        InitialUpdate();
    if (doc->m_bRecalcPending) {
        dc.Clear();
        ScheduleRecalculation();
        return;
    }

    // Fonts for the window's resolution, also when painting into a bitmap,
    // so that a copy of the graph is the graph.
    CWxCanvas canvas(dc, static_cast<CProfileCanvas*>(m_pGraph)->Ppi());
    const CGraphFontMetrics metrics = MeasureGraphFonts(canvas, m_lfLabel, m_lfScale);

    // The editor's tentative descent data, and the one before it, are drawn with the plan.
    const CDescentData* tentative = m_editor ? m_editor->GetTentative() : nullptr;
    const CDescentData* tentativePrevious = m_editor ? m_editor->GetTentativePrevious() : nullptr;
    CProfilePicture picture =
        BuildProfilePicture(*doc, *m_scale, size.x, size.y, m_nGray, metrics, tentative, tentativePrevious);
    // Axis labels depend on the scroll position, so a picture built with changed scales is built
    // again after scrolling to the start.
    if (picture.bScaleChanged) {
        // New scales start at the beginning of the plan; the labels follow.
        m_scale->ScrollGraph(GraphScroll::Top, 0, m_scale->GetScrollMax(doc->GetTotalTime()));
        picture = BuildProfilePicture(*doc, *m_scale, size.x, size.y, m_nGray, metrics, tentative, tentativePrevious);
    }
    UpdateScrollRange();
    PaintProfilePicture(picture, m_lfLabel, m_lfScale, canvas);
    // The editor gets the hit rectangles of the axis titles just drawn, for its clicks.
    if (m_editor)
        m_editor->SetTitleRects(picture.axes.depthTitleHit, picture.axes.timeTitleHit);
    m_lastPicture = std::move(picture);
}

// wxView requires OnDraw; the canvas's paint handler draws through PaintGraph instead.
void CDuvraView::OnDraw(wxDC*) {}

// ---- printing ----

wxPrintout* CDuvraView::OnCreatePrintout()
{
    // The caller owns the printout; it is null when no dive document is observed.
    if (!m_pObserved)
        return nullptr;
    // Scales are set up first so that a view never painted prints with them.
    if (!m_bInitialUpdateDone)
        InitialUpdate();
    return new CProfilePrintout(*m_pObserved, *m_scale, m_lfLabel, m_lfScale, m_nGray,
                                m_pObserved->GetUserReadableName());
}

void CDuvraView::Print(bool prompt)
{
    std::unique_ptr<wxPrintout> printout(OnCreatePrintout());
    // prompt is true for Print and false for direct printing; the printout is freed on return.
    if (printout)
        PrintOnProgramPaper(DialogParent(), *printout, std::nullopt, prompt, kCannotPrintProfile);
}

wxPrintPreview* CDuvraView::PrintPreview()
{
    wxPrintout* printout = OnCreatePrintout();
    if (!printout)
        return nullptr;
    wxWindow* owner = DialogParent() ? DialogParent() : wxTheApp->GetTopWindow();
    // A toolkit preview takes two printouts, one to show and one for printing from the preview.
    return ShowPrintPreview(printout, OnCreatePrintout(), GetProgramPrintData(), owner,
                            m_pObserved->GetUserReadableName(), kCannotPreviewProfile);
}

// ---- the mouse ----

void CDuvraView::OnMouseMotion(CPoint client, bool leftDown)
{
    // Moving over the graph focuses it and makes this view current, so keys and commands apply to
    // the window under the pointer.
    if (wxWindow::FindFocus() != m_pGraph)
        m_pGraph->SetFocus();
    if (GetDocumentManager() && GetDocumentManager()->GetCurrentView() != this)
        Activate(true);
    if (m_editor)
        m_editor->OnMouseMove(client, leftDown);
}

// ---- IProfileEditorHost ----

void CDuvraView::CaptureMouse()
{
    // Capture is taken only when not already held, and released only when held.
    if (m_pGraph && !m_pGraph->HasCapture())
        m_pGraph->CaptureMouse();
}

void CDuvraView::ReleaseMouse()
{
    if (m_pGraph && m_pGraph->HasCapture())
        m_pGraph->ReleaseMouse();
}

void CDuvraView::TrackReadout(CPoint client, const std::string& text)
{
    if (!m_pGraph)
        return;
    // The bubble is made on first use, as a child of the graph.
    if (!m_pBubble)
        m_pBubble = new CSimpleBubble(m_pGraph);
    m_pBubble->Track(m_pGraph->ClientToScreen(Point(client)), text, -42);
}

void CDuvraView::HideReadout()
{
    if (m_pBubble)
        m_pBubble->HideBubble();
}

void CDuvraView::Redraw()
{
    if (m_pGraph)
        m_pGraph->Refresh();
}

void CDuvraView::ScalesChanged()
{
    UpdateScrollRange();
    Redraw();
}

void CDuvraView::PlanExtentChanged() { UpdateScrollRange(); }

void CDuvraView::UpdateOtherViews()
{
    // The document's other views get a redraw hint; this one is left out.
    if (CDuvraDoc* doc = Doc())
        doc->UpdateAllViews(this, kHintRedraw);
}

// Dialogs sit on the graph's top-level window, or on none before the pane exists.
wxWindow* CDuvraView::DialogParent() const { return m_pGraph ? wxGetTopLevelParent(m_pGraph) : nullptr; }

// The read-out beside the pointer goes before any dialog comes up.
bool CDuvraView::RunNewStop(CNewStopLogic& dlg)
{
    HideReadout();
    return m_entryDialogs.RunNewStop(DialogParent(), dlg);
}

int CDuvraView::RunModifyWaypoint(CModifyWaypointLogic& dlg)
{
    HideReadout();
    return m_entryDialogs.RunModifyWaypoint(DialogParent(), dlg);
}

bool CDuvraView::RunRepetitiveDive(CRepetitiveDiveLogic& dlg)
{
    HideReadout();
    // The active window, when there is one, owns the repetitive dive dialog.
    return RunRepetitiveDiveDialog(wxGetActiveWindow() ? wxGetActiveWindow() : DialogParent(), dlg);
}
