#pragma once
// The editing of the profile graph without its window: the mouse, key and
// command handlers of CDuvraView, the Modify Waypoint loop and the appending
// of new waypoints. The window feeds its events in (client coordinates),
// paints the tentative level from GetTentative, and provides what only a
// window can do through IProfileEditorHost. The computation is reached
// through IPlanOperations.
//
// States: idle -> (button down on a user marker) grab pending -> (moved 5
// pixels) dragging -> (button up) Modify Waypoint, one recalculation -> idle.
// Idle -> (button down right of the plan's end) rubber band -> (button up)
// New Stop Data -> append -> idle. Esc recalculates and returns to idle.
//
// The editor watches the document: a computation deletes and rebuilds every
// level that is not a user or optimiser waypoint, so when one begins
// (kHintComputationBegins) the editor lets go of any level it was holding,
// and a drag or rubber band in progress ends.

#include "app/profile_scale.h"
#include "draw/geometry.h"
#include "model/descent_data.h"
#include "platform/document.h"
#include "resources/string_ids.h"

#include <memory>
#include <string>

class CDuvraDoc;
class CModifyWaypointLogic;
class CNewStopLogic;
class CRepetitiveDiveLogic;
struct CLevelData;

// The document's computation as the editor uses it.
class IPlanOperations {
public:
    virtual ~IPlanOperations() = default;
    virtual void Recalculate() = 0;
    // A waypoint of New Stop Data appended after `last`, computed with the
    // default rate changes before it (CDuvraDoc::AppendUserLevel).
    virtual void AppendLevel(const CLevelData& record, CDescentData& last) = 0;
    // A shallower waypoint after `last` with its ascent schedule; false when
    // no schedule completes the ascent (CDuvraDoc::AppendUserAscent).
    virtual bool AppendAscent(const CLevelData& record, CDescentData& last) = 0;
    // The CNS clock in percent at the end of the level.
    virtual double ComputeCnsToLevel(CDescentData& level) = 0;
    virtual CLength GetLastDiveMaxDepth() = 0;
    virtual void InsertLevelBefore(std::unique_ptr<CDescentData> level, CDescentData& existing) = 0;
    virtual void InsertLevelAfter(std::unique_ptr<CDescentData> level, CDescentData& existing) = 0;
};

// What only the window can do.
class IProfileEditorHost {
public:
    virtual ~IProfileEditorHost() = default;
    // The pointer's events go to the graph until released (a drag or a
    // rubber band). The editor pairs them.
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // The read-out beside the pointer, its top-left at a client point.
    virtual void TrackReadout(CPoint client, const std::string& text) = 0;
    virtual void HideReadout() = 0;
    // Repaint from the plan, the scales and the tentative level.
    virtual void Redraw() = 0;
    // A scale changed and the graph scrolled to its start: the scroll range
    // follows and everything is repainted.
    virtual void ScalesChanged() = 0;
    // The plan grew longer or deeper: the scroll range follows.
    virtual void PlanExtentChanged() = 0;
    // The document's other views redraw (the plan changed outside a
    // computation).
    virtual void UpdateOtherViews() = 0;
    // Modal dialogs. New Stop Data: true when closed with OK (its OnOK
    // decided so). Modify Waypoint: the id of the button that closed it.
    virtual bool RunNewStop(CNewStopLogic& dlg) = 0;
    virtual int RunModifyWaypoint(CModifyWaypointLogic& dlg) = 0;
    virtual bool RunRepetitiveDive(CRepetitiveDiveLogic& dlg) = 0;
};

class CProfileEditor : public CDocObserver {
public:
    CProfileEditor(CDuvraDoc& doc, CProfileScale& scale, IProfileEditorHost& host, IPlanOperations& plan);
    ~CProfileEditor() override;
    CProfileEditor(const CProfileEditor&) = delete;
    CProfileEditor& operator=(const CProfileEditor&) = delete;

    // From the last paint: the client size and where the axis titles are
    // (CProfileAxes::depthTitleHit, timeTitleHit).
    void SetClientSize(int width, int height);
    void SetTitleRects(CRect depthTitle, CRect timeTitle);

