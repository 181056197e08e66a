#include "reports/short_table.h"

#include "model/level_data.h"
#include "model/message_format.h"
#include "model/units.h"
#include "platform/app_services.h"
#include "reports/level_readouts.h"
#include "reports/profile_table.h"
#include "reports/report_date.h"
#include "reports/run_column.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <utility>

namespace {

constexpr int kRuleThickness = 1;
constexpr int kColumn = 720;
// Air under every table's top rule and under every summary box's last row.
constexpr int kTableGap = 72;
constexpr int kSectionGap = 360;
// A gas is shown when some level holds more than this many percent of it.
constexpr double kShownGasPercent = 0.0001;

struct GasColumn {
    unsigned heading;
    double (*percent)(const CDuvraDoc&, const CDescentData&);
    int fraction;  // index into CDescentData::m_dFraction
};

// In the order the tables show them.
constexpr GasColumn kGases[] = {
    {IDS_COLUMN_O2, GetLevelO2Percent, kGasO2}, {IDS_COLUMN_N2, GetLevelN2Percent, kGasN2},
    {IDS_COLUMN_HE, GetLevelHePercent, kGasHe}, {IDS_COLUMN_AR, GetLevelArPercent, kGasAr},
    {IDS_COLUMN_NE, GetLevelNePercent, kGasNe},
};

std::string Format(std::string_view format, std::initializer_list<CMessageArg> args)
{
    return FormatMessageText(format, args);
}

// Run positions count characters, as the page draws them.
int Length(const std::string& text)
{
    int characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

double InUnits(CLength length, bool metric) { return length.GetValueIn(metric ? 1 : 0); }

}  // namespace

CReportStyle GetCnsStyle(double percent)
{
    return {percent >= 90.0 ? kReportRed : kReportBlack, percent >= 100.0 ? g_nFontBold : g_nFontNormal};
}

CReportStyle GetHighestPPO2Style(double bar)
{
    return {bar >= 1.5 ? kReportRed : kReportBlack, bar >= 1.6 ? g_nFontBold : g_nFontNormal};
}

CReportStyle GetLowestPPO2Style(double bar)
{
    return {bar <= 0.2 ? kReportRed : kReportBlack, bar <= 0.15 ? g_nFontBold : g_nFontNormal};
}

CReportStyle GetEndStyle(int endClass)
{
    return {endClass == 1 || endClass == 2 ? kReportRed : kReportBlack, endClass == 2 ? g_nFontBold : g_nFontNormal};
}

// ---- building blocks ----

void CShortTable::Add(std::unique_ptr<CReportItem> item) { m_pPage->AddItem(std::move(item)); }

int CShortTable::AddText(std::string text, int y, int x, COLORREF colour, int font)
{
    auto item = std::make_unique<CReportText>(std::move(text), y, x, colour, font);
    const int height = item->GetHeight(*m_pPage);
    Add(std::move(item));
    return height;
}

int CShortTable::AddText(unsigned id, int y, int x, COLORREF colour, int font)
{
    return AddText(LoadResourceString(id), y, x, colour, font);
}

void CShortTable::AddBorders(int y, int length, int left, int right)
{
    Add(std::make_unique<CReportVLine>(length, y, left, kRuleThickness));
    Add(std::make_unique<CReportVLine>(length, y, right, kRuleThickness));
}

void CShortTable::AddRule(int y, int left, int length)
{
    Add(std::make_unique<CReportHLine>(length, y, left, kRuleThickness));
}

std::string CShortTable::DepthLabel() const
{
    return LoadResourceString(m_bMetric ? IDS_SHORT_METRES : IDS_SHORT_FEET);
}

std::string CShortTable::PressureLabel() const
{
    return LoadResourceString(m_bMetric ? IDS_BAR : IDS_ATM);
}

std::string CShortTable::VolumeLabel() const
{
    return LoadResourceString(m_bMetric ? IDS_SHORT_LITRES : IDS_CUFT);
}

CShortTable::CGasColumns CShortTable::GetLevelGasColumns() const
{
    CGasColumns columns;
    for (int g = 0; g < static_cast<int>(std::size(kGases)); ++g) {
        bool shown = g == 0;
        for (const CDescentData* level : m_pDoc->m_Levels) {
            if (shown)
                break;
            shown = kGases[g].percent(*m_pDoc, *level) > kShownGasPercent;
        }
        if (shown)
            columns.m_Gases.push_back(g);
    }
    const int n = static_cast<int>(columns.m_Gases.size());
    columns.m_dFactor = n > 2 ? n : 2.5;
    return columns;
}

CShortTable::CGasColumns CShortTable::GetUsageGasColumns() const
{
    CGasColumns columns;
    for (int g = 0; g < static_cast<int>(std::size(kGases)); ++g) {
        bool shown = g == 0;
        for (const CGasUsageList& dive : m_PlanItem.m_DiveGasLists) {
            for (const CGasUsage* usage : dive) {
                if (shown)
                    break;
                shown = kGases[g].percent(*m_pDoc, usage->m_Gas) > kShownGasPercent;
            }
        }
        if (shown)
            columns.m_Gases.push_back(g);
    }
    const int n = static_cast<int>(columns.m_Gases.size());
    columns.m_dFactor = n > 2 ? n : 2.5;
    return columns;
}

void CShortTable::AddGasHeadings(const CGasColumns& columns, int y, int left)
{
    for (std::size_t k = 0; k < columns.m_Gases.size(); ++k)
        AddText(kGases[columns.m_Gases[k]].heading, y, left + static_cast<int>(k) * kColumn, kReportBlack, g_nFontBold);
}

void CShortTable::AddLevelGasCells(const CGasColumns& columns, const CDescentData& level, int y, int left,
                                   COLORREF colour)
{
    for (std::size_t k = 0; k < columns.m_Gases.size(); ++k)
        AddText(Format("%.0f", {kGases[columns.m_Gases[k]].percent(*m_pDoc, level)}), y,
                left + static_cast<int>(k) * kColumn, colour, g_nFontNormal);
}

// ---- the table ----

void CShortTable::Build(CReportPage& page, const CDuvraDoc& doc, bool metric)
{
    m_pPage = &page;
    m_pDoc = &doc;
    m_bMetric = metric;

    AddTitle();
    AddPrintedFor();
    AddDisclaimer();
    AddSettings();
    AddProfileTable(page.GetLowestY() - kSectionGap);
    const int summaryTop = page.GetLowestY() - kSectionGap;
    AddDecoStops(summaryTop);
    AddDiveSummary(summaryTop);
    AddGasConsumption(page.GetLowestY() - kSectionGap);
}

void CShortTable::AddTitle()
{
    auto title = std::make_unique<CReportText>(IDS_REPORT_TITLE, -180, 0, kReportBlack, g_nFontTitle);
    // The product name in blue bold, the rest regular, and the initials of
    // "Advanced Dive Planning Software" in blue.
    title->SetColumnFont(0, g_nFontTitleBold);
    title->SetColumnFont(11, g_nFontTitle);
    title->SetColumnColour(0, kReportBlue);
    title->SetColumnColour(10, kReportBlack);
    for (int initial : {12, 21, 26, 35}) {
        title->SetColumnColour(initial, kReportBlue);
        title->SetColumnColour(initial + 1, kReportBlack);
    }
    m_pPage->AddItemCentred(std::move(title));
}

void CShortTable::AddPrintedFor()
{
    const std::string date = FormatReportDate(GetReportDate());
    const std::string user = GetAppServices().GetUserName();
    m_pPage->AddItemCentred(std::make_unique<CReportText>(
        Format(LoadResourceString(IDS_SHORT_PRINTED_FOR), {user, date}), m_pPage->GetLowestY(), 0, kReportBlack,
        g_nFontNormal));
    m_pPage->AddItemCentred(
        std::make_unique<CReportText>(Format(LoadResourceString(IDS_PROFILE_NAME), {m_pDoc->GetTitle()}),
                                      m_pPage->GetLowestY(), 0, kReportBlack, g_nFontNormal));
}

void CShortTable::AddDisclaimer()
{
    auto first = std::make_unique<CReportText>(IDS_DISCLAIMER_1, m_pPage->GetLowestY(), 0, kReportBlack,
                                               g_nFontSmallItalic);
    // "ATTENTION: " upright.
    first->SetColumnFont(0, g_nFontSmall);
    first->SetColumnFont(11, g_nFontSmallItalic);
    m_pPage->AddItemCentred(std::move(first));
    for (unsigned id : {IDS_DISCLAIMER_2, IDS_DISCLAIMER_3})
        m_pPage->AddItemCentred(
            std::make_unique<CReportText>(id, m_pPage->GetLowestY(), 0, kReportBlack, g_nFontSmallItalic));
}

void CShortTable::AddSettings()
{
    POSITION pos = m_pDoc->GetLevelHeadPosition();
    BuildProfileTable(*m_pDoc, m_PlanItem, pos, m_bMetric);

    // Labels black regular, values red bold.
    const std::string pieces[] = {
        LoadResourceString(IDS_SURFACE_ALTITUDE_LABEL), FormatSurfaceAltitude(*m_pDoc, m_bMetric) + "   ",
        LoadResourceString(IDS_SAFETY_ALTITUDE_LABEL),  FormatSafetyAltitude(*m_pDoc, m_bMetric) + "   ",
        LoadResourceString(IDS_ALGORITHM_LABEL),        GetAlgorithmName(*m_pDoc),
    };
    std::string text;
    std::vector<std::pair<int, bool>> starts;  // position, is a value
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        starts.emplace_back(Length(text), i % 2 == 1);
        text += pieces[i];
    }
    auto altitudes = std::make_unique<CReportText>(text, m_pPage->GetLowestY(), 0, kReportBlack, g_nFontNormal);
    for (const auto& [position, value] : starts) {
        if (position == 0)
            continue;
        altitudes->SetColumnColour(position, value ? kReportRed : kReportBlack);
        altitudes->SetColumnFont(position, value ? g_nFontBold : g_nFontNormal);
    }
    m_pPage->AddItemCentred(std::move(altitudes));

