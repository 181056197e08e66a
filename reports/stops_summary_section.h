#pragma once
// The DECO Stops table and the DIVE SUMMARY box both deco tables set side by
// side under their profile table. DECO Stops: the blue title, the Depth,
// Time, Run and Gas & Percent headings, the gas headings, and a row per stop
// and deep stop of the plan, every other row shaded, closed by a rule. DIVE
// SUMMARY: the blue title and the five rows of GetDiveSummaryRows, every
// other row shaded, closed by a rule a gap under the last row. The long and
// the short table write the same rows and texts at the same offsets; they
// differ in how wide DECO Stops is, where the summary stands, which vertical
// borders run down each, whether a rule opens them and where the summary's
// title and rows stand against the stops, which the caller gives as a
// layout.
//
// Positions are twips on the page (reports/report_page.h). Depths and times
// are the levels' as entered (reports/level_readouts.h), the Run column the
// run-column walker's. Texts come from the string table; an unknown id
// throws std::out_of_range (a fault the tests catch). Nothing else fails.

#include "model/duvra_doc.h"
#include "reports/plan_records.h"
#include "reports/table_layout.h"

#include <vector>

struct CStopsSummaryLayout {
    // A rule over each of the two at `top`.
    bool m_bTopRules = false;
    // DECO Stops runs from 0 to this; its vertical borders down every line.
    int m_nStopsWidth = 0;
    std::vector<int> m_StopsBorders;
    // The summary's box, its rule and shading from left to right; its first
    // column (the labels; values, second labels and second values stand
    // 1152, 2304 and 3744 to its right); its vertical borders down its lines.
    int m_nSummaryLeft = 0;
    int m_nSummaryRight = 0;
    int m_nSummaryColumn = 0;
    std::vector<int> m_SummaryBorders;
    // The summary's title level with the DECO Stops headings and its rows
    // level with the stops; else the title on the first line and the rows
    // straight under it.
    bool m_bSummaryLevelWithStops = false;
};

// Writes both from `top` down; the page's lowest y is then the lower of the
// two closing rules. `gases` are the columns GetLevelGasColumns gives for
// `doc`; `item` is the plan item made of it in `metric`.
void AddStopsSummarySection(CReportWriter& writer, const CDuvraDoc& doc, const CPlanItem& item,
                            const CGasColumns& gases, bool metric, int top, const CStopsSummaryLayout& layout);
