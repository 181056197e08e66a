/*
 * Turns mouse, key and command input on the drawn dive profile into edits of the plan. The editor
 * observes the document for its whole life, and drops its pointers into the level list when a
 * computation begins. A press on a user level's marker starts a grab that becomes a drag after the
 * pointer moves 5 pixels; a press right of the plan's end starts a rubber band. Both show a
 * tentative level placed by PlaceTentative, and both end at button-up, in EndDrag or in NewStop.
 * Edits pass through dialogs the host runs (New Stop, Modify Waypoint) and are applied through
 * IPlanOperations, which also recalculates the plan.
 */
#include "app/profile_editor.h"

#include "app/new_dive_logic.h"
#include "app/profile_picture.h"
#include "app/simple_bubble.h"
#include "app/waypoint_logic.h"
#include "model/duvra_doc.h"
#include "model/level_data.h"
#include "model/travel_rules.h"
#include "model/update_hints.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDragThreshold = 5;  // pixels the pointer moves before a grab becomes a drag
constexpr int kMarkerHalf = 5;     // a marker's hit rectangle is 11 x 11
// The depth and time read-out is drawn this far right of and below the pointer.
constexpr CPoint kReadoutOffset{20, 20};

// `feet` as a length in the unit `like` is held in.
CLength FeetLike(double feet, const CLength& like)
{
    CLength length(feet, 0);
    length.SetUnits(like.GetUnits());
    return length;
}

// The plan's starting surface level; it cannot be deleted or have a level inserted before it.
bool IsInitialSurface(const CDescentData& level) { return level.IsAtSurface() && level.m_dRunTime == 0.0; }

CPoint Offset(CPoint p, CPoint by) { return {p.x + by.x, p.y + by.y}; }

// What Modify Waypoint reads of the level as computed: its END (never below
// 0) and EAD, as the tables print them, and where and what it breathes.
void FillComputedReadouts(CWaypointData& data, const CDescentData& computed, bool oxygenNarcotic)
{
    const CLength end = computed.GetEND(oxygenNarcotic);
    // A negative END is shown as zero.
    data.m_END = end < CLength() ? CLength() : end;
    data.m_EAD = computed.GetEAD();
    data.m_BreathedDepth = computed.m_Depth;
    // Copies the whole fraction array, so m_dBreathed must hold at least as many entries as
    // m_dFraction.
    std::copy(std::begin(computed.m_dFraction), std::end(computed.m_dFraction), data.m_dBreathed);
}

}  // namespace

double StayOffer(double minutes)
{
    // A negative or NaN stay is offered as a quarter minute.
    if (!(minutes >= 0.0))
        return 0.25;
    // Rounds up to the next quarter minute: 2.1 gives ceil(8.4) / 4 = 2.25, and 0 stays 0.
    return std::ceil(minutes * 4.0) / 4.0;
}

CProfileEditor::CProfileEditor(CDuvraDoc& doc, CProfileScale& scale, IProfileEditorHost& host, IPlanOperations& plan)
    : m_Doc(doc), m_Scale(scale), m_Host(host), m_Plan(plan)
{
    // Paired with the removal in the destructor, so the document must outlive the editor.
    m_Doc.AddObserver(this);
}

CProfileEditor::~CProfileEditor() { m_Doc.RemoveObserver(this); }

void CProfileEditor::SetClientSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
}

void CProfileEditor::SetTitleRects(CRect depthTitle, CRect timeTitle)
{
    m_rcDepthTitle = depthTitle;
    m_rcTimeTitle = timeTitle;
}

// ---- state ----

void CProfileEditor::ResetEditState()
{
    // Sets m_bIgnoreButtonUp, so the next button-up is swallowed unless a new press clears the
    // flag. It leaves m_pAnchorLevel and mouse capture alone; callers handle those.
    m_bIgnoreButtonUp = true;
    m_bDragging = false;
    m_bGrabPending = false;
    m_bGrabbed = false;
    m_bRubberBand = false;
    m_bShowTentative = false;
    m_pTentativePrevious = nullptr;
}

void CProfileEditor::ForgetLevels()
{
    // These point into the document's level list and can dangle once levels are rebuilt or
    // removed.
    m_pAnchorLevel = nullptr;
    m_pTentativePrevious = nullptr;
    m_bShowTentative = false;
}

