// The bail-out table on small hand-built requests: each case a hand-made
// plan condensed by BuildProfileTable, so the rows are what the commands
// would hand over, with the case fields set as the commands set them.

#include "model/level_data.h"
#include "reports/contingency_table.h"
#include "reports/report_date.h"
#include "model/message_format.h"
#include "tests/reports/text_canvas.h"
#include "reports/report_view_logic.h"
#include "tests/reports/report_fixture.h"
#include "tests/reports/contingency_cases.h"
#include "shared/twips_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Stop = CaseStop;

class ContingencyTable : public ContingencyCases<ReportTest> {
protected:
    void Render()
    {
        page = std::make_unique<CReportPage>(std::make_shared<CTwipsMeasure>());
        AddReportFonts(*page);
        table = std::make_unique<CContingencyTable>();
        table->Build(*page, *m_doc, request.get());
    }

    std::vector<const CReportText*> Texts() const
    {
        std::vector<const CReportText*> texts;
        for (const auto& item : page->GetItems())
            if (auto t = dynamic_cast<const CReportText*>(item.get()))
                texts.push_back(t);
        return texts;
    }
    const CReportText* Find(const std::string& text, int skip = 0) const
    {
        for (const CReportText* t : Texts())
            if (t->GetText() == text && skip-- == 0)
                return t;
        return nullptr;
    }
    // The texts of the line at `top`, left to right.
    std::vector<std::string> Line(int top) const
    {
        std::vector<const CReportText*> line;
        for (const CReportText* t : Texts())
            if (t->GetTop() == top)
                line.push_back(t);
        std::stable_sort(line.begin(), line.end(), [](auto a, auto b) { return a->GetLeft() < b->GetLeft(); });
        std::vector<std::string> out;
        for (const CReportText* t : line)
            out.push_back(t->GetText());
        return out;
    }
    // The bottom-time column: its x, or left of it within its padding (the
    // chosen case's time with its mark).
    bool IsBottomTimeX(int x, int margin = 0) const
    {
        const int column = margin + table->GetTableLeft() + 86 + 720;
        return x <= column && x > column - 86;
    }
    // The grid's case rows, each as its texts left to right.
    std::vector<const CReportText*> BottomTimes() const
    {
        std::vector<const CReportText*> cells;
        for (const CReportText* t : Texts())
            if (IsBottomTimeX(t->GetLeft()) && t->GetTop() < Find("Time")->GetTop())
                cells.push_back(t);
        return cells;
    }

    std::unique_ptr<CReportPage> page;
    std::unique_ptr<CContingencyTable> table;
};

}  // namespace

