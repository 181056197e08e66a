/*
 * Implements the Contingency dialog's rules: it builds the texts of the three drop-down lists,
 * derives which controls are enabled from the mode, and moves the settings between m_Record, the
 * member fields the controls show, and the controls themselves. FromRecord fills the fields when
 * the dialog opens and on reset. DoDataExchange moves fields and controls in both directions,
 * choosing list entries from stored values and checking the iterations and the waypoint. OnOK
 * copies the fields back into m_Record only when every check passes, while the handlers only read
 * choices so that enabling can follow them.
 */
#include "settings/contingency_logic.h"

#include "model/descent_data.h"
#include "model/message_format.h"
#include "model/plan_values.h"
#include "resources/string_table.h"

#include <algorithm>

namespace {

// Used both as the loop bound and as the fallback entry for a time above every choice.
constexpr int kTimeChoices = static_cast<int>(std::size(kTimeIncrements));

// Only a count of exactly 1 takes the singular text; 0 and 2 both take the plural.
std::string Choice(int count, unsigned singular, unsigned plural)
{
    return std::to_string(count) + " " + LoadResourceString(count == 1 ? singular : plural);
}

// Time is used by Next Time and Both (modes 0 and 2), and depth by Next Depth and Both (modes 1
// and 2); Aborted uses neither.
bool UsesTime(int mode) { return mode != kContingencyNextDepth && mode != kContingencyAborted; }
bool UsesDepth(int mode) { return mode != kContingencyNextTime && mode != kContingencyAborted; }

}  // namespace

std::vector<std::string> CContingencyLogic::TimeChoices()
{
    std::vector<std::string> choices;
    for (int minutes : kTimeIncrements)
        choices.push_back(Choice(minutes, IDS_MINUTE, IDS_MINUTES));
    return choices;
}

// List indices here match the entries of DepthChoices and the selection index of the depth list,
// so both must come from the same unit flag.
std::vector<int> CContingencyLogic::DepthIncrements() const
{
    if (IsMetric())
        return {std::begin(kDepthIncrementsMetres), std::end(kDepthIncrementsMetres)};
    return {std::begin(kDepthIncrementsFeet), std::end(kDepthIncrementsFeet)};
}

std::vector<std::string> CContingencyLogic::DepthChoices() const
{
    std::vector<std::string> choices;
    for (int depth : DepthIncrements())
        choices.push_back(IsMetric() ? Choice(depth, IDS_METRE, IDS_METRES) : Choice(depth, IDS_FOOT, IDS_FEET));
    return choices;
}

std::vector<std::string> CContingencyLogic::WaypointChoices() const
{
    // Each label is loaded once, before the loop, rather than once per waypoint.
    const std::string& depthLabel = LoadResourceString(IsMetric() ? IDS_METRE_LABEL : IDS_FEET_LABEL);
    const std::string& timeLabel = LoadResourceString(IDS_MIN_LABEL);
    std::vector<std::string> choices;
    for (const CDescentData* level : m_WaypointList) {
        // Depth and time are shown with "%.0f", so a waypoint at 10.4 reads as 10.
        const double depth = InUnits(level->m_Depth, GetUnits());
        const double time = level->m_dStayTime;
        choices.push_back(FormatMessageText("%.0f %s, ", {depth, depthLabel}) +
                          FormatMessageText("%.0f %s", {time, timeLabel}));
    }
    return choices;
}

std::vector<CNumEditSetup> CContingencyLogic::GetNumEdits() const
{
    // The iterations edit takes integers only and is limited to the same 1 to 10 range that
    // DoDataExchange checks.
    return {{kIdcIterations, kNumEditMaskInteger, double(kMinIterations), double(kMaxIterations), 0}};
}

