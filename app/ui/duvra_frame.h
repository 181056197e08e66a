#pragma once
// The window of a dive document: the profile graph above, the 3D tissue
// view (left) and the 2D tissue view (right) below, in nested splitters
// whose proportions are remembered from one dive window to the next.

#include "app/frame_layout.h"

#include <wx/docmdi.h>

class CDuvraView;
class CTissue3DView;
class CTissueView;
class wxMenu;
class wxSplitterEvent;
class wxSplitterWindow;

class CDuvraFrame : public wxDocMDIChildFrame {
public:
    CDuvraFrame(wxDocument* doc, CDuvraView* view, wxMDIParentFrame* parent);
    ~CDuvraFrame() override;

    // The profile graph in the top pane, the 2D tissue view bottom right and
    // the 3D tissue view bottom left.
    CDuvraView* GetProfileView() const { return m_pProfileView; }
    CTissueView* GetTissueView() const { return m_pTissueView; }
    CTissue3DView* Get3DView() const { return m_pTissue3DView; }

    const CSplitLayout& GetLayout() const { return m_layout; }
    wxSplitterWindow* GetOuterSplitter() const { return m_pSplitter; }
    wxSplitterWindow* GetInnerSplitter() const { return m_pSplitter2; }

    // The profile graph was resized to `cx` x `cy`; when the person did it
    // (by dragging the bar) the bottom row's share follows.
    void OnTopPaneSized(int cx, int cy);

private:
    void OnOuterSize(wxSizeEvent& event);
    void OnInnerSize(wxSizeEvent& event);
    void OnOuterSashMoved(wxSplitterEvent& event);
    void OnInnerSashMoved(wxSplitterEvent& event);
    void OnFrameSize(wxSizeEvent& event);
    void OnTissueScaling(wxCommandEvent& event);
    void OnUpdateTissueScaling(wxUpdateUIEvent& event);
    int ScrollBarHeight() const;

    CDuvraView* m_pProfileView;
    CTissueView* m_pTissueView = nullptr;      // owned by the inner splitter
    CTissue3DView* m_pTissue3DView = nullptr;  // owned by the inner splitter
    wxSplitterWindow* m_pSplitter = nullptr;   // profile graph above the tissue views
    wxSplitterWindow* m_pSplitter2 = nullptr;  // 3D tissue view left of the 2D one
    CSplitLayout m_layout;
    wxSize m_clientSize;  // the last size the panes were laid out for
    bool m_bResizing = false;
};
