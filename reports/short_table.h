#pragma once
// The short deco table: the portrait table of one plan (12240 x 15840
// twips), laid out once on a report page. Top to bottom: the coloured title,
// the printed-for and profile lines, the disclaimer, the altitude/algorithm
// and J-factor lines, the profile table (one row per level of the plan), the
// DECO Stops table beside the DIVE SUMMARY box, and the gas consumption per
// dive, combined, with the totals.
//
// Level values are read as the diver entered them (reports/level_readouts.h)
// with the Time and Run columns from the one run-column walker; the summary
// and gas figures come from the plan item BuildProfileTable makes. All of it
// in the unit system the command read, which the builder is given: it never
// asks the document. Positions are twips (see reports/report_page.h), texts
// come from the string table, numbers are formatted without the locale and
// the date comes from the report clock (reports/report_date.h).
//
// The builder computes nothing of the dive and leaves the plan untouched. An
// unknown string id throws std::out_of_range (a fault the tests catch);
// nothing else fails.

#include "model/duvra_doc.h"
#include "reports/plan_records.h"
#include "reports/report_page.h"

#include <memory>
#include <string>
#include <vector>

// How a DIVE SUMMARY value warns: black regular, red regular, red bold.
struct CReportStyle {
    COLORREF m_Colour = kReportBlack;
    int m_nFont = g_nFontNormal;
    friend bool operator==(const CReportStyle&, const CReportStyle&) = default;
};

// Red from 90 %, bold from 100 %.
CReportStyle GetCnsStyle(double percent);
// In bar, whatever unit the value is printed in: red from 1.5, bold from 1.6.
CReportStyle GetHighestPPO2Style(double bar);
// Red at 0.2 and below, bold at 0.15 and below.
CReportStyle GetLowestPPO2Style(double bar);
// END class 1 red, 2 red bold (GetEndClass).
CReportStyle GetEndStyle(int endClass);

// The heading lines every printed table opens with, each centred on the
// page at the page's lowest y (the title at its fixed y).
// The coloured product title.
void AddReportTitle(CReportPage& page);
// Format(`formatId`, user name, date), then "Profile: " and the title.
void AddReportPrintedFor(CReportPage& page, const CDuvraDoc& doc, unsigned formatId);
// The three disclaimer lines.
void AddReportDisclaimer(CReportPage& page);
// Surface and safety altitude in `metric`, and the algorithm, the values red
// bold.
void AddReportAltitudeLine(CReportPage& page, const CDuvraDoc& doc, bool metric);
// Characters (UTF-8 code points) of `text`, as run positions count them.
int ReportTextLength(const std::string& text);

class CShortTable {
public:
    // Lays the table out on `page`, which is empty and already sized.
    void Build(CReportPage& page, const CDuvraDoc& doc, bool metric);

    // The plan item the summary and gas sections were made from.
    const CPlanItem& GetPlanItem() const { return m_PlanItem; }

private:
    // The gas percentage columns: O2 always, then N2, He, Ar and Ne where
    // some level scanned holds more than 0.0001 percent of the gas.
    struct CGasColumns {
        std::vector<int> m_Gases;  // indexes into the table of gases
        double m_dFactor = 2.5;    // the block is this many 720-twip columns wide
    };

    void AddTitle();
    void AddPrintedFor();
    void AddDisclaimer();
    void AddSettings();
    void AddProfileTable(int top);
    void AddDecoStops(int top);
    void AddDiveSummary(int top);
    void AddGasConsumption(int top);

    CGasColumns GetLevelGasColumns() const;
    CGasColumns GetUsageGasColumns() const;
    void AddGasHeadings(const CGasColumns& columns, int y, int left);
    void AddLevelGasCells(const CGasColumns& columns, const CDescentData& level, int y, int left, COLORREF colour);

    void Add(std::unique_ptr<CReportItem> item);
    int AddText(std::string text, int y, int x, COLORREF colour, int font);
    int AddText(unsigned id, int y, int x, COLORREF colour, int font);
    void AddBorders(int y, int length, int left, int right);
    void AddRule(int y, int left, int length);

    std::string DepthLabel() const;
    std::string PressureLabel() const;
    std::string VolumeLabel() const;

    CPlanItem m_PlanItem;
    CReportPage* m_pPage = nullptr;
    const CDuvraDoc* m_pDoc = nullptr;
    bool m_bMetric = false;
};
