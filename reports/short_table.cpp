/*
 * Lays the short table out from the top of the page down. Each section's top is the page's lowest
 * item so far less kSectionGap, so the order of the Add calls is the layout order. AddSettings
 * fills m_PlanItem through BuildProfileTable, and the stops, summary and gas sections read it, so
 * it must run before them. All drawing goes through one CReportWriter over the page.
 */
#include "reports/short_table.h"

#include "model/level_data.h"
#include "model/message_format.h"
#include "platform/app_services.h"
#include "reports/gas_consumption_section.h"
#include "reports/level_readouts.h"
#include "reports/profile_table.h"
#include "reports/report_date.h"
#include "reports/run_column.h"
#include "reports/stops_summary_section.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <utility>

namespace {

// One column step, half an inch in twips.
constexpr int kColumn = 720;
// Air under the profile table's top rule.
constexpr int kTableGap = 72;
constexpr int kSectionGap = 360;

std::string Format(std::string_view format, std::initializer_list<CMessageArg> args)
{
    return FormatMessageText(format, args);
}

}  // namespace

// ---- the table ----

void CShortTable::Build(CReportPage& page, const CDuvraDoc& doc, bool metric)
{
    m_pPage = &page;
    m_pDoc = &doc;
    m_bMetric = metric;
    m_pWriter = std::make_unique<CReportWriter>(page);

    AddTitle();
    AddPrintedFor();
    AddDisclaimer();
    AddSettings();
    // Each section starts kSectionGap below whatever the previous call left lowest on the page.
    AddProfileTable(page.GetLowestY() - kSectionGap);
    AddStopsAndSummary(page.GetLowestY() - kSectionGap);
    AddGasConsumption(page.GetLowestY() - kSectionGap);
}

void CShortTable::AddTitle() { AddReportTitle(*m_pPage); }

void CShortTable::AddPrintedFor() { AddReportPrintedFor(*m_pPage, *m_pDoc, IDS_SHORT_PRINTED_FOR); }

void CShortTable::AddDisclaimer() { AddReportDisclaimer(*m_pPage); }

void CShortTable::AddSettings()
{
    // This fills m_PlanItem, which the summary and gas sections below depend on.
    BuildProfileTable(*m_pDoc, m_PlanItem, m_bMetric);
    AddReportAltitudeLine(*m_pPage, *m_pDoc, m_bMetric);
    m_pPage->AddItemCentred(MakeJFactorLine(*m_pDoc, IDS_JFACTOR_DEPTH_SPACED, "  ", m_pPage->GetLowestY(), 0));
}

