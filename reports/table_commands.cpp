#include "reports/table_commands.h"

#include "model/duvra_doc.h"
#include "model/level_data.h"
#include "platform/ui.h"
#include "reports/profile_table.h"
#include "reports/report_hints.h"
#include "reports/reserve_gas.h"
#include "resources/command_ids.h"
#include "settings/contingency_logic.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

enum class TableWindow { Report, WorkBook };

void RunTable(CDuvraDoc& doc, ITableCommandPort& port, long hint, TableWindow window)
{
    const bool metric = doc.IsMetric();
    if (!AskReserveGasAndRmv(doc, port, metric))
        return;
    CWaitCursor wait;
    // For its effect: the tables show the flag an optimised level sets.
    doc.IsGasOptimizationOn();
    const bool opened = window == TableWindow::Report ? doc.OpenReportFrame() : doc.OpenWorkBookFrame();
    if (!opened)
        return;
    CReportRequest request;
    request.m_bMetric = metric;
    doc.UpdateAllViews(nullptr, hint, &request);
}

bool IsOffered(int id)
{
    switch (id) {
    case ID_SHORT_PROFILE_TABLE:
    case ID_LONG_PROFILE_TABLE:
    case ID_BAIL_OUT:
    case ID_PROFILE_WORKSHEET:
    case ID_BAIL_OUT_WORKSHEET: return true;
    default: return false;
    }
}

// ---- the bail-out commands ----

// The chosen waypoint as the diver entered it, in the trial copy of the plan
// that every case is computed on; the J-factors in force go on each case's
// entered depth and time, so that a +10 % depth factor makes 30 m read 30 m,
// not 33 m, and steps of 3 m land on 27 and 33 m as entered.
struct CWaypoint {
    CDuvraDoc* m_pTrial = nullptr;
    CDescentData* m_pLevel = nullptr;  // in the trial copy
    CEnteredLevel m_Entered;           // as it stood before the first case
    int m_nUnits = 0;                  // the unit its depth is held in
    double m_dDepth = 0.0;             // entered, in m_nUnits
    double m_dTime = 0.0;              // entered, minutes
};

// One case: the entered depth and time; a planned value is the waypoint's
// own.
struct CCase {
    double m_dDepth = 0.0;
    double m_dTime = 0.0;
    bool m_bPlannedDepth = true;
    bool m_bPlannedTime = true;
};

// Every user waypoint below the surface, in plan order.
std::vector<CDescentData*> WaypointChoices(CDuvraDoc& doc)
{
    std::vector<CDescentData*> choices;
    for (CDescentData* level : doc.m_Levels)
        if (level->m_wKind == kLevelUser && level->m_Depth > CLength())
            choices.push_back(level);
    return choices;
}

// The level's place in the plan.
int IndexOf(const CDuvraDoc& doc, const CDescentData* level)
{
    int index = 0;
    for (const CDescentData* l : doc.m_Levels) {
        if (l == level)
            return index;
        ++index;
    }
    return -1;
}

// The index of the last surface level before the waypoint, 0 when none
// precedes it: the row the waypoint's dive starts at in every case.
std::int32_t StartRowOf(const CDuvraDoc& doc, const CDescentData* waypoint)
{
    std::int32_t index = 0;
    std::int32_t start = 0;
    for (const CDescentData* level : doc.m_Levels) {
        if (level == waypoint)
            break;
        if (level->IsAtSurface())
            start = index;
        ++index;
    }
    return start;
}

class CBailOutRun {
public:
    CBailOutRun(CBailOutRequest& request, CWaypoint& waypoint, bool metric)
        : m_request(request), m_w(waypoint), m_bMetric(metric)
    {
    }

