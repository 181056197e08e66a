/*
 * Lays out the long deco table on one report page, top to bottom, each section starting from the
 * page's lowest Y that the previous one left. Build stores the page, document, unit flag and a
 * fresh writer, fills m_PlanItem through BuildProfileTable, then runs the sections in a fixed
 * order. AddTitle also sets the table bounds that later rules and shading use. The settings grid,
 * the profile cells, the stops summary and the gas section all read the filled plan item, and the
 * profile table pairs each computed level with the plan item's row of the same index.
 */
#include "reports/long_table.h"

#include "model/message_format.h"
#include "model/units.h"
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

// Air above and below the rules and the section titles.
constexpr int kGap = 72;
// Gas columns of the profile table and of the gas table.
constexpr int kLevelGasStep = 720;
constexpr int kUsageGasStep = 1152;
// The halves of the page: DECO Stops (to its right border) and the gas
// blocks left, the DIVE SUMMARY and the Gas Totals right.
constexpr int kDecoStopsRight = 9901;
// The summary's left border at kRightHalf lies one twip inside the stops table's right border at
// kDecoStopsRight.
constexpr int kRightHalf = 9900;

// Hands the pattern and arguments to FormatMessageText; the profile table also passes printf-style
// patterns such as "%.1f" through here.
std::string Format(std::string_view format, std::initializer_list<CMessageArg> args)
{
    return FormatMessageText(format, args);
}

std::string Load(unsigned id) { return LoadResourceString(id); }

// Each picks one of two string-table entries for a settings cell, so an unknown id throws like any
// other Load.
std::string CustomOrDefault(bool custom) { return Load(custom ? IDS_CUSTOM : IDS_DEFAULT); }
std::string EnabledOrDisabled(bool on) { return on ? Load(IDS_ENABLED) : Load(IDS_DISABLED); }

}  // namespace

void CLongTableReport::Build(CReportPage& page, const CDuvraDoc& doc, bool metric)
{
    // The pointers are only used by the sections below, so the page and document must stay alive
    // until Build returns.
    m_pPage = &page;
    m_pDoc = &doc;
    m_bMetric = metric;
    // A new writer is made on every call, over the page just given.
    m_pWriter = std::make_unique<CReportWriter>(page);

    // The whole plan is condensed before anything is written.
    BuildProfileTable(doc, m_PlanItem, metric);

    // Order matters: each section reads the lowest Y the previous one left. AddTitle sets
    // m_nTableLeft, m_nTableRight and m_nTableWidth before AddSettings and AddProfileTable draw
    // rules and shading with them.
    AddTitle();
    AddDisclaimer();
    AddSettings();
    // Y values fall going down the page, so subtracting kGap leaves space below the settings'
    // closing rule.
    AddProfileTable(page.GetLowestY() - kGap);
    // Side by side from the same line.
    AddStopsAndSummary(page.GetLowestY());
    // Starts from the page's lowest Y once both the stops and the summary are written.
    AddGasConsumption(page.GetLowestY());
}

void CLongTableReport::AddTitle()
{
    // The width is measured before the move, because `title` is empty afterwards.
    auto title = MakeReportTitle(-72, 0, g_nFontTitleBold);
    const int titleWidth = title->GetWidth(*m_pPage);
    m_pWriter->Add(std::move(title));

    // User name and report date, then the document title, joined by three spaces; the text is
    // placed 288 above the page's lowest Y, which lifts it from the title's bottom back onto its
    // line.
    const std::string printedFor =
        Format(Load(IDS_LONG_PRINTED_FOR), {GetAppServices().GetUserName(), FormatReportDate(GetReportDate())}) +
        "   " + Format(Load(IDS_PROFILE_NAME), {m_pDoc->GetTitle()});
    // On the title's line, to its right.
    m_pWriter->AddText(printedFor, m_pPage->GetLowestY() + 288, titleWidth, kReportBlack, g_nFontNormal);

    // The table runs from 0 to 18720 inclusive, so its width is 18721; every full-width rule and
    // profile shade uses these three values.
    m_nTableLeft = 0;
    m_nTableRight = 18720;
    m_nTableWidth = m_nTableRight - m_nTableLeft + 1;
}

void CLongTableReport::AddDisclaimer()
{
    // Both disclaimer lines start at the left margin, each below what was written before it.
    m_pWriter->Add(MakeAttentionLine(IDS_LONG_DISCLAIMER_1, m_pPage->GetLowestY(), 0));
    m_pWriter->AddText(IDS_LONG_DISCLAIMER_2, m_pPage->GetLowestY(), 0, kReportBlack, g_nFontSmallItalic);
}

