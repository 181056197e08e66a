#pragma once
// What the printed deco tables share: the warning styles of their values, the
// gas percentage columns, the heading lines they set the same way (title,
// ATTENTION line, altitude and J-factor lines) and a writer that adds text,
// rules and borders to a report page and answers each text's height.
//
// Positions are twips on the page (reports/report_page.h); run positions
// count characters as the page draws them. Level values are read as entered
// (reports/level_readouts.h). Texts come from the string table; an unknown id
// throws std::out_of_range (a fault the tests catch). Nothing else fails.

#include "model/duvra_doc.h"
#include "reports/plan_records.h"
#include "reports/report_page.h"

#include <memory>
#include <string>
#include <vector>

// How a value prints: its colour and report font.
struct CReportStyle {
    COLORREF m_Colour = kReportBlack;
    int m_nFont = g_nFontNormal;
    friend bool operator==(const CReportStyle&, const CReportStyle&) = default;
};

// The warnings of reports/warning_emphasis.h as printed: black when the
// figure does not warn, red, or red in the bold face. PPO2s in bar, whatever
// unit the value is printed in.
CReportStyle GetCnsStyle(double percent);
CReportStyle GetHighestPPO2Style(double bar);
CReportStyle GetLowestPPO2Style(double bar);
CReportStyle GetRowPPO2Style(double bar);
CReportStyle GetEndStyle(int endClass);
// A level's status as the printed rows show it (reports/level_emphasis.h).
// The Status column's text style of a status code.
CReportStyle GetStatusStyle(int status);
// Depth, rate and time of a level row; a colour the status leaves plain is
// `plain`.
CReportStyle GetLevelCellStyle(int status, COLORREF plain);
// The gas percentages of a level row.
COLORREF GetLevelGasColour(int status);

// The gas percentage columns: O2 always, then N2, He, Ar and Ne where some
// level scanned holds more than 0.0001 percent of the gas.
struct CGasColumns {
    std::vector<int> m_Gases;  // 0 O2, 1 N2, 2 He, 3 Ar, 4 Ne
    double m_dFactor = 2.5;    // the block is this many columns wide
};

// Scanned over every level of the plan, as entered.
CGasColumns GetLevelGasColumns(const CDuvraDoc& doc);
// Scanned over the gas of every record of every dive of the item.
CGasColumns GetUsageGasColumns(const CDuvraDoc& doc, const CPlanItem& item);

// Characters of `text` (UTF-8 code points).
int CountCharacters(const std::string& text);
double InDisplayUnits(CLength length, bool metric);

// Unit labels of the report's unit system.
std::string GetDepthLabel(bool metric);     // "M" / "Ft"
std::string GetPressureLabel(bool metric);  // "Bar" / "Atm"
std::string GetVolumeLabel(bool metric);    // "L" / "CuFt"

// "DUVRA-2000, Advanced Dive Planning Software": the product name with its
// number blue bold, the rest in the title face, the initials blue.
std::unique_ptr<CReportText> MakeReportTitle(int top, int left, int font);
// A disclaimer line that opens with "ATTENTION: " upright, the rest italic.
std::unique_ptr<CReportText> MakeAttentionLine(unsigned id, int top, int left);
// Surface and safety altitude and algorithm: labels black, values red bold.
std::unique_ptr<CReportText> MakeAltitudeLine(const CDuvraDoc& doc, bool metric, int top, int left);
// "J-Factors: " and the six factors while the defaults are on (label
// regular, names black bold, values red bold, `separator` after each value
// but the last), else "J-Factors: Disabled" bold with "Disabled" red.
std::unique_ptr<CReportText> MakeJFactorLine(const CDuvraDoc& doc, unsigned depthName, const std::string& separator,
                                             int top, int left);

// The heading lines the portrait tables open with, each centred on the page
// at its lowest y (the title at its fixed y): the coloured title; the
// printed-for line (Format(`formatId`, user name, date)) and the profile
// line; the three disclaimer lines; the altitude line in `metric`.
void AddReportTitle(CReportPage& page);
void AddReportPrintedFor(CReportPage& page, const CDuvraDoc& doc, unsigned formatId);
void AddReportDisclaimer(CReportPage& page);
void AddReportAltitudeLine(CReportPage& page, const CDuvraDoc& doc, bool metric);

// The five rows of the DIVE SUMMARY box: run and deco time, CNS and OTU,
// highest and lowest PPO2, deepest END and hardest workload, RMV and deepest
// depth, each value with its warning style.
struct CSummaryValue {
    std::string m_strText;
    CReportStyle m_Style;
};
struct CSummaryRow {
    unsigned m_nLabel1;
    CSummaryValue m_Value1;
    unsigned m_nLabel2;
    CSummaryValue m_Value2;
};
std::vector<CSummaryRow> GetDiveSummaryRows(const CPlanItem& item, bool metric);

// Adds items to a page; the page owns them from then on.
class CReportWriter {
public:
    explicit CReportWriter(CReportPage& page) : m_Page(page) {}

    CReportPage& GetPage() const { return m_Page; }
    void Add(std::unique_ptr<CReportItem> item);
    // Each answers the text's height.
    int AddText(std::string text, int y, int x, CReportStyle style);
    int AddText(std::string text, int y, int x, COLORREF colour, int font);
    int AddText(unsigned id, int y, int x, COLORREF colour, int font);
    void AddBorder(int y, int length, int x);
    void AddBorders(int y, int length, int left, int right);
    void AddRule(int y, int left, int length);
    void AddShade(int y, int left, int width, int height);

    // One bold heading per shown gas, `step` apart from `left`.
    void AddGasHeadings(const CGasColumns& columns, int y, int left, int step);
    // The level's percentages as entered, "%.0f".
    void AddLevelGasCells(const CDuvraDoc& doc, const CGasColumns& columns, const CDescentData& level, int y,
                          int left, int step, COLORREF colour);
    // The record's fractions, as the plan names the gas, as percentages.
    void AddUsageGasCells(const CGasColumns& columns, const CGasUsage& usage, int y, int left, int step);

private:
    CReportPage& m_Page;
};
