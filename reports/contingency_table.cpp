/*
 * Lays out a printed table for a bail-out request: one row per case, with columns for depth,
 * bottom time and total deco, one column per stop depth, then total run time and Cns. Below the
 * table are two notes boxes that describe the phases and the gases of one chosen case. Build sets
 * the shared m_pPage, m_pDoc and m_pRequest first. AddTableHead must run before AddTableRows,
 * because it fixes m_Grid and every x position that the rows, GetDepthColumn and GetColumnDepth
 * then read. AddTableRows picks m_nChosenCase, which the notes read. Each case's dive is the span
 * of rows from the request's start row to the next surface row.
 */
#include "reports/contingency_table.h"

#include "model/level_data.h"
#include "model/message_format.h"
#include "model/plan_values.h"
#include "reports/table_layout.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kRule = 1;
// Page units. Each stop column, the depth column and the total-run column are this wide, and kPad
// is the gap between a separator line and the text after it.
constexpr int kColumn = 720;
constexpr int kPad = 86;
// The least room between the chosen case's marked bottom time and what
// stands on either side of it.
constexpr int kMarkGap = 20;
// The narrowest left edge of the grid, and the right-hand limit of the notes
// boxes' left edge.
constexpr int kMinTableLeft = 360;
constexpr int kMaxNotesLeft = 1440;
// Offset of the gas notes box from the left of the dive notes box. That box is 4133 wide, so the
// two boxes stand apart.
constexpr int kGasNotesOffset = 4680;
// Tolerance of the chosen case's waypoint: the commands step depths in feet,
// so a metric waypoint comes back a few ulps off.
constexpr double kWaypointTolerance = 0.01;

// The gas label colours.
constexpr COLORREF kGasBlue = 0xFF0000;
constexpr COLORREF kGasRed = 0x0000FF;
constexpr COLORREF kGasGreen = 0x00FF00;
constexpr COLORREF kGasMagenta = 0xFF00FF;
constexpr COLORREF kGasCyan = 0xFFFF00;

// Only deco and deep-stop rows count as stops; they alone add to the deco time and get a grid
// column.
bool IsStop(const CReportRow& row) { return row.m_nStatus == LevelStatusDeco || row.m_nStatus == LevelStatusDeepStop; }

bool IsAtSurface(const CReportRow& row)
{
    CLength depth(row.m_Depth);
    // An exact test: only a base value of exactly zero counts as the surface.
    return depth.GetBaseValue() == 0.0;
}

std::string Format(std::string_view format, std::initializer_list<CMessageArg> args)
{
    return FormatMessageText(format, args);
}

// How far a depth may lie below a column's depth and still count as that
// column: one unit, but never more than half a step. A step of a unit or
// less (1 ft read in metres, or 1 m whose stops are kept in feet and come
// back a few ulps short) would otherwise put two stops in one column.
double ColumnSlack(double interval) { return std::min(1.0, interval / 2.0); }

// The rows of a case's waypoint dive: [first, end).
std::pair<std::size_t, std::size_t> DiveSpan(const CPlanItem& item, int startRow)
{
    const std::size_t n = item.m_Rows.size();
    if (startRow < 0 || static_cast<std::size_t>(startRow) >= n)
        return {n, n};
    const std::size_t first = static_cast<std::size_t>(startRow);
    // The span starts at the start row even if that row is at the surface, because the search
    // begins one row later. For example, depths 0,30,30,10,0 from row 0 give [0,4).
    std::size_t end = first + 1;
    while (end < n && !IsAtSurface(item.m_Rows[end]))
        ++end;
    return {first, end};
}

}  // namespace

CLength GetUsedStopInterval(const CLength& stored)
{
    CLength interval(stored);
    const int units = interval.GetUnits() == 1 ? 1 : 0;
    // The negated test also sends a NaN to the factory interval. The units come from the stored
    // value itself, not from the request.
    if (!(interval.GetValueIn(units) >= kSmallestInterval))
        return FactoryInterval(units);
    return interval;
}

// ---- shared operations ----

int CContingencyTable::GetUnits() const { return m_pRequest && m_pRequest->m_bMetric ? 1 : 0; }