void CProfileEditor::Capture()
{
    // m_bCaptured keeps CaptureMouse and ReleaseMouse in pairs however often these are called.
    if (!m_bCaptured) {
        m_bCaptured = true;
        m_Host.CaptureMouse();
    }
}

void CProfileEditor::Release()
{
    if (m_bCaptured) {
        m_bCaptured = false;
        m_Host.ReleaseMouse();
    }
}

void CProfileEditor::OnUpdate(CDocObserver*, long hint)
{
    if (hint != kHintComputationBegins)
        return;
    // The levels about to be rebuilt may include the one held.
    const bool busy = m_bGrabbed || m_bDragging || m_bRubberBand;
    ForgetLevels();
    if (busy) {
        ResetEditState();
        Release();
        m_Host.HideReadout();
    }
}

void CProfileEditor::ShowMessage(unsigned id)
{
    m_Host.HideReadout();
    GetUI().MessageBox(LoadResourceString(id), MsgButtons::OK, MsgIcon::Information);
}

bool CProfileEditor::HasSurfaced() const
{
    const CDescentData* last = m_Doc.GetLastLevel();
    // At the surface, past the start (run time not zero), and with a stay of at most half a
    // minute.
    return last && last->IsAtSurface() && last->m_dRunTime != 0.0 && last->m_dStayTime <= 0.5;
}

bool CProfileEditor::CanAscentToSurface() const { return m_Doc.GetLastLevel() && !HasSurfaced(); }

CDescentData* CProfileEditor::HitTest(CPoint client, bool includeFirst) const
{
    POSITION pos = m_Doc.GetLevelTailPosition();
    // Levels are tried from the last back, so of two overlapping markers the later one wins. When
    // pos comes back null, the level just fetched is the first, and it is skipped unless
    // includeFirst is set.
    while (pos) {
        CDescentData* level = m_Doc.GetPrevLevel(pos);
        if (!pos && !includeFirst)
            break;
        const CPoint spot =
            m_Scale.PlanToClient(ArrivalTime(m_Doc, *level), ShownDepthFeet(m_Doc, *level));
        if (std::abs(client.x - spot.x) <= kMarkerHalf && std::abs(client.y - spot.y) <= kMarkerHalf)
            return level;
    }
    return nullptr;
}

void CProfileEditor::PlaceTentative(const CDescentData& source, const CDescentData& previous, CPoint plot,
                                    bool keepStay)
{
    // keepStay (a drag) keeps the level's stay time and shifts its run time by the new travel.
    // Otherwise (a rubber band) the stay is derived from the pointer's time: previous run time 20,
    // pointer at 30 and travel 2 give stay 8 and run time 30.
    m_Tentative = source;
    m_Tentative.m_wKind = kLevelUser;
    // The tentative level is drawn like the user level it becomes, under
    // the pointer.
    m_Tentative.m_Depth = FeetLike(PlacedDepthFeet(plot), source.m_Depth);
    // Travelled as the computation will: from the level left as computed,
    // to this one with the depth J-factor on, at the rate the level left
    // takes once this one follows it.
    const CDescentData& from = m_Doc.GetComputedLevel(previous);
    const CLength to = ScaledDepth(m_Tentative.m_Depth, m_Doc.GetJFactorScales());
    const double travel = TravelMinutes(from.m_Depth, to, RateTowards(*m_Doc.GetTemplateData(), from, to));
    m_Tentative.m_dTravelTime = travel;
    if (keepStay) {
        m_Tentative.m_dRunTime = previous.m_dRunTime + m_Tentative.m_dStayTime + travel;
    } else {
        // A pointer left of the previous level is clamped to it, which makes the stay negative
        // (minus the travel); StayOffer later turns that into 0.25.
        const double t = std::max(m_Scale.XToTime(plot.x), previous.m_dRunTime);
        m_Tentative.m_dStayTime = t - previous.m_dRunTime - travel;
        m_Tentative.m_dRunTime = t;
    }
    m_pTentativePrevious = &previous;
    m_bShowTentative = true;
}