    // The cases of the request's mode, in the table's order; false for a
    // case whose waypoint would not lie below the surface (not computed).
    void RunCases()
    {
        const int steps = std::max<int>(m_request.m_nSteps, 0);
        const int first = m_request.m_nBothDirections ? -steps : 0;
        const double timeStep = m_request.m_nTimeStep;
        CLength depthStep = m_request.m_DepthStep;
        const double depthStepInUnits = depthStep.GetValueIn(m_w.m_nUnits);
        switch (m_request.m_nMode) {
        case kContingencyNextTime:
            for (int k = first; k <= steps; ++k)
                if (Run(DepthCase(0, 0.0), TimeCase(k, timeStep)))
                    ++m_request.m_nTimeCases;
            break;
        case kContingencyNextDepth:
            for (int k = first; k <= steps; ++k)
                if (Run(DepthCase(k, depthStepInUnits), TimeCase(0, 0.0)))
                    ++m_request.m_nDepthCases;
            break;
        case kContingencyBoth: {
            bool firstDepthRun = true;
            for (int k = first; k <= steps; ++k) {
                bool depthRun = false;
                for (int j = first; j <= steps; ++j) {
                    if (!Run(DepthCase(k, depthStepInUnits), TimeCase(j, timeStep)))
                        break;  // the depth is at or above the surface
                    depthRun = true;
                    if (firstDepthRun)
                        ++m_request.m_nTimeCases;
                }
                if (depthRun) {
                    ++m_request.m_nDepthCases;
                    firstDepthRun = false;
                }
            }
            break;
        }
        case kContingencyAborted:
            for (int percent = 100; percent >= 25; percent /= 2) {
                CCase time = TimeCase(0, 0.0);
                if (percent != 100) {
                    time.m_dTime = percent * m_w.m_dTime / 100.0;
                    time.m_bPlannedTime = false;
                }
                if (Run(DepthCase(0, 0.0), time))
                    ++m_request.m_nTimeCases;
            }
            break;
        default: break;
        }
    }

    // The message boxes of the first case that failed; none when all were
    // computed.
    const CComputationResult& Failure() const { return m_failure; }

private:
    CCase DepthCase(int k, double step) const
    {
        CCase c;
        c.m_dDepth = m_w.m_dDepth + k * step;
        c.m_bPlannedDepth = k == 0;
        return c;
    }

    CCase TimeCase(int k, double step) const
    {
        CCase c;
        c.m_dTime = std::max(m_w.m_dTime + k * step, 0.0);
        c.m_bPlannedTime = k == 0;
        return c;
    }

    bool Run(const CCase& depth, const CCase& time)
    {
        // Stepping shallower by more than the waypoint's depth would put it
        // at or above the surface: no case to dive.
        if (!depth.m_bPlannedDepth && !(depth.m_dDepth > 0.0))
            return false;
        CDuvraDoc& trial = *m_w.m_pTrial;
        CDescentData& level = *m_w.m_pLevel;
        // Each case starts from the waypoint as the plan holds it; the
        // copy's computation applies the J-factors, as the plan's would.
        const CEnteredLevel& planned = m_w.m_Entered;
        level.m_Depth = depth.m_bPlannedDepth ? planned.m_Depth : CLength(depth.m_dDepth, m_w.m_nUnits);
        level.m_dStayTime = time.m_bPlannedTime ? planned.m_dStayTime : time.m_dTime;
        std::copy(std::begin(planned.m_dFraction), std::end(planned.m_dFraction), level.m_dFraction);

        const CComputationResult result = trial.ComputeMuted();
        auto item = std::make_unique<CPlanItem>();
        BuildProfileTable(trial, *item, m_bMetric);
        item->m_bComputationFailed = !result.m_bOK;
        if (!result.m_bOK && m_failure.m_Messages.empty())
            m_failure = result;
        item->m_dCaseWaypointTime = time.m_dTime;
        item->m_CaseWaypointDepth = CLength(depth.m_dDepth, m_w.m_nUnits);
        item->m_CaseWaypointDepth.SetUnits(m_bMetric ? 1 : 0);
        item->m_CaseWaypointLength = level.m_LastStepDepth;
        item->m_CaseWaypointLength.SetUnits(m_bMetric ? 1 : 0);
        m_request.m_Cases.push_back(std::move(item));
        return true;
    }

    CBailOutRequest& m_request;
    CWaypoint& m_w;
    bool m_bMetric;
    CComputationResult m_failure;
};