TEST_F(ContingencyTable, GridColumnsFromTheDeepestStopAndTheStepTheComputationUsed)
{
    const struct {
        const char* what;
        bool metric;
        double deepest;  // feet, or metres when metric; 0: no stop
        double interval;
        double finalStop;
        int columns;
        double firstDepth;
    } cases[] = {
        {"60/10/10 ft", false, 60, 10, 10, 6, 60},
        {"21/3/3 m", true, 21, 3, 3, 7, 21},
        {"no stop, 30 ft final stop", false, 0, 10, 30, 0, 0},
        {"interval 0: the factory 10 ft", false, 60, 0, 10, 6, 60},
        {"interval 0.001 m: the factory 3 m", true, 21, 0.001, 3, 7, 21},
        {"a stop above the final stop", false, 5, 10, 10, 1, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int units = c.metric ? 1 : 0;
        CBailOutRequest& r = Request(100, 20, c.metric);
        std::vector<Stop> stops;
        if (c.deepest > 0)
            stops = {{c.deepest / (c.metric ? 0.3048 : 1.0), 2}};
        r.m_Cases.push_back(Case(100, 20, stops, c.metric));
        r.m_Cases.back()->m_StopInterval = CLength(c.interval, units);
        r.m_Cases.back()->m_FinalStop = CLength(c.finalStop, units);
        CContingencyTable grid;
        grid.SetRequest(&r);
        grid.FixGridParameters();
        EXPECT_EQ(grid.GetColumnCount(), c.columns);
        if (c.columns > 0) {
            EXPECT_NEAR(grid.GetColumnDepth(0), c.firstDepth, 1e-9);
        }
    }
}

TEST_F(ContingencyTable, StopDepthsFallIntoTheirColumnsAndOffTheGridIntoTheNearest)
{
    CBailOutRequest& r = Request(100, 20);
    r.m_Cases.push_back(Case(100, 20, {{60, 1}, {10, 5}}));
    CContingencyTable grid;
    grid.SetRequest(&r);
    grid.FixGridParameters();
    ASSERT_EQ(grid.GetColumnCount(), 6);
    const struct {
        double feet;
        int column;
    } cases[] = {{60, 0}, {50, 1}, {25, 3}, {10.5, 5}, {10, 5},
                 // Off the grid: nearest stop column, never the total-run column.
                 {5, 5}, {0, 5}, {-20, 5}, {70, 0}, {500, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(grid.GetDepthColumn(CLength(c.feet, 0)), c.column) << c.feet;

    CContingencyTable empty;
    EXPECT_EQ(empty.GetDepthColumn(CLength(20, 0)), -1);
}

TEST_F(ContingencyTable, AStepOfAboutOneUnitOfTheRequestGivesEveryStopItsOwnColumn)
{
    // Stops kept in feet and read in metres: a 1 ft step, and a 1 m step
    // whose stops come back a few ulps shallower than whole metres. Each
    // stop keeps its own column, none is written over by the next.
    const struct {
        const char* what;
        CLength interval;
        CLength finalStop;
        double stopMetres[4];
    } cases[] = {
        {"1 ft", CLength(1.0, 0), CLength(10.0, 0), {13 * 0.3048, 12 * 0.3048, 11 * 0.3048, 10 * 0.3048}},
        {"1 m", CLength(1.0, 1), CLength(1.0, 1), {4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBailOutRequest& r = Request(30, 20, true);
        std::vector<Stop> stops;
        for (double metres : c.stopMetres)
            stops.push_back({metres / 0.3048, 1});
        r.m_Cases.push_back(Case(100, 20, stops, true));
        r.m_Cases.back()->m_StopInterval = c.interval;
        r.m_Cases.back()->m_FinalStop = c.finalStop;
        CContingencyTable grid;
        grid.SetRequest(&r);
        grid.FixGridParameters();
        ASSERT_EQ(grid.GetColumnCount(), 4);
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(grid.GetDepthColumn(CLength(c.stopMetres[column] / 0.3048, 0)), column) << column;
            EXPECT_NEAR(grid.GetColumnDepth(column), c.stopMetres[column], 1e-9) << column;
        }
    }
}

TEST_F(ContingencyTable, GasNamesAndColours)
{
    const double airO2 = std::nextafter(0.21, 1.0);
    const struct {
        std::vector<double> mix;  // O2, N2, He, Ne, H2, Ar
        std::string part1, part2;
        COLORREF colour;
    } cases[] = {
        {{0.21, 0.79, 0, 0, 0, 0}, "Air", "", 0xFF0000},
        {{1.0, 0, 0, 0, 0, 0}, "100%", "O2", 0x0000FF},
        {{0.32, 0.68, 0, 0, 0, 0}, "EAN", "32", 0x00FF00},
        {{airO2, 0.79, 0, 0, 0, 0}, "EAN", "21", 0x00FF00},
        {{0.18, 0.37, 0.45, 0, 0, 0}, "TRI", "18/45", 0xFF00FF},
        {{0.10, 0, 0.90, 0, 0, 0}, "HELI", "10", 0xFFFF00},
        {{0.20, 0, 0, 0.80, 0, 0}, "NEOX", "20", 0xFFFF00},
        {{0.30, 0, 0, 0, 0, 0.70}, "ARGX", "30", 0xFFFF00},
        {{0.02, 0, 0, 0, 0.98, 0}, "", "", 0},
        {{0.20, 0.70, 0, 0, 0.10, 0}, "", "", 0},
    };
    for (const auto& c : cases) {
        CReportRow row;
        std::copy(c.mix.begin(), c.mix.end(), row.m_dFraction);
        std::string text = "x";
        COLORREF colour = 1;
        CContingencyTable::FormatGasName(row, 1, &text, &colour);
        EXPECT_EQ(text, c.part1);
        EXPECT_EQ(colour, c.colour) << c.part1;
        CContingencyTable::FormatGasName(row, 2, &text, &colour);
        EXPECT_EQ(text, c.part2);
        CContingencyTable::FormatGasName(row, 3, &text, &colour);
        EXPECT_EQ(text, "");
        EXPECT_EQ(CContingencyTable::FormatRowGas(row), c.part1 + " " + c.part2);
    }
}

TEST_F(ContingencyTable, GasLabelsComeFromTheWaypointDiveOfTheLastCaseWithSuchAStop)
{
    // Case 0 switches to oxygen for its stops; the last case (an aborted
    // dive) has no stop at all.
    CBailOutRequest& r = Request(100, 20);
    r.m_Cases.push_back(Case(100, 20, {{20, 2}, {10, 5}}));
    {
        // Oxygen from the 20 ft stop on: the row leading into the 10 ft
        // stop breathes oxygen, the one into 20 ft air.
        auto& rows = r.m_Cases.back()->m_Rows;
        for (std::size_t i = 2; i < rows.size(); ++i) {
            std::fill(std::begin(rows[i].m_dFraction), std::end(rows[i].m_dFraction), 0.0);
            rows[i].m_dFraction[kGasO2] = 1.0;
        }
    }
    r.m_Cases.push_back(Case(100, 5, {}));
    CContingencyTable grid;
    grid.SetRequest(&r);
    grid.FixGridParameters();
    ASSERT_EQ(grid.GetColumnCount(), 2);
    std::string text;
    COLORREF colour = 1;
    grid.GetGasAtDepth(0, 1, &text, &colour);  // 20 ft: led in on air
    EXPECT_EQ(text, "Air");
    grid.GetGasAtDepth(1, 1, &text, &colour);  // 10 ft: led in on oxygen
    EXPECT_EQ(text, "100%");
    grid.GetGasAtDepth(-1, 1, &text, &colour);
    EXPECT_EQ(text, "");
    EXPECT_EQ(colour, kReportBlack);

    // No case has a stop at or above the 20 and 10 ft columns' depths:
    // empty, black.
    CBailOutRequest& deep = Request(100, 20);
    deep.m_Cases.push_back(Case(100, 20, {{30, 2}}));
    grid.SetRequest(&deep);
    grid.FixGridParameters();
    ASSERT_EQ(grid.GetColumnCount(), 3);
    grid.GetGasAtDepth(0, 1, &text, &colour);
    EXPECT_EQ(text, "Air");
    for (int column : {1, 2}) {
        grid.GetGasAtDepth(column, 1, &text, &colour);
        EXPECT_EQ(text, "");
        EXPECT_EQ(colour, kReportBlack);
    }
}

TEST_F(ContingencyTable, GasLabelSearchStaysInTheWaypointDiveAndNeverBeforeItsFirstRow)
{
    // A stop as the very first row (start row 0), then a second dive whose
    // stop breathes oxygen: the column shows the stop's own gas.
    CBailOutRequest& r = Request(100, 20);
    auto item = Case(100, 20, {});
    CReportRow stop = item->m_Rows[1];
    stop.m_Depth = CLength(10, 0);
    stop.m_nStatus = LevelStatusDeco;
    stop.m_dFraction[kGasO2] = 0.32;
    stop.m_dFraction[kGasN2] = 0.68;
    CReportRow oxygenStop = stop;
    oxygenStop.m_dFraction[kGasO2] = 1.0;
    oxygenStop.m_dFraction[kGasN2] = 0.0;
    item->m_Rows.insert(item->m_Rows.begin(), stop);
    item->m_Rows.push_back(item->m_Rows[1]);
    item->m_Rows.push_back(oxygenStop);
    r.m_Cases.push_back(std::move(item));
    CContingencyTable grid;
    grid.SetRequest(&r);
    grid.FixGridParameters();
    std::string text;
    COLORREF colour = 0;
    grid.GetGasAtDepth(0, 1, &text, &colour);
    EXPECT_EQ(text, "EAN");
    grid.GetGasAtDepth(0, 2, &text, &colour);
    EXPECT_EQ(text, "32");
}

TEST_F(ContingencyTable, CountsTheLeadingGroupAtTheFirstDepth)
{
    CBailOutRequest& r = Request(100, 20);
    CContingencyTable grid;
    grid.SetRequest(&r);
    EXPECT_EQ(grid.CountSameDepthDives(), 0);
    for (double depth : {100.0, 100.0, 110.0, 100.0})
        r.m_Cases.push_back(Case(depth, 20, {}));
    EXPECT_EQ(grid.CountSameDepthDives(), 2);

    CReportRow row;
    row.m_dTime = 3.0;
    EXPECT_TRUE(CContingencyTable::IsNoteRow(row));
    row.m_nStatus = LevelStatusDeco;
    EXPECT_FALSE(CContingencyTable::IsNoteRow(row));
    row.m_nStatus = LevelStatusDeepStop;
    EXPECT_FALSE(CContingencyTable::IsNoteRow(row));
    row.m_nStatus = LevelStatusEnteredByUser;
    row.m_dTime = 2.99;
    EXPECT_FALSE(CContingencyTable::IsNoteRow(row));
}

TEST_F(ContingencyTable, TableWidthAndLeftEdgeFollowTheColumnCount)
{
    const struct {
        int columns;
        int left;
        int right;
    } cases[] = {{9, 735, 10785}, {10, 375, 11145}, {11, 360, 11850}, {2, 3255, 8265}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        CBailOutRequest& r = Request(200, 20);
        r.m_Cases.push_back(Case(200, 20, {{10.0 + 10 * (c.columns - 1), 1}, {10, 1}}));
        Render();
        EXPECT_EQ(table->GetColumnCount(), c.columns);
        EXPECT_EQ(table->GetTableLeft(), c.left);
        EXPECT_EQ(table->GetTableRight(), c.right);
        EXPECT_EQ(page->GetPageWidth(), c.right - c.left + 1);
    }
}

TEST_F(ContingencyTable, HeadingLinesAndColumnHeadings)
{
    m_app.m_strUserName = "Test User";
    CBailOutRequest& r = Request(150, 25);
    r.m_Cases.push_back(Case(150, 25, {{30, 2, kLevelDeepStop}, {20, 3}, {10, 8}}));
    Render();
    ASSERT_EQ(table->GetColumnCount(), 3);
    const CReportText* line = Find(
        "SetPoint = 150 Ft for 25 Minutes,     +/- Depth = 10 feet increments,     +/- Time = 5 Minute increments     ");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetFontIndex(), g_nFontBold);
    // Values blue from their first character, labels black again.
    const auto& colours = line->GetColumnColours();
    EXPECT_EQ(colours.at(11), kReportBlue);
    EXPECT_EQ(colours.at(38), kReportBlack);
    EXPECT_NE(Find("This Contingency table printed for: Test User on " + FormatReportDate(GetReportDate())), nullptr)
        << "printed-for line";

    const CReportText* depth = Find("Depth");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->GetColour(), kReportBlue);
    const int h = table->GetRowHeight();
    EXPECT_EQ(h, 230);
    EXPECT_EQ(Line(depth->GetTop()), (std::vector<std::string>{"Depth", "Btm", "Total", "Air", "Air", "Air", "Total"}));
    EXPECT_EQ(Line(depth->GetTop() - h), (std::vector<std::string>{"(Ft)", "Run", "Deco", "", "", "", "Run"}));
    EXPECT_EQ(Line(depth->GetTop() - 2 * h),
              (std::vector<std::string>{"Time", "Time", "30", "20", "10", "Time", "CNS"}));
    EXPECT_EQ(Find("CNS")->GetColour(), kReportRed);
    EXPECT_EQ(Find("30")->GetColour(), kReportBlue);
    EXPECT_EQ(Find("Air")->GetColour(), 0xFF0000u);
}

// The total run time of a case runs to the diver's arrival at the surface:
// the ascent from the bottom or the last stop counts, a surface interval
// that follows does not, and a repetitive dive counts from the end of the
// interval before it; with the Defaults on, in the times as entered.
TEST_F(ContingencyTable, TheTotalRunTimeEndsOnArrivalAtTheSurface)
{
    struct Level {
        double depth, stay, travel;
    };
    const std::vector<Level> twoDives = {{0, 0, 0}, {100, 20, 2}, {0, 60, 3}, {50, 20, 2}, {0, 0, 2}};
    // The same dives, with a +10 % bottom-time J-factor applied to them.
    const std::vector<Level> twoDivesScaled = {{0, 0, 0}, {100, 20, 2}, {0, 66, 3}, {50, 20, 2}, {0, 0, 2}};
    const struct {
        const char* what;
        std::vector<Level> levels;
        int startRow;
        bool defaults;
        double total;
    } cases[] = {
        {"no stop", {{0, 0, 0}, {100, 20, 2}, {0, 0, 3}}, 0, false, 25.0},
        {"a stop", {{0, 0, 0}, {100, 20, 2}, {10, 8, 2}, {0, 0, 1}}, 0, false, 33.0},
        {"a surface interval after the dive", twoDives, 0, false, 25.0},
        {"the second dive", twoDives, 2, false, 24.0},
        {"no surface at the end", {{0, 0, 0}, {100, 20, 2}, {10, 8, 2}}, 0, false, 32.0},
        {"the first dive, J-factors", twoDivesScaled, 0, true, 25.0},
        {"the second dive, J-factors", twoDivesScaled, 2, true, 24.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_doc->DeleteContents();
        m_doc->m_bDefaultsEnabled = c.defaults;
        m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = c.defaults ? 0.10 : 0.0;
        for (const Level& l : c.levels)
            AddHandLevel(l.depth, l.stay, l.travel)->m_wKind = l.depth == 10 ? kLevelDecoStop : kLevelUser;
        ComputeHandLevels();
        CBailOutRequest& r = Request(100, 20);
        r.m_nStartRow = c.startRow;
        r.m_Cases.push_back(std::make_unique<CPlanItem>(Build(false)));
        CContingencyTable grid;
        grid.SetRequest(&r);
        const CCaseDive dive = grid.GetCaseDive(*r.m_Cases.back());
        ASSERT_TRUE(dive.m_bHasDive);
        EXPECT_NEAR(dive.m_dLastRunTime - dive.m_dStartRunTime, c.total, 1e-9);
    }
}

TEST_F(ContingencyTable, OneCaseStandsAloneWithItsDepthInTheRegularBoldFont)
{
    CBailOutRequest& r = Request(150, 25);
    r.m_Cases.push_back(Case(150, 25, {{30, 2, kLevelDeepStop}, {20, 3}, {10, 8}}));
    Render();
    const auto times = BottomTimes();
    ASSERT_EQ(times.size(), 1u);
    const std::vector<std::string> row = Line(times[0]->GetTop());
    // Depth, bottom time, deco, the three stops, total run, CNS.
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(row[0], "150");
    EXPECT_EQ(row[1], "25.0<<");
    EXPECT_EQ(row[2], "13.0");
    EXPECT_EQ((std::vector<std::string>(row.begin() + 3, row.begin() + 6)),
              (std::vector<std::string>{"2.0", "3.0", "8.0"}));
    // Waypoint end at 27, then 1 + 2, 1 + 3, 1 + 8 to the 10 ft stop and
    // 1 to the surface.
    EXPECT_EQ(row[6], "44.0");
    EXPECT_EQ(Find("150", 0)->GetFontIndex(), g_nFontBold);
    EXPECT_EQ(times[0]->GetColour(), kReportBlue);
    EXPECT_EQ(Find("2.0")->GetColour(), kReportRed);  // the deep stop
    EXPECT_EQ(Find("3.0")->GetColour(), kReportBlue);
    // No group rule under the top band: twenty rules at the band, no more.
    int bandRules = 0;
    for (const auto& item : page->GetItems())
        if (auto rule = dynamic_cast<const CReportHLine*>(item.get());
            rule && rule->GetLeft() == table->GetTableLeft() && rule->GetLength() == page->GetPageWidth())
            ++bandRules;
    EXPECT_EQ(bandRules, 1 + 1 + 20 + 1);  // heading top and foot, the band, the grid's foot
}

// "25.0<<" in 10 pt bold is wider than its column: the chosen case's time
// starts left of the column so that the mark ends before the total deco;
// the other cases' times stay on the column.
TEST_F(ContingencyTable, TheChosenBottomTimeEndsBeforeTheTotalDeco)
{
    CBailOutRequest& r = Request(150, 25);
    for (double time : {20.0, 25.0, 100.0})
        r.m_Cases.push_back(Case(150, time, {{20, 3}, {10, 8}}));
    for (double time : {25.0, 100.0}) {
        SCOPED_TRACE(time);
        r.m_dWaypointTime = time;
        Render();
        const int column = table->GetTableLeft() + 86 + 720;
        const int totalDeco = table->GetFirstStopX() - 806;
        const std::string chosen = FormatMessageText("%.1f<<", {time});
        const CReportText* marked = Find(chosen);
        ASSERT_NE(marked, nullptr);
        EXPECT_GT(marked->GetLeft(), column - 86) << "right of the separator";
        if (time < 100.0) {
            EXPECT_LE(marked->GetLeft() + marked->GetWidth(*page), totalDeco - 20);
        }
        EXPECT_LT(marked->GetLeft(), column);
        for (const char* other : {"20.0", "25.0", "100.0"})
            if (const CReportText* t = Find(other)) {
                EXPECT_EQ(t->GetLeft(), column) << other;
            }
    }
}

TEST_F(ContingencyTable, TwoDepthGroupsShowTheirDepthOnTheSecondRowInTheLargeFont)
{
    CBailOutRequest& r = Request(100, 20);
    for (auto [depth, time] : {std::pair{100.0, 20.0}, {100.0, 25.0}, {110.0, 20.0}, {110.0, 25.0}})
        r.m_Cases.push_back(Case(depth, time, {{20, 1}, {10, 4}}));
    Render();
    const auto times = BottomTimes();
    ASSERT_EQ(times.size(), 4u);
    const int h = table->GetRowHeight();
    EXPECT_EQ(times[0]->GetTop() - times[1]->GetTop(), h);
    EXPECT_EQ(times[1]->GetTop() - times[2]->GetTop(), h + 20);  // the group rule
    EXPECT_EQ(times[2]->GetTop() - times[3]->GetTop(), h);
    EXPECT_EQ(Line(times[0]->GetTop()).front(), "20.0<<");
    for (int row : {1, 3}) {
        const CReportText* depth = nullptr;
        for (const CReportText* t : Texts())
            if (t->GetTop() == times[row]->GetTop() && t->GetLeft() == table->GetTableLeft() + 172)
                depth = t;
        ASSERT_NE(depth, nullptr) << row;
        EXPECT_EQ(depth->GetText(), row == 1 ? "100" : "110");
        EXPECT_EQ(depth->GetFontIndex(), g_nFontLargeBold);
    }
    // Odd rows are shaded from the bottom time column.
    int bands = 0;
    for (const auto& item : page->GetItems())
        if (auto box = dynamic_cast<const CReportBox*>(item.get()); box && box->GetLeft() == table->GetTableLeft() + 806)
            ++bands;
    EXPECT_EQ(bands, 2);
}

TEST_F(ContingencyTable, AMetricWaypointSteppedInFeetIsStillTheChosenCase)
{
    CBailOutRequest& r = Request(30, 20, true);
    for (double feet : {30 / 0.3048 - 10, 30 / 0.3048, 30 / 0.3048 + 10})
        r.m_Cases.push_back(Case(feet, 20, {{20, 2}}, true));
    // As the commands leave it: 98.4252 ft read back in metres.
    r.m_Cases[1]->m_CaseWaypointDepth = CLength(29.999999999999996, 1);
    Render();
    EXPECT_EQ(table->GetChosenCase(), 1);
    const auto times = BottomTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[1]->GetText(), "20.0<<");
    EXPECT_EQ(times[0]->GetColour(), kReportBlack);
}

TEST_F(ContingencyTable, CasesThatCannotBeShownAsSchedules)
{
    CBailOutRequest& r = Request(100, 20);
    r.m_Cases.push_back(Case(100, 20, {{20, 2}, {10, 4}}));
    r.m_Cases.push_back(Case(100, 25, {{20, 3}, {10, 6}}));
    r.m_Cases.back()->m_bComputationFailed = true;
    r.m_Cases.push_back(Case(100, 30, {{20, 4}, {10, 8}}));
    r.m_Cases.back()->m_Rows.clear();  // no row at the start row
    r.m_nStartRow = 0;
    Render();
    const auto times = BottomTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(Line(times[0]->GetTop()).size(), 6u);
    // The failed case: depth (its group's middle row) and bottom time, red.
    EXPECT_EQ(Line(times[1]->GetTop()), (std::vector<std::string>{"100", "25.0"}));
    EXPECT_EQ(times[1]->GetColour(), kReportRed);
    EXPECT_EQ(Find("100")->GetColour(), kReportRed);
    EXPECT_EQ(Line(times[2]->GetTop()), (std::vector<std::string>{"30.0"}));
    EXPECT_EQ(times[2]->GetColour(), kReportBlack);
}

TEST_F(ContingencyTable, ARequestWithoutCasesPrintsItsHeadingLinesOnly)
{
    Request(100, 20);
    Render();
    EXPECT_EQ(Find("Depth"), nullptr);
    EXPECT_EQ(Find("Dive Notes"), nullptr);
    EXPECT_NE(Texts().back()->GetText().find("SetPoint = 100 Ft for 20 Minutes,"), std::string::npos);
    EXPECT_EQ(page->GetPageWidth(), 12240);

    // Without a request nothing at all.
    request.reset();
    Render();
    EXPECT_TRUE(page->GetItems().empty());
}

TEST_F(ContingencyTable, NotesDescribeTheChosenCaseInRuns)
{
    CBailOutRequest& r = Request(100, 20);
    // A level of three minutes at 50 ft ends the ascent run; equal rates
    // run on through the stops.
    m_doc->m_Levels.RemoveAll();
    AddHandLevel(0, 0);
    AddHandLevel(100, 20, 2);
    AddHandLevel(50, 3, 1);
    AddHandLevel(20, 1, 1)->m_wKind = kLevelDecoStop;
    AddHandLevel(10, 4, 1)->m_wKind = kLevelDecoStop;
    AddHandLevel(0, 0, 1);
    auto item = std::make_unique<CPlanItem>(Build());
    item->m_CaseWaypointDepth = CLength(100, 0);
    item->m_dCaseWaypointTime = 20;
    r.m_Cases.push_back(std::move(item));
    Render();
    const CReportText* dive = Find("Dive Notes");
    const CReportText* gas = Find("Gas Notes");
    ASSERT_NE(dive, nullptr);
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(dive->GetTop(), gas->GetTop());
    const int left = table->GetNotesLeft();
    EXPECT_LE(left, 1440);
    EXPECT_EQ(dive->GetLeft(), left + 86);
    EXPECT_EQ(gas->GetLeft(), left + 4680 + 86);
    const int h = table->GetRowHeight();
    EXPECT_EQ(Line(dive->GetTop() - h),
              (std::vector<std::string>{"Descent 60 fsw", "From 0 to 100 Ft", "Air ", "From 0 to 100 Ft"}));
    EXPECT_EQ(Line(dive->GetTop() - 2 * h),
              (std::vector<std::string>{"Ascent 60 fsw", "From 100 to 50 Ft", "Air ", "From 100 to 50 Ft"}));
    EXPECT_EQ(Line(dive->GetTop() - 3 * h),
              (std::vector<std::string>{"Ascent 60 fsw", "From 50 to 0 Ft", "Air ", "From 50 to 0 Ft"}));
    EXPECT_TRUE(Line(dive->GetTop() - 4 * h).empty());
}

TEST_F(ContingencyTable, AChosenCaseWithoutRowsGivesBothFramesOnly)
{
    CBailOutRequest& r = Request(100, 20);
    r.m_Cases.push_back(Case(100, 20, {{10, 4}}));
    r.m_Cases.push_back(Case(100, 20, {}));
    r.m_Cases.back()->m_Rows.clear();
    Render();
    EXPECT_EQ(table->GetChosenCase(), 1);
    const CReportText* dive = Find("Dive Notes");
    ASSERT_NE(dive, nullptr);
    ASSERT_NE(Find("Gas Notes"), nullptr);
    // The closing rule right under the title line.
    EXPECT_EQ(page->GetLowestY(), dive->GetTop() - table->GetRowHeight() - 86 - 1);
}

TEST_F(ContingencyTable, TheReportExtentCoversTheTitleAndTheNotes)
{
    CBailOutRequest& r = Request(100, 20);
    r.m_Cases.push_back(Case(100, 20, {{20, 2}, {10, 4}}));
    CReportViewLogic view(std::make_shared<CTwipsMeasure>());
    CReportRequest hint;
    hint.m_pBailOut = &r;
    ASSERT_EQ(view.OnUpdate(*m_doc, false, kHintBailOutTable, &hint), ReportViewUpdate::Built);
    const CReportPage& built = view.GetPage();
    EXPECT_EQ(built.GetPageWidth(), 3570 + 2 * 720 + 1);
    EXPECT_EQ(view.GetReportSize().cx, built.GetRightmostX() + 180 + 540);
    EXPECT_GT(built.GetRightmostX(), built.GetPageWidth());
}

// The printed grid read back as a diver reads it: for each case, the time
// under each stop depth equals the stop of that plan recomputed directly.
TEST_F(ContingencyTable, EachRowShowsTheStopsOfItsPlanRecomputedDirectly)
{
    CDescentData* waypoint = AddPlan(*m_doc, {Air(0, 0, 60), Air(130, 25, 60), Air(0, 0, 60)})[1];
    CBailOutRequest& r = Request(130, 25);
    const double times[] = {15, 25, 35};
    using Stops = std::map<std::string, std::string>;  // depth -> time, as printed
    std::vector<Stops> direct;
    for (double time : times) {
        waypoint->m_dStayTime = time;
        m_doc->Recalculate();
        ASSERT_TRUE(m_doc->IsComputationOK());
        auto item = std::make_unique<CPlanItem>(Build());
        item->m_CaseWaypointDepth = waypoint->m_Depth;
        item->m_dCaseWaypointTime = time;
        r.m_Cases.push_back(std::move(item));
        Stops stops;
        for (const CDescentData* level : m_doc->m_Levels)
            if (level->m_wKind == kLevelDecoStop || level->m_wKind == kLevelDeepStop)
                stops[FormatMessageText("%.0f", {Feet(level->m_Depth)})] =
                    FormatMessageText("%.1f", {level->m_dStayTime});
        direct.push_back(stops);
    }
    ASSERT_FALSE(direct.back().empty());
    Render();
    CTextCanvas canvas;
    page->Draw(canvas, page->GetScreenBand(0, 0));
    const auto lines = canvas.Lines();

    const int margin = page->GetLeftMargin();
    const int firstStop = margin + table->GetFirstStopX();
    std::map<int, std::string> columnDepth;  // canvas x -> depth
    std::vector<Stops> printed;
    for (const auto& line : lines) {
        bool isCase = false;
        for (const CTextPiece& piece : line)
            isCase |= IsBottomTimeX(piece.x, margin) && piece.text != "Btm" && piece.text != "Run" && piece.text != "Time";
        if (line.size() > 3 && line[0].text == "Time") {
            for (const CTextPiece& piece : line)
                if (piece.x >= firstStop && piece.x < firstStop + 720 * table->GetColumnCount())
                    columnDepth[piece.x] = piece.text;
        }
        if (!isCase)
            continue;
        Stops stops;
        for (const CTextPiece& piece : line)
            if (columnDepth.count(piece.x))
                stops[columnDepth[piece.x]] = piece.text;
        printed.push_back(stops);
    }
    ASSERT_EQ(columnDepth.size(), static_cast<std::size_t>(table->GetColumnCount()));
    EXPECT_EQ(printed, direct);
}
