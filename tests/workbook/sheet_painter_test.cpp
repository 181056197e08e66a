/*
 * Runs CSheetPainter and CSheetLayout over a small CWorksheet and checks their results against
 * CRecordingSheetCanvas's fixed metrics: row and column sizes and hit-testing, where text is drawn
 * and clipped, fills and borders, fonts of character runs, wrapping in merged blocks, scrolling,
 * and the difference between window and printout styles. The fixture's Paint rebuilds the canvas
 * before each paint, so a test that paints twice checks only the second painting's records. Layout
 * tests build a CSheetLayout straight from CFixedMeasure without painting.
 */
#include "tests/workbook/recording_sheet_canvas.h"
#include "workbook/sheet_painter.h"
#include "workbook/sheet_range.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One unit a point: a default column is 48 units (64 pixels of 0.75
// points), a row of 10-point text 15 (13 for the line and a unit above and
// below), a line 1.
constexpr CSheetPaintStyle kCellsOnly{1.0, false, true};
// The second field turns the row and column headings on and the third the gridlines, as
// APrintoutHasNeitherHeadingsNorGridlines checks with kWindow against kPrintout.
constexpr CSheetPaintStyle kWindow{1.0, true, true};
constexpr CSheetPaintStyle kPrintout{1.0, false, false};

constexpr CColour kBlack{0, 0, 0};
constexpr CColour kWhite{255, 255, 255};
constexpr CColour kRed{255, 0, 0};
constexpr CColour kBlue{0, 0, 255};
// The colour the printout test uses to spot gridline fills.
constexpr CColour kGrid{212, 212, 212};

class SheetPainter : public ::testing::Test {
protected:
    CRecordingSheetCanvas& Paint(const CSheetPaintStyle& style, const CRect& target = {0, 0, 400, 200},
                                 CPoint scroll = {})
    {
        // Resetting clears fills, texts, calls and the font, colour and clip state left by an
        // earlier Paint.
        m_canvas = CRecordingSheetCanvas();
        CSheetPainter(m_sheet, m_canvas, style).Paint(m_canvas, target, scroll);
        return m_canvas;
    }

    CWorksheet m_sheet;
    CRecordingSheetCanvas m_canvas;
};

TEST_F(SheetPainter, RowsWithoutAHeightAreAsTallAsTheirLargestFont)
{
    m_sheet.Range("A1").SetValue("Title");
    m_sheet.Range("A1").Font().SetSize(20);
    m_sheet.Range("A2").SetValue("small");
    m_sheet.Range("A2").Font().SetSize(7);  // the other cells keep the default
    m_sheet.Range("A3").SetRowHeight(20);
    m_sheet.Range("A3").Font().SetSize(30);
    m_sheet.Range("A4").SetValue("mixed");
    m_sheet.Range("A4").Characters(2, 2).Font().SetSize(14);
    m_sheet.Range("B1").SetColumnWidth(20);
    m_sheet.Range("E1").SetColumnWidth(0.5);

    const CSheetLayout layout(m_sheet, CFixedMeasure(), kCellsOnly);
    // Heights are the largest font plus 5 (3 for the line, a unit above and below): 20 gives 25,
    // and row 2 stays 15 because its other cells keep the 10-point default over A2's 7.
    EXPECT_EQ(layout.RowHeight(1), 25);
    EXPECT_EQ(layout.RowHeight(2), 15);
    EXPECT_EQ(layout.RowHeight(3), 20);
    // Only characters 2 to 2 are 14 point, yet that single character lifts the row to 14 + 5 = 19.
    EXPECT_EQ(layout.RowHeight(4), 19);
    EXPECT_EQ(layout.RowHeight(5), 15);
    // 25 + 15 + 20 + 19 = 79.
    EXPECT_EQ(layout.RowTop(5), 79);
    EXPECT_EQ(layout.RowTop(1000), 79 + 995 * 15);
    EXPECT_EQ(layout.ColumnWidth(1), 48);
    // Width 20 is 20 * 7 + 5 = 145 pixels, 145 * 0.75 = 108.75, rounded to 109.
    EXPECT_EQ(layout.ColumnWidth(2), 109);  // 145 pixels
    // Below one character the width is 0.5 * 12 = 6 pixels, 4.5 units, rounded up to 5.
    EXPECT_EQ(layout.ColumnWidth(5), 5);    // 6 pixels
    EXPECT_EQ(layout.ColumnLeft(3), 157);
    // After 157 come C and D at 48, E at 5, then the 94 default columns F up to CV.
    EXPECT_EQ(layout.ColumnLeft(100), 157 + 2 * 48 + 5 + 94 * 48);

    struct Find {
        int at;
        int column;
        int row;
    };
    // Positions past the last row or column of an edge belong to the next one: rows run 0-24,
    // 25-39, 40-59, 60-78, then 15 each, so 156 is row 10; -5 clamps to the first cell.
    for (const Find& f : {Find{0, 1, 1}, Find{47, 1, 3}, Find{48, 2, 3}, Find{156, 2, 10}, Find{157, 3, 10},
                          Find{-5, 1, 1}, Find{229, 4, 15}, Find{258, 6, 16}}) {
        EXPECT_EQ(layout.ColumnAt(f.at), f.column) << f.at;
        EXPECT_EQ(layout.RowAt(f.at), f.row) << f.at;
    }
    // Positions far beyond the sheet clamp to the last row and column.
    EXPECT_EQ(layout.RowAt(2000000000), kSheetRows);
    EXPECT_EQ(layout.ColumnAt(2000000000), kSheetColumns);
}

