// The contingency worksheet on small hand-built requests (cases with rows,
// no recomputation), read back cell by cell; and the same sheet saved and
// read back through openpyxl.

#include "model/level_data.h"
#include "reports/report_page.h"
#include "shared/twips_measure.h"
#include "tests/reports/contingency_cases.h"
#include "tests/workbook/sheet_facts.h"
#include "tests/workbook/workbook_fixture.h"
#include "workbook/xlsx_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Stop = CaseStop;

// Fixture for the contingency sheet tests. Cases come from the inherited Request and Case helpers,
// BuildSheet rebuilds the sheet, and the readers below turn the result into texts, colours and
// font flags.
class ContingencySections : public ContingencyCases<WorkBookTest> {
protected:
    // Rebuilds the whole contingency worksheet from the request the fixture holds now, so a test
    // pushes its cases first and calls this afterwards. A later Request call starts a fresh
    // request for the next build, as the tests below do.
    EWorkBookUpdate BuildSheet() { return m_builder->OnUpdate(kHintContingencyWorksheet, false, request.get()); }

    // The cell's font colour as 0x00BBGGRR, -1 for automatic.
    long long Rgb(const std::string& cell) const
    {
        // -1 keeps automatic apart from an explicit black, which reads as 0 (cell B9 below).
        const CSheetColour& colour = Sheet().FormatAt(At(cell)).font.colour;
        return colour.IsAutomatic() ? -1 : static_cast<long long>(colour.Rgb());
    }
    bool Bold(const std::string& cell) const { return Sheet().FormatAt(At(cell)).font.bold; }
    double Size(const std::string& cell) const { return Sheet().FormatAt(At(cell)).font.size; }

    // The texts of a row from column A on, `count` columns.
    std::vector<std::string> Row(int row, int count) const
    {
        // Columns start at 1, so element k of the result is column k + 1: Row(8, n + 5)[3] is
        // column D.
        std::vector<std::string> texts;
        for (int c = 1; c <= count; ++c)
            texts.push_back(Sheet().DisplayText({row, c}));
        return texts;
    }
    // Uses the same row-then-column order as Row and gives A1-style names for columns counted from
    // the stop count, such as (6, 4) for D6.
    std::string Name(int row, int column) const { return SheetCellName({row, column}); }
};

// In the 0x00BBGGRR layout that Rgb returns, kBlue has blue byte 0xC8 and kRed has red byte 0xC8.
constexpr long long kBlue = 0xC80000;
constexpr long long kRed = 0x0000C8;

}  // namespace

