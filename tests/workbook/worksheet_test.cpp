/*
 * Tests CWorksheet and its CSheetRange handles directly, without a builder: colour layout, styled
 * character runs within a cell, the address limits, refused values, merges, borders, whole-sheet
 * formats and column widths. A range writes through to the sheet it came from. The tests read back
 * through FormatAt, TextRuns, DisplayText, StoredCells and UsedArea. A refused call throws
 * CSheetError, and the tests check that the sheet is left as it was.
 */
#include "workbook/sheet_range.h"
#include "workbook/worksheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reduces a CSheetTextRun to its text and the four font attributes under test; the defaulted ==
// lets whole vectors of runs be compared in one EXPECT_EQ.
struct ShownRun {
    std::string text;
    bool bold;
    bool italic;
    double size;
    CSheetColour colour;
    bool operator==(const ShownRun&) const = default;
};

std::vector<ShownRun> RunsAt(const CWorksheet& sheet, CSheetAddress address)
{
    std::vector<ShownRun> runs;
    for (const CSheetTextRun& run : sheet.TextRuns(address))
        runs.push_back({run.text, run.font.bold, run.font.italic, run.font.size, run.font.colour});
    return runs;
}

// The default colour, the one expected wherever a run has no colour of its own.
const CSheetColour kAuto;
const CSheetColour kBlue = CSheetColour::FromIndex(kSheetBlue);
const CSheetColour kRed = CSheetColour::FromIndex(kSheetRed);

TEST(SheetColour, PaletteAndRgbShareOneLayout)
{
    // Rgb() keeps red in the low byte and blue in the high byte, the same layout the fixture's
    // Colour() reads.
    EXPECT_EQ(CSheetColour::FromIndex(kSheetRed).Rgb(), 0x0000FFu);
    EXPECT_EQ(CSheetColour::FromIndex(kSheetBlue).Rgb(), 0xFF0000u);
    EXPECT_EQ(CSheetColour::FromIndex(kSheetGreen).Rgb(), 0x008000u);
    EXPECT_EQ(CSheetColour::FromIndex(kSheetGrey).Rgb(), 0xC0C0C0u);
    EXPECT_TRUE(CSheetColour::FromIndex(kSheetColourDefault).IsAutomatic());
    // Black is a real colour, not the automatic one.
    EXPECT_FALSE(CSheetColour::FromRgb(0).IsAutomatic());
    // An index outside the palette is refused, and so is a value wider than 24 bits.
    EXPECT_THROW(CSheetColour::FromIndex(4), CSheetError);
    EXPECT_THROW(CSheetColour::FromRgb(0x1000000), CSheetError);
}

// The title: the whole cell bold 20 pt, five runs blue; every run keeps the
// cell's font apart from its own change.
TEST(SheetRuns, CarryTheCellFontPlusTheirOwnChanges)
{
    CWorksheet sheet;
    const CSheetRange s = sheet.Range("A1");
    s.Font().SetBold(true);
    s.Font().SetSize(20);
    s.SetValue("DUVRA-2000, Advanced Dive Planning Software");
    // Characters takes a 1-based start and a length. For example, (13, 1) is the "A" after
    // "DUVRA-2000, " (12 characters), and (22, 1) is the next capital after "Advanced ".
    for (const auto& [start, length] : {std::pair{1, 10}, {13, 1}, {22, 1}, {27, 1}, {36, 1}})
        s.Characters(start, length).Font().SetColorIndex(kSheetBlue);

    // The cell splits into a new run at each colour change, and neighbouring characters with the
    // same font stay in one run. Every run keeps the cell's bold and its size of 20.
    const std::vector<ShownRun> expected = {
        {"DUVRA-2000", true, false, 20, kBlue}, {", ", true, false, 20, kAuto},
        {"A", true, false, 20, kBlue},          {"dvanced ", true, false, 20, kAuto},
        {"D", true, false, 20, kBlue},          {"ive ", true, false, 20, kAuto},
        {"P", true, false, 20, kBlue},          {"lanning ", true, false, 20, kAuto},
        {"S", true, false, 20, kBlue},          {"oftware", true, false, 20, kAuto},
    };
    EXPECT_EQ(RunsAt(sheet, {1, 1}), expected);

    // A font later set on the whole cell wins over what the runs said about
    // that attribute, and leaves their other changes alone.
    s.Font().SetSize(12);
    s.Font().SetColorIndex(kSheetRed);
    ASSERT_EQ(sheet.TextRuns({1, 1}).size(), 1u);
    EXPECT_EQ(sheet.TextRuns({1, 1})[0].font.colour, kRed);
    EXPECT_EQ(sheet.TextRuns({1, 1})[0].font.size, 12);
}

