// The sections below the dive profile table: "DECO Stops" and "DIVE
// SUMMARY" side by side, then "Gas Consumption" and "Gas Totals".

#include "model/duvra_doc.h"
#include "model/message_format.h"
#include "reports/level_readouts.h"
#include "reports/run_column.h"
#include "reports/warning_emphasis.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "workbook/section_format.h"
#include "workbook/workbook_builder.h"

namespace {

// Returns the resource string by reference, as LoadResourceString gives it.
const std::string& Text(unsigned id) { return LoadResourceString(id); }

std::string Format(std::string_view format, std::initializer_list<CMessageArg> args)
{
    return FormatMessageText(format, args);
}

void SetBoldText(const CSheetRange& cell, const std::string& text)
{
    cell.SetValue(text);
    cell.Font().SetBold(true);
}

}  // namespace

// Writes the deco stop table: a title row, a heading row, a row of gas headings from column 3,
// then one row per level whose status is deco or deep stop. Returns the last gas cell written: of
// the last stop row, else of the gas heading row, else the run heading at (2, 2) when there are no
// gases.
CSheetRange CWorkBookBuilder::WriteDecoStops(CSheetRange start)
{
    const int units = m_bMetric ? 1 : 0;
    const std::vector<CGasColumn> gases = ScanLevelGases(m_doc);
    const int g = static_cast<int>(gases.size());
    // Depth, time and run, then one column per gas: 2 gases make 5 columns.
    const int width = g + 3;

    start.SetValue(Text(IDS_DECO_STOPS));
    SetTitleFont(start);
    const unsigned headings[] = {IDS_COLUMN_DEPTH, IDS_COLUMN_TIME, IDS_COLUMN_RUN, IDS_COLUMN_GAS_PERCENT};
    // The fourth heading sits above the first gas column.
    for (int c = 0; c < 4; ++c)
        SetBoldText(start.Offset(1, c), Text(headings[c]));
    CSheetRange last = start.Offset(2, 2);
    for (int k = 0; k < g; ++k) {
        last = start.Offset(2, 3 + k);
        SetBoldText(last, Text(gases[static_cast<std::size_t>(k)].heading));
    }

    // Every level moves the run column on, printed or not, so that a stop's
    // run counts from the last surface level as in the profile table.
    CRunColumn runColumn(m_doc);
    // Rows 0 to 2 are the title and headings; stops start at row 3, so the first stop row is grey,
    // then every second one.
    int r = 3;
    for (const CDescentData* level : m_doc.GetComputedLevels()) {
        const CRunColumnEntry entry = runColumn.Next(*level);
        const int status = m_doc.GetLevelStatus(level);
        if (status != LevelStatusDeco && status != LevelStatusDeepStop)
            continue;
        const CSheetRange line = start.Offset(r, 0);
        if (r % 2 == 1)
            line.Resize(1, width).Interior().SetColorIndex(kSheetGrey);
        const CEmphasis emphasis = GetLevelCellEmphasis(status);
        // Depth and time carry the level's emphasis; run and gas cells stay plain.
        line.SetValue(Format("%.0f", {GetLevelDepthUnadjusted(m_doc, *level).GetValueIn(units)}));
        SetEmphasis(line, emphasis);
        line.Offset(0, 1).SetValue(Format("%.1f", {entry.m_dTime}));
        SetEmphasis(line.Offset(0, 1), emphasis);
        line.Offset(0, 2).SetValue(Format("%.1f", {entry.m_dRun}));
        for (int k = 0; k < g; ++k) {
            last = line.Offset(0, 3 + k);
            const int gas = gases[static_cast<std::size_t>(k)].gas;
            // A fraction of 0.32 prints as "32".
            last.SetValue(Format("%.0f", {GetLevelFractionUnadjusted(m_doc, *level, gas) * 100.0}));
        }
        ++r;
    }

    // Here r is the number of rows from the title down to the last stop.
    DrawTableBox(start, r, width);
    return last;
}