    const std::string label = LoadResourceString(IDS_JFACTORS_LABEL);
    std::unique_ptr<CReportText> factors;
    if (m_pDoc->m_bDefaultsEnabled) {
        // The label regular, names black bold, values red bold.
        const std::pair<unsigned, std::string> named[] = {
            {IDS_JFACTOR_DEPTH_SPACED, FormatJFactorDepth(*m_pDoc)},
            {IDS_JFACTOR_BOTTOM_TIME, FormatJFactorBottomTime(*m_pDoc)},
            {IDS_JFACTOR_N2, FormatJFactorN2(*m_pDoc)},
            {IDS_JFACTOR_HE, FormatJFactorHe(*m_pDoc)},
            {IDS_JFACTOR_NE, FormatJFactorNe(*m_pDoc)},
            {IDS_JFACTOR_AR, FormatJFactorAr(*m_pDoc)},
        };
        std::string line = label;
        std::vector<int> nameStarts;
        std::vector<int> valueStarts;
        for (std::size_t i = 0; i < std::size(named); ++i) {
            nameStarts.push_back(Length(line));
            line += LoadResourceString(named[i].first);
            valueStarts.push_back(Length(line));
            line += named[i].second;
            if (i + 1 < std::size(named))
                line += "  ";
        }
        factors = std::make_unique<CReportText>(line, m_pPage->GetLowestY(), 0, kReportBlack, g_nFontBold);
        factors->SetColumnFont(0, g_nFontNormal);
        factors->SetColumnFont(Length(label), g_nFontBold);
        for (std::size_t i = 0; i < std::size(named); ++i) {
            factors->SetColumnColour(valueStarts[i], kReportRed);
            if (i + 1 < std::size(named))
                factors->SetColumnColour(nameStarts[i + 1], kReportBlack);
        }
    } else {
        factors = std::make_unique<CReportText>(label + LoadResourceString(IDS_DISABLED), m_pPage->GetLowestY(), 0,
                                                kReportBlack, g_nFontBold);
        factors->SetColumnColour(Length(label), kReportRed);
    }
    m_pPage->AddItemCentred(std::move(factors));
}