double CProfileEditor::PlacedDepthFeet(CPoint plot) const
{
    // The pointer's depth in feet, capped at the deepest depth an entry may have.
    return std::min(m_Scale.YToDepth(plot.y), InFeet(GetMaxEntryDepth()));
}

// ---- mouse ----

void CProfileEditor::OnLButtonDown(CPoint client)
{
    // A press on an axis title switches auto-scale off; the press is still handled below.
    if (m_rcDepthTitle.Contains(client) || m_rcTimeTitle.Contains(client)) {
        m_Scale.SetAutoScale(false);
        m_Host.Redraw();
    }
    ResetEditState();
    m_pAnchorLevel = nullptr;
    // ResetEditState sets the ignore flag, so it is cleared here to let this press's own button-up
    // count.
    m_bIgnoreButtonUp = false;

    const CPoint plot = m_Scale.ClientToPlot(client);
    // Presses left of or above the plot area do nothing more.
    if (plot.x < 0 || plot.y < 0)
        return;

    CDescentData* hit = HitTest(client, false);
    // Only user levels can be grabbed. Capture waits until OnMouseMove sees the pointer pass the
    // drag threshold.
    if (hit && hit->m_wKind == kLevelUser) {
        m_bGrabPending = m_bGrabbed = true;
        m_ptAnchor = client;
        m_pAnchorLevel = hit;
        m_Tentative = *hit;
        return;
    }

    CDescentData* last = m_Doc.GetLastLevel();
    if (!last)
        return;
    // A plan that has just surfaced takes no new stop from the mouse.
    if (last->IsAtSurface() && last->m_dRunTime != 0.0 && last->m_dStayTime <= 1.0)
        return;
    // A rubber band starts only right of the plan's end, anchored at the last level's marker, with
    // the last level as its own previous.
    if (m_Scale.TimeToX(last->m_dRunTime) < plot.x) {
        m_ptAnchor = {m_Scale.TimeToX(last->m_dRunTime), m_Scale.DepthToY(ShownDepthFeet(m_Doc, *last))};
        m_pAnchorLevel = last;
        m_bRubberBand = true;
        Capture();
        PlaceTentative(*last, *last, plot, false);
        m_Host.Redraw();
    }
}

void CProfileEditor::OnMouseMove(CPoint client, bool leftButtonDown)
{
    if (m_bIgnoreButtonUp) {
        // The button-up still to come belongs to what was just ended (a
        // dialog, a cancelled drag); once the button is seen up, the next
        // one is the diver's again.
        m_Host.HideReadout();
        Release();
        if (!leftButtonDown)
            m_bIgnoreButtonUp = false;
        return;
    }
    const CPoint plot = m_Scale.ClientToPlot(client);
    // Inside means within both the plot area and the client size.
    const bool inside = plot.x >= 0 && plot.y >= 0 && client.x >= 0 && client.y >= 0 && client.x < m_nWidth &&
                        client.y < m_nHeight;
    if (!inside)
        m_Host.HideReadout();

    if (m_bGrabPending && leftButtonDown) {
        // Both axes must stay under 5 pixels for the grab to stay pending: a move of (3, 4) keeps
        // it pending, (5, 0) starts the drag.
        if (std::abs(client.x - m_ptAnchor.x) < kDragThreshold && std::abs(client.y - m_ptAnchor.y) < kDragThreshold)
            return;
        m_bGrabPending = false;
        m_bDragging = true;
        Capture();
    }

    // A level that follows the pointer is told where it will lie; otherwise
    // the pointer's own depth.
    const double feet = m_bDragging || m_bRubberBand ? PlacedDepthFeet(plot) : m_Scale.YToDepth(plot.y);
    const std::string depthText = plot.y >= 0 ? FormatDepthReadout(feet, m_Scale.IsMetric()) : "";
    // Hover and rubber band: the read-out shows depth, plus the minutes past the plan's end when
    // the pointer is right of it.
    if (!m_bDragging) {
        const CDescentData* last = m_Doc.GetLastLevel();
        if (m_bRubberBand && leftButtonDown && m_pAnchorLevel && plot.y >= 0) {
            PlaceTentative(*m_pAnchorLevel, *m_pAnchorLevel, plot, false);
            m_Host.Redraw();
        }
        if (!inside)
            return;
        std::string text = depthText;
        if (last && m_Scale.TimeToX(last->m_dRunTime) < plot.x)
            text += "  " + FormatMinutesReadout(m_Scale.XToTime(plot.x) - last->m_dRunTime);
        m_Host.TrackReadout(Offset(client, kReadoutOffset), text);
        return;
    }

    // A drag needs the level before the one held; without it the drag is abandoned.
    const CDescentData* previous = m_pAnchorLevel ? m_Doc.GetLevelBefore(m_pAnchorLevel) : nullptr;
    if (!previous) {
        ResetEditState();
        Release();
        m_Host.HideReadout();
        return;
    }
    // With keepStay, horizontal movement changes only where the read-out is drawn; depth and
    // travel follow the pointer.
    PlaceTentative(*m_pAnchorLevel, *previous, plot, true);
    m_Host.TrackReadout(Offset(client, kReadoutOffset),
                        depthText + " " + FormatMinutesReadout(m_Tentative.m_dStayTime));
    m_Host.Redraw();
}

