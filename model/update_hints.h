#pragma once
// The update hints the dive document broadcasts to its views, by name. The
// numbers are fixed: every view and command of the program and the tests
// speak of a hint by them, and the reports and worksheets are asked for by
// them. The table and worksheet hints (kHintShortTable, kHintLongTable,
// kHintBailOutTable, kHintContingencyWorksheet, kHintDiveProfileWorksheet)
// travel with a CReportRequest (reports/report_hints.h); every other hint
// carries no payload. Nothing here fails.

// The end of a computation, a scaling change or any other change after
// which every view repaints in full.
inline constexpr long kHintRedraw = 0;
// One tissue step of the computation while the document's show-tissues
// flag is set.
inline constexpr long kHintTissueStep = 1;
// A level or stop has been computed.
inline constexpr long kHintLevelComputed = 2;
// The units were switched or a template was loaded.
inline constexpr long kHintUnitsChanged = 3;
// The computation reached the time picked in the 3D view (after
// kHintTissueStep).
inline constexpr long kHintPickedTimeReached = 4;
// A time was picked in the 3D view.
inline constexpr long kHintTimePicked = 5;
// A report window is asked for the short, the long or the bail-out table.
inline constexpr long kHintShortTable = 6;
inline constexpr long kHintLongTable = 7;
inline constexpr long kHintBailOutTable = 8;
// Recalculate begins and ends.
inline constexpr long kHintComputationBegins = 9;
inline constexpr long kHintComputationDone = 10;
// The 3D view was switched on or off.
inline constexpr long kHint3DViewSwitched = 11;
// A workbook window is asked for the contingency or the dive profile
// worksheet.
inline constexpr long kHintContingencyWorksheet = 12;
inline constexpr long kHintDiveProfileWorksheet = 13;

// A hint that asks a workbook window for a worksheet.
constexpr bool IsWorksheetHint(long hint)
{
    return hint == kHintContingencyWorksheet || hint == kHintDiveProfileWorksheet;
}