void CShortTable::AddProfileTable(int top)
{
    const CGasColumns gases = GetLevelGasColumns();
    const int x0 = 3240 - static_cast<int>(gases.m_dFactor * 360);
    const int xStatus = x0 + 2160 + static_cast<int>(gases.m_dFactor * kColumn);
    const int width = xStatus + kColumn;
    const int left = x0 - 180;
    const int right = left + width;

    AddRule(top, left, width);
    const int y1 = m_pPage->GetLowestY() - kTableGap;
    const int h = AddText(IDS_COLUMN_DEPTH, y1, x0, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_TIME, y1, x0 + kColumn, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_RUN, y1, x0 + 2 * kColumn, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_GAS_PERCENT, y1, x0 + 3 * kColumn, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_STATUS, y1, xStatus, kReportBlack, g_nFontBold);
    AddBorders(top, top - y1 + h, left, right);

    const int y2 = m_pPage->GetLowestY();
    AddText(Format("(%s)", {DepthLabel()}), y2, x0, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_AT, y2, x0 + kColumn, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_TIME, y2, x0 + 2 * kColumn, kReportBlack, g_nFontBold);
    AddGasHeadings(gases, y2, x0 + 3 * kColumn);
    AddBorders(y2, h, left, right);

    CRunColumn column(*m_pDoc);
    int row = 0;
    for (const CDescentData* level : m_pDoc->m_Levels) {
        const int status = m_pDoc->GetLevelStatus(level);
        const int y = m_pPage->GetLowestY();
        if (row % 2 == 0)
            Add(std::make_unique<CReportBox>(width, h, y, left, kReportShade));
        AddBorders(y, h, left, right);

        const double depth = InUnits(GetLevelDepthUnadjusted(*m_pDoc, *level), m_bMetric);
        const CRunColumnEntry entry = column.Next(*level);
        const bool surface = depth == 0.0;

        int styleFont = g_nFontNormal;
        COLORREF depthColour = surface ? kReportGreen : kReportBlack;
        COLORREF timeColour = kReportBlack;
        if (status == LevelStatusEnteredByUser) {
            styleFont = g_nFontBold;
        } else if (status == LevelStatusDeco) {
            styleFont = g_nFontBold;
            depthColour = timeColour = kReportBlue;
        } else if (status == LevelStatusDeepStop) {
            styleFont = g_nFontBold;
            depthColour = timeColour = kReportRed;
        }
        AddText(Format("%0.f", {depth}), y, x0, depthColour, styleFont);
        AddText(Format("%.1f", {entry.m_dTime}), y, x0 + kColumn, timeColour, styleFont);
        AddText(Format("%.1f", {entry.m_dRun}), y, x0 + 2 * kColumn,
                entry.m_dRun > 0.0 && surface ? kReportGreen : kReportBlack, g_nFontNormal);
        AddLevelGasCells(gases, *level, y, x0 + 3 * kColumn,
                         status == LevelStatusDefaultDecoGasChange ? kReportRed : kReportBlack);

        int statusFont = g_nFontNormal;
        COLORREF statusColour = kReportBlack;
        switch (status) {
        case LevelStatusSurface: statusFont = g_nFontBold; statusColour = kReportGreen; break;
        case LevelStatusEnteredByUser: statusFont = g_nFontBold; break;
        case LevelStatusDeco: statusFont = g_nFontBold; statusColour = kReportBlue; break;
        case LevelStatusDefaultDecoGasChange: statusFont = g_nFontBoldItalic; statusColour = kReportRed; break;
        case LevelStatusDeepStop: statusFont = g_nFontBold; statusColour = kReportRed; break;
        default: break;
        }
        AddText(GetLevelStatusText(status), y, xStatus, statusColour, statusFont);
        ++row;
    }
    AddRule(m_pPage->GetLowestY(), left, width);
}