double CContingencyTable::InUnits(const CUnitValue& length) const { return ::InUnits(length, GetUnits()); }

// The stop pointers point into item.m_Rows, so they are valid only while that case and its rows
// stay unchanged.
CCaseDive CContingencyTable::GetCaseDive(const CPlanItem& item) const
{
    CCaseDive dive;
    const auto [first, end] = DiveSpan(item, m_pRequest ? m_pRequest->m_nStartRow : 0);
    if (first >= end)
        return dive;
    dive.m_bHasDive = true;
    dive.m_dStartRunTime = item.m_Rows[first].m_dRunTime;
    dive.m_dStartCns = item.m_Rows[first].m_dCns;
    for (std::size_t i = first; i < end; ++i) {
        const CReportRow& row = item.m_Rows[i];
        if (IsStop(row)) {
            dive.m_dDecoTime += row.m_dTime;
            dive.m_Stops.push_back(&row);
        }
        dive.m_dLastRunTime = row.m_dRunTime;
        dive.m_dLastCns = row.m_dCns;
    }
    // The dive ends when the diver reaches the surface, not when the last
    // stop ends: the surface row's run time less its own stay there (a
    // surface interval) is the moment of arrival. Without it a no-stop case
    // would leave its whole ascent out of the total run time.
    if (end < item.m_Rows.size()) {
        const CReportRow& surface = item.m_Rows[end];
        // For example, a surface row at run time 60 with a 10-minute stay gives arrival at 50.
        dive.m_dLastRunTime = surface.m_dRunTime - surface.m_dTime;
    }
    return dive;
}

// The stop interval and final stop come from the first case only, while the deepest stop is taken
// over every case. With no stop anywhere, the grid stays as it was reset.
void CContingencyTable::FixGridParameters()
{
    m_Grid = CContingencyGrid{};
    if (!HasCases())
        return;
    const CPlanItem& first = *m_pRequest->m_Cases.front();
    m_Grid.m_StopInterval = GetUsedStopInterval(first.m_StopInterval);
    m_Grid.m_FinalStop = first.m_FinalStop;

    bool anyStop = false;
    for (const auto& item : m_pRequest->m_Cases) {
        for (const CReportRow* stop : GetCaseDive(*item).m_Stops) {
            if (!anyStop || stop->m_Depth > m_Grid.m_DeepestStop)
                m_Grid.m_DeepestStop = stop->m_Depth;
            anyStop = true;
        }
    }
    if (!anyStop)
        return;
    const double interval = InUnits(m_Grid.m_StopInterval);
    // Worked in feet: interval 10, deepest 70, final 10 and slack 1 give a span of 69, and 69/10+1
    // = 7.9 gives 7 columns (70 down to 10). In metres, 3 m with deepest 21 gives 20/3+1 = 7.67,
    // so 7 columns.
    const double span = InUnits(m_Grid.m_DeepestStop) - InUnits(m_Grid.m_FinalStop) + interval - ColumnSlack(interval);
    // A stop shallower than the final stop (a damaged file) still needs a
    // column to stand in.
    m_Grid.m_nColumns = std::max(1, static_cast<int>(span / interval + 1.0));
}

double CContingencyTable::GetColumnDepth(int column) const
{
    // Column 0 is the deepest stop. Each later column is one interval shallower, but never
    // shallower than the final stop.
    const double depth = InUnits(m_Grid.m_DeepestStop) - InUnits(m_Grid.m_StopInterval) * column;
    return std::max(depth, InUnits(m_Grid.m_FinalStop));
}

int CContingencyTable::GetDepthColumn(const CUnitValue& depth) const
{
    const int n = m_Grid.m_nColumns;
    if (n <= 0)
        return -1;
    const double interval = InUnits(m_Grid.m_StopInterval);
    // With the grid 70..10 ft, depth 40 gives 39/10+1 = 4.9, truncated to 4, so column 7-4 = 3 (40
    // ft). Depth 39.2, just short of 40, still gives 4.82, so it lands in the same column.
    const double span = InUnits(depth) - InUnits(m_Grid.m_FinalStop) + interval - ColumnSlack(interval);
    const double fromBottom = std::trunc(span / interval + 1.0);
    // Off the grid (only a damaged file puts a stop there): the nearest
    // stop column, never the total-run column or left of the grid.
    if (!(fromBottom >= 1.0))
        return n - 1;
    if (fromBottom >= n)
        return 0;
    return n - static_cast<int>(fromBottom);
}