void CProfileEditor::OnMouseLeave()
{
    // During a drag or a rubber band the read-out stays up, since capture keeps mouse events
    // coming.
    if (!m_bDragging && !m_bRubberBand)
        m_Host.HideReadout();
}

void CProfileEditor::OnKillFocus() { OnMouseLeave(); }

void CProfileEditor::OnCaptureLost()
{
    // The capture is already gone, so the flag is cleared without calling ReleaseMouse.
    // ResetEditState also makes the pending button-up be swallowed.
    m_bCaptured = false;
    if (m_bDragging || m_bRubberBand || m_bGrabbed) {
        ResetEditState();
        m_pAnchorLevel = nullptr;
        m_Host.HideReadout();
        m_Host.Redraw();
    }
}

void CProfileEditor::OnLButtonUp(CPoint client)
{
    if (m_bIgnoreButtonUp) {
        m_bIgnoreButtonUp = false;
        return;
    }
    // A grab released without moving is dropped here, and the release then counts as a click on
    // that level below.
    if (m_bGrabPending)
        ResetEditState();
    if (m_bDragging) {
        EndDrag(client);
        return;
    }
    if (m_rcDepthTitle.Contains(client) || m_rcTimeTitle.Contains(client)) {
        ZoomTitle(client, true);
        return;
    }
    m_Host.HideReadout();
    Release();
    // Any marker, the first one included, opens Modify Waypoint.
    if (CDescentData* hit = HitTest(client, true)) {
        ResetEditState();
        m_pAnchorLevel = nullptr;
        EditLevel(hit);
        return;
    }
    if (HasSurfaced()) {
        ResetEditState();
        m_Host.Redraw();
        ShowMessage(IDS_SURFACED);
        return;
    }
    // If a rubber band is showing, NewStop takes its tentative depth and stay.
    NewStop();
}

void CProfileEditor::OnRButtonUp(CPoint client)
{
    // A left click on a title zooms in and a right click zooms out.
    if (m_rcDepthTitle.Contains(client) || m_rcTimeTitle.Contains(client))
        ZoomTitle(client, false);
}

void CProfileEditor::ZoomTitle(CPoint client, bool in)
{
    // A zoom the diver chose must not be undone by the next paint.
    m_Scale.SetAutoScale(false);
    if (m_rcDepthTitle.Contains(client))
        m_Scale.ZoomDepth(in);
    else
        m_Scale.ZoomTime(in);
    // After a zoom the graph scrolls back to the top, and the host is told the scales changed.
    m_Scale.ScrollGraph(GraphScroll::Top, 0, m_Scale.GetScrollMax(m_Doc.GetTotalTime()));
    m_Host.ScalesChanged();
}