void CLongTableReport::AddSettings()
{
    // y0 is read once so that the altitude line and the J-factor line share a top.
    const int y0 = m_pPage->GetLowestY();
    auto altitudes = MakeAltitudeLine(*m_pDoc, m_bMetric, y0, 0);
    // Measured before the move; the J-factor line starts 360 past this width.
    const int altitudesWidth = altitudes->GetWidth(*m_pPage);
    m_pWriter->Add(std::move(altitudes));
    // Beside the altitudes, however long they are.
    m_pWriter->Add(MakeJFactorLine(*m_pDoc, IDS_JFACTOR_DEPTH, " ", y0, altitudesWidth + 360));

    // The rule sits kGap below the settings line, and the grid starts another kGap below the rule.
    int y = m_pPage->GetLowestY() - kGap;
    m_pWriter->AddRule(y, m_nTableLeft, m_nTableWidth);
    y -= kGap;

    const CPlanItem& item = m_PlanItem;
    // Four rows of five cells, one setting per cell. The depth and volume units come from the plan
    // item, which BuildProfileTable already put in the requested unit system.
    const std::string cells[4][5] = {
        {
            Format(Load(IDS_GRID_DESCENT_ASCENT), {CustomOrDefault(item.m_bCustomAscDescRates)}),
            Format(Load(IDS_GRID_DECO_GASES), {EnabledOrDisabled(item.m_bDecoGases)}),
            Format(Load(IDS_GRID_AB_VALUES), {CustomOrDefault(item.m_bCustomABValues)}),
            Format(Load(IDS_GRID_HALF_TIMES), {CustomOrDefault(item.m_bCustomHalfTimes)}),
            Load(IDS_GRID_AIR_BREAKS),
        },
        {
            Format(Load(IDS_GRID_CNS_CLOCK_RATE), {CustomOrDefault(item.m_bCustomCnsClock)}),
            Format(Load(IDS_GRID_CNS_HALF_TIME), {item.m_dCnsHalfTime}),
            Format(Load(IDS_GRID_STOP_INTERVAL), {InDisplayUnits(item.m_StopInterval, m_bMetric), item.m_strDepthUnit}),
            Format(Load(IDS_GRID_FINAL_STOP), {InDisplayUnits(item.m_FinalStop, m_bMetric), item.m_strDepthUnit}),
            Format(Load(IDS_GRID_PPO2_LIMITS), {CustomOrDefault(item.m_bCustomPpo2Limits)}),
        },
        {
            Format(Load(IDS_GRID_GAS_OPTIMIZATION), {Load(item.m_bGasOptimized ? IDS_OPTIMIZED : IDS_NOT_OPTIMIZED)}),
            Format(Load(IDS_GRID_PERSONAL_PHYSIOLOGY), {item.m_dPersonalPhysiology}),
            Format(Load(IDS_GRID_OXYGEN), {Load(item.m_bOxygenNarcotic ? IDS_NARCOTIC : IDS_NON_NARCOTIC)}),
            Format(Load(IDS_GRID_END_LIMITS), {CustomOrDefault(item.m_bCustomEndLimits)}),
            Format(Load(IDS_GRID_RMV_MODIFIERS), {CustomOrDefault(item.m_bCustomRmvModifiers)}),
        },
        {
            Format(Load(IDS_GRID_WORKLOAD_PHYSIOLOGY), {EnabledOrDisabled(item.m_bWorkloadPhysiology)}),
            Format(Load(IDS_GRID_WORKLOAD_BOOSTER), {EnabledOrDisabled(item.m_bWorkloadBooster)}),
            Format(Load(IDS_GRID_RMV), {item.m_dRmv, item.m_strShortVolumeUnit}),
            Format(Load(IDS_GRID_THERMAL_PHYSIOLOGY), {item.m_dThermalPhysiology}),
            std::string(),  // the grid's twentieth place stays empty
        },
    };
    // h is the height of the first cell written, and every row steps down by it, so all rows are
    // spaced alike; empty cells are skipped and write nothing.
    int h = 0;
    for (const auto& row : cells) {
        for (int c = 0; c < 5; ++c) {
            if (row[c].empty())
                continue;
            // Columns are 3600 apart: 0, 3600, 7200, 10800 and 14400.
            const int height = m_pWriter->AddText(row[c], y, c * 3600, kReportBlack, g_nFontCompact);
            if (h == 0)
                h = height;
        }
        y -= h;
    }
    m_pWriter->AddRule(m_pPage->GetLowestY() - kGap, m_nTableLeft, m_nTableWidth);
}

