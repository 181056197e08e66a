#pragma once
// The gas consumption section both deco tables close with: the blue title,
// the Gas & Percent, Volume and Reserve headings, under a "Dive n" line one
// row per gas record of each dive, the records merged across the dives under
// "Combined", the total volume and reserve, and beside the first rows the
// plan item's totals (consumed, the reserve rule, reserves, required). The
// long and the short table write the same rows and texts; they differ only in
// where the columns, the rules and the vertical borders stand, which the
// caller gives as a layout.
//
// Positions are twips on the page (reports/report_page.h). The records hold
// cubic feet; a metric table prints litres. Texts come from the string
// table; an unknown id throws std::out_of_range (a fault the tests catch).
// Nothing else fails.

#include "reports/plan_records.h"
#include "reports/table_layout.h"

#include <vector>

struct CGasConsumptionLayout {
    // The rules above and below the section.
    int m_nRuleLeft = 0;
    int m_nRuleWidth = 0;
    // The vertical borders down every line, left to right.
    std::vector<int> m_Borders;
    // The first gas percentage column and the step to the next.
    int m_nGas = 0;
    int m_nGasStep = 0;
    int m_nVolume = 0;
    int m_nReserve = 0;
    // The totals beside the rows: labels, the reserve rule's name, values.
    int m_nTotalsLabel = 0;
    int m_nRuleName = 0;
    int m_nTotalsValue = 0;
    // "Gas Totals" in blue over the totals, on the title's line.
    bool m_bTotalsTitle = false;
};

// Writes the section from `top` down; the page's lowest y is then the
// closing rule. `gases` are the columns GetUsageGasColumns gives for `item`.
void AddGasConsumptionSection(CReportWriter& writer, const CPlanItem& item, const CGasColumns& gases, bool metric,
                              int top, const CGasConsumptionLayout& layout);