void CProfileEditor::EndDrag(CPoint client)
{
    m_Host.HideReadout();
    Release();
    if (m_bDragging && m_pAnchorLevel) {
        // The same conversion as the drawing, scroll and all, so the level
        // lands where it was let go.
        const CPoint plot = m_Scale.ClientToPlot(client);
        // Only the depth is taken from the drop. The time only decides, together with the depth,
        // whether the drop counts; a negative value leaves the level unchanged.
        const double t = m_Scale.XToTime(plot.x);
        const double d = PlacedDepthFeet(plot);
        if (t >= 0.0 && d >= 0.0) {
            CDescentData* level = m_pAnchorLevel;
            level->m_Depth = FeetLike(d, level->m_Depth);
            m_Doc.LevelMoved(*level);
            // Modify Waypoint shows the level where it was dropped, before
            // the plan is computed again.
            m_Doc.ComputeLevelReadouts(level);
            m_bShowTentative = false;
            m_Host.Redraw();
            // Whatever the diver answers, the plan is computed once, here:
            // an edit made in the dialogs leaves its computation to the drop.
            m_bRecalcAfterEdit = true;
            EditLevel(level);
            m_bRecalcAfterEdit = false;
            // Auto-scale is held off during the recalculation and its setting is then restored, so
            // the scale stays as it was.
            const bool autoScale = m_Scale.IsAutoScale();
            m_Scale.SetAutoScale(false);
            m_Plan.Recalculate();
            m_Scale.SetAutoScale(autoScale);
            m_Host.Redraw();
        }
    }
    ResetEditState();
    m_pAnchorLevel = nullptr;
}

// ---- keys and commands ----

void CProfileEditor::OnKeyUp(int key)
{
    // Keys are matched in either case: N inserts a waypoint, F edits the first level, and L edits
    // the last level.
    switch (key) {
    case 'N':
    case 'n': OnInsertWaypoint(); break;
    case 'F':
    case 'f':
        if (CDescentData* first = m_Doc.GetLevelAt(m_Doc.GetLevelHeadPosition()))
            EditLevel(first);
        break;
    case 'L':
    case 'l':
        if (CDescentData* last = m_Doc.GetLastLevel())
            EditLevel(last);
        break;
    default: break;
    }
}

void CProfileEditor::OnChar(int ch)
{
    // Only Escape (27) is handled. It cancels any edit, clears the tentative level and recomputes
    // the plan.
    if (ch != 27)
        return;
    m_Host.HideReadout();
    Release();
    m_bShowTentative = false;
    if (m_bGrabbed || m_bDragging || m_bRubberBand)
        ResetEditState();
    m_pAnchorLevel = nullptr;
    m_Plan.Recalculate();
    m_Host.Redraw();
}

void CProfileEditor::OnInsertWaypoint()
{
    // No read-out stays over the dialog or message that follows.
    m_Host.HideReadout();
    if (HasSurfaced()) {
        ShowMessage(IDS_SURFACED);
        return;
    }
    // Clearing the rubber band makes NewStop start from the plan's end rather than from a
    // tentative level.
    m_bRubberBand = false;
    NewStop();
}

void CProfileEditor::OnRecalc() { m_Plan.Recalculate(); }

void CProfileEditor::OnAscentToSurface()
{
    if (HasSurfaced()) {
        ShowMessage(IDS_SURFACED);
        return;
    }
    CDescentData* last = m_Doc.GetLastLevel();
    if (!last)
        return;
    // The surfacing record copies the last level with depth zero and a quarter-minute time. Its
    // workload follows the phase: deco, then bottom when the stay is over 2 minutes, else ascent;
    // none is set if the last level is already at the surface.
    CLevelData record;
    CopyLevelToLevelData(*last, record);
    record.m_Depth = FeetLike(0.0, last->m_Depth);
    record.m_dTime = 0.25;
    record.m_nWaterType = m_Doc.m_wFreshWater ? 1 : 0;
    const CWorkloadDefaults& workload = m_Doc.GetTemplateData()->m_WorkloadDefaults;
    if (workload.m_bEnabled && !last->IsAtSurface())
        record.m_nWorkload = workload.m_nPhaseLevel[m_Doc.IsInDecoPhase(last)      ? kPhaseDeco
                                                  : last->m_dStayTime > 2.0 ? kPhaseBottom
                                                                            : kPhaseAscent];
    {
        // The wait cursor lasts for this block: the append and the recalculation.
        CWaitCursor wait;
        AppendAscent(record, last);
        m_Plan.Recalculate();
    }
    m_Host.HideReadout();
    Release();
    m_Host.UpdateOtherViews();
}

// ---- new stops ----