    // ---- events (client coordinates) ----
    void OnLButtonDown(CPoint client);
    void OnLButtonUp(CPoint client);
    void OnRButtonUp(CPoint client);
    void OnMouseMove(CPoint client, bool leftButtonDown);
    // The pointer left the graph, or the graph lost the focus: the read-out
    // goes, unless a drag or rubber band holds the pointer.
    void OnMouseLeave();
    void OnKillFocus();
    // The window lost the capture it held (another window took it): the
    // drag or rubber band ends as with Esc, without recalculating.
    void OnCaptureLost();
    // 'N' new stop, 'F' first level, 'L' last level.
    void OnKeyUp(int key);
    // Esc (27) cancels whatever is in progress and recalculates.
    void OnChar(int ch);
    // Commands 33009 "Ascent to Surface", 33010 "Insert Waypoint", 33011
    // "Recalc".
    void OnAscentToSurface();
    bool CanAscentToSurface() const;
    void OnInsertWaypoint();
    void OnRecalc();

    // ---- operations ----
    // The Modify Waypoint loop from `level`. The read-out goes before any
    // dialog of the editor comes up.
    void EditLevel(CDescentData* level);
    // A waypoint from New Stop Data after `last`, shallower (an ascent, with
    // its decompression stops) or not (with the default rate changes of the
    // enabled descent rows it passes), made by the document's plan edits.
    // False, after the computation-failed message, when no ascent schedule
    // exists.
    bool AppendAscent(const CLevelData& record, CDescentData* last);
    void AppendLevel(const CLevelData& record, CDescentData* last);
    // The plan ends at the surface after no more than half a minute there.
    bool HasSurfaced() const;
    // The level of the plan whose marker holds the client point, the latest
    // first; the first level only when `includeFirst`.
    CDescentData* HitTest(CPoint client, bool includeFirst) const;

    // ---- state for painting ----
    // The level being placed or dragged and the level it follows; null when
    // there is none.
    const CDescentData* GetTentative() const { return m_bShowTentative ? &m_Tentative : nullptr; }
    const CDescentData* GetTentativePrevious() const { return m_bShowTentative ? m_pTentativePrevious : nullptr; }
    bool IsGrabPending() const { return m_bGrabPending; }
    bool IsDragging() const { return m_bDragging; }
    bool IsRubberBand() const { return m_bRubberBand; }
    const CDescentData* GetAnchorLevel() const { return m_pAnchorLevel; }

    void OnUpdate(CDocObserver* sender, long hint) override;

private:
    void ResetEditState();
    // Lets go of every level pointer the editor holds.
    void ForgetLevels();
    void Capture();
    void Release();
    void NewStop();
    // The depth in feet a level dragged or placed at a plot point takes: the
    // pointer's, no deeper than New Stop Data accepts. The graph reaches
    // below that bound once the plan fills it, and a drop there would hold
    // a waypoint no dialog takes and whose file would not open again.
    double PlacedDepthFeet(CPoint plot) const;
    // Sets m_Tentative to a level after `previous` at the pointer.
    void PlaceTentative(const CDescentData& source, const CDescentData& previous, CPoint plot,
                        bool keepStay);
    void EndDrag(CPoint client);
    void ZoomTitle(CPoint client, bool in);
    void NewStopFor(CDescentData* level, int command);
    void DeleteLevel(CDescentData* level);
    void PrepareNewStop(CNewStopLogic& dlg, const CDescentData& last, const CLength& newDepth);
    void ShowMessage(unsigned id);

    CDuvraDoc& m_Doc;
    CProfileScale& m_Scale;
    IProfileEditorHost& m_Host;
    IPlanOperations& m_Plan;

    int m_nWidth = 0;
    int m_nHeight = 0;
    CRect m_rcDepthTitle;
    CRect m_rcTimeTitle;

    bool m_bGrabPending = false;
    bool m_bGrabbed = false;
    bool m_bDragging = false;
    bool m_bIgnoreButtonUp = false;
    bool m_bRubberBand = false;
    bool m_bCaptured = false;
    CPoint m_ptAnchor;
    CDescentData* m_pAnchorLevel = nullptr;
    CDescentData m_Tentative;
    bool m_bShowTentative = false;
    const CDescentData* m_pTentativePrevious = nullptr;
    // Set while a drop's Modify Waypoint runs: the drop computes the plan
    // once the dialogs are done, so their edits do not compute it too.
    bool m_bRecalcAfterEdit = false;
};

// The stay New Stop Data offers for a rubber band: the pointer's time past
// the plan's end less the travel, rounded up to a quarter minute; 0.25 when
// the pointer is closer than the travel takes.
double StayOffer(double minutes);
