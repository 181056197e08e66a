#pragma once
// The long deco table: the landscape table of one plan (20160 x 12240
// twips), laid out once on a report page. Top to bottom: the title with the
// printed-for and profile text on its line, the disclaimer, the altitude and
// algorithm line with the J-factor line beside it and a grid of nineteen
// settings between two rules, the profile table (fifteen columns, one row per
// level of the plan), the DECO Stops table on the left half beside the DIVE
// SUMMARY box on the right half, and the gas consumption per dive and
// combined across the page with the Gas Totals on the right.
//
// Level values are read as the diver entered them (reports/level_readouts.h)
// with the Time and Run columns from the one run-column walker; the Volume to
// Workload cells of a level come from the plan item's row of that level, and
// a level without a row (the plan changed under the item) leaves them empty.
// Summary, settings and gas figures come from the plan item BuildProfileTable
// makes, in the unit system the command read, which the builder is given: it
// never asks the document. Positions are twips from the left margin (see
// reports/report_page.h), texts come from the string table, numbers are
// formatted without the locale and the date comes from the report clock.
//
// The builder computes nothing of the dive and leaves the plan untouched. An
// unknown string id throws std::out_of_range (a fault the tests catch);
// nothing else fails.

#include "model/duvra_doc.h"
#include "reports/plan_records.h"
#include "reports/report_page.h"
#include "reports/table_layout.h"

#include <memory>

class CLongTableReport {
public:
    // Lays the table out on `page`, which is empty and already sized.
    void Build(CReportPage& page, const CDuvraDoc& doc, bool metric);

    // The plan item the rows, summary and gas sections were made from.
    const CPlanItem& GetPlanItem() const { return m_PlanItem; }

private:
    void AddTitle();
    void AddDisclaimer();
    void AddSettings();
    void AddProfileTable(int top);
    void AddStopsAndSummary(int top);
    void AddGasConsumption(int top);

    // Where the full-width rules and the profile shading run.
    int m_nTableLeft = 0;
    int m_nTableRight = 0;
    int m_nTableWidth = 0;
    CReportPage* m_pPage = nullptr;
    const CDuvraDoc* m_pDoc = nullptr;
    CPlanItem m_PlanItem;
    bool m_bMetric = false;
    std::unique_ptr<CReportWriter> m_pWriter;
};
