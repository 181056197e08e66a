#pragma once
// A profile editor's window that does nothing and answers every dialog with
// Cancel: tests derive from it and keep what they look at.

#include "app/profile_editor.h"
#include "app/waypoint_logic.h"

class CQuietEditorHost : public IProfileEditorHost {
public:
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void TrackReadout(CPoint, const std::string&) override {}
    void HideReadout() override {}
    void Redraw() override {}
    void ScalesChanged() override {}
    void PlanExtentChanged() override {}
    void UpdateOtherViews() override {}
    bool RunNewStop(CNewStopLogic&) override { return false; }
    int RunModifyWaypoint(CModifyWaypointLogic&) override { return kIdcCancel; }
    bool RunRepetitiveDive(CRepetitiveDiveLogic&) override { return false; }
};