std::vector<CControlState> CContingencyLogic::GetControlStates() const
{
    // With mode 0, the time list, the iterations and the +/- check are enabled and the depth list
    // is disabled.
    const bool steps = m_nMode != kContingencyAborted;
    return {{kIdcTimeIncrement, UsesTime(m_nMode), true},
            {kIdcDepthIncrement, UsesDepth(m_nMode), true},
            {kIdcIterations, steps, true},
            {kIdcPlusMinus, steps, true}};
}

// Leaves m_nWaypoint alone, which is why a reset keeps the chosen waypoint.
void CContingencyLogic::FromRecord()
{
    m_nMode = m_Record.m_nMode;
    m_nIterations = m_Record.m_nIterations;
    m_bShortTable = m_Record.m_bShortTable;
    m_bPlusMinus = m_Record.m_bPlusMinus;
    m_DepthIncrement = m_Record.m_DepthIncrement;
    m_nTimeIncrement = m_Record.m_nTimeIncrement;
}

void CContingencyLogic::OnInitDialog()
{
    FromRecord();
    // An index the caller set that is out of range falls back to the first waypoint: 5 with three
    // waypoints becomes 0.
    if (m_WaypointList.empty())
        m_nWaypoint = -1;
    else if (m_nWaypoint < 0 || m_nWaypoint >= static_cast<int>(m_WaypointList.size()))
        m_nWaypoint = 0;
    InitDialog();
}

void CContingencyLogic::ReadChoices()
{
    IControlAccess& controls = Controls();
    const int mode = controls.GetRadioIndex(kIdcContingencyMode);
    // When no radio is checked the index is below 0 and the mode is kept, so a stored mode outside
    // 0 to 3 survives.
    if (mode >= 0)
        m_nMode = mode;
    // The list does not change while the dialog is open: the choice stays
    // on its waypoint, also where two waypoints read alike.
    m_nWaypoint = controls.GetSelection(kIdcWaypoint);
}

void CContingencyLogic::OnModeChanged() { ReadChoices(); }

void CContingencyLogic::OnIncrementChanged()
{
    // Values are checked on OK; choosing an increment only reads it.
    ReadChoices();
    // A negative selection means nothing is chosen, and the stored increment stays.
    const int time = Controls().GetSelection(kIdcTimeIncrement);
    if (time >= 0)
        m_nTimeIncrement = kTimeIncrements[time];
    const int depth = Controls().GetSelection(kIdcDepthIncrement);
    if (depth >= 0)
        m_DepthIncrement = CLength(DepthIncrements()[static_cast<std::size_t>(depth)], GetUnits());
}

void CContingencyLogic::OnResetDefaults()
{
    // The record is rebuilt by its constructor and then given the metric values if the dialog is
    // metric; UpdateData(false) shows them without checking.
    m_Record = CContingencyDefaults();
    if (IsMetric())
        m_Record.SetMetricDefaults();
    FromRecord();
    UpdateData(false);
}

bool CContingencyLogic::OnOK()
{
    // A refused OK leaves m_Record as it was.
    if (!UpdateData(true))
        return false;
    m_Record.m_nMode = m_nMode;
    m_Record.m_nIterations = m_nIterations;
    m_Record.m_bShortTable = m_bShortTable;
    m_Record.m_bPlusMinus = m_bPlusMinus;
    m_Record.m_DepthIncrement = m_DepthIncrement;
    m_Record.m_nTimeIncrement = m_nTimeIncrement;
    return true;
}

std::optional<int> CContingencyLogic::GetChosenWaypoint() const
{
    if (m_nWaypoint < 0 || m_nWaypoint >= static_cast<int>(m_WaypointList.size()))
        return std::nullopt;
    return m_nWaypoint;
}

// Returns the first entry not below the stored minutes: 7 shows entry 5 (10 minutes), and 25 finds
// none and shows the last entry, 20, which saving then stores.
int CContingencyLogic::TimeEntryOf(int minutes) const
{
    for (int i = 0; i < kTimeChoices; ++i)
        if (kTimeIncrements[i] >= minutes)
            return i;
    return kTimeChoices - 1;
}

