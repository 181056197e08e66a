/*
 * Lays out the DECO Stops table and the DIVE SUMMARY box from the same top line, positioned by the
 * caller's layout. The stops table walks every computed level through one CRunColumn but prints
 * only deco and deep-stop levels. The summary prints the rows GetDiveSummaryRows derives from the
 * plan item. The stops table places its rows from the page's lowest item, while the summary places
 * its rows from top alone.
 */
#include "reports/stops_summary_section.h"

#include "model/message_format.h"
#include "reports/level_readouts.h"
#include "reports/run_column.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

// Air under the opening rule and under the summary's last row.
constexpr int kGap = 72;
// The DECO Stops columns, and the step between its gas columns.
constexpr int kDepth = 180, kTime = 900, kRun = 1620, kGasLeft = 2340, kGasStep = 720;
// The summary's columns right of its first.
constexpr int kValue1 = 1152, kLabel2 = 2304, kValue2 = 3744;

std::string Format(std::string_view format, std::initializer_list<CMessageArg> args)
{
    return FormatMessageText(format, args);
}

// Draws one vertical border at each listed x, passing the length through unchanged, including the
// negative length used at the summary's foot.
void AddBorders(CReportWriter& w, const std::vector<int>& borders, int y, int length)
{
    for (int x : borders)
        w.AddBorder(y, length, x);
}

void AddDecoStops(CReportWriter& w, const CDuvraDoc& doc, const CGasColumns& gases, bool metric, int top,
                  const CStopsSummaryLayout& l)
{
    const CReportPage& page = w.GetPage();
    const int width = l.m_nStopsWidth;
    auto borders = [&](int y, int length) { AddBorders(w, l.m_StopsBorders, y, length); };

    if (l.m_bTopRules)
        w.AddRule(top, 0, width);
    // The bold title's height h is reused as the height of every heading and stop row.
    int y = page.GetLowestY() - kGap;
    const int h = w.AddText(IDS_DECO_STOPS, y, kDepth, kReportBlue, g_nFontBold);
    // The borders span from the top rule to the bottom of the title line.
    borders(top, top - y + h);

    y = page.GetLowestY();
    w.AddText(IDS_COLUMN_DEPTH, y, kDepth, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_TIME, y, kTime, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_RUN, y, kRun, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_GAS_PERCENT, y, kGasLeft, kReportBlack, g_nFontBold);
    borders(y, h);
    y = page.GetLowestY();
    w.AddGasHeadings(gases, y, kGasLeft, kGasStep);
    borders(y, h);

    // Every level moves the run column on, printed or not; the shading
    // counts the rows printed.
    CRunColumn column(doc);
    int row = 0;
    for (const CDescentData* level : doc.GetComputedLevels()) {
        // Next runs before the filter so that skipped levels still advance the run clock and
        // surface levels still reset its origin; otherwise the printed Run values would be wrong.
        const CRunColumnEntry entry = column.Next(*level);
        const int status = doc.GetLevelStatus(level);
        // Only deco and deep stops are printed.
        if (status != LevelStatusDeco && status != LevelStatusDeepStop)
            continue;
        y = page.GetLowestY();
        // row counts printed stops only, so the shading alternates among them and not among all
        // levels.
        if (row % 2 == 0)
            w.AddShade(y, 0, width, h);
        borders(y, h);
        const CReportStyle style = GetLevelCellStyle(status, kReportBlack);
        const double depth = InDisplayUnits(GetLevelDepthUnadjusted(doc, *level), metric);
        w.AddText(Format("%.0f", {depth}), y, kDepth, style);
        w.AddText(Format("%.1f", {entry.m_dTime}), y, kTime, style);
        w.AddText(Format("%.1f", {entry.m_dRun}), y, kRun, kReportBlack, g_nFontNormal);
        w.AddLevelGasCells(doc, gases, *level, y, kGasLeft, kGasStep, kReportBlack);
        ++row;
    }
    w.AddRule(page.GetLowestY(), 0, width);
}

void AddDiveSummary(CReportWriter& w, const CPlanItem& item, bool metric, int top, const CStopsSummaryLayout& l)
{
    const int left = l.m_nSummaryLeft;
    const int width = l.m_nSummaryRight - left + 1;
    const int x = l.m_nSummaryColumn;
    // The box uses its own row height, taken from its bold title, independent of the stops table's
    // h.
    const int h = w.GetPage().MeasureText(LoadResourceString(IDS_DIVE_SUMMARY), g_nFontBold).cy;
    auto borders = [&](int y, int length) { AddBorders(w, l.m_SummaryBorders, y, length); };

    if (l.m_bTopRules)
        w.AddRule(top, left, width);
    borders(top, kGap);
    // Level with the stops: the title on the headings' line, the rows from
    // the first stop's line; the line above the rows has its borders.
    const int titleLine = l.m_bSummaryLevelWithStops ? 1 : 0;
    // When laid out level with the stops, the title drops one line and the rows start two lines
    // lower. With top T, the first row sits at T - kGap - 3h instead of T - kGap - h.
    const int headLines = l.m_bSummaryLevelWithStops ? 3 : 1;
    w.AddText(IDS_DIVE_SUMMARY, top - kGap - titleLine * h, x, kReportBlue, g_nFontBold);
    int y = top - kGap - (headLines - 1) * h;
    borders(y, h);

    const std::vector<CSummaryRow> rows = GetDiveSummaryRows(item, metric);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // y moves down before each row, so the first row sits one h below the bordered line.
        y -= h;
        // Even rows are shaded, starting with the first.
        if (r % 2 == 0)
            w.AddShade(y, left, width, h);
        w.AddText(rows[r].m_nLabel1, y, x, kReportBlack, g_nFontNormal);
        w.AddText(rows[r].m_Value1.m_strText, y, x + kValue1, rows[r].m_Value1.m_Style);
        w.AddText(rows[r].m_nLabel2, y, x + kLabel2, kReportBlack, g_nFontNormal);
        w.AddText(rows[r].m_Value2.m_strText, y, x + kValue2, rows[r].m_Value2.m_Style);
        borders(y, h);
    }

    // The borders go on down to the closing rule.
    y = y - h - kGap;
    borders(y, -h);
    w.AddRule(y, left, width);
}

}  // namespace

void AddStopsSummarySection(CReportWriter& writer, const CDuvraDoc& doc, const CPlanItem& item,
                            const CGasColumns& gases, bool metric, int top, const CStopsSummaryLayout& layout)
{
    // The stops go first because they place rows from the page's lowest item, which the summary's
    // rows would otherwise have pushed down.
    AddDecoStops(writer, doc, gases, metric, top, layout);
    AddDiveSummary(writer, item, metric, top, layout);
}
