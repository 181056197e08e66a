/*
 * Holds the shared pieces of the report tables: which gas columns to show, report styles made from
 * emphasis rules, unit labels, the title, attention, altitude and J-factor lines, the dive summary
 * rows, and the CReportWriter helpers that place texts, rules, borders and shading on a page. Gas
 * columns come from one predicate run over the kGases table. Each style function turns an emphasis
 * into a colour and one of four fonts. The page helpers at the end place each centred line at the
 * page's current lowest y, so the order of the calls sets the order of the lines.
 */
#include "reports/table_layout.h"

#include "model/level_data.h"
#include "model/message_format.h"
#include "model/units.h"
#include "platform/app_services.h"
#include "reports/level_emphasis.h"
#include "reports/level_readouts.h"
#include "reports/report_date.h"
#include "reports/warning_emphasis.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <utility>

namespace {

// The thickness of every vertical border and horizontal rule the writer adds.
constexpr int kRuleThickness = 1;
// A gas is shown when some level holds more than this many percent of it.
constexpr double kShownGasPercent = 0.0001;

// One gas: the string id of its heading, the function giving a level's percent of it, and the slot
// the usage cells read from the gas's fraction array.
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

// O2 (index 0) is always kept, and each other gas only when `shown` accepts its percent function.
// m_dFactor is the column count when there are more than two, else 2.5: O2 and He alone give 2
// columns and 2.5, while O2, N2 and He give 3.
template <typename Shown>
CGasColumns MakeGasColumns(Shown shown)
{
    CGasColumns columns;
    for (int g = 0; g < static_cast<int>(std::size(kGases)); ++g)
        if (g == 0 || shown(kGases[g].percent))
            columns.m_Gases.push_back(g);
    const int n = static_cast<int>(columns.m_Gases.size());
    columns.m_dFactor = n > 2 ? n : 2.5;
    return columns;
}

// A plain emphasis takes the caller's colour. Bold and italic together choose one of four fonts,
// so bold without italic gives g_nFontBold.
CReportStyle ToReportStyle(const CEmphasis& emphasis, COLORREF plain)
{
    CReportStyle style;
    switch (emphasis.m_Colour) {
    case EEmphasisColour::Plain: style.m_Colour = plain; break;
    case EEmphasisColour::Green: style.m_Colour = kReportGreen; break;
    case EEmphasisColour::Blue: style.m_Colour = kReportBlue; break;
    case EEmphasisColour::Red: style.m_Colour = kReportRed; break;
    }
    if (emphasis.m_bBold)
        style.m_nFont = emphasis.m_bItalic ? g_nFontBoldItalic : g_nFontBold;
    else
        style.m_nFont = emphasis.m_bItalic ? g_nFontItalic : g_nFontNormal;
    return style;
}

}  // namespace

// Every style function here uses black as the plain colour, except GetLevelCellStyle, which takes
// it from its caller.
CReportStyle GetCnsStyle(double percent) { return ToReportStyle(GetCnsEmphasis(percent), kReportBlack); }

CReportStyle GetHighestPPO2Style(double bar) { return ToReportStyle(GetHighestPPO2Emphasis(bar), kReportBlack); }

CReportStyle GetLowestPPO2Style(double bar) { return ToReportStyle(GetLowestPPO2Emphasis(bar), kReportBlack); }

CReportStyle GetRowPPO2Style(double bar) { return ToReportStyle(GetRowPPO2Emphasis(bar), kReportBlack); }

CReportStyle GetEndStyle(int endClass) { return ToReportStyle(GetEndEmphasis(endClass), kReportBlack); }

CReportStyle GetStatusStyle(int status) { return ToReportStyle(GetLevelStatusEmphasis(status), kReportBlack); }

CReportStyle GetLevelCellStyle(int status, COLORREF plain) { return ToReportStyle(GetLevelCellEmphasis(status), plain); }

// Only the colour of the level's gas emphasis is used; its font is dropped.
COLORREF GetLevelGasColour(int status) { return ToReportStyle(GetLevelGasEmphasis(status), kReportBlack).m_Colour; }

// A gas is shown when any computed level holds more than kShownGasPercent of it. The lambda stops
// at the first such level.
CGasColumns GetLevelGasColumns(const CDuvraDoc& doc)
{
    return MakeGasColumns([&doc](auto percent) {
        for (const CDescentData* level : doc.GetComputedLevels())
            if (percent(doc, *level) > kShownGasPercent)
                return true;
        return false;
    });
}

