#include "reports/table_commands.h"

#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "reports/report_hints.h"
#include "reports/reserve_gas.h"
#include "resources/command_ids.h"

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
    case ID_PROFILE_WORKSHEET: return true;
    default: return false;
    }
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