void CShortTable::AddDecoStops(int top)
{
    const CGasColumns gases = GetLevelGasColumns();
    const int width = 2340 + static_cast<int>(gases.m_dFactor * kColumn);

    AddRule(top, 0, width);
    const int y1 = m_pPage->GetLowestY() - kTableGap;
    const int h = AddText(IDS_DECO_STOPS, y1, 180, kReportBlue, g_nFontBold);
    AddBorders(top, top - y1 + h, 0, width);

    int y = m_pPage->GetLowestY();
    AddText(IDS_COLUMN_DEPTH, y, 180, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_TIME, y, 900, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_RUN, y, 1620, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_GAS_PERCENT, y, 2340, kReportBlack, g_nFontBold);
    AddBorders(y, h, 0, width);
    y = m_pPage->GetLowestY();
    AddGasHeadings(gases, y, 2340);
    AddBorders(y, h, 0, width);

    // Every level moves the run column on, printed or not.
    CRunColumn column(*m_pDoc);
    int row = 0;
    for (const CDescentData* level : m_pDoc->m_Levels) {
        const CRunColumnEntry entry = column.Next(*level);
        const int status = m_pDoc->GetLevelStatus(level);
        if (status != LevelStatusDeco && status != LevelStatusDeepStop)
            continue;
        y = m_pPage->GetLowestY();
        if (row % 2 == 0)
            Add(std::make_unique<CReportBox>(width, h, y, 0, kReportShade));
        AddBorders(y, h, 0, width);
        const COLORREF colour = status == LevelStatusDeco ? kReportBlue : kReportRed;
        const double depth = InUnits(GetLevelDepthUnadjusted(*m_pDoc, *level), m_bMetric);
        AddText(Format("%.0f", {depth}), y, 180, colour, g_nFontBold);
        AddText(Format("%.1f", {entry.m_dTime}), y, 900, colour, g_nFontBold);
        AddText(Format("%.1f", {entry.m_dRun}), y, 1620, kReportBlack, g_nFontNormal);
        AddLevelGasCells(gases, *level, y, 2340, kReportBlack);
        ++row;
    }
    AddRule(m_pPage->GetLowestY(), 0, width);
}