// Searches the cases for the first stop at or above the column's depth. The label comes from the
// row before that stop, or from the stop itself when it opens the span. The outputs stay empty and
// black when no case reaches the column.
void CContingencyTable::GetGasAtDepth(int column, int part, std::string* text, COLORREF* colour) const
{
    *text = "";
    *colour = kReportBlack;
    if (column < 0 || !HasCases())
        return;
    const double target = GetColumnDepth(column);
    const int start = m_pRequest->m_nStartRow;
    // The last case counts first; in an aborted-dive request it is often
    // one without stops, and then an earlier case names the gas.
    for (auto it = m_pRequest->m_Cases.rbegin(); it != m_pRequest->m_Cases.rend(); ++it) {
        const CPlanItem& item = **it;
        const auto [first, end] = DiveSpan(item, start);
        for (std::size_t i = first; i < end; ++i) {
            const CReportRow& row = item.m_Rows[i];
            if (!IsStop(row) || InUnits(row.m_Depth) > target)
                continue;
            FormatGasName(item.m_Rows[i > first ? i - 1 : i], part, text, colour);
            return;
        }
    }
}

// The exact comparisons mean air must be stored as exactly 0.21/0.79. Air is tested before the
// nitrogen-oxygen case, which would otherwise also match it. A mix that fits no branch gets black
// with both parts empty. For example, 0.32/0.68 gives the EAN label and "32".
void CContingencyTable::FormatGasName(const CReportRow& row, int part, std::string* text, COLORREF* colour)
{
    const double o2 = row.m_dFraction[kGasO2];
    const double n2 = row.m_dFraction[kGasN2];
    const double he = row.m_dFraction[kGasHe];
    const double ne = row.m_dFraction[kGasNe];
    const double h2 = row.m_dFraction[kGasH2];
    const double ar = row.m_dFraction[kGasAr];
    const std::string percentO2 = Format("%.0f", {o2 * 100.0});
    std::string first;
    std::string second;
    if (o2 == 0.21 && n2 == 0.79) {
        *colour = kGasBlue;
        first = LoadResourceString(IDS_GAS_AIR);
    } else if (o2 == 1.0) {
        *colour = kGasRed;
        first = LoadResourceString(IDS_GAS_OXYGEN_PERCENT);
        second = LoadResourceString(IDS_GAS_OXYGEN_NAME);
    } else if (o2 > 0 && n2 > 0 && he == 0 && ar == 0 && h2 == 0 && ne == 0) {
        *colour = kGasGreen;
        first = LoadResourceString(IDS_GAS_EAN);
        second = percentO2;
    } else if (o2 > 0 && n2 > 0 && he > 0 && ne == 0 && ar == 0 && h2 == 0) {
        *colour = kGasMagenta;
        first = LoadResourceString(IDS_GAS_TRIMIX);
        second = Format("%.0f/%.0f", {o2 * 100.0, he * 100.0});
    } else if (o2 > 0 && he > 0 && n2 == 0 && ne == 0 && ar == 0 && h2 == 0) {
        *colour = kGasCyan;
        first = LoadResourceString(IDS_GAS_HELIOX);
        second = percentO2;
    } else if (o2 > 0 && ne > 0 && n2 == 0 && he == 0 && ar == 0 && h2 == 0) {
        *colour = kGasCyan;
        first = LoadResourceString(IDS_GAS_NEOX);
        second = percentO2;
    } else if (o2 > 0 && ar > 0 && n2 == 0 && he == 0 && ne == 0 && h2 == 0) {
        *colour = kGasCyan;
        first = LoadResourceString(IDS_GAS_ARGOX);
        second = percentO2;
    } else {
        *colour = kReportBlack;
    }
    *text = part == 1 ? first : part == 2 ? second : std::string();
}

