/*
 * Connects the shell to the Deco-Tables commands: ids IsTableCommand accepts run through
 * RunTableCommand with the wx dialog port, and any other id returns false doing nothing.
 */
#include "reports/ui/report_commands.h"

#include "reports/table_commands.h"
#include "reports/ui/report_view.h"
#include "reports/ui/table_command_port.h"

wxClassInfo* GetReportViewClass() { return wxCLASSINFO(CReportView); }

bool RunReportCommand(int id, CDuvraDoc& doc)
{
    if (!IsTableCommand(id))
        return false;
    CWxTableCommandPort dialogs;
    RunTableCommand(id, doc, dialogs);
    return true;
}

bool UpdateReportCommand(int id, const CDuvraDoc& doc, CCmdUI& ui) { return UpdateTableCommand(id, doc, ui); }