TEST_F(SheetPainter, TextRunsOnOverEmptyCellsToItsRight)
{
    // Twelve characters at 6 units are 72, more than A's 48 but within A and B's 96.
    m_sheet.Range("A1").SetValue("abcdefghijkl");                    // 72 units: into B
    m_sheet.Range("C1").SetValue("x");
    m_sheet.Range("A2").SetValue("abcdefghijklmnopqrstuvwxyz0123");  // 180 units: to C, cut at D
    m_sheet.Range("D2").SetValue("y");
    m_sheet.Range("A3").SetValue("abcdefghijkl");  // a value in B stops it at once
    m_sheet.Range("B3").SetValue("z");
    Paint(kCellsOnly);

    const auto* a1 = m_canvas.FindText("abcdefghijkl");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->at, (CPoint{1, 1}));  // left, on the row's bottom
    // A text that fits is clipped only to the target; the recorded clip is the canvas clip in
    // force when it was drawn.
    EXPECT_EQ(a1->clip, (CRect{0, 0, 400, 200})) << "fits: only the cells' clip";
    // The gridline between A1 and B1 lies under the text; the one after B1 not.
    EXPECT_TRUE(m_canvas.HasFill({47, 0, 48, 14}, kWhite));
    // {47, 0, 48, 14} is A's last unit column down row 1 above its bottom gridline.
    EXPECT_FALSE(m_canvas.HasFill({95, 0, 96, 14}, kWhite));

    const auto* a2 = m_canvas.FindText("abcdefghijklmnopqrstuvwxyz0123");
    ASSERT_NE(a2, nullptr);
    // A, B and C end at 144, and D holds a value, so the text is cut there.
    EXPECT_EQ(a2->clip, (CRect{0, 15, 144, 30}));

    const auto& texts = m_canvas.texts;
    // Row 3 starts at 30, so its text sits at y 31.
    const auto a3 = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.at.y == 31; });
    ASSERT_NE(a3, texts.end());
    EXPECT_EQ(a3->text, "abcdefghijkl");
    EXPECT_EQ(a3->clip, (CRect{0, 30, 48, 45}));
}

