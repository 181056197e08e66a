// The "Dive Profile" table of the dive profile worksheet: a title, two
// heading rows and a row per plan level, boxed, every other level row grey.

#include "model/duvra_doc.h"
#include "model/message_format.h"
#include "reports/level_readouts.h"
#include "reports/run_column.h"
#include "reports/warning_emphasis.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "workbook/section_format.h"
#include "workbook/workbook_builder.h"

#include <algorithm>

namespace {

// Passes one number and a pattern such as "%.1f" to FormatMessageText; every figure in the table
// reaches its cell as the returned string.
std::string Format(const char* format, double value) { return FormatMessageText(format, {value}); }

}  // namespace

// Takes the column before the row, the reverse of Offset's order, so SetCellText(start, 5, 1, ...)
// writes one row down and five columns right; the cell is returned so the caller can style it.
CSheetRange CWorkBookBuilder::SetCellText(CSheetRange range, int column, int row, std::string_view text)
{
    const CSheetRange cell = range.Offset(row, column);
    cell.SetValue(text);
    return cell;
}

CSheetRange CWorkBookBuilder::WriteDiveProfileTable(CSheetRange start)
{
    const CUnitLabelSet labels(m_bMetric);
    // m_bMetric picks the argument of every GetValueIn call: 1 for a metric build, 0 otherwise.
    const int units = m_bMetric ? 1 : 0;
    // O2 always comes first, so g is at least 1 and every fixed column after the gases moves right
    // by g.
    const std::vector<CGasColumn> gases = ScanLevelGases(m_doc);
    const int g = static_cast<int>(gases.size());
    // The bold heading rows and the box both span this width; with O2 and N2 shown, g is 2 and the
    // width is 19 columns.
    const int width = g + 17;
    const auto text = [](unsigned id) -> const std::string& { return LoadResourceString(id); };

    // The title sits alone in row 0, the headings take rows 1 and 2, and the levels start at row
    // 3.
    SetCellText(start, 0, 0, text(IDS_DIVE_PROFILE));
    SetTitleFont(start);

    // Each entry gives its column, the string id for heading row 1 and the text for heading row 2;
    // an empty second text leaves that cell blank. Time appears twice, and row 2 tells the two
    // columns apart.
    const struct {
        int column;
        unsigned first;
        std::string second;
    } headings[] = {
        {0, IDS_COLUMN_DEPTH, Parenthesised(labels.depth)},
        {1, IDS_COLUMN_RATE, labels.rate},
        {2, IDS_COLUMN_TIME, text(IDS_NO_HEADING)},
        {3, IDS_COLUMN_TIME, text(IDS_COLUMN_AT)},
        {4, IDS_COLUMN_RUN, text(IDS_COLUMN_TIME)},
        {5 + g, IDS_COLUMN_VOLUME, Parenthesised(labels.volume)},
        {6 + g, IDS_COLUMN_CNS, ""},
        {7 + g, IDS_COLUMN_END, Parenthesised(labels.depth)},
        {8 + g, IDS_COLUMN_PPO2, text(IDS_COLUMN_ARRIVE)},
        {9 + g, IDS_COLUMN_PPO2, text(IDS_COLUMN_DEPART)},
        {10 + g, IDS_COLUMN_OTU, text(IDS_COLUMN_ARRIVE)},
        {11 + g, IDS_COLUMN_OTU, text(IDS_COLUMN_DEPART)},
        {12 + g, IDS_COLUMN_TEMP, Parenthesised(labels.temperature)},
        {13 + g, IDS_COLUMN_WORKLOAD, ""},
        {14 + g, IDS_COLUMN_STATUS, ""},
    };
    for (const auto& heading : headings)
        SetCellText(start, heading.column, 1, text(heading.first));
    // Column 5 is the first gas column; row 1 there names the whole gas group, while each gas's
    // own heading goes on row 2.
    SetCellText(start, 5, 1, text(IDS_COLUMN_GAS_PERCENT));
    start.Offset(1, 0).Resize(1, width).Font().SetBold(true);

    for (const auto& heading : headings)
        if (!heading.second.empty())
            SetCellText(start, heading.column, 2, heading.second);
    for (int k = 0; k < g; ++k)
        SetCellText(start, 5 + k, 2, text(gases[static_cast<std::size_t>(k)].heading));
    start.Offset(2, 0).Resize(1, width).Font().SetBold(true);

    // Row k of the plan item belongs to level k: the item was made from
    // this very list at the start of the build. Nothing reads past either.
    const std::vector<CReportRow>& rows = m_pPlanItem->m_Rows;
    // Next is called once per level, in the order GetComputedLevels gives them, and its entry
    // fills the time and run columns of that level.
    CRunColumn runColumn(m_doc);
    int n = 0;
    for (const CDescentData* level : m_doc.GetComputedLevels()) {
        if (static_cast<std::size_t>(n) >= rows.size())
            break;
        const CReportRow& row = rows[static_cast<std::size_t>(n)];
        // Level n goes on row 3 + n below start, under the title and the two heading rows.
        const CSheetRange line = start.Offset(3 + n, 0);
        const auto cell = [&line](int column) { return line.Offset(0, column); };
        const int status = m_doc.GetLevelStatus(level);
        const CRunColumnEntry entry = runColumn.Next(*level);

        const double depth = GetLevelDepthUnadjusted(m_doc, *level).GetValueIn(units);
        cell(0).SetValue(Format("%.0f", depth));
        // Green marks a level at zero depth; the status emphasis that follows replaces it only
        // when it names a colour of its own.
        if (depth == 0.0)
            cell(0).Font().SetColorIndex(kSheetGreen);
        SetEmphasis(cell(0), GetLevelCellEmphasis(status));

        cell(1).SetValue(Format("%.0f", CLength(level->m_Rate).GetValueIn(units)));
        cell(2).SetValue(Format("%.1f", level->m_dTravelTime));
        cell(3).SetValue(Format("%.1f", entry.m_dTime));
        SetEmphasis(cell(3), GetLevelCellEmphasis(status));
        cell(4).SetValue(Format("%.1f", entry.m_dRun));
        // The run column turns green only at zero depth with some run time, for example a run of
        // 12.0 at depth 0.
        if (entry.m_dRun > 0.0 && depth == 0.0)
            cell(4).Font().SetColorIndex(kSheetGreen);

        for (int k = 0; k < g; ++k) {
            const int gas = gases[static_cast<std::size_t>(k)].gas;
            // The fraction is shown as a whole percent, so 0.21 becomes "21".
            cell(5 + k).SetValue(Format("%.0f", GetLevelFractionUnadjusted(m_doc, *level, gas) * 100.0));
            SetEmphasis(cell(5 + k), GetLevelGasEmphasis(status));
        }

        cell(5 + g).SetValue(Format("%.1f", row.m_dGasUsed));
        cell(6 + g).SetValue(Format("%.1f", row.m_dCns));
        SetEmphasis(cell(6 + g), GetCnsEmphasis(row.m_dCns));
        cell(7 + g).SetValue(Format("%.0f", row.m_dEND));
        SetEmphasis(cell(7 + g), GetEndEmphasis(row.m_nENDClass));
        // Arrival and departure share one loop, shown in bar for a metric build and converted by
        // BarToAtm otherwise.
        const double ppo2[2] = {row.m_dPPO2Arrival, row.m_dPPO2Departure};
        for (int i = 0; i < 2; ++i) {
            cell(8 + g + i).SetValue(Format("%.2f", m_bMetric ? ppo2[i] : BarToAtm(ppo2[i])));
            // Judged in bar whatever the sheet shows.
            SetEmphasis(cell(8 + g + i), GetRowPPO2Emphasis(ppo2[i]));
        }
        cell(10 + g).SetValue(Format("%.1f", row.m_dOtuArrival));
        cell(11 + g).SetValue(Format("%.1f", row.m_dOtuDeparture));
        cell(12 + g).SetValue(Format("%.0f", row.m_dTemperature));
        cell(13 + g).SetValue(row.m_strWorkload);
        cell(14 + g).SetValue(GetLevelStatusText(status));
        SetEmphasis(cell(14 + g), GetLevelStatusEmphasis(status));
        ++n;
    }

    // The box spans the title, the headings and n level rows; with five levels, rows 3, 5 and 7
    // (levels 0, 2 and 4) are grey.
    DrawTableBox(start, 3 + n, width, 3);
    // Returns the status cell of the last level, so g 2 and n 4 give the cell 6 rows down and 16
    // right; with no levels it returns the first row below the headings.
    return n > 0 ? start.Offset(2 + n, 14 + g) : start.Offset(3, 0);
}
