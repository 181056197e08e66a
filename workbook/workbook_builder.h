#pragma once
// What a workbook window shows, without the window: the worksheet it holds
// and the builder that writes the plan of its document into it. A window
// latches the kind of the first worksheet hint it gets
// (kHintContingencyWorksheet or kHintDiveProfileWorksheet); a later hint of
// that kind builds the sheet again from scratch, a hint of the other kind is
// ignored. Each build condenses the plan afresh into its own CPlanItem, so a
// rebuild shows the plan as it is now and nothing of the last one.
//
// The section writers follow one convention: each gets its own copy of the
// cell where its section begins, writes relative to it, and returns a cell
// the build places the next section by. Every value goes in as the program's
// own formatted text ("C" locale), so a cell shows exactly what the printed
// tables print.
//
// Units: everything is written in the unit system the hint carries, one per
// build, never the active window's: metres, litres, bar and degrees Celsius
// when metric, else feet, cubic feet, atmospheres (PPO2 limits are still
// judged in bar) and degrees Fahrenheit. Times in minutes.
//
// Failure: a cell the sheet cannot hold stops a build where it is (the sheet
// throws CSheetError); what was written stays, the person is told once that
// the worksheet could not be completed, and OnUpdate answers Incomplete. A
// contingency grid wider than the sheet is refused the same way, with its
// own message, before any of it is written. Nothing else is refused.

#include "model/update_hints.h"
#include "reports/contingency_table.h"
#include "reports/plan_records.h"
#include "reports/report_hints.h"
#include "reports/report_date.h"
#include "workbook/sheet_range.h"
#include "workbook/worksheet.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CDuvraDoc;

// The contingency worksheet's columns: 0.8 of the default width, set afresh
// on every build.
inline constexpr double kContingencyColumnScale = 0.8;

// Shown once when a build stops before its sheet is complete.
inline constexpr const char* kWorksheetFailedText = "Failed to create the worksheet.";

// The worksheets carry the printed tables' date: string 57347 with English
// month names whatever the desktop's language, "March 05, 2026".
using CCalendarDate = CReportDate;
inline std::string FormatWorksheetDate(const CCalendarDate& date) { return FormatReportDate(date); }

enum class EWorkBookUpdate {
    Ignored,     // not a worksheet hint, or one of the other kind
    Built,       // the sheet was written again
    Incomplete,  // the build stopped part way (already reported)
};

class CWorkBookBuilder {
public:
    explicit CWorkBookBuilder(const CDuvraDoc& doc);
    virtual ~CWorkBookBuilder() = default;
    CWorkBookBuilder(const CWorkBookBuilder&) = delete;
    CWorkBookBuilder& operator=(const CWorkBookBuilder&) = delete;

    // A document update. `metric` is the unit system the command read once
    // and sent with kHintDiveProfileWorksheet; `request` the bail-out
    // command's cases, which carry their own unit system
    // (kHintContingencyWorksheet only; without them that hint is ignored and
    // latches nothing). Hints other than the two worksheet hints are ignored.
    EWorkBookUpdate OnUpdate(long hint, bool metric, const CBailOutRequest* request = nullptr);

    // 0 until the first worksheet hint, then kHintContingencyWorksheet or
    // kHintDiveProfileWorksheet for good.
    int GetWorksheetKind() const { return m_nWorksheetKind; }
    const CWorksheet& GetWorksheet() const { return m_worksheet; }
    // For the page set-up, which the builds leave alone.
    CWorksheet& GetWorksheet() { return m_worksheet; }

    // The date the printed-for line carries; the local clock unless set.
    void SetClock(std::function<CCalendarDate()> today) { m_today = std::move(today); }

    // ---- the state of one build, which the section writers read ----

    // A fresh plan item of the document's plan in `metric`, the unit system
    // of the build.
    void MakePlanItem(bool metric);
    CPlanItem& GetPlanItem() { return *m_pPlanItem; }
    // 1.0 while the dive profile worksheet is built, 0.8 for the contingency
    // worksheet, whose columns are narrower.
    double GetColumnScale() const { return m_dColumnScale; }
    void SetColumnScale(double scale) { m_dColumnScale = scale; }

    // ---- section writers: headings and settings (rows 1 to 9) ----
    // Virtual so that a test can make a section fail part way.

    virtual CSheetRange WriteTitle(CSheetRange start);
    virtual CSheetRange WritePrintedFor(CSheetRange start);
    virtual CSheetRange WriteDisclaimer(CSheetRange start);
    virtual CSheetRange WriteAltitudeAlgorithm(CSheetRange start);
    virtual CSheetRange WriteJFactors(CSheetRange start);
    virtual CSheetRange WriteSettings(CSheetRange start);

    // ---- the dive profile table ----

    // Returns the status cell of the last level row; with no levels, the
    // first cell below the headings.
    virtual CSheetRange WriteDiveProfileTable(CSheetRange start);
    // `text` into the cell `row` rows and `column` columns from `range`
    // (column first); returns that cell.
    CSheetRange SetCellText(CSheetRange range, int column, int row, std::string_view text);

    // ---- the sections below the table ----

    // Each returns the last cell it wrote a value into (see the .cpp).
    virtual CSheetRange WriteDecoStops(CSheetRange start);
    virtual CSheetRange WriteDiveSummary(CSheetRange start);
    virtual CSheetRange WriteGasConsumption(CSheetRange start);
    virtual CSheetRange WriteGasTotals(CSheetRange start);

    // ---- the contingency worksheet (hint 12) ----
    // The grid and the chosen case are those of the build's own
    // CContingencyTable, which lives for one build; outside a build the
    // writers write nothing.

    // One cell: the request's waypoint and steps, bold, the values blue.
    virtual CSheetRange WriteContingencyParameters(CSheetRange start);
    // Fixes the grid; three heading rows over N + 5 columns. Returns the
    // last stop column's cell in the third row (the start when N is 0).
    virtual CSheetRange WriteContingencyHeadings(CSheetRange start);
    // A row per case; returns the last case row from A to the CNS column.
    virtual CSheetRange WriteContingencyRows(CSheetRange start);
    // The notes of the chosen case in two merged three-cell blocks a line;
    // each returns the second block of its last line (its start cell when
    // it wrote no line).
    virtual CSheetRange WriteDiveNotes(CSheetRange start);
    virtual CSheetRange WriteGasNotes(CSheetRange start);
    // The table of the build under way; null between builds.
    const CContingencyTable* GetContingencyTable() const { return m_pContingency; }

private:
    EWorkBookUpdate RunBuild(const std::function<void()>& build);
    void BuildProfileWorksheet(bool metric);
    // Rows 1 to 5 only for a request without cases; a grid wider than the
    // sheet is refused (told once) before it is written.
    EWorkBookUpdate BuildContingencyWorksheet(const CBailOutRequest& request);
    CSheetRange WriteNotes(CSheetRange start, unsigned title, const std::vector<CNoteLine>& lines);

    const CDuvraDoc& m_doc;
    CWorksheet m_worksheet;
    int m_nWorksheetKind = 0;
    double m_dColumnScale = 1.0;
    bool m_bMetric = false;
    std::unique_ptr<CPlanItem> m_pPlanItem;
    std::function<CCalendarDate()> m_today;
    CContingencyTable* m_pContingency = nullptr;
};