// Compares as lengths in the dialog's units; a depth above every entry shows the first entry.
int CContingencyLogic::DepthEntryOf(const CLength& depth) const
{
    const std::vector<int> choices = DepthIncrements();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (CLength(choices[i], GetUnits()) >= depth)
            return static_cast<int>(i);
    return 0;
}

void CContingencyLogic::DoDataExchange(CDataExchange& dx)
{
    IControlAccess& controls = Controls();
    dx.PrepareCtrl(kIdcContingencyMode);
    if (dx.IsSaving()) {
        const int mode = controls.GetRadioIndex(kIdcContingencyMode);
        if (mode >= 0)
            m_nMode = mode;
    } else {
        controls.SetRadioIndex(kIdcContingencyMode, m_nMode);
    }
    DDX_Text(dx, kIdcIterations, m_nIterations);
    DDV_MinMaxInt(dx, m_nIterations, kMinIterations, kMaxIterations);
    DDX_Check(dx, kIdcPlusMinus, m_bPlusMinus);
    DDX_Check(dx, kIdcShortTable, m_bShortTable);

    dx.PrepareCtrl(kIdcTimeIncrement);
    dx.PrepareCtrl(kIdcDepthIncrement);
    dx.PrepareCtrl(kIdcWaypoint);
    // Loading sets the three lists from the fields and returns, so the checks below run only when
    // saving.
    if (!dx.IsSaving()) {
        controls.SetSelection(kIdcTimeIncrement, TimeEntryOf(m_nTimeIncrement));
        controls.SetSelection(kIdcDepthIncrement, DepthEntryOf(m_DepthIncrement));
        controls.SetSelection(kIdcWaypoint, m_nWaypoint);
        return;
    }
    const int time = controls.GetSelection(kIdcTimeIncrement);
    if (time >= 0)
        m_nTimeIncrement = kTimeIncrements[time];
    const int depth = controls.GetSelection(kIdcDepthIncrement);
    if (depth >= 0)
        m_DepthIncrement = CLength(DepthIncrements()[static_cast<std::size_t>(depth)], GetUnits());
    m_nWaypoint = controls.GetSelection(kIdcWaypoint);
    // An empty plan offers no waypoint: none is chosen, and the command
    // builds no case.
    if (m_WaypointList.empty()) {
        m_nWaypoint = -1;
        return;
    }
    // A selection of -1, meaning nothing chosen, fails this range check.
    DDV_MinMaxInt(dx, m_nWaypoint, 0, static_cast<int>(m_WaypointList.size()) - 1);
    if (m_bPlusMinus)
        CheckAgainstWaypoint(dx);
}

void CContingencyLogic::CheckAgainstWaypoint(CDataExchange& dx)
{
    const CDescentData& w = *m_WaypointList[static_cast<std::size_t>(m_nWaypoint)];
    // The cases step from the waypoint as entered.
    if (m_nMode == kContingencyNextTime || m_nMode == kContingencyBoth) {
        // Example: a stay of 12 minutes with a run time of 30 gives a bound of 12, so increments
        // up to 10 pass and 15 fails.
        const double t = std::min(w.m_dStayTime, w.m_dRunTime);
        dx.PrepareCtrl(kIdcTimeIncrement);
        DDV_MinMaxDouble(dx, m_nTimeIncrement, 0.0, t);
    }
    if (m_nMode == kContingencyNextDepth || m_nMode == kContingencyBoth) {
        const double depth = InUnits(w.m_Depth, GetUnits());
        dx.PrepareCtrl(kIdcDepthIncrement);
        // Example: a waypoint at 4 m allows increments of 1 to 4 m, and 5 or 10 m fails.
        DDV_MinMaxDouble(dx, InUnits(m_DepthIncrement, GetUnits()), 0.0, depth);
    }
}