std::string CContingencyTable::FormatRowGas(const CReportRow& row)
{
    std::string first;
    std::string second;
    COLORREF colour = 0;
    FormatGasName(row, 1, &first, &colour);
    FormatGasName(row, 2, &second, &colour);
    // Used as the grouping key in GetGasNoteLines, where every unnamed mix gives the same " " and
    // so joins one run.
    return first + " " + second;
}

// Counts only the leading run of cases with the first case's waypoint depth, and stops at the
// first that differs. Depths are compared in feet, so stored units don't matter.
int CContingencyTable::CountSameDepthDives() const
{
    if (!HasCases())
        return 0;
    const auto feet = [](const CPlanItem& item) {
        CLength depth(item.m_CaseWaypointDepth);
        return depth.GetValueIn(0);
    };
    const double reference = feet(*m_pRequest->m_Cases.front());
    int count = 0;
    for (const auto& item : m_pRequest->m_Cases) {
        if (feet(*item) != reference)
            break;
        ++count;
    }
    return count;
}

// A level of three minutes or more that is not a stop: it ends a run in both sets of notes.
bool CContingencyTable::IsNoteRow(const CReportRow& row) { return row.m_dTime >= 3.0 && !IsStop(row); }

bool CContingencyTable::IsRequestedCase(const CPlanItem& item) const
{
    // Both comparisons are in the request's units, within kWaypointTolerance.
    return m_pRequest && std::fabs(InUnits(item.m_CaseWaypointDepth) - m_pRequest->m_dWaypointDepth) <= kWaypointTolerance &&
           std::fabs(item.m_dCaseWaypointTime - m_pRequest->m_dWaypointTime) <= kWaypointTolerance;
}

// The notes follow the table's left edge but never start right of kMaxNotesLeft.
int CContingencyTable::GetNotesLeft() const { return std::min(m_nTableLeft, kMaxNotesLeft); }

// ---- the printed table ----

void CContingencyTable::Add(std::unique_ptr<CReportItem> item) { m_pPage->AddItem(std::move(item)); }

int CContingencyTable::MarkedBottomTimeX(const std::string& text) const
{
    // "25.0<<" in bold is wider than the bottom-time column, and the mark
    // would run into the total deco ("25.0<<115.0" reads as 15.0). The
    // chosen time moves left into the column's padding, no further than the
    // separator, so that the two stay apart.
    const int room = m_nTotalDecoX - kMarkGap - m_nBottomTimeX;
    const int overflow = std::max(0, m_pPage->MeasureText(text, g_nFontBold).cx - room);
    // Here room is 576 - 20 = 556. If the bold text is 700 wide, overflow is 144, and x is
    // max(B-66, B-144) = B-66, where B is m_nBottomTimeX. Text 500 wide stays at B.
    return std::max(m_nBottomTimeX - kPad + kMarkGap, m_nBottomTimeX - overflow);
}

void CContingencyTable::AddText(std::string text, int y, int x, COLORREF colour, int font)
{
    Add(std::make_unique<CReportText>(std::move(text), y, x, colour, font));
}

void CContingencyTable::AddVLines(int length, int y, std::initializer_list<int> xs)
{
    for (int x : xs)
        Add(std::make_unique<CReportVLine>(length, y, x, kRule));
}

void CContingencyTable::AddHLine(int y, int left, int length)
{
    Add(std::make_unique<CReportHLine>(length, y, left, kRule));
}

void CContingencyTable::Build(CReportPage& page, const CDuvraDoc& doc, const CBailOutRequest* request)
{
    if (!request)
        return;
    m_pPage = &page;
    m_pDoc = &doc;
    m_pRequest = request;
    // AddTableRows sets this to the last case matching the request; if none matches, the last case
    // is used below.
    m_nChosenCase = -1;

    AddReportTitle(page);
    AddReportPrintedFor(page, doc, IDS_PRINTED_FOR_CONTINGENCY);
    AddReportDisclaimer(page);
    AddReportAltitudeLine(page, doc, request->m_bMetric);
    AddContingencyLine();
    // Without cases there is no grid to draw and no case to describe.
    if (!HasCases())
        return;
    AddTableHead();
    AddTableRows();
    // The dive notes and the gas notes share this top, side by side.
    const int y = page.GetLowestY() - 172;
    if (m_nChosenCase < 0)
        m_nChosenCase = static_cast<int>(request->m_Cases.size()) - 1;
    AddDiveNotes(y);
    AddGasNotes(y);
}