void RunBailOut(CDuvraDoc& doc, ITableCommandPort& port, long hint, TableWindow window)
{
    const bool metric = doc.IsMetric();
    CTemplateData& t = doc.m_Template;
    CContingencyLogic dlg(t.m_bMetric);
    dlg.m_Record = t.m_ContingencyDefaults;
    dlg.m_WaypointList = WaypointChoices(doc);
    if (!port.RunContingency(dlg))
        return;
    t.m_ContingencyDefaults = dlg.m_Record;
    t.SetModified();

    CBailOutRequest request;
    request.m_bMetric = metric;
    request.m_nMode = static_cast<std::int16_t>(dlg.m_Record.m_nMode);
    request.m_nTimeStep = static_cast<std::int16_t>(dlg.m_Record.m_nTimeIncrement);
    request.m_DepthStep = dlg.m_Record.m_DepthIncrement;
    request.m_nSteps = static_cast<std::int16_t>(dlg.m_Record.m_nIterations);
    request.m_nBothDirections = static_cast<std::int16_t>(dlg.m_Record.m_bPlusMinus);

    if (!AskReserveGasAndRmv(doc, port, metric))
        return;
    CWaitCursor wait;

    const std::optional<int> chosen = dlg.GetChosenWaypoint();
    if (chosen) {
        // The cases are computed on a copy of the plan: the plan, its views
        // and its modified flag stay as they are.
        const CDescentData* chosenLevel = dlg.m_WaypointList[static_cast<std::size_t>(*chosen)];
        const std::unique_ptr<CDuvraDoc> trial = doc.MakeTrialCopy();
        CWaypoint w;
        w.m_pTrial = trial.get();
        w.m_pLevel = trial->GetLevelAt(trial->m_Levels.FindIndex(IndexOf(doc, chosenLevel)));
        w.m_Entered = trial->GetEnteredValues(*w.m_pLevel);
        w.m_nUnits = w.m_Entered.m_Depth.GetUnits() == 1 ? 1 : 0;
        CLength depth = w.m_Entered.m_Depth;
        w.m_dDepth = depth.GetValueIn(w.m_nUnits);
        w.m_dTime = w.m_Entered.m_dStayTime;
        request.m_dWaypointDepth = depth.GetValueIn(metric ? 1 : 0);
        request.m_dWaypointTime = w.m_dTime;
        request.m_nStartRow = StartRowOf(doc, chosenLevel);

        CBailOutRun run(request, w, metric);
        run.RunCases();
        // A case that failed is told once, unless the plan itself cannot be
        // computed, which the diver has been told.
        if (doc.IsComputationOK())
            run.Failure().Show();
    }

    const bool opened = window == TableWindow::Report ? doc.OpenReportFrame() : doc.OpenWorkBookFrame();
    if (!opened)
        return;
    CReportRequest payload;
    payload.m_bMetric = metric;
    payload.m_pBailOut = &request;
    doc.UpdateAllViews(nullptr, hint, &payload);
}

}  // namespace

void OnShortProfileTable(CDuvraDoc& doc, ITableCommandPort& port)
{
    RunTable(doc, port, kHintShortTable, TableWindow::Report);
}

void OnLongProfileTable(CDuvraDoc& doc, ITableCommandPort& port)
{
    RunTable(doc, port, kHintLongTable, TableWindow::Report);
}

void OnProfileWorksheet(CDuvraDoc& doc, ITableCommandPort& port)
{
    RunTable(doc, port, kHintDiveProfileWorksheet, TableWindow::WorkBook);
}

void OnBailOut(CDuvraDoc& doc, ITableCommandPort& port)
{
    RunBailOut(doc, port, kHintBailOutTable, TableWindow::Report);
}

void OnBailOutWorksheet(CDuvraDoc& doc, ITableCommandPort& port)
{
    RunBailOut(doc, port, kHintContingencyWorksheet, TableWindow::WorkBook);
}

bool IsTableCommand(int id)
{
    switch (id) {
    case ID_SHORT_PROFILE_TABLE:
    case ID_LONG_PROFILE_TABLE:
    case ID_BAIL_OUT:
    case ID_PROFILE_WORKSHEET:
    case ID_BAIL_OUT_WORKSHEET:
    case ID_GAS_PREDICTION:
    case ID_GAS_PREDICTION_TABLE: return true;
    default: return false;
    }
}

bool RunTableCommand(int id, CDuvraDoc& doc, ITableCommandPort& port)
{
    if (!IsOffered(id))
        return false;
    switch (id) {
    case ID_SHORT_PROFILE_TABLE: OnShortProfileTable(doc, port); return true;
    case ID_LONG_PROFILE_TABLE: OnLongProfileTable(doc, port); return true;
    case ID_PROFILE_WORKSHEET: OnProfileWorksheet(doc, port); return true;
    case ID_BAIL_OUT: OnBailOut(doc, port); return true;
    case ID_BAIL_OUT_WORKSHEET: OnBailOutWorksheet(doc, port); return true;
    default: return false;
    }
}

bool UpdateTableCommand(int id, const CDuvraDoc&, CCmdUI& ui)
{
    if (!IsTableCommand(id))
        return false;
    ui.Enable(IsOffered(id));
    return true;
}
