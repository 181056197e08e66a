/*
 * Shared helpers for the worksheet's table sections. ScanGases applies one rule, O2 plus every
 * other gas that some visited level holds above a small percentage, to whatever levels the
 * caller's visitor walks. ScanLevelGases walks the plan's computed levels, and ScanRecordGases
 * walks the gases of the plan item's dive gas records. The other functions pick unit labels, set
 * fonts and warning emphasis, and draw the lines and grey shading of a table box over cells the
 * caller has already written.
 */
#include "workbook/section_format.h"

#include "model/duvra_doc.h"
#include "model/level_data.h"
#include "reports/level_readouts.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

// Compared in percent, and strictly: a fraction of 0.000001 gives exactly 0.0001 percent and does
// not make a column.
constexpr double kPresentPercent = 0.0001;

constexpr CGasColumn kGasColumns[] = {
    {kGasO2, IDS_COLUMN_O2}, {kGasN2, IDS_COLUMN_N2}, {kGasHe, IDS_COLUMN_HE},
    {kGasAr, IDS_COLUMN_AR}, {kGasNe, IDS_COLUMN_NE},
};

template <typename ForEachLevel>
std::vector<CGasColumn> ScanGases(const CDuvraDoc& doc, ForEachLevel forEachLevel)
{
    // Only the first entry, O2, starts true and the rest are zero-initialised; the scan starts at
    // index 1, so O2 is never tested and always shown.
    bool present[std::size(kGasColumns)] = {true};
    forEachLevel([&](const CDescentData& level) {
        for (std::size_t i = 1; i < std::size(kGasColumns); ++i)
            if (GetLevelFractionUnadjusted(doc, level, kGasColumns[i].gas) * 100.0 > kPresentPercent)
                present[i] = true;
    });
    std::vector<CGasColumn> columns;
    // Columns keep kGasColumns order, whatever order the levels list their gases in.
    for (std::size_t i = 0; i < std::size(kGasColumns); ++i)
        if (present[i])
            columns.push_back(kGasColumns[i]);
    return columns;
}

}  // namespace

std::vector<CGasColumn> ScanLevelGases(const CDuvraDoc& doc)
{
    return ScanGases(doc, [&](const auto& visit) {
        for (const CDescentData* level : doc.GetComputedLevels())
            visit(*level);
    });
}

std::vector<CGasColumn> ScanRecordGases(const CDuvraDoc& doc, const CPlanItem& item)
{
    return ScanGases(doc, [&](const auto& visit) {
        for (const CGasUsageList& list : item.m_DiveGasLists)
            for (const CGasUsage* record : list)
                visit(record->m_Gas);
    });
}

CUnitLabelSet::CUnitLabelSet(bool metric)
    : depth(LoadResourceString(metric ? IDS_SHORT_METRES : IDS_SHORT_FEET)),
      rate(LoadResourceString(metric ? IDS_RATE_METRIC : IDS_RATE_IMPERIAL)),
      volume(LoadResourceString(metric ? IDS_SHORT_LITRES : IDS_CUFT)),
      temperature(LoadResourceString(metric ? IDS_CELSIUS : IDS_FAHRENHEIT)),
      pressure(LoadResourceString(metric ? IDS_BAR : IDS_ATM))
{
}

std::string Parenthesised(const std::string& label) { return "(" + label + ")"; }

void SetBoldColour(const CSheetRange& cells, int colour)
{
    cells.Font().SetBold(true);
    cells.Font().SetColorIndex(colour);
}

void SetTitleFont(const CSheetRange& cell) { SetBoldColour(cell, kSheetBlue); }

// Only ever sets attributes: bold and italic are never turned off, and Plain leaves whatever
// colour the cell already has.
void SetEmphasis(const CSheetRange& cell, const CEmphasis& emphasis)
{
    if (emphasis.m_bBold)
        cell.Font().SetBold(true);
    switch (emphasis.m_Colour) {
    case EEmphasisColour::Plain: break;
    case EEmphasisColour::Green: cell.Font().SetColorIndex(kSheetGreen); break;
    case EEmphasisColour::Blue: cell.Font().SetColorIndex(kSheetBlue); break;
    case EEmphasisColour::Red: cell.Font().SetColorIndex(kSheetRed); break;
    }
    if (emphasis.m_bItalic)
        cell.Font().SetItalic(true);
}

// Row r counts from start, so greyFrom 3 with 8 rows shades rows 3, 5 and 7; with the default
// INT_MAX nothing is shaded.
void DrawTableBox(const CSheetRange& start, int rows, int width, int greyFrom)
{
    for (int r = 0; r < rows; ++r) {
        start.Offset(r, width - 1).Borders(ESheetEdge::Right).SetLineStyle(ESheetLineStyle::Continuous);
        start.Offset(r, 0).Borders(ESheetEdge::Left).SetLineStyle(ESheetLineStyle::Continuous);
        const CSheetRange row = start.Offset(r, 0).Resize(1, width);
        if (r % 2 == 1 && r >= greyFrom)
            row.Interior().SetColorIndex(kSheetGrey);
        if (r == 0)
            row.Borders(ESheetEdge::Top).SetLineStyle(ESheetLineStyle::Continuous);
        else if (r == rows - 1)
            row.Borders(ESheetEdge::Bottom).SetLineStyle(ESheetLineStyle::Continuous);
    }
}