void CShortTable::AddProfileTable(int top)
{
    const CGasColumns gases = GetLevelGasColumns(*m_pDoc);
    // For a whole gas factor f, the left edge moves left by 360 per f while the right edge stays
    // at 9180. With f = 0: x0 3240, xStatus 5400, width 6120, left 3060. With f = 2: x0 2520,
    // xStatus 6120, width 6840, left 2340.
    const int x0 = 3240 - static_cast<int>(gases.m_dFactor * 360);
    const int xStatus = x0 + 2160 + static_cast<int>(gases.m_dFactor * kColumn);
    const int width = xStatus + kColumn;
    const int left = x0 - 180;
    const int right = left + width;

    m_pWriter->AddRule(top, left, width);
    const int y1 = m_pPage->GetLowestY() - kTableGap;
    // The heading's text height h also serves as the row height for both heading lines and every
    // level row.
    const int h = m_pWriter->AddText(IDS_COLUMN_DEPTH, y1, x0, kReportBlack, g_nFontBold);
    m_pWriter->AddText(IDS_COLUMN_TIME, y1, x0 + kColumn, kReportBlack, g_nFontBold);
    m_pWriter->AddText(IDS_COLUMN_RUN, y1, x0 + 2 * kColumn, kReportBlack, g_nFontBold);
    m_pWriter->AddText(IDS_COLUMN_GAS_PERCENT, y1, x0 + 3 * kColumn, kReportBlack, g_nFontBold);
    m_pWriter->AddText(IDS_COLUMN_STATUS, y1, xStatus, kReportBlack, g_nFontBold);
    // The borders run from the top rule down to the bottom of the first heading line.
    m_pWriter->AddBorders(top, top - y1 + h, left, right);

    const int y2 = m_pPage->GetLowestY();
    m_pWriter->AddText(Format("(%s)", {GetDepthLabel(m_bMetric)}), y2, x0, kReportBlack, g_nFontBold);
    m_pWriter->AddText(IDS_COLUMN_AT, y2, x0 + kColumn, kReportBlack, g_nFontBold);
    m_pWriter->AddText(IDS_COLUMN_TIME, y2, x0 + 2 * kColumn, kReportBlack, g_nFontBold);
    m_pWriter->AddGasHeadings(gases, y2, x0 + 3 * kColumn, kColumn);
    m_pWriter->AddBorders(y2, h, left, right);

    CRunColumn column(*m_pDoc);
    // Even-numbered rows get the shade, so rows alternate starting with a shaded one.
    int row = 0;
    for (const CDescentData* level : m_pDoc->GetComputedLevels()) {
        const int status = m_pDoc->GetLevelStatus(level);
        const int y = m_pPage->GetLowestY();
        if (row % 2 == 0)
            m_pWriter->Add(std::make_unique<CReportBox>(width, h, y, left, kReportShade));
        m_pWriter->AddBorders(y, h, left, right);

        const double depth = InDisplayUnits(GetLevelDepthUnadjusted(*m_pDoc, *level), m_bMetric);
        // Next is called for every computed level in order, which the walker needs to keep its
        // origin and removed minutes right.
        const CRunColumnEntry entry = column.Next(*level);
        // A level counts as surface only when its displayed depth is exactly zero.
        const bool surface = depth == 0.0;

        m_pWriter->AddText(Format("%0.f", {depth}), y, x0,
                           GetLevelCellStyle(status, surface ? kReportGreen : kReportBlack));
        m_pWriter->AddText(Format("%.1f", {entry.m_dTime}), y, x0 + kColumn, GetLevelCellStyle(status, kReportBlack));
        // Run turns green only at a surface level after time has passed, so a surface start at run
        // 0 stays black while its depth is still green.
        m_pWriter->AddText(Format("%.1f", {entry.m_dRun}), y, x0 + 2 * kColumn,
                           entry.m_dRun > 0.0 && surface ? kReportGreen : kReportBlack, g_nFontNormal);
        m_pWriter->AddLevelGasCells(*m_pDoc, gases, *level, y, x0 + 3 * kColumn, kColumn,
                                    GetLevelGasColour(status));
        m_pWriter->AddText(GetLevelStatusText(status), y, xStatus, GetStatusStyle(status));
        ++row;
    }
    // A closing rule goes under the last level row.
    m_pWriter->AddRule(m_pPage->GetLowestY(), left, width);
}

void CShortTable::AddStopsAndSummary(int top)
{
    const CGasColumns gases = GetLevelGasColumns(*m_pDoc);
    // The stops table widens by one column per gas factor, while the summary box keeps fixed
    // positions to its right.
    const int width = 2340 + static_cast<int>(gases.m_dFactor * kColumn);
    CStopsSummaryLayout layout;
    layout.m_bTopRules = true;
    layout.m_nStopsWidth = width;
    layout.m_StopsBorders = {0, width};
    layout.m_nSummaryLeft = 5868;
    layout.m_nSummaryRight = 10979;
    layout.m_nSummaryColumn = 6048;
    layout.m_SummaryBorders = {layout.m_nSummaryLeft, layout.m_nSummaryRight};
    AddStopsSummarySection(*m_pWriter, *m_pDoc, m_PlanItem, gases, m_bMetric, top, layout);
}

void CShortTable::AddGasConsumption(int top)
{
    const CGasColumns gases = GetUsageGasColumns(*m_pDoc, m_PlanItem);
    CGasConsumptionLayout layout;
    // Each position steps right from the last. With f = 1: left 1260, gas 1440, volume 2160,
    // reserve 3240, totals label 5040, rule name 6912, totals value 7919, right 9539.
    const int left = 1620 - static_cast<int>(gases.m_dFactor * 360);
    layout.m_nGas = left + 180;
    layout.m_nGasStep = kColumn;
    layout.m_nVolume = layout.m_nGas + static_cast<int>(gases.m_dFactor * kColumn);
    layout.m_nReserve = layout.m_nVolume + 1080;
    layout.m_nTotalsLabel = layout.m_nReserve + 1800;
    layout.m_nRuleName = layout.m_nTotalsLabel + 1872;
    layout.m_nTotalsValue = layout.m_nRuleName + 1007;
    const int right = layout.m_nTotalsValue + 1620;
    layout.m_nRuleLeft = left;
    // The +1 makes the rule cover both the left and right positions, so 9539 - 1260 + 1 gives
    // 8280.
    layout.m_nRuleWidth = right - left + 1;
    layout.m_Borders = {left, right};
    AddGasConsumptionSection(*m_pWriter, m_PlanItem, gases, m_bMetric, top, layout);
}