// The parameters line in A5 is one cell of six runs, labels in bold black and values in bold blue;
// runs[3] is the depth step value.
TEST_F(ContingencySections, ParametersLineInEitherUnitSystem)
{
    CBailOutRequest& r = Request(150, 25);
    r.m_Cases.push_back(Case(150, 25, {{10, 5}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    const std::string text =
        "SetPoint = 150 Ft for 25 Minutes,     +/- Depth = 10 feet increments,     +/- Time = 5 Minute increments     ";
    EXPECT_EQ(Text("A5"), text);
    const CellRuns runs = Runs("A5");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], (std::pair<std::string, std::string>{"SetPoint = ", "10 bold"}));
    EXPECT_EQ(runs[1], (std::pair<std::string, std::string>{"150 Ft for 25 Minutes,     ", "10 bold blue"}));
    EXPECT_EQ(runs[3].second, "10 bold blue");
    EXPECT_EQ(runs[5], (std::pair<std::string, std::string>{"5 Minute increments     ", "10 bold blue"}));

    // The metric request takes the set point in metres while the case depth is passed in feet, 45
    // / 0.3048, so the case meets the 45 m set point; the step of 3 shows as "3 metre increments".
    CBailOutRequest& metric = Request(45, 20, true);
    metric.m_DepthStep = CLength(3, 1);
    metric.m_Cases.push_back(Case(45 / 0.3048, 20, {{10, 5}}, true));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    EXPECT_EQ(Text("A5"),
              "SetPoint = 45 M for 20 Minutes,     +/- Depth = 3 metre increments,     +/- Time = 5 Minute increments     ");
    // A7 carries the depth unit under the Depth heading.
    EXPECT_EQ(Text("A7"), "(M)");
}

// The stop columns run from the deepest stop down in the interval. 60 ft in 10 ft steps gives six
// columns, 21 m in 3 m steps gives seven, and no stops gives none; the run-time and CNS columns
// follow them.
TEST_F(ContingencySections, HeadingsSpanTheStopColumnsAndFiveMore)
{
    const struct {
        bool metric;
        double deepestFeet;
        std::vector<std::string> depths;
    } cases[] = {
        {false, 60, {"60", "50", "40", "30", "20", "10"}},
        {true, 21 / 0.3048, {"21", "18", "15", "12", "9", "6", "3"}},
        {false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depths.size());
        CBailOutRequest& r = Request(100, 20, c.metric);
        std::vector<Stop> stops;
        // A deepest depth of 0 stands for the case without stops, the third entry.
        if (c.deepestFeet > 0)
            stops = {{c.deepestFeet, 1}, {10, 2}};
        r.m_Cases.push_back(Case(100, 20, stops, c.metric));
        // The metric case gets its interval, final stop and waypoint in metres, so its grid runs
        // from 21 down to 3 m.
        if (c.metric) {
            r.m_Cases.back()->m_StopInterval = CLength(3, 1);
            r.m_Cases.back()->m_FinalStop = CLength(3, 1);
            r.m_Cases.back()->m_CaseWaypointDepth = CLength(100, 1);
            r.m_dWaypointDepth = 100;
        }
        ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
        // n is the number of stop columns, held in row 8 from column D (index 3). For n = 6 they
        // fill D to I, Time lands in J and CNS in K.
        const int n = static_cast<int>(c.depths.size());
        std::vector<std::string> row8 = Row(8, n + 5);
        EXPECT_EQ(std::vector<std::string>(row8.begin() + 3, row8.begin() + 3 + n), c.depths);
        EXPECT_EQ(row8[3 + n], "Time");
        EXPECT_EQ(row8[4 + n], "CNS");
        EXPECT_EQ(Row(6, 3), (std::vector<std::string>{"Depth", "Btm", "Total"}));
        EXPECT_EQ(Text(Name(6, 4 + n)), "Total");
        // The CNS heading (column 5 + n) is red.
        EXPECT_EQ(Rgb(Name(8, 5 + n)), kRed);
        EXPECT_EQ(Font("A6"), "10 bold blue");
        if (n > 0) {
            EXPECT_EQ(Text("D6"), "Air");
            // In the 0x00BBGGRR layout the gas label is full blue, and the depth heading under it
            // takes the kBlue shade.
            EXPECT_EQ(Rgb("D6"), 0xFF0000);
            EXPECT_EQ(Rgb("D8"), kBlue);
        }
        // Boxed column by column; a medium line under the third row across
        // all N + 5 columns, nothing beyond.
        for (int column : {1, 2, 4 + n})
            EXPECT_EQ(Edge(Name(7, column), ESheetEdge::Left), ESheetLine::Thin) << column;
        for (int column : {3, 5 + n})
            EXPECT_EQ(Edge(Name(7, column), ESheetEdge::Right), ESheetLine::Thin) << column;
        // For n = 6 the heading boxes cover A to K, eleven columns; column L (n + 6) gets no
        // bottom line.
        for (int column = 1; column <= n + 5; ++column) {
            EXPECT_EQ(Edge(Name(6, column), ESheetEdge::Top), ESheetLine::Thin) << column;
            EXPECT_EQ(Edge(Name(8, column), ESheetEdge::Bottom), ESheetLine::Medium) << column;
        }
        EXPECT_EQ(Edge(Name(8, n + 6), ESheetEdge::Bottom), ESheetLine::None);
    }
}

// Each case has a deep stop of 1 minute at 30 ft, 2 minutes at 20 ft and time / 5 at 10 ft, so 3,
// 4 and 5 minutes there for the three bottom times.
TEST_F(ContingencySections, ThreeCasesAtOneDepthShowItOnceInTheMiddle)
{
    CBailOutRequest& r = Request(100, 20);
    for (double time : {15.0, 20.0, 25.0})
        r.m_Cases.push_back(Case(100, time, {{30, 1, kLevelDeepStop}, {20, 2}, {10, time / 5}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // Columns: A depth, B bottom, C deco, D-F stops 30/20/10, G run to the
    // surface, H CNS.
    EXPECT_EQ(Row(9, 8), (std::vector<std::string>{"", "15", "6", "1", "2", "3", "27", ""}));
    // "20<<" marks the case whose bottom time matches the request's 20 minutes, and only the
    // middle row of the three carries the depth.
    EXPECT_EQ(Row(10, 8), (std::vector<std::string>{"100", "20<<", "7", "1", "2", "4", "33", ""}));
    EXPECT_EQ(Text("A11"), "");
    // The shared depth on the middle row is 14 point bold; 13107200 is kBlue written in decimal.
    EXPECT_EQ(Font("A10"), "14 bold 13107200");
    EXPECT_EQ(Fill("A10"), "grey");
    EXPECT_EQ(Fill("A9"), "none");
    EXPECT_EQ(Fill("H11"), "none");
    // The planned case blue, its deep stop red.
    EXPECT_EQ(Rgb("B10"), kBlue);
    EXPECT_EQ(Rgb("E10"), kBlue);
    EXPECT_EQ(Rgb("D10"), kRed);
    EXPECT_EQ(Rgb("B9"), 0);
    EXPECT_TRUE(Sheet().FormatAt(At("C10")).font.italic);
    // A thin line closes the group under its last row across A to H, with no line between the rows
    // inside it.
    EXPECT_EQ(Edge("A11", ESheetEdge::Bottom), ESheetLine::Thin);
    EXPECT_EQ(Edge("H11", ESheetEdge::Bottom), ESheetLine::Thin);
    EXPECT_EQ(Edge("A10", ESheetEdge::Top), ESheetLine::None);
}

TEST_F(ContingencySections, DepthGroupsOfOneAndASmallerLaterGroup)
{
    // One step both ways in depth: a group per case.
    CBailOutRequest& r = Request(100, 20);
    for (double depth : {90.0, 100.0, 110.0})
        r.m_Cases.push_back(Case(depth, 20, {{10, 3}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    for (int row : {9, 10, 11}) {
        // Rows 9 to 11 read 90, 100 and 110, that is 80 + 10 * (row - 8).
        EXPECT_EQ(Text("A" + std::to_string(row)), std::to_string(80 + 10 * (row - 8)));
        // Unlike the middle row of a group of three, a single-case group keeps the 10 point size.
        EXPECT_EQ(Size("A" + std::to_string(row)), 10.0);
    }
    // Each new depth group opens with a medium top line, checked in columns A, C and E.
    for (int row : {10, 11})
        for (const char* column : {"A", "C", "E"})
            EXPECT_EQ(Edge(column + std::to_string(row), ESheetEdge::Top), ESheetLine::Medium) << column << row;

    // Two at the first depth, one deeper: the later group is below its
    // middle and shows no depth.
    CBailOutRequest& groups = Request(100, 20);
    for (auto [depth, time] : {std::pair{100.0, 20.0}, {100.0, 25.0}, {110.0, 20.0}})
        groups.m_Cases.push_back(Case(depth, time, {{10, 3}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // Rows 9 and 10 hold the two 100 ft cases with the depth on row 10; row 11 holds the 110 ft
    // case.
    EXPECT_EQ(Text("A9"), "");
    EXPECT_EQ(Text("A10"), "100");
    EXPECT_EQ(Text("A11"), "");
}

TEST_F(ContingencySections, CnsCellsAndStopsSharingAColumn)
{
    CBailOutRequest& r = Request(100, 20);
    // All three cases share bottom 30 and stops of 2 minutes at 15 ft and 3 at 10 ft. Only the
    // case CNS differs, and each row's CNS is set to half of it.
    for (double cns : {89.9, 95.0, 100.0}) {
        r.m_Cases.push_back(Case(100, 30, {{15, 2}, {10, 3}}));
        r.m_Cases.back()->m_dCns = cns;
        for (CReportRow& row : r.m_Cases.back()->m_Rows)
            row.m_dCns = cns / 2;
    }
    // Stop columns 15 and 10 ft, the CNS in column G: the gain over the
    // dive, shown only from 90 % on.
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // G is the seventh column: A to C, stop columns D and E, run time F, then CNS.
    EXPECT_EQ(Text("G8"), "CNS");
    // 89.9 stays blank, 95 shows red and plain, and 100 shows red and bold.
    EXPECT_EQ(Text("G9"), "");
    EXPECT_EQ(Text("G10"), "0");
    EXPECT_EQ(Rgb("G10"), kRed);
    EXPECT_FALSE(Bold("G10"));
    EXPECT_EQ(Rgb("G11"), kRed);
    EXPECT_TRUE(Bold("G11"));
    // Row 9 traced: deco 2 + 3 = 5, run 40.
    EXPECT_EQ(Row(9, 6), (std::vector<std::string>{"", "30", "5", "2", "3", "40"}));

    // Two stops that fall into one column: the last visited stays.
    CBailOutRequest& shared = Request(100, 20);
    shared.m_Cases.push_back(Case(100, 20, {{30, 1}, {25, 4}, {10, 2}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // The heading row gives stop columns 30, 20 and 10 from column D.
    EXPECT_EQ(Row(8, 6), (std::vector<std::string>{"", "Time", "Time", "30", "20", "10"}));
    // The 30 ft stop writes 1 into D. The 25 ft stop lands in the same column and replaces it with
    // 4, and the 20 ft column stays blank. Deco still counts all three stops, 1 + 4 + 2 = 7.
    EXPECT_EQ(Row(9, 6), (std::vector<std::string>{"100", "20<<", "7", "4", "", "2"}));
}

TEST_F(ContingencySections, NotesStandSideBySideWhateverTheColumnCount)
{
    // The deepest stop (20 or 90 ft) changes the number of stop columns, yet the note blocks must
    // stay at A and I.
    for (int deepest : {20, 90}) {
        SCOPED_TRACE(deepest);
        CBailOutRequest& r = Request(100, 20);
        // A waypoint, a level of three minutes, then the stops at one rate.
        m_doc->m_Levels.RemoveAll();
        AddHandLevel(0, 0);
        AddHandLevel(100, 20, 2);
        AddHandLevel(50, 3, 1);
        AddHandLevel(deepest, 1, 1)->m_wKind = kLevelDecoStop;
        AddHandLevel(10, 4, 1)->m_wKind = kLevelDecoStop;
        AddHandLevel(0, 0, 1);
        auto item = std::make_unique<CPlanItem>(Build());
        // The case waypoint of 100 ft at 20 minutes matches the request, so this is the case the
        // notes are written for.
        item->m_CaseWaypointDepth = CLength(100, 0);
        item->m_dCaseWaypointTime = 20;
        r.m_Cases.push_back(std::move(item));
        ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
        // Notes two rows below the one case row (row 9).
        EXPECT_EQ(Text("A11"), "Dive Notes");
        EXPECT_EQ(Text("I11"), "Gas Notes");
        EXPECT_EQ(Rgb("A11"), kBlue);
        // Three dive note lines follow: the descent, the ascent to 50 ft, then 50 ft to the
        // surface. Row 15 stays empty.
        EXPECT_EQ(Text("A12"), "Descent 60 fsw");
        EXPECT_EQ(Text("D12"), "From 0 to 100 Ft");
        EXPECT_EQ(Text("A13"), "Ascent 60 fsw");
        EXPECT_EQ(Text("D13"), "From 100 to 50 Ft");
        EXPECT_EQ(Text("D14"), "From 50 to 0 Ft");
        EXPECT_EQ(Text("A15"), "");
        EXPECT_EQ(Text("I12"), "Air ");
        EXPECT_EQ(Text("L14"), "From 50 to 0 Ft");
        const std::vector<std::string> merges = Merges();
        // Each note line is two merged blocks of three columns, the label and then the depth
        // range.
        for (const char* block : {"A11:C11", "D11:F11", "A14:C14", "D14:F14", "I11:K11", "L14:N14"})
            EXPECT_NE(std::find(merges.begin(), merges.end(), block), merges.end()) << block;
        // Odd note lines grey; the bottom edges under the last line.
        EXPECT_EQ(Fill("A12"), "grey");
        EXPECT_EQ(Fill("F12"), "grey");
        EXPECT_EQ(Fill("A13"), "none");
        EXPECT_EQ(Fill("N14"), "grey");
        for (const char* cell : {"A14", "D14", "I14", "L14"})
            EXPECT_EQ(Edge(cell, ESheetEdge::Bottom), ESheetLine::Thin) << cell;
        EXPECT_EQ(Edge("A11", ESheetEdge::Top), ESheetLine::Thin);
        EXPECT_EQ(Edge("F13", ESheetEdge::Right), ESheetLine::Thin);
    }
}

TEST_F(ContingencySections, ARunEndingAtItsOwnDepthIsADescentAndSurfaceRowsSplitDiveRunsOnly)
{
    CBailOutRequest& r = Request(60, 20);
    // Two dives on air: the surface row between them is short (no note
    // row), so the gas run crosses it; the dive run stops there.
    m_doc->m_Levels.RemoveAll();
    AddHandLevel(0, 0);
    AddHandLevel(60, 20, 1);
    AddHandLevel(60, 1, 0);  // same depth, same rate
    AddHandLevel(60, 5, 0);  // a note row: the run ends here
    AddHandLevel(0, 2, 1);
    AddHandLevel(40, 1, 1);
    AddHandLevel(0, 0, 1);
    auto item = std::make_unique<CPlanItem>(Build());
    item->m_CaseWaypointDepth = CLength(60, 0);
    item->m_dCaseWaypointTime = 20;
    r.m_Cases.push_back(std::move(item));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // The dive notes read surface to 60 ft, the 60 to 60 ft run, then 60 ft to the surface. The
    // second dive to 40 ft adds no dive note line, so row 15 stays empty.
    EXPECT_EQ(Text("D12"), "From 0 to 60 Ft");
    EXPECT_EQ(Text("A13"), "Descent 60 fsw");  // 60 to 60: one run
    EXPECT_EQ(Text("D13"), "From 60 to 60 Ft");
    EXPECT_EQ(Text("D14"), "From 60 to 0 Ft");
    EXPECT_EQ(Text("A15"), "");
    // The gas notes cross the short surface row to the end of the plan.
    EXPECT_EQ(Text("L12"), "From 0 to 60 Ft");
    EXPECT_EQ(Text("L13"), "From 60 to 60 Ft");
    EXPECT_EQ(Text("L14"), "From 60 to 0 Ft");
    EXPECT_EQ(Text("I15"), "");
}

TEST_F(ContingencySections, EveryBuildDependsOnItsOwnRequestOnly)
{
    CBailOutRequest& five = Request(100, 30);
    // Five cases at 100 ft with bottom times 10 to 30, each with a 40 ft stop and a 10 ft stop of
    // time / 5.
    for (double time : {10.0, 15.0, 20.0, 25.0, 30.0})
        five.m_Cases.push_back(Case(100, time, {{40, 1}, {10, time / 5}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // This snapshot of the built sheet is compared with a second build from the same request,
    // which must give the same facts and the same default width.
    const std::vector<std::string> first = sheet_facts::ModelFacts(Sheet());
    EXPECT_EQ(Sheet().DefaultColumnWidth(), kSheetColumnWidth * 0.8);
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    EXPECT_EQ(sheet_facts::ModelFacts(Sheet()), first);
    EXPECT_EQ(Sheet().DefaultColumnWidth(), kSheetColumnWidth * 0.8);
    // Heading rows run to 8, the five cases fill 9 to 13, row 14 is empty, and the notes start on
    // 15.
    EXPECT_EQ(Text("A15"), "Dive Notes");
    // The builder keeps no contingency table after a build.
    EXPECT_EQ(m_builder->GetContingencyTable(), nullptr);

    // Three cases that do not match, with a shallower deepest stop: no
    // chosen case left over from the five, no notes, stop columns from
    // this request's own deepest stop.
    CBailOutRequest& three = Request(100, 40);
    for (double time : {10.0, 15.0, 20.0})
        three.m_Cases.push_back(Case(100, time, {{20, 1}, {10, 2}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // With only the 20 and 10 ft stop columns, the run-time and CNS columns move to F and G.
    EXPECT_EQ(Row(8, 7), (std::vector<std::string>{"", "Time", "Time", "20", "10", "Time", "CNS"}));
    // None of the times 10, 15 and 20 matches the request's 40 minutes, so there is no planned
    // case and no notes. The used area ends by row 11, the last case row.
    EXPECT_EQ(Text("A13"), "");
    EXPECT_EQ(Text("A15"), "");
    EXPECT_FALSE(Sheet().UsedArea()->lastRow > 11);

    // No cases: rows 1 to 5, nothing more.
    Request(100, 20);
    // An empty request still writes the heading rows 1 to 5 and sets the narrower default width.
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    EXPECT_EQ(Sheet().UsedArea()->lastRow, 5);
    EXPECT_EQ(Sheet().DefaultColumnWidth(), kSheetColumnWidth * 0.8);
}

TEST_F(ContingencySections, FailedCasesCasesWithoutRowsAndStopsOffTheGrid)
{
    CBailOutRequest& r = Request(100, 20);
    // The four cases fill rows 9 to 12: a normal one, a failed one, one with no rows, and one with
    // a stop at 5 ft.
    r.m_Cases.push_back(Case(100, 20, {{20, 2}, {10, 4}}));
    r.m_Cases.push_back(Case(100, 25, {{20, 3}, {10, 6}}));
    r.m_Cases.back()->m_bComputationFailed = true;
    r.m_Cases.push_back(Case(100, 30, {{20, 4}, {10, 8}}));
    r.m_Cases.back()->m_Rows.resize(0);
    // A stop below the final stop (a damaged file) goes to the 10 ft column.
    r.m_Cases.push_back(Case(100, 35, {{20, 4}, {5, 9}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // The failed case shows only its bottom time, in red.
    EXPECT_EQ(Row(10, 7), (std::vector<std::string>{"", "25", "", "", "", "", ""}));
    EXPECT_EQ(Rgb("B10"), kRed);
    // The case without rows shows depth and bottom time but no figures. The group's depth falls on
    // its row 11 in kBlue.
    EXPECT_EQ(Row(11, 7), (std::vector<std::string>{"100", "30", "", "", "", "", ""}));
    EXPECT_EQ(Rgb("A11"), kBlue);
    // The 5 ft stop lands in the 10 ft column E: deco 4 + 9 = 13, run 53.
    EXPECT_EQ(Row(12, 7), (std::vector<std::string>{"", "35", "13", "4", "9", "53", ""}));
}

TEST_F(ContingencySections, AStopOnTheFirstRowLabelsItsColumnWithItsOwnGas)
{
    // A case whose first row (the start row) is already a stop: no row
    // before it to lead into it.
    CBailOutRequest& r = Request(100, 20);
    auto item = Case(100, 20, {});
    // A copy of the second row becomes a 3 minute stop at 10 ft on pure oxygen and is inserted
    // before all other rows.
    CReportRow stop = item->m_Rows[1];
    stop.m_Depth = CLength(10, 0);
    stop.m_nStatus = LevelStatusDeco;
    stop.m_dTime = 3;
    stop.m_dFraction[kGasO2] = 1.0;
    stop.m_dFraction[kGasN2] = 0.0;
    item->m_Rows.insert(item->m_Rows.begin(), stop);
    r.m_Cases.push_back(std::move(item));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    // The only stop column, D, takes its gas label from that stop row: 100% over O2.
    EXPECT_EQ(Row(6, 4), (std::vector<std::string>{"Depth", "Btm", "Total", "100%"}));
    EXPECT_EQ(Row(7, 4), (std::vector<std::string>{"(Ft)", "Run", "Deco", "O2"}));
    // This is full red in the 0x00BBGGRR layout, unlike the 0xFF0000 of the Air label in the
    // headings test.
    EXPECT_EQ(Rgb("D6"), 0x0000FF);
    EXPECT_EQ(Text("D9"), "3");
}

TEST_F(ContingencySections, AMetricPlanSteppedInFeetFindsItsPlannedCase)
{
    CBailOutRequest& r = Request(30, 20, true);
    // The three case depths are in feet around 30 m (30 / 0.3048 ≈ 98.4 ft), 10 ft apart.
    for (double feet : {30 / 0.3048 - 10, 30 / 0.3048, 30 / 0.3048 + 10})
        r.m_Cases.push_back(Case(feet, 20, {{20, 2}}, true));
    // The middle case's waypoint sits a floating-point step below 30 m and must still count as
    // planned. It is marked "20<<" on row 10, with the notes following from row 13.
    r.m_Cases[1]->m_CaseWaypointDepth = CLength(29.999999999999996, 1);
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    EXPECT_EQ(Text("B10"), "20<<");
    EXPECT_EQ(Text("A13"), "Dive Notes");
    // The descent rate is given in the metric unit.
    EXPECT_EQ(Text("A14"), "Descent 18 m/min");
}

TEST_F(ContingencySections, AGridWiderThanTheSheetIsRefusedBeforeItIsWritten)
{
    CBailOutRequest& r = Request(3000, 20);
    r.m_Cases.push_back(Case(3000, 20, {{2000, 1}, {10, 1}}));
    // An interval of 0.1 ft between 2000 and 10 ft makes the grid wider than the sheet.
    r.m_Cases.back()->m_StopInterval = CLength(0.1, 0);
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Incomplete);
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    // 2000 to 10 ft in steps of 0.1 ft: 19901 stop columns and the five others.
    EXPECT_EQ(messages[0], "This contingency table needs 19906 columns, more than a worksheet holds (16384). Check "
                           "the stop interval in DEFAULTS: Decompression.");
    // The check comes before any table row, so the sheet ends at the heading rows 1 to 5 and the
    // build reports Incomplete with one message.
    EXPECT_EQ(Sheet().UsedArea()->lastRow, 5);
}

TEST_F(ContingencySections, SavedAndReadBack)
{
    // mkdtemp replaces the XXXXXX in place, so the buffer must be writable; dir is read from it
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "duvra-contingency-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    CBailOutRequest& r = Request(100, 20);
    for (auto [depth, time] : {std::pair{100.0, 15.0}, {100.0, 20.0}, {110.0, 15.0}, {110.0, 20.0}})
        r.m_Cases.push_back(Case(depth, time, {{30, 1, kLevelDeepStop}, {20, 2}, {10, time / 5}}));
    ASSERT_EQ(BuildSheet(), EWorkBookUpdate::Built);
    const fs::path file = dir / "Contingency Worksheet.xlsx";
    ASSERT_EQ(WriteWorksheetFile(Sheet(), file.string()), StoredFileWrite::Written);
    // The saved file is read back as text lines of facts and compared with the facts from the
    // sheet model.
    const sheet_facts::FileRead read = sheet_facts::ReadBack(file);
    sheet_facts::ExpectSameFacts(sheet_facts::ModelFacts(Sheet()), read);
    // True when any read-back line contains the piece.
    const auto has = [&](const std::string& piece) {
        return std::any_of(read.lines.begin(), read.lines.end(),
                           [&](const std::string& line) { return line.find(piece) != std::string::npos; });
    };
    // kRed and kBlue appear as hex text in the read-back lines.
    EXPECT_TRUE(has("0000C8"));
    EXPECT_TRUE(has("C80000"));
    EXPECT_TRUE(has("medium"));
    EXPECT_TRUE(has("merge A14:C14"));
    // Every column 0.8 of the default width.
    EXPECT_TRUE(has("width A " + std::to_string(sheet_facts::Pixels(kSheetColumnWidth * 0.8))));
    // XFD is the last worksheet column (16384), so the width holds up to the end of the sheet.
    EXPECT_TRUE(has("width XFD " + std::to_string(sheet_facts::Pixels(kSheetColumnWidth * 0.8))));
    // The error_code overload means a failed cleanup neither throws nor fails the test.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