void CLongTableReport::AddProfileTable(int top)
{
    const CGasColumns gases = GetLevelGasColumns(*m_pDoc);
    constexpr int kDepth = 180, kRate = 900, kTime = 1620, kRun = 2340, kGasLeft = 3060;
    // Every column after the gas percentages shifts right by kLevelGasStep times the gas-column
    // factor. For example, a factor of 3 gives g = 3060 + 2160 = 5220, putting CNS at 6300. The
    // cast truncates a fractional product.
    const int g = static_cast<int>(kGasLeft + kLevelGasStep * gases.m_dFactor);
    const int xVolume = g, xCns = g + 1080, xEnd = g + 2016, xPPO2Arrive = g + 2736, xPPO2Depart = g + 3456,
              xOtuArrive = g + 4176, xOtuDepart = g + 4896, xTemp = g + 5616, xWorkload = g + 6336,
              xStatus = g + 7776;
    // The same heading serves both the Depth and END columns.
    const std::string depthHeading = Format("(%s)", {GetDepthLabel(m_bMetric)});

    CReportWriter& w = *m_pWriter;
    // h, the height of the Depth heading, is also the height of every row shade below.
    const int h = w.AddText(IDS_COLUMN_DEPTH, top, kDepth, kReportBlack, g_nFontBold);
    // PPO2 and OTU each head their arrive column; the second heading line splits them into Arrive
    // and Depart.
    const std::pair<unsigned, int> headings[] = {
        {IDS_COLUMN_RATE, kRate},       {IDS_COLUMN_TIME, kTime},   {IDS_COLUMN_RUN, kRun},
        {IDS_COLUMN_GAS_PERCENT, kGasLeft}, {IDS_COLUMN_VOLUME, xVolume}, {IDS_COLUMN_CNS, xCns},
        {IDS_COLUMN_END, xEnd},         {IDS_COLUMN_PPO2, xPPO2Arrive}, {IDS_COLUMN_OTU, xOtuArrive},
        {IDS_COLUMN_TEMP, xTemp},       {IDS_COLUMN_WORKLOAD, xWorkload}, {IDS_COLUMN_STATUS, xStatus},
    };
    for (const auto& [id, x] : headings)
        w.AddText(id, top, x, kReportBlack, g_nFontBold);

    // The second heading line starts at the bottom of the first.
    const int y2 = m_pPage->GetLowestY();
    w.AddText(depthHeading, y2, kDepth, kReportBlack, g_nFontBold);
    w.AddText(m_bMetric ? IDS_RATE_METRIC : IDS_RATE_IMPERIAL, y2, kRate, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_AT, y2, kTime, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_TIME, y2, kRun, kReportBlack, g_nFontBold);
    w.AddGasHeadings(gases, y2, kGasLeft, kLevelGasStep);
    w.AddText(Format("(%s)", {GetVolumeLabel(m_bMetric)}), y2, xVolume, kReportBlack, g_nFontBold);
    w.AddText(depthHeading, y2, xEnd, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_ARRIVE, y2, xPPO2Arrive, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_DEPART, y2, xPPO2Depart, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_ARRIVE, y2, xOtuArrive, kReportBlack, g_nFontBold);
    w.AddText(IDS_COLUMN_DEPART, y2, xOtuDepart, kReportBlack, g_nFontBold);
    w.AddText(Format("(%s)", {Load(m_bMetric ? IDS_CELSIUS : IDS_FAHRENHEIT)}), y2, xTemp, kReportBlack,
              g_nFontBold);

    const CReportStyle plain;
    // Pressures are held in bar; an imperial table prints atmospheres, and
    // the warnings always judge the bar value.
    auto pressure = [this](double bar) { return Format("%.2f", {m_bMetric ? bar : BarToAtm(bar)}); };

    // The walker keeps state between calls, so Next must be called exactly once per level, in list
    // order, as the loop does.
    CRunColumn column(*m_pDoc);
    std::size_t i = 0;
    // i pairs computed level i with row i of the plan item, which BuildProfileTable filled with
    // one row per computed level in the same order.
    for (const CDescentData* level : m_pDoc->GetComputedLevels()) {
        const int status = m_pDoc->GetLevelStatus(level);
        const int y = m_pPage->GetLowestY();
        // Rows 0, 2, 4 and so on get a shade of the heading's height.
        if (i % 2 == 0)
            w.AddShade(y, m_nTableLeft, m_nTableWidth, h);

        const double depth = InDisplayUnits(GetLevelDepthUnadjusted(*m_pDoc, *level), m_bMetric);
        // A depth of exactly zero in display units marks a surface row: its depth and rate print
        // green, and so does its run time once the run is past zero.
        const bool surface = depth == 0.0;
        const CRunColumnEntry entry = column.Next(*level);
        const CReportStyle depthStyle = GetLevelCellStyle(status, surface ? kReportGreen : kReportBlack);
        w.AddText(Format("%.0f", {depth}), y, kDepth, depthStyle);
        w.AddText(Format("%.0f", {InDisplayUnits(level->m_Rate, m_bMetric)}), y, kRate, depthStyle);
        w.AddText(Format("%.1f", {entry.m_dTime}), y, kTime, GetLevelCellStyle(status, kReportBlack));
        w.AddText(Format("%.1f", {entry.m_dRun}), y, kRun, entry.m_dRun > 0.0 && surface ? kReportGreen : kReportBlack,
                  g_nFontNormal);
        w.AddLevelGasCells(*m_pDoc, gases, *level, y, kGasLeft, kLevelGasStep,
                           GetLevelGasColour(status));
        w.AddText(GetLevelStatusText(status), y, xStatus, GetStatusStyle(status));

        // A level the plan item has no row for keeps these cells empty.
        if (i < m_PlanItem.m_Rows.size()) {
            // These cells are in the plan item's units; the volume and temperature were already
            // converted when metric.
            const CReportRow& row = m_PlanItem.m_Rows[i];
            w.AddText(Format("%.1f", {row.m_dGasUsed}), y, xVolume, plain);
            w.AddText(Format("%.1f", {row.m_dCns}), y, xCns, GetCnsStyle(row.m_dCns));
            w.AddText(Format("%.0f", {row.m_dEND}), y, xEnd, GetEndStyle(row.m_nENDClass));
            // The warning style is chosen from the bar value even when the text shows atmospheres.
            w.AddText(pressure(row.m_dPPO2Arrival), y, xPPO2Arrive, GetRowPPO2Style(row.m_dPPO2Arrival));
            w.AddText(pressure(row.m_dPPO2Departure), y, xPPO2Depart, GetRowPPO2Style(row.m_dPPO2Departure));
            w.AddText(Format("%.1f", {row.m_dOtuArrival}), y, xOtuArrive, plain);
            w.AddText(Format("%.1f", {row.m_dOtuDeparture}), y, xOtuDepart, plain);
            w.AddText(Format("%.0f", {row.m_dTemperature}), y, xTemp, plain);
            w.AddText(row.m_strWorkload, y, xWorkload, plain);
        }
        ++i;
    }
    // The closing rule lies kGap below the last level row.
    w.AddRule(m_pPage->GetLowestY() - kGap, m_nTableLeft, m_nTableWidth);
}