void CProfileEditor::PrepareNewStop(CNewStopLogic& dlg, const CDescentData& last, const CLength& newDepth)
{
    // The ascent question is asked only when the document's penetration value is not zero.
    dlg.m_bAskAscent = m_Doc.m_nPenetration != 0;
    CopyLevelToLevelData(last, dlg.m_Level);
    dlg.m_Level.m_nWaterType = m_Doc.m_wFreshWater ? 1 : 0;
    dlg.m_Level.m_Depth = newDepth;
    dlg.SetPreviousDepth(last.m_Depth);
    dlg.m_bDecoStop = m_Doc.IsInDecoPhase(&last);
    const CWorkloadDefaults& workload = m_Doc.GetTemplateData()->m_WorkloadDefaults;
    // The workload is chosen in order: deco, bottom (stay over 2 minutes), descent if deeper,
    // ascent if shallower. At the same depth after a short stay, the copied workload stays.
    if (workload.m_bEnabled) {
        if (dlg.m_bDecoStop)
            dlg.m_Level.m_nWorkload = workload.m_nPhaseLevel[kPhaseDeco];
        else if (last.m_dStayTime > 2.0)
            dlg.m_Level.m_nWorkload = workload.m_nPhaseLevel[kPhaseBottom];
        else if (newDepth > last.m_Depth)
            dlg.m_Level.m_nWorkload = workload.m_nPhaseLevel[kPhaseDescent];
        else if (newDepth < last.m_Depth)
            dlg.m_Level.m_nWorkload = workload.m_nPhaseLevel[kPhaseAscent];
    }
    // Lets the dialog open the repetitive-dive dialog through the host. It captures `this`, so the
    // dialog must not outlive the editor.
    dlg.m_runRepetitiveDive = [this](CRepetitiveDiveLogic& repetitive) { return m_Host.RunRepetitiveDive(repetitive); };
}

void CProfileEditor::NewStop()
{
    CDescentData* last = m_Doc.GetLastLevel();
    if (!last) {
        ResetEditState();
        return;
    }
    // Without a rubber band the new stop starts where the plan ends, at the
    // depth drawn there.
    if (!m_bRubberBand || !m_bShowTentative) {
        m_Tentative = *last;
        m_Tentative.m_dStayTime = 0.0;
    }
    CNewStopLogic dlg(m_Doc, m_Doc.m_bDefaultsEnabled, m_Scale.IsMetric(), m_Doc.m_dSurfacePressure,
                      *m_Doc.GetTemplateData(), last->m_Depth, last->m_dRunTime, last->m_dStayTime,
                      last->m_wOptions[kOptionPhase], InFeet(m_Plan.GetLastDiveMaxDepth()));
    PrepareNewStop(dlg, *last, m_Tentative.m_Depth);
    // The tentative stay rounded up to a quarter minute; from a rubber band this is the pointer's
    // time past the end minus the travel.
    dlg.m_Level.m_dTime = StayOffer(m_Tentative.m_dStayTime);
    // No edit stays live while the dialog is up.
    ResetEditState();
    m_pAnchorLevel = nullptr;
    m_Host.Redraw();

    // A cancelled dialog leaves the plan unchanged.
    if (!m_Host.RunNewStop(dlg))
        return;
    {
        CWaitCursor wait;
        // An equal or deeper depth is appended as a level; a shallower one goes through the ascent
        // path.
        if (dlg.m_Level.m_Depth >= last->m_Depth)
            AppendLevel(dlg.m_Level, last);
        else
            AppendAscent(dlg.m_Level, last);
    }
    m_Host.HideReadout();
    Release();
    m_Host.UpdateOtherViews();
}

bool CProfileEditor::AppendAscent(const CLevelData& record, CDescentData* last)
{
    if (!last)
        return false;
    const double totalTime = m_Doc.GetTotalTime();
    // A failed ascent shows the deco-failed message and returns false.
    if (!m_Plan.AppendAscent(record, *last)) {
        m_Host.Redraw();
        GetUI().MessageBox(LoadResourceString(IDS_DECO_FAILED), MsgButtons::OK, MsgIcon::Stop);
        return false;
    }
    // A changed total time or deepest depth is reported so the host can adjust what depends on the
    // plan's extent.
    if (m_Doc.GetTotalTime() != totalTime)
        m_Host.PlanExtentChanged();
    m_Host.Redraw();
    return true;
}

