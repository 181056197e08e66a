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
// The bail-out commands come with the contingency tables, and the two gas
// prediction commands have nothing behind them: their items are shown
// greyed.

#include "platform/cmd_ui.h"

class CDuvraDoc;
class ITableCommandPort;

// Short table (hint 6) and long table (hint 7) in a report window.
void OnShortProfileTable(CDuvraDoc& doc, ITableCommandPort& port);
void OnLongProfileTable(CDuvraDoc& doc, ITableCommandPort& port);
// The dive profile worksheet (hint 13) in a workbook window.
void OnProfileWorksheet(CDuvraDoc& doc, ITableCommandPort& port);

// Whether `id` is one of the Deco-Tables menu's commands.
bool IsTableCommand(int id);
// Runs the command; false, doing nothing, for an id that is not one of them
// or whose item is greyed.
bool RunTableCommand(int id, CDuvraDoc& doc, ITableCommandPort& port);
// The state of the command's item; false for an id that is not one of them.
bool UpdateTableCommand(int id, const CDuvraDoc& doc, CCmdUI& ui);