TEST_F(SheetPainter, NumbersStayInTheirCellAndNeverShowCut)
{
    m_sheet.Range("A1").SetValue("20.0");
    m_sheet.Range("A2").SetValue("20.0");
    m_sheet.Range("A2").SetHorizontalAlignment(ESheetHorizontal::Left);
    m_sheet.Range("A3").SetValue("123456789012");  // 74 units in a cell of 48
    Paint(kCellsOnly);
    std::vector<std::pair<CPoint, std::string>> drawn;
    for (const auto* text : m_canvas.CellTexts())
        drawn.emplace_back(text->at, text->text);
    // Numbers are right-aligned by default with a unit of margin: 48 - 24 - 1 = 23; a number too
    // wide shows hashes, 7 * 6 = 42 wide, so 48 - 42 - 1 = 5.
    EXPECT_EQ(drawn, (std::vector<std::pair<CPoint, std::string>>{
                         {{23, 1}, "20.0"}, {{1, 16}, "20.0"}, {{5, 31}, "#######"}}));
}

TEST_F(SheetPainter, FillsBordersAndFontsAsTheCellsHoldThem)
{
    const CSheetRange b2 = m_sheet.Range("B2");
    b2.SetValue("DECO");
    b2.Font().SetBold(true);
    b2.Font().SetColorIndex(kSheetBlue);
    b2.Interior().SetColorIndex(kSheetGrey);
    b2.Borders(ESheetEdge::Left).SetLineStyle(ESheetLineStyle::Continuous);
    b2.Borders(ESheetEdge::Bottom).SetWeight(ESheetBorderWeight::Medium);
    const CSheetRange a3 = m_sheet.Range("A3");
    a3.SetValue("Depth=+10% ");
    a3.Characters(7, 5).Font().SetColorIndex(kSheetRed);
    a3.Characters(1, 6).Font().SetItalic(true);
    Paint(kCellsOnly);

    // Column B spans 48 to 96 and row 2 spans 15 to 30; kSheetGrey is drawn as 192, 192, 192.
    EXPECT_TRUE(m_canvas.HasFill({48, 15, 96, 30}, {192, 192, 192}));
    EXPECT_TRUE(m_canvas.HasFill({47, 14, 48, 30}, kBlack));  // thin, on the gridline left of it
    // The medium bottom edge is two units thick, from 29 to 31.
    EXPECT_TRUE(m_canvas.HasFill({47, 29, 96, 31}, kBlack));  // medium: two lines
    // Gridlines first, then the fill over them, then the borders.
    const auto index = [&](const CRect& rect) {
        for (std::size_t i = 0; i < m_canvas.fills.size(); ++i)
            if (m_canvas.fills[i].rect == rect)
                return i;
        return m_canvas.fills.size();
    };
    // A rect index() cannot find counts as the list's size, so a missing border fails this check.
    EXPECT_LT(index({48, 15, 96, 30}), index({47, 14, 48, 30}));

    const auto* deco = m_canvas.FindText("DECO");
    ASSERT_NE(deco, nullptr);
    EXPECT_TRUE(deco->bold);
    EXPECT_EQ(deco->colour, kBlue);
    // Each character run is drawn as a text of its own, with its own font and colour.
    const auto* name = m_canvas.FindText("Depth=");
    const auto* factor = m_canvas.FindText("+10% ");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(factor, nullptr);
    EXPECT_TRUE(name->italic);
    EXPECT_EQ(name->colour, kBlack);
    EXPECT_FALSE(factor->italic);
    EXPECT_EQ(factor->colour, kRed);
    // The second run starts after the six characters of the first: 6 * 6 = 36.
    EXPECT_EQ(factor->at.x, name->at.x + 36);
}

TEST_F(SheetPainter, MergedBlockShowsItsTextWrappedAcrossTheBlock)
{
    const CSheetRange block = m_sheet.Range("A2:C2");
    block.Merge();
    block.SetRowHeight(40);
    block.SetVerticalAlignment(ESheetVertical::Top);
    block.SetWrapText(true);
    block.SetValue("one two three four five six seven eight");
    Paint(kCellsOnly);

    std::vector<std::pair<CPoint, std::string>> drawn;
    for (const auto* text : m_canvas.CellTexts()) {
        drawn.emplace_back(text->at, text->text);
        // The clip is the whole block: three columns (144) by the 40-unit row.
        EXPECT_EQ(text->clip, (CRect{0, 15, 144, 55}));
    }
    // The second line is 13 units below the first, one line of 10-point text.
    EXPECT_EQ(drawn, (std::vector<std::pair<CPoint, std::string>>{{{1, 16}, "one two three four five "},
                                                                   {{1, 29}, "six seven eight"}}));
    // The gridlines inside the block are covered, its outline's are not.
    EXPECT_TRUE(m_canvas.HasFill({0, 15, 143, 54}, kWhite));
}