void CProfileEditor::AppendLevel(const CLevelData& record, CDescentData* last)
{
    if (!last)
        return;
    const CLength maxDepth = m_Doc.GetMaxDepth();
    const double totalTime = m_Doc.GetTotalTime();
    m_Plan.AppendLevel(record, *last);
    if (m_Doc.GetMaxDepth() != maxDepth || m_Doc.GetTotalTime() != totalTime)
        m_Host.PlanExtentChanged();
    m_Host.Redraw();
}

// ---- Modify Waypoint ----

void CProfileEditor::EditLevel(CDescentData* level)
{
    m_Host.HideReadout();
    const CTemplateData& tmpl = *m_Doc.GetTemplateData();
    // Next and Previous move the dialog along the levels without leaving the loop; any other
    // command ends it.
    while (level) {
        CModifyWaypointLogic dlg(m_Doc.m_bDefaultsEnabled, m_Scale.IsMetric(), m_Doc.m_dSurfacePressure, tmpl);
        CopyLevelToLevelData(*level, dlg.m_Level);
        // The dialog shows the depth as drawn, not the stored one.
        dlg.m_Level.m_Depth = m_Doc.GetShownDepth(*level);
        dlg.m_Level.m_nWaterType = m_Doc.m_wFreshWater ? 1 : 0;
        dlg.m_Waypoint.m_dTravelTime = level->m_dTravelTime;
        dlg.m_dRunTime = level->m_dRunTime;
        dlg.m_Waypoint.m_dOtuArrival = level->m_dWork[kWorkOtuArrival];
        dlg.m_Waypoint.m_dPO2Arrival = level->m_dWork[kWorkPpo2Arrival];
        dlg.m_Waypoint.m_dOtuDeparture = level->m_dWork[kWorkOtuDeparture];
        dlg.m_Waypoint.m_dPO2Departure = level->m_dWork[kWorkPpo2Departure];
        dlg.m_Waypoint.m_dCns = m_Plan.ComputeCnsToLevel(*level);
        // Maps a physiology factor of 0.8 to 1.0 onto 0 to 1: 0.9 gives 0.5.
        dlg.m_Waypoint.m_dThermalEfficiency = (level->m_dPhysiologyFactor - 0.8) / 0.2;
        dlg.m_bComputedLevel = !IsEnteredWaypoint(*level);
        FillComputedReadouts(dlg.m_Waypoint, m_Doc.GetComputedLevel(*level),
                             tmpl.m_CnsDefaults.m_bOxygenNarcotic != 0);

        const int command = m_Host.RunModifyWaypoint(dlg);
        switch (command) {
        case kIdcNext:
            if (CDescentData* after = m_Doc.GetLevelAfter(level)) {
                level = after;
                continue;
            }
            ShowMessage(IDS_AT_END);
            return;
        case kIdcPrevious:
            if (CDescentData* previous = m_Doc.GetLevelBefore(level)) {
                level = previous;
                continue;
            }
            ShowMessage(IDS_AT_BEGINNING);
            return;
        case kIdcDelete: DeleteLevel(level); return;
        case kIdcModify:
            // Only user levels can be modified. Before is refused on the starting surface, and
            // After on a level that has surfaced past the start.
            if (level->m_wKind != kLevelUser) {
                ShowMessage(IDS_CANT_MODIFY_DECO);
                return;
            }
            NewStopFor(level, command);
            return;
        case kIdcBefore:
            if (IsInitialSurface(*level)) {
                ShowMessage(IDS_CANT_INSERT_BEFORE);
                return;
            }
            NewStopFor(level, command);
            return;
        case kIdcAfter:
            if (level->IsAtSurface() && level->m_dRunTime != 0.0) {
                ShowMessage(IDS_CANT_INSERT_AFTER);
                return;
            }
            NewStopFor(level, command);
            return;
        default: return;
        }
    }
}