// The same test, run on the gas of every usage in each of the item's dive gas lists rather than on
// the levels.
CGasColumns GetUsageGasColumns(const CDuvraDoc& doc, const CPlanItem& item)
{
    return MakeGasColumns([&](auto percent) {
        for (const CGasUsageList& dive : item.m_DiveGasLists)
            for (const CGasUsage* usage : dive)
                if (percent(doc, usage->m_Gas) > kShownGasPercent)
                    return true;
        return false;
    });
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). For example, the two bytes
// 0xC3 0xA9 count as one. Every column position passed to SetColumnFont and SetColumnColour in
// this file is counted this way.
int CountCharacters(const std::string& text)
{
    int characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

double InDisplayUnits(CLength length, bool metric) { return length.GetValueIn(metric ? 1 : 0); }

std::string GetDepthLabel(bool metric) { return LoadResourceString(metric ? IDS_SHORT_METRES : IDS_SHORT_FEET); }

std::string GetPressureLabel(bool metric) { return LoadResourceString(metric ? IDS_BAR : IDS_ATM); }

std::string GetVolumeLabel(bool metric) { return LoadResourceString(metric ? IDS_SHORT_LITRES : IDS_CUFT); }

std::unique_ptr<CReportText> MakeReportTitle(int top, int left, int font)
{
    auto title = std::make_unique<CReportText>(IDS_REPORT_TITLE, top, left, kReportBlack, font);
    // The runs sit at fixed characters whatever the text says: the product
    // name (ten characters) blue bold, and the initials of "Advanced Dive
    // Planning Software" blue.
    title->SetColumnFont(0, g_nFontTitleBold);
    // From character 11 the ordinary title font is used, and character 10 turns the colour back to
    // black after the blue run.
    title->SetColumnFont(11, g_nFontTitle);
    title->SetColumnColour(0, kReportBlue);
    title->SetColumnColour(10, kReportBlack);
    // Each initial is blue for a single character and the next character is black again: 12 is
    // blue, 13 is black.
    for (int initial : {12, 21, 26, 35}) {
        title->SetColumnColour(initial, kReportBlue);
        title->SetColumnColour(initial + 1, kReportBlack);
    }
    return title;
}

// The first eleven characters use the small plain font and the rest use small italic, the line's
// default font.
std::unique_ptr<CReportText> MakeAttentionLine(unsigned id, int top, int left)
{
    auto line = std::make_unique<CReportText>(id, top, left, kReportBlack, g_nFontSmallItalic);
    line->SetColumnFont(0, g_nFontSmall);
    line->SetColumnFont(11, g_nFontSmallItalic);
    return line;
}

// The six pieces alternate label and value, and the surface and safety altitude values are padded
// with three spaces. With a 10-character first label and an 8-character padded value, the first
// value run starts at 10 and the next label at 18.
std::unique_ptr<CReportText> MakeAltitudeLine(const CDuvraDoc& doc, bool metric, int top, int left)
{
    const std::string pieces[] = {
        LoadResourceString(IDS_SURFACE_ALTITUDE_LABEL), FormatSurfaceAltitude(doc, metric) + "   ",
        LoadResourceString(IDS_SAFETY_ALTITUDE_LABEL),  FormatSafetyAltitude(doc, metric) + "   ",
        LoadResourceString(IDS_ALGORITHM_LABEL),        GetAlgorithmName(doc),
    };
    std::string text;
    // Offsets are taken before each piece is appended, so each one marks where that piece begins.
    std::vector<std::pair<int, bool>> starts;  // position, is a value
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        starts.emplace_back(CountCharacters(text), i % 2 == 1);
        text += pieces[i];
    }
    auto line = std::make_unique<CReportText>(text, top, left, kReportBlack, g_nFontNormal);
    for (const auto& [position, value] : starts) {
        // Offset 0 is skipped because the line's own defaults, black and normal, already cover the
        // first label.
        if (position == 0)
            continue;
        line->SetColumnColour(position, value ? kReportRed : kReportBlack);
        line->SetColumnFont(position, value ? g_nFontBold : g_nFontNormal);
    }
    return line;
}