void CShortTable::AddDiveSummary(int top)
{
    constexpr int kLeft = 5868;
    constexpr int kRight = 10979;
    constexpr int kWidth = kRight - kLeft + 1;
    constexpr int kLabel1 = 6048, kValue1 = 7200, kLabel2 = 8352, kValue2 = 9792;

    AddRule(top, kLeft, kWidth);
    int y = top - kTableGap;
    AddBorders(top, kTableGap, kLeft, kRight);
    const int h = AddText(IDS_DIVE_SUMMARY, y, kLabel1, kReportBlue, g_nFontBold);
    AddBorders(y, h, kLeft, kRight);

    const CPlanItem& item = m_PlanItem;
    const std::string minutes = LoadResourceString(IDS_MINUTES_VALUE);
    // Pressures are held in bar; an imperial table prints atmospheres.
    auto pressure = [this](double bar) {
        return Format("%0.2f (%s)", {m_bMetric ? bar : BarToAtm(bar), PressureLabel()});
    };
    auto length = [this](const CLength& value) {
        return Format("%0.2f (%s)", {InUnits(value, m_bMetric), DepthLabel()});
    };

    struct Value {
        std::string text;
        CReportStyle style;
    };
    const struct {
        unsigned label1;
        Value value1;
        unsigned label2;
        Value value2;
    } rows[] = {
        {IDS_RUN_TIME, {Format(minutes, {item.m_dDiveTime}), {}}, IDS_DECO_TIME,
         {Format(minutes, {item.m_dDecoTime}), {}}},
        {IDS_CNS_CLOCK, {Format("%0.2f%%", {item.m_dCns}), GetCnsStyle(item.m_dCns)}, IDS_OTUS,
         {Format("%0.2f", {item.m_dOtu}), {}}},
        {IDS_MAX_PPO2, {pressure(item.m_dHighestPPO2), GetHighestPPO2Style(item.m_dHighestPPO2)}, IDS_MIN_PPO2,
         {pressure(item.m_dLowestPPO2), GetLowestPPO2Style(item.m_dLowestPPO2)}},
        {IDS_MAX_END, {length(item.m_DeepestEND), GetEndStyle(item.m_nENDClass)}, IDS_MAX_WORKLOAD,
         {item.m_strHardestWorkload, {}}},
        {IDS_RMV, {Format("%0.2f (%s)", {item.m_dRmv, VolumeLabel()}), {}}, IDS_MAX_DEPTH,
         {length(item.m_DeepestDepth), {}}},
    };
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        y -= h;
        if (r % 2 == 0)
            Add(std::make_unique<CReportBox>(kWidth, h, y, kLeft, kReportShade));
        AddText(rows[r].label1, y, kLabel1, kReportBlack, g_nFontNormal);
        AddText(rows[r].value1.text, y, kValue1, rows[r].value1.style.m_Colour, rows[r].value1.style.m_nFont);
        AddText(rows[r].label2, y, kLabel2, kReportBlack, g_nFontNormal);
        AddText(rows[r].value2.text, y, kValue2, rows[r].value2.style.m_Colour, rows[r].value2.style.m_nFont);
        AddBorders(y, h, kLeft, kRight);
    }

    y = y - h - kTableGap;
    AddBorders(y, -h, kLeft, kRight);
    AddRule(y, kLeft, kWidth);
}