void CProfileEditor::DeleteLevel(CDescentData* level)
{
    bool rowDisabled = false;
    // A default rate change is removed by switching off the first enabled row with the same depth
    // and rate. Descent rows are scanned upward from row 1 (row 0 is never checked); ascent rows
    // are scanned from the last down to row 0.
    if (level->m_wKind == kLevelDefaultRateChange && m_Doc.m_bDefaultsEnabled) {
        // A default rate change comes back with every computation unless its
        // row is switched off.
        CAscDescDefaults& rates = m_Doc.GetTemplateData()->m_AscDescDefaults;
        auto matches = [level](const CRateRow& row) {
            return row.m_bEnabled && row.m_From == level->m_Depth && row.m_Rate == level->m_Rate;
        };
        auto disable = [&](CRateRow& row) {
            if (rowDisabled || !matches(row))
                return;
            row.m_bEnabled = 0;
            rowDisabled = true;
        };
        if (level->m_wOptions[kOptionPhase] == kPhaseDescent) {
            for (int row = 1; row < CAscDescDefaults::kRows; ++row)
                disable(rates.m_Descent[row]);
        } else if (level->m_wOptions[kOptionPhase] == kPhaseAscent) {
            for (int row = CAscDescDefaults::kRows - 1; row >= 0; --row)
                disable(rates.m_Ascent[row]);
        }
    }
    // The starting surface level is refused unless a rate row was just switched off for it.
    if (!rowDisabled && IsInitialSurface(*level)) {
        ShowMessage(IDS_CANT_DELETE_SURFACE);
        return;
    }
    // Pointers are dropped before the level leaves the list.
    ForgetLevels();
    // The kept level before is fetched while `level` is still in the list.
    CDescentData* before = m_Doc.GetKeptLevelBefore(level);
    m_Doc.RemoveLevelAt(m_Doc.FindLevel(level));
    // The level before is followed by another now.
    m_Doc.KeepOfferedRate(before);
    if (!m_bRecalcAfterEdit)
        m_Plan.Recalculate();
}

void CProfileEditor::NewStopFor(CDescentData* level, int command)
{
    // The waypoint being entered follows `level` when it goes after it, else
    // the level before `level`.
    CDescentData* previous = command == kIdcAfter ? level : m_Doc.GetLevelBefore(level);
    const CLength previousDepth = previous ? previous->m_Depth : CLength();
    CNewStopLogic dlg(m_Doc, m_Doc.m_bDefaultsEnabled, m_Scale.IsMetric(), m_Doc.m_dSurfacePressure,
                      *m_Doc.GetTemplateData(), previousDepth, previous ? previous->m_dRunTime : 0.0,
                      previous ? previous->m_dStayTime : 0.0,
                      previous ? previous->m_wOptions[kOptionPhase] : kPhaseDescent,
                      InFeet(m_Plan.GetLastDiveMaxDepth()));
    dlg.m_bAskAscent = m_Doc.m_nPenetration != 0;
    CopyLevelToLevelData(*level, dlg.m_Level);
    dlg.m_Level.m_nWaterType = m_Doc.m_wFreshWater ? 1 : 0;
    // A waypoint is offered the rate for leaving it towards the one that
    // follows it; a changed one keeps its own until its depth is changed.
    const CDescentData* next = command == kIdcBefore ? level : m_Doc.GetKeptLevelAfter(level);
    if (next)
        dlg.m_NextDepth = next->m_Depth;
    if (command != kIdcModify)
        dlg.SetPreviousDepth(previousDepth);
    dlg.m_bDecoStop = previous && m_Doc.IsInDecoPhase(previous);
    dlg.m_runRepetitiveDive = [this](CRepetitiveDiveLogic& repetitive) { return m_Host.RunRepetitiveDive(repetitive); };
    if (!m_Host.RunNewStop(dlg))
        return;

    // Modify edits the level in place; Before and After create a new level whose ownership passes
    // to the plan, with `target` left pointing at it.
    CDescentData* target = level;
    if (command != kIdcModify) {
        auto inserted = std::make_unique<CDescentData>();
        target = inserted.get();
        if (command == kIdcBefore)
            m_Plan.InsertLevelBefore(std::move(inserted), *level);
        else
            m_Plan.InsertLevelAfter(std::move(inserted), *level);
    }
    // Writes the dialog's values into the target, relative to `previous`.
    m_Doc.EnterUserLevel(*target, dlg.m_Level, previous);
    if (!m_bRecalcAfterEdit)
        m_Plan.Recalculate();
}
