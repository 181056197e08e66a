/*
 * Builds a dive document's window and keeps its two nested splitters in proportion. The
 * constructor loads the stored layout and show state, then puts the view's profile pane above an
 * inner splitter holding the 3D tissue view left of the 2D one; the destructor saves both. Each
 * splitter's size handler lets it lay itself out, then moves its bar to the share the CSplitLayout
 * computes, with m_bResizing set so the sash events this raises count as the frame's. Sash events
 * from a drag pass the new sizes back to the layout, and the tissue scaling commands run here
 * because they need this window's panes.
 */
#include "app/ui/duvra_frame.h"

#include "app/ui/dive_panes.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_view.h"
#include "app/ui/menus.h"
#include "app/ui/tissue3d_view.h"
#include "app/ui/tissue_view.h"
#include "dialogs/control_ids.h"
#include "model/duvra_doc.h"
#include "platform/cmd_ui.h"
#include "resources/command_ids.h"

#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/splitter.h>

namespace {

// Gravity 0 gives a size change to the bottom or right pane until the frame's handlers place the
// bar; a minimum pane size of 1 keeps a drag from closing a pane.
wxSplitterWindow* NewSplitter(wxWindow* parent)
{
    auto* splitter = new wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxSP_LIVE_UPDATE | wxSP_3DSASH | wxSP_NO_XP_THEME);
    splitter->SetSashGravity(0.0);
    splitter->SetMinimumPaneSize(1);
    // Double-clicking the bar would take a pane away for good.
    splitter->Bind(wxEVT_SPLITTER_DOUBLECLICKED, [](wxSplitterEvent& event) { event.Veto(); });
    return splitter;
}

}  // namespace

CDuvraFrame::CDuvraFrame(wxDocument* doc, CDuvraView* view, wxMDIParentFrame* parent)
    : wxDocMDIChildFrame(doc, view, parent, wxID_ANY, doc->GetUserReadableName(), wxDefaultPosition,
                         wxDefaultSize, wxDEFAULT_FRAME_STYLE, "DiveFrame"),
      m_pProfileView(view)
{
    // The stored layout and show state are read before any pane exists, so the sizing handlers and
    // the maximize test below see them.
    m_layout.Load();
    LoadChildShowCmd();

    SetFrameMenuBar(*this, GetDiveMenu());

    m_pSplitter = NewSplitter(this);
    wxWindow* top = view->CreatePane(m_pSplitter);
    // The inner splitter is a child of the outer one so that it can be the outer splitter's bottom
    // pane.
    m_pSplitter2 = NewSplitter(m_pSplitter);
    auto* document = dynamic_cast<CDuvraDocument*>(doc);
    m_pTissue3DView = new CTissue3DView(m_pSplitter2, document);
    m_pTissueView = new CTissueView(m_pSplitter2, document);
    // A further window of the plan is opened with no computation: it shows
    // the surface the plan's other windows show.
    for (wxView* other : doc->GetViewsVector()) {
        const auto* frame = dynamic_cast<const CDuvraFrame*>(other->GetFrame());
        if (frame && frame != this && frame->Get3DView()) {
            m_pTissue3DView->ShowSurfaceOf(*frame->Get3DView());
            break;
        }
    }
    m_pSplitter2->SplitVertically(m_pTissue3DView, m_pTissueView);
    m_pSplitter->SplitHorizontally(top, m_pSplitter2);

    // Bound handlers run before the splitter's own size handler and these do not skip, so the
    // splitter's OnSize runs once, called from them, before the bar is placed.
    m_pSplitter->Bind(wxEVT_SIZE, &CDuvraFrame::OnOuterSize, this);
    m_pSplitter2->Bind(wxEVT_SIZE, &CDuvraFrame::OnInnerSize, this);
    m_pSplitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &CDuvraFrame::OnOuterSashMoved, this);
    m_pSplitter2->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &CDuvraFrame::OnInnerSashMoved, this);
    Bind(wxEVT_SIZE, &CDuvraFrame::OnFrameSize, this);
    // The document's own commands come first; these need its tissue view.
    Bind(wxEVT_MENU, &CDuvraFrame::OnTissueScaling, this, ToCommandWindowId(ID_TISSUE_SCALING_15),
         ToCommandWindowId(ID_TISSUE_SCALING_90));
    Bind(wxEVT_UPDATE_UI, &CDuvraFrame::OnUpdateTissueScaling, this, ToCommandWindowId(ID_TISSUE_SCALING_15),
         ToCommandWindowId(ID_TISSUE_SCALING_90));

    if (g_nChildShowCmd == SW_SHOWMAXIMIZED)
        Maximize();
}