std::string CContingencyTable::FormatContingencyLine(std::vector<CTextSpan>* values) const
{
    const bool metric = m_pRequest && m_pRequest->m_bMetric;
    const std::string& distance = LoadResourceString(metric ? IDS_METRE : IDS_FEET);
    const std::string& depthWord = LoadResourceString(metric ? IDS_SHORT_METRES : IDS_SHORT_FEET);
    const double depth = m_pRequest ? m_pRequest->m_dWaypointDepth : 0.0;
    const double time = m_pRequest ? m_pRequest->m_dWaypointTime : 0.0;
    const int timeStep = m_pRequest ? m_pRequest->m_nTimeStep : 0;
    const std::pair<unsigned, std::string> pieces[] = {
        {IDS_SET_POINT_LABEL, Format(LoadResourceString(IDS_SET_POINT_VALUE), {depth, depthWord, time})},
        {IDS_DEPTH_STEP_LABEL,
         Format(LoadResourceString(IDS_DEPTH_STEP_VALUE),
                {m_pRequest ? InUnits(m_pRequest->m_DepthStep) : 0.0, distance})},
        {IDS_TIME_STEP_LABEL, Format(LoadResourceString(IDS_TIME_STEP_VALUE), {timeStep})},
    };
    std::string text;
    values->clear();
    for (const auto& [label, value] : pieces) {
        text += LoadResourceString(label);
        // Records each value's start and length in characters, counted as CountCharacters does,
        // after the text before it. A 3-character label followed by "10" gives {3, 2}.
        // AddContingencyLine colours those columns.
        values->push_back({CountCharacters(text), CountCharacters(value)});
        text += value;
    }
    return text;
}

void CContingencyTable::AddContingencyLine()
{
    std::vector<CTextSpan> values;
    auto line = std::make_unique<CReportText>(FormatContingencyLine(&values), m_pPage->GetLowestY(), 0, kReportBlack,
                                              g_nFontBold);
    // Each value blue, each label after it black again.
    for (const CTextSpan& value : values) {
        line->SetColumnColour(value.m_nFirst, kReportBlue);
        // The colour change at the value's end returns the next label to black; the order of these
        // two calls matters only when a value is empty.
        line->SetColumnColour(value.m_nFirst + value.m_nLength, kReportBlack);
    }
    m_pPage->AddItemCentred(std::move(line));
}