TEST(SheetRuns, CountCharactersNotBytes)
{
    CWorksheet sheet;
    const CSheetRange s = sheet.Range("B2");
    s.Font().SetItalic(true);
    // The value mixes characters of one, two and four bytes; the positions below count characters,
    // not bytes.
    s.SetValue("\xC3\xA9t\xC3\xA9: 30 m\xC3\xA8tres, \xF0\x9F\x90\xA0 ok");
    s.Characters(1, 4).Font().SetItalic(false);   // "été:"
    s.Characters(9, 6).Font().SetBold(true);      // "mètres"
    s.Characters(17, 1).Font().SetColor(0xC80000);  // the fish
    // A length that runs past the end of the text is clipped, not refused.
    s.Characters(19, 50).Font().SetSize(8);        // "ok", clipped to the text

    const std::vector<ShownRun> expected = {
        {"\xC3\xA9t\xC3\xA9:", false, false, 10, kAuto},
        {" 30 ", false, true, 10, kAuto},
        {"m\xC3\xA8tres", true, true, 10, kAuto},
        {", ", false, true, 10, kAuto},
        {"\xF0\x9F\x90\xA0", false, true, 10, CSheetColour::FromRgb(0xC80000)},
        {" ", false, true, 10, kAuto},
        {"ok", false, true, 8, kAuto},
    };
    EXPECT_EQ(RunsAt(sheet, {2, 2}), expected);

    // A new value starts with the cell's font only.
    s.SetValue("plain");
    // Setting a new value drops the earlier run changes; only the cell's italic remains.
    EXPECT_EQ(RunsAt(sheet, {2, 2}), (std::vector<ShownRun>{{"plain", false, true, 10, kAuto}}));
    // A number has no characters to style.
    s.SetValue("30.0");
    // Styling characters of a number throws nothing and stores no run change.
    s.Characters(1, 2).Font().SetBold(true);
    EXPECT_TRUE(sheet.FindCell({2, 2})->RunChanges().empty());
}

TEST(SheetAddresses, OffTheSheetIsRefusedAndChangesNothing)
{
    CWorksheet sheet;
    const CSheetRange a1 = sheet.Range("A1");
    EXPECT_THROW(a1.Offset(-1, 0), CSheetError);
    // An offset of kSheetColumns from column 1 would land one column past the last one.
    EXPECT_THROW(a1.Offset(0, kSheetColumns), CSheetError);
    EXPECT_THROW(a1.Offset(kSheetRows, 0), CSheetError);
    EXPECT_THROW(a1.Resize(1, kSheetColumns + 1), CSheetError);
    // A size of zero rows is refused.
    EXPECT_THROW(a1.Resize(0, 3), CSheetError);
    // XFE is one column past XFD and row 1048577 is one row past the last; row 0 and a name that
    // starts with digits are refused too.
    EXPECT_THROW(sheet.Range("XFE1"), CSheetError);
    EXPECT_THROW(sheet.Range("A1048577"), CSheetError);
    EXPECT_THROW(sheet.Range("A0"), CSheetError);
    EXPECT_THROW(sheet.Range("1A"), CSheetError);
    // Lower-case names are accepted, and reversed corners are put in order.
    EXPECT_EQ(sheet.Range("xfd1048576").Area(), (CSheetArea{kSheetRows, kSheetColumns, kSheetRows, kSheetColumns}));
    EXPECT_EQ(sheet.Range("C3:A1").Area(), (CSheetArea{1, 1, 3, 3}));
    EXPECT_EQ(SheetColumnName(kSheetColumns), "XFD");

    // Refused values leave the sheet as it was.
    EXPECT_THROW(a1.Font().SetSize(0), CSheetError);
    EXPECT_THROW(a1.Font().SetColorIndex(7), CSheetError);
    EXPECT_THROW(a1.Interior().SetColorIndex(-4142), CSheetError);
    EXPECT_THROW(a1.SetRowHeight(410), CSheetError);
    EXPECT_THROW(a1.SetColumnWidth(-1), CSheetError);
    EXPECT_THROW(sheet.Range("A1:XFD2000").Font().SetBold(true), CSheetError);
    // Names that are refused: an empty name, names with a slash, brackets or quotes, and a
    // 32-character name.
    for (const char* name : {"", "a/b", "[x]", "'quoted'", "0123456789012345678901234567890x"})
        EXPECT_THROW(sheet.SetName(name), CSheetError) << name;
    // After all the refusals, the sheet still has its default name, no stored cells and no used
    // area.
    EXPECT_EQ(sheet.Name(), "Sheet1");
    EXPECT_TRUE(sheet.StoredCells().empty());
    EXPECT_FALSE(sheet.UsedArea());
}