// When the document's m_bDefaultsEnabled is false, the line is only the label and the disabled
// text, in bold, with everything after the label in red. `depthName` lets the caller choose the
// heading of the depth factor.
std::unique_ptr<CReportText> MakeJFactorLine(const CDuvraDoc& doc, unsigned depthName, const std::string& separator,
                                             int top, int left)
{
    const std::string label = LoadResourceString(IDS_JFACTORS_LABEL);
    if (!doc.m_bDefaultsEnabled) {
        auto line = std::make_unique<CReportText>(label + LoadResourceString(IDS_DISABLED), top, left, kReportBlack,
                                                  g_nFontBold);
        line->SetColumnColour(CountCharacters(label), kReportRed);
        return line;
    }
    const std::pair<unsigned, std::string> named[] = {
        {depthName, FormatJFactorDepth(doc)},         {IDS_JFACTOR_BOTTOM_TIME, FormatJFactorBottomTime(doc)},
        {IDS_JFACTOR_N2, FormatJFactorN2(doc)},       {IDS_JFACTOR_HE, FormatJFactorHe(doc)},
        {IDS_JFACTOR_NE, FormatJFactorNe(doc)},       {IDS_JFACTOR_AR, FormatJFactorAr(doc)},
    };
    std::string text = label;
    std::vector<int> nameStarts;
    std::vector<int> valueStarts;
    // The separator goes only between pairs, never after the last. Because black resumes only at
    // the next name's start, each red run covers a value and the separator after it.
    for (std::size_t i = 0; i < std::size(named); ++i) {
        nameStarts.push_back(CountCharacters(text));
        text += LoadResourceString(named[i].first);
        valueStarts.push_back(CountCharacters(text));
        text += named[i].second;
        if (i + 1 < std::size(named))
            text += separator;
    }
    auto line = std::make_unique<CReportText>(text, top, left, kReportBlack, g_nFontBold);
    // The label is in the normal font, and the bold font starts where the first name begins.
    line->SetColumnFont(0, g_nFontNormal);
    line->SetColumnFont(CountCharacters(label), g_nFontBold);
    for (std::size_t i = 0; i < std::size(named); ++i) {
        line->SetColumnColour(valueStarts[i], kReportRed);
        if (i + 1 < std::size(named))
            line->SetColumnColour(nameStarts[i + 1], kReportBlack);
    }
    return line;
}

// Five rows, each holding two label and value pairs. Pressures and lengths show two decimals
// followed by their unit label in brackets. Only CNS, the two PPO2 values and the END take
// emphasis styles; the rest use the default style.
std::vector<CSummaryRow> GetDiveSummaryRows(const CPlanItem& item, bool metric)
{
    const std::string minutes = LoadResourceString(IDS_MINUTES_VALUE);
    // Pressures are held in bar; an imperial table prints atmospheres.
    auto pressure = [metric](double bar) {
        return FormatMessageText("%0.2f (%s)", {metric ? bar : BarToAtm(bar), GetPressureLabel(metric)});
    };
    auto length = [metric](const CLength& value) {
        return FormatMessageText("%0.2f (%s)", {InDisplayUnits(value, metric), GetDepthLabel(metric)});
    };
    return {
        {IDS_RUN_TIME, {FormatMessageText(minutes, {item.m_dDiveTime}), {}}, IDS_DECO_TIME,
         {FormatMessageText(minutes, {item.m_dDecoTime}), {}}},
        {IDS_CNS_CLOCK, {FormatMessageText("%0.2f%%", {item.m_dCns}), GetCnsStyle(item.m_dCns)}, IDS_OTUS,
         {FormatMessageText("%0.2f", {item.m_dOtu}), {}}},
        {IDS_MAX_PPO2, {pressure(item.m_dHighestPPO2), GetHighestPPO2Style(item.m_dHighestPPO2)}, IDS_MIN_PPO2,
         {pressure(item.m_dLowestPPO2), GetLowestPPO2Style(item.m_dLowestPPO2)}},
        {IDS_MAX_END, {length(item.m_DeepestEND), GetEndStyle(item.m_nENDClass)}, IDS_MAX_WORKLOAD,
         {item.m_strHardestWorkload, {}}},
        {IDS_RMV, {FormatMessageText("%0.2f (%s)", {item.m_dRmv, GetVolumeLabel(metric)}), {}}, IDS_MAX_DEPTH,
         {length(item.m_DeepestDepth), {}}},
    };
}

// ---- the writer ----

void CReportWriter::Add(std::unique_ptr<CReportItem> item) { m_Page.AddItem(std::move(item)); }

int CReportWriter::AddText(std::string text, int y, int x, COLORREF colour, int font)
{
    // The height is measured before the item is moved into the page, because the item pointer is
    // empty after the move.
    auto item = std::make_unique<CReportText>(std::move(text), y, x, colour, font);
    const int height = item->GetHeight(m_Page);
    Add(std::move(item));
    return height;
}