void CContingencyTable::AddTableHead()
{
    FixGridParameters();
    const int n = m_Grid.m_nColumns;
    const int usable = m_pPage->GetUsableWidth();
    // The fixed columns add up to 86+720+576+806+720+662 = 3570, so the table is 3570 + 720 per
    // stop column wide. It is centred on the page, but its left edge never moves left of
    // kMinTableLeft.
    m_nTableLeft = std::max((usable - (3570 + kColumn * n)) / 2, kMinTableLeft);
    m_nDepthX = m_nTableLeft + kPad;
    m_nBottomTimeX = m_nDepthX + kColumn;
    m_nTotalDecoX = m_nBottomTimeX + 576;
    m_nFirstStopX = m_nTotalDecoX + 806;
    m_nTotalRunX = m_nFirstStopX + kColumn * n;
    m_nCnsX = m_nTotalRunX + kColumn;
    m_nTableRight = m_nCnsX + 662;
    m_nTableWidth = m_nTableRight - m_nTableLeft + 1;

    const int L = m_nTableLeft;
    const int R = m_nTableRight;
    const std::initializer_list<int> separators = {L, R, m_nBottomTimeX - kPad, m_nFirstStopX - kPad,
                                                   m_nTotalRunX - kPad};

    const int cursor = m_pPage->GetLowestY();
    // Made first so its height sets m_nRowHeight for every header and body row; it is placed in
    // the first heading row below.
    auto depthHeading = std::make_unique<CReportText>(IDS_COLUMN_DEPTH, cursor, m_nDepthX, kReportBlue, g_nFontBold);
    m_pPage->SetPageWidth(m_nTableWidth);
    const int top = cursor - kPad;
    AddHLine(top, L, m_nTableWidth);
    int y = top - kPad;
    AddVLines(kPad, top, separators);
    m_nRowHeight = depthHeading->GetHeight(*m_pPage);

    const bool metric = m_pRequest->m_bMetric;
    // Four heading rows. In the stop columns, rows 0 and 1 hold the two parts of the gas label,
    // row 2 holds the column depth and row 3 stays empty.
    for (int k = 0; k < 4; ++k) {
        AddVLines(m_nRowHeight, y, separators);
        switch (k) {
        case 0:
            depthHeading->SetTop(y);
            Add(std::move(depthHeading));
            AddText(LoadResourceString(IDS_COLUMN_BOTTOM), y, m_nBottomTimeX, kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_TOTAL), y, m_nTotalDecoX, kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_TOTAL), y, m_nTotalRunX, kReportBlack, g_nFontBold);
            break;
        case 1:
            AddText(Format("(%s)", {LoadResourceString(metric ? IDS_SHORT_METRES : IDS_SHORT_FEET)}), y, m_nDepthX,
                    kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_RUN), y, m_nBottomTimeX, kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_DECO), y, m_nTotalDecoX, kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_RUN), y, m_nTotalRunX, kReportBlack, g_nFontBold);
            break;
        case 2:
            AddText(LoadResourceString(IDS_COLUMN_TIME), y, m_nBottomTimeX, kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_TIME), y, m_nTotalDecoX, kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_TIME), y, m_nTotalRunX, kReportBlack, g_nFontBold);
            AddText(LoadResourceString(IDS_COLUMN_CNS), y, m_nCnsX, kReportRed, g_nFontBold);
            break;
        default:
            break;
        }
        for (int c = 0; c < n && k < 3; ++c) {
            const int x = m_nFirstStopX + kColumn * c;
            if (k == 2) {
                AddText(Format("%.0f", {GetColumnDepth(c)}), y, x, kReportBlue, g_nFontBold);
                continue;
            }
            std::string label;
            COLORREF colour = kReportBlack;
            GetGasAtDepth(c, k + 1, &label, &colour);
            AddText(label, y, x, colour, g_nFontBold);
        }
        y -= m_nRowHeight;
    }
    AddHLine(y, L, m_nTableWidth);
}