TEST(SheetMerges, ValueGoesToTheTopLeftCell)
{
    CWorksheet sheet;
    // B1 keeps its value until the A1:B1 merge below.
    sheet.Range("B1").SetValue("kept apart");
    // A3 resized to 1 by 19 covers A3:S3.
    const CSheetRange block = sheet.Range("A3").Resize(1, 19);
    block.Merge();
    block.SetRowHeight(20);
    block.SetVerticalAlignment(ESheetVertical::Top);
    block.SetWrapText(true);
    block.Font().SetSize(7);
    block.Font().SetItalic(true);
    block.SetValue("ATTENTION: The fact that this table was generated");
    // Characters 1 to 10 are "ATTENTION:", which is set upright while the rest stays italic.
    block.Characters(1, 10).Font().SetItalic(false);

    EXPECT_EQ(sheet.MergedAreas(), (std::vector<CSheetArea>{{3, 1, 3, 19}}));
    // The merged block can be found from any cell inside it.
    EXPECT_EQ(sheet.MergedAreaAt({3, 19}), (CSheetArea{3, 1, 3, 19}));
    EXPECT_EQ(sheet.DisplayText({3, 1}), "ATTENTION: The fact that this table was generated");
    // The other cells of the block show nothing.
    EXPECT_EQ(sheet.DisplayText({3, 2}), "");
    EXPECT_EQ(sheet.RowHeight(3), 20.0);
    // A row whose height was never set reports none.
    EXPECT_EQ(sheet.RowHeight(4), std::nullopt);
    // Formats set on the block reach every cell of it, including the last one.
    const CSheetFormat& last = sheet.FormatAt({3, 19});
    EXPECT_TRUE(last.wrap && last.font.italic && last.font.size == 7 && last.vertical == ESheetVertical::Top);
    const std::vector<CSheetTextRun> runs = sheet.TextRuns({3, 1});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "ATTENTION:");
    EXPECT_FALSE(runs[0].font.italic);
    EXPECT_TRUE(runs[1].font.italic);

    // Merging drops the values of the other cells and takes in any block it
    // overlaps.
    sheet.Range("A1:B1").Merge();
    EXPECT_EQ(sheet.DisplayText({1, 2}), "");
    // B1:C2 overlaps A1:B1, so the two merge into the union A1:C2. That replaces A1:B1, and the
    // count stays at two together with A3:S3.
    sheet.Range("B1:C2").Merge();
    EXPECT_EQ(sheet.MergedAreas().back(), (CSheetArea{1, 1, 2, 3}));
    EXPECT_EQ(sheet.MergedAreas().size(), 2u);

    // Clearing the sheet leaves widths and heights, as a spreadsheet does.
    sheet.Cells().Clear();
    EXPECT_TRUE(sheet.StoredCells().empty());
    EXPECT_TRUE(sheet.MergedAreas().empty());
    EXPECT_EQ(sheet.RowHeight(3), 20.0);
}

