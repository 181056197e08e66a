#pragma once
// The Deco-Tables commands of a dive document, without the toolkit: each
// reads the display unit system once, asks for the reserve gas rule and, when
// the respiratory minute volume is 0, for a usable one (ITableCommandPort,
// reports/reserve_gas.h), opens a report or workbook window on the document
// and sends it the hint of the table or worksheet wanted, carrying a
// CReportRequest with that unit system. The unit system is read before the
// window opens: it follows the active window, and the new window is not a
// dive window.
//
// A hint is sent only when its window opened, so that no report window
// opened earlier takes it instead. Nothing here fails: Cancel in the reserve
// gas dialog ends a command with nothing changed, and a window that cannot
// be opened is reported by the document ("Command failed.").
//
// The bail-out commands first run the Contingency dialog (its settings go
// back into the template on OK), then the reserve gas steps, then compute a
// copy of the plan once per contingency case of the chosen waypoint with the
// muted computation (no warning, no view told), and send one CBailOutRequest
// with a plan item per case. The cases step the waypoint as the diver
// entered it (the J-factors in force go on for each computation); a case
// whose waypoint would lie at or above the surface is not computed and not
// counted; a case whose computation fails is flagged in its plan item and
// the failure is shown once per command. The plan itself, its views and its
// modified flag are left as they were. With no waypoint chosen the request
// carries no case. The request lives only for the hint: views copy what they
// keep.
//
// The two gas prediction commands have nothing behind them: their items are
// shown greyed.

#include "platform/cmd_ui.h"

class CDuvraDoc;
class ITableCommandPort;

// Short table (kHintShortTable) and long table (kHintLongTable) in a report
// window.
void OnShortProfileTable(CDuvraDoc& doc, ITableCommandPort& port);
void OnLongProfileTable(CDuvraDoc& doc, ITableCommandPort& port);
// The dive profile worksheet (kHintDiveProfileWorksheet) in a workbook
// window.
void OnProfileWorksheet(CDuvraDoc& doc, ITableCommandPort& port);
// The bail-out table (kHintBailOutTable) in a report window, and the
// contingency worksheet (kHintContingencyWorksheet) in a workbook window.
void OnBailOut(CDuvraDoc& doc, ITableCommandPort& port);
void OnBailOutWorksheet(CDuvraDoc& doc, ITableCommandPort& port);

// Whether `id` is one of the Deco-Tables menu's commands.
bool IsTableCommand(int id);
// Runs the command; false, doing nothing, for an id that is not one of them
// or whose item is greyed.
bool RunTableCommand(int id, CDuvraDoc& doc, ITableCommandPort& port);
// The state of the command's item; false for an id that is not one of them.
bool UpdateTableCommand(int id, const CDuvraDoc& doc, CCmdUI& ui);