void CShortTable::AddGasConsumption(int top)
{
    const CGasColumns gases = GetUsageGasColumns();
    const int left = 1620 - static_cast<int>(gases.m_dFactor * 360);
    const int gx = left + 180;
    const int vx = gx + static_cast<int>(gases.m_dFactor * kColumn);
    const int rx = vx + 1080;
    const int tx = rx + 1800;
    const int ruleName = tx + 1872;
    const int tv = ruleName + 1007;
    const int right = tv + 1620;
    const int width = right - left + 1;
    const CPlanItem& item = m_PlanItem;

    AddRule(top, left, width);
    int y = top - kTableGap;
    AddBorders(top, kTableGap, left, right);
    const int h = AddText(IDS_GAS_CONSUMPTION, y, gx, kReportBlue, g_nFontBold);
    AddBorders(y, h, left, right);

    y -= h;
    AddText(IDS_COLUMN_GAS_PERCENT, y, gx, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_VOLUME, y, vx, kReportBlack, g_nFontBold);
    AddText(IDS_COLUMN_RESERVE, y, rx, kReportBlack, g_nFontBold);
    AddBorders(y, h, left, right);

    y -= h;
    const std::string volumeHeading = Format("(%s)", {VolumeLabel()});
    AddGasHeadings(gases, y, gx);
    AddText(volumeHeading, y, vx, kReportBlack, g_nFontBold);
    AddText(volumeHeading, y, rx, kReportBlack, g_nFontBold);
    AddBorders(y, h, left, right);
    const int totalsTop = y;

    // Per-gas records hold cubic feet.
    auto volume = [this](double cubicFeet) { return m_bMetric ? CubicFeetToLitres(cubicFeet) : cubicFeet; };
    auto gasRow = [&](const CGasUsage& usage) {
        y -= h;
        for (std::size_t k = 0; k < gases.m_Gases.size(); ++k)
            AddText(Format("%.0f", {usage.m_Gas.m_dFraction[kGases[gases.m_Gases[k]].fraction] * 100.0}), y,
                    gx + static_cast<int>(k) * kColumn, kReportBlack, g_nFontNormal);
        AddText(Format("%0.1f", {volume(usage.m_dUsed)}), y, vx, kReportBlack, g_nFontNormal);
        AddText(Format("%0.1f", {volume(usage.m_dReserve)}), y, rx, kReportBlack, g_nFontNormal);
        AddBorders(y, h, left, right);
    };

    CGasUsageList combined;
    const int dives = item.GetDiveCount();
    for (int d = 0; d < dives; ++d) {
        y -= h;
        AddText(Format("Dive %d", {d + 1}), y, gx, kReportBlack, g_nFontBold);
        AddBorders(y, h, left, right);
        for (const CGasUsage* usage : *item.GetDiveGasUsage(d)) {
            combined.MergeUsage(usage->m_Gas, usage->m_dUsed, usage->m_dReserve, usage->m_dRequired);
            gasRow(*usage);
        }
    }

    // Beside the rows, from the first dive's heading down; written only
    // when some record of the last dive lies below its first line.
    if (dives > 0 && !item.GetDiveGasUsage(dives - 1)->IsEmpty()) {
        int ty = totalsTop - h;
        AddText(IDS_TOTAL_GAS_CONSUMED, ty, tx, kReportBlack, g_nFontNormal);
        AddText(Format("%0.2f", {item.m_dTotalGasUsed}), ty, tv, kReportBlack, g_nFontNormal);
        ty -= h;
        AddText(IDS_REQUIRED_RESERVE, ty, tx, kReportBlack, g_nFontNormal);
        AddText(item.m_strReserveRule, ty, ruleName, kReportBlack, g_nFontNormal);
        ty -= h;
        AddText(IDS_TOTAL_RESERVES, ty, tx, kReportBlack, g_nFontNormal);
        AddText(Format("%0.2f", {item.m_dReserve}), ty, tv, kReportBlack, g_nFontNormal);
        ty -= h;
        AddText(IDS_TOTAL_GAS_REQUIRED, ty, tx, kReportBlack, g_nFontBold);
        AddText(Format("%0.2f (%s)", {item.m_dRequiredSupply, VolumeLabel()}), ty, tv, kReportBlue, g_nFontBold);
    }

    y -= h;
    AddText("Combined", y, gx, kReportBlack, g_nFontBold);
    AddBorders(y, h, left, right);
    for (const CGasUsage* usage : combined)
        gasRow(*usage);

    y -= h;
    AddText(Format("%.1f", {item.m_dTotalGasUsed}), y, vx, kReportBlack, g_nFontBold);
    AddText(Format("%.1f", {item.m_dReserve}), y, rx, kReportBlack, g_nFontBold);
    AddBorders(y, h, left, right);

    y = y - h - kTableGap;
    AddBorders(y, -h, left, right);
    AddRule(y, left, width);
}