void CLongTableReport::AddStopsAndSummary(int top)
{
    CStopsSummaryLayout layout;
    layout.m_nStopsWidth = kDecoStopsRight;
    // The stops table's only inner border is its right edge; the summary's only one is its left
    // edge at kRightHalf.
    layout.m_StopsBorders = {kDecoStopsRight};
    layout.m_nSummaryLeft = kRightHalf;
    layout.m_nSummaryRight = m_nTableRight;
    layout.m_nSummaryColumn = 10080;
    layout.m_SummaryBorders = {kRightHalf};
    layout.m_bSummaryLevelWithStops = true;
    // The gas columns are taken from the document again, the same call the profile table used.
    AddStopsSummarySection(*m_pWriter, *m_pDoc, m_PlanItem, GetLevelGasColumns(*m_pDoc), m_bMetric, top, layout);
}

void CLongTableReport::AddGasConsumption(int top)
{
    // Unlike the profile table, the gas table's columns come from the plan item's usage records.
    const CGasColumns gases = GetUsageGasColumns(*m_pDoc, m_PlanItem);
    CGasConsumptionLayout layout;
    layout.m_nRuleLeft = 0;
    // m_nTableRight + 1 = 18721, the same width as the other full-width rules.
    layout.m_nRuleWidth = m_nTableRight + 1;
    layout.m_Borders = {kRightHalf};
    layout.m_nGas = 180;
    layout.m_nGasStep = kUsageGasStep;
    // Volume follows the gas columns: with a factor of 2, 180 + 2304 = 2484, and Reserve then sits
    // at 3924.
    layout.m_nVolume = static_cast<int>(layout.m_nGas + kUsageGasStep * gases.m_dFactor);
    layout.m_nReserve = layout.m_nVolume + 1440;
    layout.m_nTotalsLabel = 10080;
    layout.m_nRuleName = 12960;
    layout.m_nTotalsValue = 14688;
    layout.m_bTotalsTitle = true;
    AddGasConsumptionSection(*m_pWriter, m_PlanItem, gases, m_bMetric, top, layout);
}