TEST_F(SheetPainter, OnlyTheVisibleCellsArePainted)
{
    for (int row = 1; row <= 1000; ++row)
        m_sheet.Range("C1").Offset(row - 1, 0).SetValue("row " + std::to_string(row));
    m_sheet.Range("A505").SetValue("a long text that runs on");
    const CSheetLayout layout(m_sheet, CFixedMeasure(), kWindow);
    const int headings = layout.HeadingWidth();
    EXPECT_EQ(headings, 6 * 4 + 6);  // room for "1100"
    // Ten rows from row 500, column A scrolled out of sight.
    const CRect target{0, 0, headings + 200, 15 + 150};
    // Scrolling by 50 puts column A out of sight and column B at -2 behind the headings; ten rows
    // of 15 below a 15-unit heading row fill the height.
    Paint(kWindow, target, {50, layout.RowTop(500)});

    std::set<std::string> cells;
    std::set<std::string> numbers;
    for (const auto& text : m_canvas.texts)
        (text.centred ? numbers : cells).insert(text.text);
    std::set<std::string> rows;
    for (int row = 500; row <= 509; ++row)
        rows.insert("row " + std::to_string(row));
    rows.insert("a long text that runs on");  // from A into B, cut at C
    EXPECT_EQ(cells, rows);
    const auto* runOn = m_canvas.FindText("a long text that runs on");
    ASSERT_NE(runOn, nullptr);
    // A starts at 0, so its text lands at headings - 50 plus the unit of padding.
    EXPECT_EQ(runOn->at.x, headings - 50 + 1);
    // The left edge is clamped to the headings, the right is B's end (96) scrolled, and the top is
    // the sixth visible row, row 505.
    EXPECT_EQ(runOn->clip, (CRect{headings, 15 + 5 * 15, headings + 96 - 50, 15 + 6 * 15}));
    // Columns B to F cover the 200 units: B ends at 46, C at 94, D at 142, E at 190, F at 238.
    EXPECT_EQ(numbers, (std::set<std::string>{"B", "C", "D", "E", "F", "500", "501", "502", "503", "504", "505", "506",
                                              "507", "508", "509"}));
    // A thousand values are stored, so a bound on the calls shows that rows out of sight are not
    // drawn.
    EXPECT_LT(m_canvas.calls.size(), 200u);
}

TEST_F(SheetPainter, APrintoutHasNeitherHeadingsNorGridlines)
{
    m_sheet.Range("A1").SetValue("x");
    Paint(kWindow);
    EXPECT_NE(m_canvas.FindText("A"), nullptr);
    EXPECT_NE(m_canvas.FindText("1"), nullptr);
    EXPECT_TRUE(std::any_of(m_canvas.fills.begin(), m_canvas.fills.end(),
                            [](const auto& f) { return f.colour == kGrid; }));
    const auto* cell = m_canvas.FindText("x");
    ASSERT_NE(cell, nullptr);
    // With headings the cell is moved right by this sheet's 24-unit heading column and down by the
    // 15-unit heading row, plus a unit of padding each way.
    EXPECT_EQ(cell->at, (CPoint{24 + 1, 15 + 1}));

    Paint(kPrintout, {100, 50, 500, 300});
    EXPECT_TRUE(std::none_of(m_canvas.texts.begin(), m_canvas.texts.end(), [](const auto& t) { return t.centred; }));
    EXPECT_TRUE(std::none_of(m_canvas.fills.begin(), m_canvas.fills.end(),
                             [](const auto& f) { return f.colour == kGrid; }));
    cell = m_canvas.FindText("x");
    ASSERT_NE(cell, nullptr);
    // Without headings the cells start at the target's corner, {100, 50}, plus the padding.
    EXPECT_EQ(cell->at, (CPoint{101, 51}));
}

}  // namespace