// Writes a 6-row by 8-column box with labels in columns 0 and 4 and their values in columns 2 and
// 6, greying rows 1, 3 and 5, and returns the maximum-depth value cell at (5, 6).
CSheetRange CWorkBookBuilder::WriteDiveSummary(CSheetRange start)
{
    constexpr int kRows = 6;
    constexpr int kWidth = 8;
    const CPlanItem& item = *m_pPlanItem;
    const CUnitLabelSet labels(m_bMetric);
    const int units = m_bMetric ? 1 : 0;
    // Pressures stay in bar for metric and are converted to atm otherwise.
    const auto pressure = [&](double bar) { return m_bMetric ? bar : BarToAtm(bar); };
    const auto cell = [&start](int r, int c) { return start.Offset(r, c); };

    for (int r = 0; r < kRows; ++r) {
        const CSheetRange row = start.Offset(r, 0).Resize(1, kWidth);
        if (r % 2 == 1)
            row.Interior().SetColorIndex(kSheetGrey);
        // A top edge on the first row, a bottom edge on the last and left and right edges on every
        // row together outline the whole 6 by 8 block.
        if (r == 0)
            row.Borders(ESheetEdge::Top).SetLineStyle(ESheetLineStyle::Continuous);
        if (r == kRows - 1)
            row.Borders(ESheetEdge::Bottom).SetLineStyle(ESheetLineStyle::Continuous);
        row.Borders(ESheetEdge::Right).SetLineStyle(ESheetLineStyle::Continuous);
        row.Borders(ESheetEdge::Left).SetLineStyle(ESheetLineStyle::Continuous);

        switch (r) {
        case 0:
            cell(0, 0).SetValue(Text(IDS_DIVE_SUMMARY));
            SetTitleFont(cell(0, 0));
            break;
        case 1:
            cell(1, 0).SetValue(Text(IDS_RUN_TIME));
            cell(1, 2).SetValue(Format(Text(IDS_MINUTES_VALUE), {item.m_dDiveTime}));
            cell(1, 4).SetValue(Text(IDS_DECO_TIME));
            cell(1, 6).SetValue(Format(Text(IDS_MINUTES_VALUE), {item.m_dDecoTime}));
            break;
        case 2: {
            cell(2, 0).SetValue(Text(IDS_CNS_CLOCK));
            cell(2, 2).SetValue(Format("%0.2f%%", {item.m_dCns}));
            // The label warns with its value.
            for (const CSheetRange& c : {cell(2, 0), cell(2, 2)})
                SetEmphasis(c, GetCnsEmphasis(item.m_dCns));
            cell(2, 4).SetValue(Text(IDS_OTUS));
            cell(2, 6).SetValue(Format("%0.2f", {item.m_dOtu}));
            break;
        }
        case 3: {
            cell(3, 0).SetValue(Text(IDS_MAX_PPO2));
            const double highest = item.m_dHighestPPO2;
            cell(3, 2).SetValue(Format("%0.2f (%s)", {pressure(highest), labels.pressure}));
            // Highest and lowest ppO2 each have their own emphasis rule; their labels stay plain,
            // unlike the CNS label.
            SetEmphasis(cell(3, 2), GetHighestPPO2Emphasis(highest));
            cell(3, 4).SetValue(Text(IDS_MIN_PPO2));
            const double lowest = item.m_dLowestPPO2;
            cell(3, 6).SetValue(Format("%0.2f (%s)", {pressure(lowest), labels.pressure}));
            SetEmphasis(cell(3, 6), GetLowestPPO2Emphasis(lowest));
            break;
        }
        case 4:
            cell(4, 0).SetValue(Text(IDS_MAX_END));
            cell(4, 2).SetValue(Format("%0.2f (%s)", {CLength(item.m_DeepestEND).GetValueIn(units), labels.depth}));
            // END is emphasised by its stored class, not by the depth shown.
            SetEmphasis(cell(4, 2), GetEndEmphasis(item.m_nENDClass));
            cell(4, 4).SetValue(Text(IDS_MAX_WORKLOAD));
            cell(4, 6).SetValue(item.m_strHardestWorkload);
            break;
        case 5:
            cell(5, 0).SetValue(Text(IDS_RMV));
            cell(5, 2).SetValue(Format("%0.2f (%s)", {item.m_dRmv, labels.volume}));
            cell(5, 4).SetValue(Text(IDS_MAX_DEPTH));
            cell(5, 6).SetValue(
                Format("%0.2f (%s)", {CLength(item.m_DeepestDepth).GetValueIn(units), labels.depth}));
            break;
        }
    }
    return cell(5, 6);
}

