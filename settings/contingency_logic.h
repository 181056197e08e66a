#pragma once
// The rules of the Contingency dialog (CContingencyDlg, dialog 120,
// "Contingency Tables  (Bail-Out)"): how the bail-out tables are generated
// (the mode, the time and depth increments, how many iterations, in one or
// both directions) and from which waypoint. It edits a copy of the template's
// CContingencyDefaults; the bail-out commands fill m_WaypointList before the
// dialog opens and, after OK, read m_Record and GetChosenWaypoint().
//
// The waypoints are listed as the plan holds them, as the diver entered them:
// the J-factors are the computation's.
//
// Checks on OK: iterations 1 to 10; with positive and negative increments,
// an increment may not reach beyond the waypoint (time: the smaller of its
// time at level and its run time; depth: its depth), so that no case steps
// above the surface or below zero minutes. A plan without waypoints closes
// with none chosen. A stored time increment above 20 minutes shows and
// stores 20; a mode outside 0-3 checks no radio and is kept.
//
// The window creates the drop-down lists 2786 (WaypointChoices()), 2787
// (TimeChoices()) and 2788 (DepthChoices()), the radio group 6201-6204 with
// the texts of kContingencyModeText, the iterations edit 6014 (a CNumEdit as
// GetNumEdits says), the check boxes 6206 and 6207 and the buttons; it
// attaches its controls, calls OnInitDialog, applies GetControlStates after
// it and after every handler, forwards the mode radios (OnModeChanged), the
// selection changes of 2787 and 2788 (OnIncrementChanged) and 1005, and
// closes with OK when OnOK returns true.

#include "model/default_records.h"
#include "resources/string_ids.h"
#include "settings/settings_dialog.h"

#include <optional>
#include <string>
#include <vector>

class CDescentData;

inline constexpr int kIddContingency = 120;
inline constexpr const char* kContingencyCaption = "Contingency Tables  (Bail-Out)";

inline constexpr int kIdcWaypoint = 2786;
inline constexpr int kIdcTimeIncrement = 2787;
inline constexpr int kIdcDepthIncrement = 2788;
inline constexpr int kIdcContingencyMode = 6201;  // radio group of four
inline constexpr int kIdcIterations = 6014;
inline constexpr int kIdcPlusMinus = 6206;
inline constexpr int kIdcShortTable = 6207;

inline constexpr int kContingencyNextTime = 0;
inline constexpr int kContingencyNextDepth = 1;
inline constexpr int kContingencyBoth = 2;
inline constexpr int kContingencyAborted = 3;
inline constexpr int kContingencyModes = 4;

// The mode radios' texts, blanks as they stand.
inline constexpr const char* kContingencyModeText[kContingencyModes] = {
    "Next Time,   (generates 1 Bail-Out table per iteration)",
    "Next Depth,   (generates 1 Bail-Out table per iteration)",
    "Both Time and Depth,   (generates 3 Bail-Out Tables per iteration)",
    "Aborted Dive Schedule, (25% and  50% of planned bottom time)",
};
inline constexpr const char* kPlusMinusText = "Use Positive AND Negative Increments, (+/- Time, +/- Depth)";
inline constexpr const char* kShortTableText = "Print short table format.";

inline constexpr int kTimeIncrements[] = {1, 2, 3, 4, 5, 10, 15, 20};     // minutes
inline constexpr int kDepthIncrementsFeet[] = {1, 2, 5, 10, 15, 20};      // imperial
inline constexpr int kDepthIncrementsMetres[] = {1, 2, 3, 4, 5, 10};      // metric
inline constexpr int kMinIterations = 1;
inline constexpr int kMaxIterations = 10;

class CContingencyLogic : public CDialogLogic {
public:
    // `units`: the template's unit flag, 1 metric.
    explicit CContingencyLogic(int units) : CDialogLogic(units) {}

    // "1 minute", "2 minutes" ... "20 minutes".
    static std::vector<std::string> TimeChoices();
    // "1 foot", "2 feet" ... or "1 metre", "2 metres" ... in the dialog's units.
    std::vector<std::string> DepthChoices() const;
    // "100 ft, 20 min" per waypoint, as entered.
    std::vector<std::string> WaypointChoices() const;
    std::vector<CNumEditSetup> GetNumEdits() const;
    // The increments open by mode; Aborted Dive Schedule closes both, the
    // iterations and the +/- check.
    std::vector<CControlState> GetControlStates() const;

    void OnInitDialog();
    void OnModeChanged();
    void OnIncrementChanged();
    // The factory settings of the dialog's units (depth increment 10 ft or
    // 3 m); the waypoint stays.
    void OnResetDefaults();
    // True: m_Record holds the settings and m_nWaypoint the choice.
    bool OnOK();

    // The chosen waypoint's index in m_WaypointList; none for an empty list.
    std::optional<int> GetChosenWaypoint() const;

    void DoDataExchange(CDataExchange& dx) override;

    CContingencyDefaults m_Record;
    int m_nWaypoint = 0;  // -1 none
    std::vector<CDescentData*> m_WaypointList;  // not owned; the plan's, as entered

    // What the controls show.
    int m_nMode = 0;
    int m_nIterations = 0;
    int m_bShortTable = 0;
    int m_bPlusMinus = 0;
    CLength m_DepthIncrement;
    int m_nTimeIncrement = 0;

private:
    void FromRecord();
    // Reads the radios and lists the enabling depends on, without checks.
    void ReadChoices();
    std::vector<int> DepthIncrements() const;
    int TimeEntryOf(int minutes) const;
    int DepthEntryOf(const CLength& depth) const;
    void CheckAgainstWaypoint(CDataExchange& dx);
};