void CContingencyTable::AddTableRows()
{
    const int L = m_nTableLeft;
    const std::initializer_list<int> separators = {L, m_nTableRight, m_nFirstStopX - kPad, m_nTotalRunX - kPad};
    // Twenty one-unit lines side by side draw a solid bar 20 thick. The same bar separates groups
    // of cases.
    const auto band = [&](int from) {
        for (int i = 1; i <= 20; ++i)
            AddHLine(from - i, L, m_nTableWidth);
    };

    const int y0 = m_pPage->GetLowestY();
    band(y0);
    int y = y0 - 20 - kPad;
    AddVLines(20 + kPad, y0, separators);

    // The waypoint depth is printed once per group, on its middle row as computed from the first
    // group's size. A first group of 5 gives row 3, and a group of 2 or more gets the large font.
    const int middle = CountSameDepthDives() / 2 + 1;
    const int depthFont = middle >= 2 ? g_nFontLargeBold : g_nFontBold;
    CLength groupDepth;
    int position = 0;
    const auto& cases = m_pRequest->m_Cases;
    for (std::size_t d = 0; d < cases.size(); ++d) {
        const CPlanItem& item = *cases[d];
        ++position;
        COLORREF caseColour = kReportBlack;
        // When several cases match the request, the last one becomes the chosen case.
        if (IsRequestedCase(item)) {
            caseColour = kReportBlue;
            m_nChosenCase = static_cast<int>(d);
        }
        // A case deeper than all before it starts a new group: a bar, and a position count
        // starting again at 1.
        if (item.m_CaseWaypointDepth > groupDepth) {
            groupDepth = item.m_CaseWaypointDepth;
            if (d > 0) {
                position = 1;
                band(y);
                y -= 20;
            }
        }
        // Every second case is shaded from the bottom-time column rightwards, so the depth column
        // stays unshaded.
        if (d % 2 == 1)
            Add(std::make_unique<CReportBox>(m_nTableWidth - (m_nBottomTimeX - L), m_nRowHeight, y, m_nBottomTimeX,
                                             kReportShade));
        AddVLines(m_nRowHeight, y, separators);

        const bool failed = item.m_bComputationFailed;
        if (position == middle)
            AddText(Format("%.0f", {InUnits(item.m_CaseWaypointDepth)}), y, m_nDepthX + kPad,
                    failed ? kReportRed : kReportBlue, depthFont);
        const CCaseDive dive = GetCaseDive(item);
        if (!failed && dive.m_bHasDive) {
            AddText(Format("%.1f", {dive.m_dDecoTime}), y, m_nTotalDecoX, caseColour, g_nFontItalic);
            for (const CReportRow* stop : dive.m_Stops)
                AddText(Format("%.1f", {stop->m_dTime}),
                        y, m_nFirstStopX + kColumn * GetDepthColumn(stop->m_Depth),
                        stop->m_nStatus == LevelStatusDeepStop ? kReportRed : caseColour, g_nFontBold);
        }
        const bool marked = caseColour == kReportBlue;
        const std::string bottomTime = Format("%.1f", {item.m_dCaseWaypointTime}) + (marked ? "<<" : "");
        AddText(bottomTime, y, marked ? MarkedBottomTimeX(bottomTime) : m_nBottomTimeX,
                failed ? kReportRed : caseColour, g_nFontBold);
        if (!failed && dive.m_bHasDive) {
            AddText(Format("%.1f", {dive.m_dLastRunTime - dive.m_dStartRunTime}), y, m_nTotalRunX, caseColour,
                    g_nFontItalic);
            // The colour and font come from GetCnsStyle.
            const CReportStyle style = GetCnsStyle(item.m_dCns);
            AddText(Format("%.1f", {dive.m_dLastCns}), y, m_nCnsX, style.m_Colour, style.m_nFont);
        }
        y -= m_nRowHeight;
    }
    AddHLine(y, L, m_nTableWidth);
}

// Moves y past the top padding and the title. It returns the title's height, which every note line
// uses.
int CContingencyTable::AddNotesFrame(int& y, int left, int right, int textX, unsigned title)
{
    AddHLine(y, left, right - left + 1);
    const int top = y;
    y -= kPad;
    AddVLines(kPad, top, {left, right});
    auto text = std::make_unique<CReportText>(title, y, textX, kReportBlue, g_nFontBold);
    const int height = text->GetHeight(*m_pPage);
    AddVLines(height, y, {left, right});
    Add(std::move(text));
    return height;
}

void CContingencyTable::AddNotesLine(int& y, int k, int height, int left, int right)
{
    y -= height;
    // Shades the first, third and every other line, starting with the first.
    if (k % 2 == 0)
        Add(std::make_unique<CReportBox>(right - left + 1, height, y, left, kReportShade));
    AddVLines(height, y, {left, right});
}

void CContingencyTable::AddNotesClosing(int y, int height, int left, int right)
{
    y = y - height - kPad;
    AddVLines(-height, y, {left, right});
    AddHLine(y, left, right - left + 1);
}

// Splits the chosen dive into runs. A run ends when the rate changes, when a surface row follows a
// run that did not start at the start row, or before a note row. A run where the depth does not
// rise gets the first-phase word, and any other run is an ascent. A failed case, or a start at the
// last row, gives no lines.
std::vector<CNoteLine> CContingencyTable::GetDiveNoteLines(const CPlanItem& item) const
{
    std::vector<CNoteLine> lines;
    const auto& rows = item.m_Rows;
    const int n = static_cast<int>(rows.size());
    const int start = m_pRequest ? m_pRequest->m_nStartRow : 0;
    const bool metric = GetUnits() == 1;
    const std::string& rateWord = LoadResourceString(metric ? IDS_METRES_PER_MINUTE : IDS_FSW);
    const std::string& depthWord = LoadResourceString(metric ? IDS_SHORT_METRES : IDS_SHORT_FEET);
    // A failed case has no schedule to describe.
    int i = item.m_bComputationFailed ? n : start;
    while (i >= 0 && i < n - 1) {
        // A run ends at a change of rate, at the surface (unless it leaves
        // from the start row) or before a level the diver stays at.
        int j = i + 1;
        for (; j < n; ++j) {
            const CReportRow& row = rows[j];
            if (row.m_Rate != rows[i].m_Rate || (IsAtSurface(row) && i != start) || IsNoteRow(row))
                break;
        }
        // A run that reaches the last row ends on that row.
        if (j == n)
            j = n - 1;
        const double a = InUnits(rows[i].m_Depth);
        const double b = InUnits(rows[j].m_Depth);
        const std::string& word = LoadResourceString(a <= b ? IDS_FIRST_PHASE : IDS_ASCENT);
        lines.push_back({i, j, Format("%s %.0f %s", {word, InUnits(rows[i].m_Rate), rateWord}),
                         Format(LoadResourceString(IDS_FROM_TO_DEPTH), {a, b, depthWord})});
        i = j;
        // The notes stop at the first surface row reached, unless that row is the start row
        // itself.
        if (IsAtSurface(rows[j]) && j != start)
            break;
    }
    return lines;
}