// Writes gas consumption: headings over two rows, then for each dive a bold "Dive N" row followed
// by a row per gas record, then a "Combined" row and the records merged across dives. Returns the
// reserve cell of the last combined row, or the "Combined" label when there is none.
CSheetRange CWorkBookBuilder::WriteGasConsumption(CSheetRange start)
{
    const CPlanItem& item = *m_pPlanItem;
    const CUnitLabelSet labels(m_bMetric);
    const std::vector<CGasColumn> gases = ScanRecordGases(m_doc, item);
    const int g = static_cast<int>(gases.size());
    // One column per gas, then used volume and reserve: 2 gases make 4 columns.
    const int width = g + 2;
    // Volumes are stored in cubic feet and shown in litres for metric.
    const auto volume = [&](double cubicFeet) { return m_bMetric ? CubicFeetToLitres(cubicFeet) : cubicFeet; };

    start.SetValue(Text(IDS_GAS_CONSUMPTION));
    SetTitleFont(start);
    SetBoldText(start.Offset(1, 0), Text(IDS_COLUMN_GAS_PERCENT));
    // Volume and reserve headings sit right of the gas columns, at g and g + 1.
    SetBoldText(start.Offset(1, g), Text(IDS_COLUMN_VOLUME));
    SetBoldText(start.Offset(1, g + 1), Text(IDS_COLUMN_RESERVE));
    for (int k = 0; k < g; ++k)
        SetBoldText(start.Offset(2, k), Text(gases[static_cast<std::size_t>(k)].heading));
    SetBoldText(start.Offset(2, g), Parenthesised(labels.volume));
    SetBoldText(start.Offset(2, g + 1), Parenthesised(labels.volume));

    int r = 3;
    CSheetRange last = start;
    // Greys the row about to be written when its index is odd; it reads r when called, so it must
    // run before r moves on.
    const auto greyOdd = [&] {
        if (r % 2 == 1)
            start.Offset(r, 0).Resize(1, width).Interior().SetColorIndex(kSheetGrey);
    };
    // The percentages here are the gas's stored fractions, as the printed
    // tables show them.
    const auto gasRow = [&](const CGasUsage& record) {
        greyOdd();
        const CSheetRange line = start.Offset(r, 0);
        for (int k = 0; k < g; ++k) {
            const int gas = gases[static_cast<std::size_t>(k)].gas;
            line.Offset(0, k).SetValue(Format("%.0f", {record.m_Gas.m_dFraction[gas] * 100.0}));
        }
        line.Offset(0, g).SetValue(Format("%0.1f", {volume(record.m_dUsed)}));
        last = line.Offset(0, g + 1);
        last.SetValue(Format("%0.1f", {volume(record.m_dReserve)}));
        ++r;
    };

    // Collects every dive's records for the combined rows below.
    CGasUsageList combined;
    for (int dive = 0; dive < item.GetDiveCount(); ++dive) {
        greyOdd();
        SetBoldText(start.Offset(r, 0), Format("Dive %d", {dive + 1}));
        ++r;
        for (const CGasUsage* record : *item.GetDiveGasUsage(dive)) {
            gasRow(*record);
            combined.MergeUsage(record->m_Gas, record->m_dUsed, record->m_dReserve, record->m_dRequired);
        }
    }
    // Resetting last here keeps the per-dive rows from deciding the return value.
    last = start.Offset(r, 0);
    SetBoldText(last, "Combined");
    ++r;
    for (const CGasUsage* record : combined)
        gasRow(*record);

    // r again counts every row written, the title included.
    DrawTableBox(start, r, width);
    return last;
}

// Writes a four-row label and value block under a title, labels in column 0 and values in column
// 2, and returns the required-supply cell, which is bold and blue.
CSheetRange CWorkBookBuilder::WriteGasTotals(CSheetRange start)
{
    const CPlanItem& item = *m_pPlanItem;
    const CUnitLabelSet labels(m_bMetric);

    start.SetValue(Text(IDS_GAS_TOTALS));
    SetTitleFont(start);
    start.Offset(1, 0).SetValue(Text(IDS_TOTAL_GAS_CONSUMED));
    start.Offset(1, 2).SetValue(Format("%0.2f", {item.m_dTotalGasUsed}));
    start.Offset(2, 0).SetValue(Text(IDS_REQUIRED_RESERVE));
    // The reserve rule is a stored text, written as it is.
    start.Offset(2, 2).SetValue(item.m_strReserveRule);
    start.Offset(3, 0).SetValue(Text(IDS_TOTAL_RESERVES));
    start.Offset(3, 2).SetValue(Format("%0.2f", {item.m_dReserve}));
    SetBoldText(start.Offset(4, 0), Text(IDS_TOTAL_GAS_REQUIRED));
    const CSheetRange required = start.Offset(4, 2);
    required.SetValue(Format("%0.2f (%s)", {item.m_dRequiredSupply, labels.volume}));
    SetBoldColour(required, kSheetBlue);

    DrawTableBox(start, 5, 4, 1);
    return required;
}
