/*
 * Writes the gas consumption section from the top rule downwards, each line placed one text height
 * below the last, since y falls as the page goes down. The title line's height is reused for every
 * later line and every border segment. The per-dive rows are written while their records are
 * merged into one list, which is then printed again under "Combined". The plan item's totals are
 * placed beside the rows, starting at the first dive's heading line and counted separately from y.
 * The layout decides only where things stand.
 */
#include "reports/gas_consumption_section.h"

#include "model/message_format.h"
#include "model/units.h"
#include "resources/string_ids.h"

namespace {

// Air under the top rule and under the last line.
constexpr int kGap = 72;

// A thin wrapper, so that each call can pass its message arguments as a braced list.
std::string Format(std::string_view format, std::initializer_list<CMessageArg> args)
{
    return FormatMessageText(format, args);
}

}  // namespace

void AddGasConsumptionSection(CReportWriter& w, const CPlanItem& item, const CGasColumns& gases, bool metric,
                              int top, const CGasConsumptionLayout& layout)
{
    const CGasConsumptionLayout& l = layout;
    auto borders = [&](int y, int length) {
        for (int x : l.m_Borders)
            w.AddBorder(y, length, x);
    };

    w.AddRule(top, l.m_nRuleLeft, l.m_nRuleWidth);
    // The title sits one gap below the rule, and the borders are drawn over that gap first, so the
    // vertical lines meet the rule.
    int y = top - kGap;
    borders(top, kGap);
    const int h = w.AddText(IDS_GAS_CONSUMPTION, y, l.m_nGas, kReportBlue, g_nFontBold);
    if (l.m_bTotalsTitle)
        w.AddText(IDS_GAS_TOTALS, y, l.m_nTotalsLabel, kReportBlue, g_nFontBold);
    borders(y, h);

    y -= h;
    w.AddText(IDS_COLUMN_GAS_PERCENT, y, l.m_nGas, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_VOLUME, y, l.m_nVolume, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_RESERVE, y, l.m_nReserve, kReportBlack, g_nFontBold);
    borders(y, h);

    y -= h;
    const std::string volumeHeading = Format("(%s)", {GetVolumeLabel(metric)});
    w.AddGasHeadings(gases, y, l.m_nGas, l.m_nGasStep);
    w.AddText(volumeHeading, y, l.m_nVolume, kReportBlack, g_nFontBold);
    w.AddText(volumeHeading, y, l.m_nReserve, kReportBlack, g_nFontBold);
    borders(y, h);
    // Remembered so the totals can start one line below the unit headings, level with the first
    // "Dive 1" line, however many gas rows follow.
    const int totalsTop = y;

    // Per-gas records hold cubic feet.
    auto volume = [metric](double cubicFeet) { return metric ? CubicFeetToLitres(cubicFeet) : cubicFeet; };
    // Writes one record's row; a metric table converts used and reserve to litres, so 100 cubic
    // feet prints as 2831.7.
    auto gasRow = [&](const CGasUsage& usage) {
        y -= h;
        w.AddUsageGasCells(gases, usage, y, l.m_nGas, l.m_nGasStep);
        w.AddText(Format("%0.1f", {volume(usage.m_dUsed)}), y, l.m_nVolume, kReportBlack, g_nFontNormal);
        w.AddText(Format("%0.1f", {volume(usage.m_dReserve)}), y, l.m_nReserve, kReportBlack, g_nFontNormal);
        borders(y, h);
    };

    CGasUsageList combined;
    const int dives = item.GetDiveCount();
    for (int d = 0; d < dives; ++d) {
        y -= h;
        w.AddText(Format("Dive %d", {d + 1}), y, l.m_nGas, kReportBlack, g_nFontBold);
        borders(y, h);
        // Each record is merged into the combined list before its own row is written, so Combined
        // covers the records of every dive.
        for (const CGasUsage* usage : *item.GetDiveGasUsage(d)) {
            combined.MergeUsage(usage->m_Gas, usage->m_dUsed, usage->m_dReserve, usage->m_dRequired);
            gasRow(*usage);
        }
    }

    // Beside the rows, from the first dive's heading down; written only
    // when the last dive has a record of its own.
    if (dives > 0 && !item.GetDiveGasUsage(dives - 1)->IsEmpty()) {
        int ty = totalsTop - h;
        w.AddText(IDS_TOTAL_GAS_CONSUMED, ty, l.m_nTotalsLabel, kReportBlack, g_nFontNormal);
        w.AddText(Format("%0.2f", {item.m_dTotalGasUsed}), ty, l.m_nTotalsValue, kReportBlack, g_nFontNormal);
        ty -= h;
        w.AddText(IDS_REQUIRED_RESERVE, ty, l.m_nTotalsLabel, kReportBlack, g_nFontNormal);
        w.AddText(item.m_strReserveRule, ty, l.m_nRuleName, kReportBlack, g_nFontNormal);
        ty -= h;
        w.AddText(IDS_TOTAL_RESERVES, ty, l.m_nTotalsLabel, kReportBlack, g_nFontNormal);
        w.AddText(Format("%0.2f", {item.m_dReserve}), ty, l.m_nTotalsValue, kReportBlack, g_nFontNormal);
        ty -= h;
        w.AddText(IDS_TOTAL_GAS_REQUIRED, ty, l.m_nTotalsLabel, kReportBlack, g_nFontBold);
        w.AddText(Format("%0.2f (%s)", {item.m_dRequiredSupply, GetVolumeLabel(metric)}), ty, l.m_nTotalsValue,
                  kReportBlue, g_nFontBold);
    }

    y -= h;
    w.AddText("Combined", y, l.m_nGas, kReportBlack, g_nFontBold);
    borders(y, h);
    for (const CGasUsage* usage : combined)
        gasRow(*usage);

    y -= h;
    // The closing line holds the plan item's overall used and reserve, to one decimal.
    w.AddText(Format("%.1f", {item.m_dTotalGasUsed}), y, l.m_nVolume, kReportBlack, g_nFontBold);
    w.AddText(Format("%.1f", {item.m_dReserve}), y, l.m_nReserve, kReportBlack, g_nFontBold);
    borders(y, h);

    // The closing rule stands one gap below the last line, and its borders are given a negative
    // length from the rule.
    y = y - h - kGap;
    borders(y, -h);
    w.AddRule(y, l.m_nRuleLeft, l.m_nRuleWidth);
}