TEST(SheetBorders, OutlineOrEveryCell)
{
    CWorksheet sheet;
    // A6 resized to 4 by 3 covers A6:C9. Borders sets only the outline edge, while CellBorders
    // sets that edge on every cell.
    const CSheetRange row = sheet.Range("A6").Resize(4, 3);
    row.Borders(ESheetEdge::Top).SetLineStyle(ESheetLineStyle::Continuous);
    row.Borders(ESheetEdge::Bottom).SetWeight(ESheetBorderWeight::Medium);
    row.CellBorders(ESheetEdge::Left).SetLineStyle(ESheetLineStyle::Continuous);

    // The top line is only on row 6 and the medium bottom line only on row 9. The left line is on
    // every cell up to C; column D is outside the range.
    EXPECT_EQ(sheet.FormatAt({6, 3}).Border(ESheetEdge::Top), ESheetLine::Thin);
    EXPECT_EQ(sheet.FormatAt({7, 3}).Border(ESheetEdge::Top), ESheetLine::None);
    EXPECT_EQ(sheet.FormatAt({9, 2}).Border(ESheetEdge::Bottom), ESheetLine::Medium);
    EXPECT_EQ(sheet.FormatAt({8, 2}).Border(ESheetEdge::Bottom), ESheetLine::None);
    EXPECT_EQ(sheet.FormatAt({7, 2}).Border(ESheetEdge::Left), ESheetLine::Thin);
    EXPECT_EQ(sheet.FormatAt({7, 4}).Border(ESheetEdge::Left), ESheetLine::None);

    // A continuous line keeps the weight the edge already has.
    row.Borders(ESheetEdge::Bottom).SetLineStyle(ESheetLineStyle::Continuous);
    EXPECT_EQ(sheet.FormatAt({9, 1}).Border(ESheetEdge::Bottom), ESheetLine::Medium);
    row.Borders(ESheetEdge::Bottom).SetLineStyle(ESheetLineStyle::None);
    EXPECT_EQ(sheet.FormatAt({9, 1}).Border(ESheetEdge::Bottom), ESheetLine::None);
}

TEST(SheetFormats, TheWholeSheetAndColumnWidths)
{
    CWorksheet sheet;
    sheet.Range("C4").SetValue("x");
    // Formatting the whole sheet reaches any cell, even far ones, yet it adds no stored cell.
    sheet.Cells().SetHorizontalAlignment(ESheetHorizontal::Left);
    EXPECT_EQ(sheet.FormatAt({4, 3}).horizontal, ESheetHorizontal::Left);
    EXPECT_EQ(sheet.FormatAt({900000, 9000}).horizontal, ESheetHorizontal::Left);
    EXPECT_EQ(sheet.StoredCells().size(), 1u);

    // Widths: uniform ones read back as one value and scale as one.
    EXPECT_EQ(sheet.Cells().ColumnWidth(), kSheetColumnWidth);
    sheet.Cells().SetColumnWidth(*sheet.Cells().ColumnWidth() * 0.8);
    EXPECT_DOUBLE_EQ(sheet.ColumnWidth(200), kSheetColumnWidth * 0.8);
    // After B is widened, the sheet's columns differ, and so does any range that spans B and
    // another column.
    sheet.Range("B1").SetColumnWidth(20);
    EXPECT_EQ(sheet.Cells().ColumnWidth(), std::nullopt);
    EXPECT_EQ(sheet.Range("B7:B9").ColumnWidth(), 20.0);
    EXPECT_EQ(sheet.Range("A1:B1").ColumnWidth(), std::nullopt);
    EXPECT_DOUBLE_EQ(*sheet.Range("C1:E1").ColumnWidth(), kSheetColumnWidth * 0.8);

    // A cell that ends up like every other is not kept.
    sheet.Range("D5").Interior().SetColorIndex(kSheetGrey);
    EXPECT_EQ(sheet.StoredCells().size(), 2u);
    sheet.Range("D5").Interior().SetColorIndex(kSheetColourDefault);
    EXPECT_EQ(sheet.StoredCells().size(), 1u);
    EXPECT_EQ(sheet.UsedArea(), (CSheetArea{4, 3, 4, 3}));
}

}  // namespace