// Like GetDiveNoteLines, but a run ends at a change of gas name or before a note row, and the
// notes stop at any surface row that ends a run.
std::vector<CNoteLine> CContingencyTable::GetGasNoteLines(const CPlanItem& item) const
{
    std::vector<CNoteLine> lines;
    const auto& rows = item.m_Rows;
    const int n = static_cast<int>(rows.size());
    const std::string& depthWord = LoadResourceString(GetUnits() == 1 ? IDS_SHORT_METRES : IDS_SHORT_FEET);
    int i = item.m_bComputationFailed ? n : (m_pRequest ? m_pRequest->m_nStartRow : 0);
    while (i >= 0 && i < n - 1) {
        const std::string gas = FormatRowGas(rows[i]);
        int j = i + 1;
        for (; j < n; ++j)
            if (FormatRowGas(rows[j]) != gas || IsNoteRow(rows[j]))
                break;
        if (j == n)
            j = n - 1;
        lines.push_back({i, j, gas,
                         Format(LoadResourceString(IDS_FROM_TO_DEPTH),
                                {InUnits(rows[i].m_Depth), InUnits(rows[j].m_Depth), depthWord})});
        i = j;
        if (IsAtSurface(rows[j]))
            break;
    }
    return lines;
}

const CPlanItem* CContingencyTable::GetChosenItem() const
{
    // Null when no request is set or the index is outside the cases, so the notes boxes are then
    // left out.
    if (!m_pRequest || m_nChosenCase < 0 || m_nChosenCase >= static_cast<int>(m_pRequest->m_Cases.size()))
        return nullptr;
    return m_pRequest->m_Cases[static_cast<std::size_t>(m_nChosenCase)].get();
}

void CContingencyTable::AddNotes(int y, int left, int right, int rangeX, unsigned title,
                                 const std::vector<CNoteLine>& lines)
{
    // The title height becomes the height of every line, and y moves down as each line is added.
    const int h = AddNotesFrame(y, left, right, left + kPad, title);
    int k = 0;
    for (const CNoteLine& line : lines) {
        AddNotesLine(y, k++, h, left, right);
        AddText(line.m_strWhat, y, left + kPad, kReportBlack, g_nFontNormal);
        AddText(line.m_strRange, y, rangeX, kReportBlack, g_nFontNormal);
    }
    AddNotesClosing(y, h, left, right);
}

void CContingencyTable::AddDiveNotes(int y)
{
    if (const CPlanItem* chosen = GetChosenItem()) {
        const int left = GetNotesLeft();
        // The box is 4132 wide, with the ranges starting 1886 in from its left.
        AddNotes(y, left, left + 4132, left + 1886, IDS_DIVE_NOTES, GetDiveNoteLines(*chosen));
    }
}

void CContingencyTable::AddGasNotes(int y)
{
    if (const CPlanItem* chosen = GetChosenItem()) {
        const int left = GetNotesLeft() + kGasNotesOffset;
        // The gas box is 4492 wide, with the depth ranges starting at its middle.
        AddNotes(y, left, left + 4492, left + 2246, IDS_GAS_NOTES, GetGasNoteLines(*chosen));
    }
}