// The next dive window opens with this window's proportions and show state.
CDuvraFrame::~CDuvraFrame()
{
    m_layout.Save();
    SaveChildShowCmd();
}

// The top pane holds the graph above a horizontal scroll bar, so the layout needs this height to
// convert between the bar's position and the graph's height.
int CDuvraFrame::ScrollBarHeight() const { return wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this); }

// The splitter first lays out its panes for its new size; the bar then goes
// where the stored share puts it. Pane changes made here are the frame's,
// not the person's.
void CDuvraFrame::OnOuterSize(wxSizeEvent& event)
{
    // A splitter made smaller than its panes moves its bar itself and
    // reports it as moved: that is the frame's doing too.
    m_bResizing = true;
    m_pSplitter->OnSize(event);
    m_bResizing = false;
    const int height = m_pSplitter->GetClientSize().y;
    // An unchanged height leaves the bar where a drag or the last layout put it; a height of zero
    // or less has nothing to share out.
    if (height == m_clientSize.y || height <= 0)
        return;
    m_bResizing = true;
    m_clientSize.y = height;
    m_pSplitter->SetSashPosition(m_layout.TopRowHeight(height, ScrollBarHeight()));
    m_bResizing = false;
}

void CDuvraFrame::OnInnerSize(wxSizeEvent& event)
{
    m_bResizing = true;
    m_pSplitter2->OnSize(event);
    m_bResizing = false;
    const int width = m_pSplitter2->GetClientSize().x;
    if (width == m_clientSize.x || width <= 0)
        return;
    m_bResizing = true;
    m_clientSize.x = width;
    m_pSplitter2->SetSashPosition(m_layout.LeftColumnWidth(width));
    m_bResizing = false;
}

void CDuvraFrame::OnOuterSashMoved(wxSplitterEvent& event)
{
    const int row = event.GetSashPosition();
    // The bar's position is turned into the graph's client height, without the scroll bar; Skip
    // lets the splitter finish its own handling of the move.
    OnTopPaneSized(m_pSplitter->GetClientSize().x, CSplitLayout::TopPaneClientHeight(row, ScrollBarHeight()));
    event.Skip();
}

void CDuvraFrame::OnInnerSashMoved(wxSplitterEvent& event)
{
    // m_bResizing tells the layout whether the bar moved through the frame's own layout or through
    // a drag; m_clientSize.x is the width the share is measured against.
    m_layout.OnLeftPaneSized(event.GetSashPosition(), m_pSplitter2->GetClientSize().y, m_clientSize.x, m_bResizing);
    event.Skip();
}

void CDuvraFrame::OnTopPaneSized(int cx, int cy) { m_layout.OnTopPaneSized(cx, cy, m_clientSize.y, m_bResizing); }

void CDuvraFrame::OnFrameSize(wxSizeEvent& event)
{
    if (IsIconized())
        OnChildFrameSized(FrameSizeType::Minimized);
    else if (IsMaximized())
        OnChildFrameSized(FrameSizeType::Maximized);
    else
        OnChildFrameSized(FrameSizeType::Restored);
    event.Skip();
}

// The document's Tissue Scaling needs this window's tissue view.
void CDuvraFrame::OnTissueScaling(wxCommandEvent& event)
{
    // With no dive document the event is skipped so that another handler can take it.
    auto* document = dynamic_cast<CDuvraDocument*>(GetDocument());
    if (!document) {
        event.Skip();
        return;
    }
    // CDivePanes gives the command this window's panes, and FromCommandWindowId turns the window
    // id back into the command's id.
    CDivePanes panes(*this);
    RunDocSettingsCommand(FromCommandWindowId(event.GetId()), document->GetDoc(), GetSettingsHost().Dialogs(), &panes);
}

void CDuvraFrame::OnUpdateTissueScaling(wxUpdateUIEvent& event)
{
    const auto* document = dynamic_cast<const CDuvraDocument*>(GetDocument());
    if (!document) {
        event.Skip();
        return;
    }
    CDivePanes panes(*this);
    // The command fills ui with its enabled and checked states, which the toolkit event then
    // takes.
    CCmdUI ui;
    UpdateDocSettingsCommand(FromCommandWindowId(event.GetId()), document->GetDoc(), GetSettingsHost().Dialogs(),
                             &panes, ui);
    event.Enable(ui.m_bEnabled);
    event.Check(ui.m_bChecked);
}