int CReportWriter::AddText(std::string text, int y, int x, CReportStyle style)
{
    return AddText(std::move(text), y, x, style.m_Colour, style.m_nFont);
}

int CReportWriter::AddText(unsigned id, int y, int x, COLORREF colour, int font)
{
    return AddText(LoadResourceString(id), y, x, colour, font);
}

// A vertical line of `length` that starts at y and stands at x.
void CReportWriter::AddBorder(int y, int length, int x)
{
    Add(std::make_unique<CReportVLine>(length, y, x, kRuleThickness));
}

// The same border drawn at both `left` and `right`.
void CReportWriter::AddBorders(int y, int length, int left, int right)
{
    AddBorder(y, length, left);
    AddBorder(y, length, right);
}

void CReportWriter::AddRule(int y, int left, int length)
{
    Add(std::make_unique<CReportHLine>(length, y, left, kRuleThickness));
}

// A box filled with kReportShade, `width` by `height`, with its corner at (left, y).
void CReportWriter::AddShade(int y, int left, int width, int height)
{
    Add(std::make_unique<CReportBox>(width, height, y, left, kReportShade));
}

// The k-th shown gas goes at left + k * step, so with a step of 600 the third heading stands at
// left + 1200.
void CReportWriter::AddGasHeadings(const CGasColumns& columns, int y, int left, int step)
{
    for (std::size_t k = 0; k < columns.m_Gases.size(); ++k)
        AddText(kGases[columns.m_Gases[k]].heading, y, left + static_cast<int>(k) * step, kReportBlack, g_nFontBold);
}

// Each cell is the gas's percent for the level rounded to a whole number by %.0f, in the caller's
// colour.
void CReportWriter::AddLevelGasCells(const CDuvraDoc& doc, const CGasColumns& columns, const CDescentData& level,
                                     int y, int left, int step, COLORREF colour)
{
    for (std::size_t k = 0; k < columns.m_Gases.size(); ++k)
        AddText(FormatMessageText("%.0f", {kGases[columns.m_Gases[k]].percent(doc, level)}), y,
                left + static_cast<int>(k) * step, colour, g_nFontNormal);
}

// Each cell is the usage gas's stored fraction times 100, so a fraction of 0.21 prints as 21.
// These cells are always black.
void CReportWriter::AddUsageGasCells(const CGasColumns& columns, const CGasUsage& usage, int y, int left, int step)
{
    for (std::size_t k = 0; k < columns.m_Gases.size(); ++k)
        AddText(FormatMessageText("%.0f", {usage.m_Gas.m_dFraction[kGases[columns.m_Gases[k]].fraction] * 100.0}),
                y, left + static_cast<int>(k) * step, kReportBlack, g_nFontNormal);
}

// The title is centred at y = -180, above the page's zero line.
void AddReportTitle(CReportPage& page) { page.AddItemCentred(MakeReportTitle(-180, 0, g_nFontTitle)); }

// Both lines are centred at the page's lowest y at the time they are added, so the profile name
// falls under the line built from `formatId`, which is filled with the user name and the date.
void AddReportPrintedFor(CReportPage& page, const CDuvraDoc& doc, unsigned formatId)
{
    const std::string date = FormatReportDate(GetReportDate());
    const std::string user = GetAppServices().GetUserName();
    page.AddItemCentred(std::make_unique<CReportText>(FormatMessageText(LoadResourceString(formatId), {user, date}),
                                                      page.GetLowestY(), 0, kReportBlack, g_nFontNormal));
    page.AddItemCentred(
        std::make_unique<CReportText>(FormatMessageText(LoadResourceString(IDS_PROFILE_NAME), {doc.GetTitle()}),
                                      page.GetLowestY(), 0, kReportBlack, g_nFontNormal));
}

// The first disclaimer line gets the attention styling, and the other two follow in plain small
// italic, each one under the line before it.
void AddReportDisclaimer(CReportPage& page)
{
    page.AddItemCentred(MakeAttentionLine(IDS_DISCLAIMER_1, page.GetLowestY(), 0));
    for (unsigned id : {IDS_DISCLAIMER_2, IDS_DISCLAIMER_3})
        page.AddItemCentred(std::make_unique<CReportText>(id, page.GetLowestY(), 0, kReportBlack, g_nFontSmallItalic));
}

void AddReportAltitudeLine(CReportPage& page, const CDuvraDoc& doc, bool metric)
{
    page.AddItemCentred(MakeAltitudeLine(doc, metric, page.GetLowestY(), 0));
}
