#pragma once
// The short deco table: the portrait table of one plan (12240 x 15840
// twips), laid out once on a report page. Top to bottom: the coloured title,
// the printed-for and profile lines, the disclaimer, the altitude/algorithm
// and J-factor lines, the profile table (one row per level of the plan), the
// DECO Stops table beside the DIVE SUMMARY box, and the gas consumption per
// dive, combined, with the totals.
//
// Level values are read as the diver entered them (reports/level_readouts.h)
// with the Time and Run columns from the one run-column walker; the summary
// and gas figures come from the plan item BuildProfileTable makes. All of it
// in the unit system the command read, which the builder is given: it never
// asks the document. Positions are twips (see reports/report_page.h), texts
// come from the string table, numbers are formatted without the locale and
// the date comes from the report clock (reports/report_date.h).
//
// The builder computes nothing of the dive and leaves the plan untouched. An
// unknown string id throws std::out_of_range (a fault the tests catch);
// nothing else fails.

#include "model/duvra_doc.h"
#include "reports/plan_records.h"
#include "reports/report_page.h"
#include "reports/table_layout.h"

#include <memory>
#include <string>
#include <vector>

class CShortTable {
public:
    // Lays the table out on `page`, which is empty and already sized.
    void Build(CReportPage& page, const CDuvraDoc& doc, bool metric);

    // The plan item the summary and gas sections were made from.
    const CPlanItem& GetPlanItem() const { return m_PlanItem; }

private:
    void AddTitle();
    void AddPrintedFor();
    void AddDisclaimer();
    void AddSettings();
    void AddProfileTable(int top);
    void AddStopsAndSummary(int top);
    void AddGasConsumption(int top);

    CPlanItem m_PlanItem;
    CReportPage* m_pPage = nullptr;
    std::unique_ptr<CReportWriter> m_pWriter;
    const CDuvraDoc* m_pDoc = nullptr;
    bool m_bMetric = false;
};
