/*
 * Tests that each summary writer of CWorkBookBuilder lays out its block from a given start cell,
 * styles it, and returns the range of its last cell. Each test adds hand levels through the
 * fixture and calls MakePlanItem, which makes the plan item that the writers read. It then calls
 * one Write* method and reads the cells back as words, using the fixture's Text, Font, Fill and
 * Edge helpers. The levels must be in place before MakePlanItem, and MakePlanItem must run before
 * the writer, or the writer sees an older plan.
 */
#include "tests/workbook/workbook_fixture.h"

#include <gtest/gtest.h>

namespace {

class SummarySections : public WorkBookTest {
protected:
    // Gives the shown texts of columns 1 to `columns` of one row, so that a whole row compares as
    // one vector; an empty cell gives "".
    std::vector<std::string> RowTexts(int row, int columns) const
    {
        std::vector<std::string> texts;
        for (int c = 1; c <= columns; ++c)
            texts.push_back(Sheet().DisplayText({row, c}));
        return texts;
    }

    // Names a returned range by its top-left cell, for example "E35", so the end of a block
    // compares as text.
    static std::string Name(const CSheetRange& range) { return SheetCellName(range.Area().TopLeft()); }
};

TEST_F(SummarySections, DecoStopsListStopsInTheirColours)
{
    AddHandLevel(0, 0);
    AddHandLevel(100, 20, 2);
    // Only the deep stop and the two decompression stops appear in rows 33 to 35; the rate-change
    // level at 30 is not listed.
    AddHandLevel(60, 1, 1)->m_wKind = kLevelDeepStop;
    AddHandLevel(30, 0, 1)->m_wKind = kLevelDefaultRateChange;
    AddHandLevel(20, 3, 1)->m_wKind = kLevelDecoStop;
    AddHandLevel(10, 5, 1)->m_wKind = kLevelDecoStop;
    AddHandLevel(0, 0, 1);
    MakePlanItem();
    // Starting at A30, the heading takes row 30, the column headings take rows 31 and 32, and the
    // stops begin at row 33.
    const CSheetRange last = m_builder->WriteDecoStops(Range("A30"));

    EXPECT_EQ(Text("A30"), "DECO Stops");
    EXPECT_EQ(Font("A30"), "10 bold blue");
    EXPECT_EQ(RowTexts(31, 5), (std::vector<std::string>{"Depth", "Time", "Run", "Gas & Percent", ""}));
    EXPECT_EQ(RowTexts(32, 5), (std::vector<std::string>{"", "", "", "O2%", "N2%"}));
    EXPECT_EQ(Font("E32"), "10 bold");
    EXPECT_EQ(RowTexts(33, 5), (std::vector<std::string>{"60", "1.0", "24.0", "21", "79"}));
    EXPECT_EQ(RowTexts(34, 5), (std::vector<std::string>{"20", "3.0", "29.0", "21", "79"}));
    EXPECT_EQ(RowTexts(35, 5), (std::vector<std::string>{"10", "5.0", "35.0", "21", "79"}));
    // The returned range is column E of the last stop row.
    EXPECT_EQ(Name(last), "E35");

    // The deep stop's depth and time are red and the decompression stops' are blue; only these two
    // columns take a colour.
    EXPECT_EQ(Font("A33"), "10 bold red");
    EXPECT_EQ(Font("B33"), "10 bold red");
    EXPECT_EQ(Font("A34"), "10 bold blue");
    EXPECT_EQ(Font("B34"), "10 bold blue");
    for (const char* plain : {"C33", "D33", "C34", "E35"})
        EXPECT_EQ(Font(plain), "10 plain") << plain;
    // The first stop row is grey, the next is not.
    EXPECT_EQ(Fill("E33"), "grey");
    EXPECT_EQ(Fill("E34"), "none");
    EXPECT_EQ(Fill("E35"), "grey");
    EXPECT_EQ(Fill("F33"), "none");
    // A thin line runs around the outline A30:E35.
    EXPECT_EQ(Edge("E30", ESheetEdge::Right), ESheetLine::Thin);
    EXPECT_EQ(Edge("E35", ESheetEdge::Bottom), ESheetLine::Thin);
    EXPECT_EQ(Edge("A30", ESheetEdge::Top), ESheetLine::Thin);
}

TEST_F(SummarySections, DecoStopsWithoutStopsReturnsTheLastGasHeading)
{
    AddHandLevel(0, 0);
    AddHandLevel(40, 20, 1);
    AddHandLevel(0, 0, 1);
    MakePlanItem();
    // With no stops, the writer returns the second heading row, and the outline closes under it.
    EXPECT_EQ(Name(m_builder->WriteDecoStops(Range("A30"))), "E32");
    EXPECT_EQ(Edge("E32", ESheetEdge::Bottom), ESheetLine::Thin);
}

TEST_F(SummarySections, DiveSummaryFlagsCnsAndPpo2Limits)
{
    struct Case {
        double cns;
        const char* cnsFont;
        double highest;
        const char* highestFont;
        double lowest;
        const char* lowestFont;
    };
    // Each case moves all three values one step: CNS and highest ppO2 rise while lowest ppO2
    // falls. The flag goes from plain to plain red to bold red.
    const Case cases[] = {
        {89.9, "10 plain", 1.49, "10 plain", 0.21, "10 plain"},
        {95.0, "10 plain red", 1.55, "10 plain red", 0.2, "10 plain red"},
        {100.0, "10 bold red", 1.6, "10 bold red", 0.15, "10 bold red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cns);
        // Clearing the cells drops the last case's values and formats, so no font from it can
        // carry over.
        Sheet().Cells().Clear();
        CPlanItem& item = MakePlanItem();
        item.m_dCns = c.cns;
        item.m_dHighestPPO2 = c.highest;
        item.m_dLowestPPO2 = c.lowest;
        // The block ends at P25 whatever the values are.
        EXPECT_EQ(Name(m_builder->WriteDiveSummary(Range("J20"))), "P25");
        EXPECT_EQ(Font("J22"), c.cnsFont);
        EXPECT_EQ(Font("L22"), c.cnsFont);
        EXPECT_EQ(Font("L23"), c.highestFont);
        EXPECT_EQ(Font("P23"), c.lowestFont);
    }
    // These texts are read after the loop, so they hold the last case, with a CNS of 100.
    EXPECT_EQ(Text("J20"), "DIVE SUMMARY");
    EXPECT_EQ(Text("L22"), "100.00%");
    EXPECT_EQ(Text("L23"), "1.58 (Atm)");
    EXPECT_EQ(Text("J24"), "Max END");
    EXPECT_EQ(Text("N25"), "Max Depth");
    // Odd rows 21, 23 and 25 are grey in column Q. The left edge of the outline is at J and the
    // right edge at Q.
    for (int row = 20; row <= 25; ++row) {
        const std::string r = std::to_string(row);
        EXPECT_EQ(Fill("Q" + r), row % 2 == 1 ? "grey" : "none");
        EXPECT_EQ(Edge("J" + r, ESheetEdge::Left), ESheetLine::Thin);
        EXPECT_EQ(Edge("Q" + r, ESheetEdge::Right), ESheetLine::Thin);
    }
    EXPECT_EQ(Edge("M20", ESheetEdge::Top), ESheetLine::Thin);
    EXPECT_EQ(Edge("M25", ESheetEdge::Bottom), ESheetLine::Thin);
}

TEST_F(SummarySections, OneDiveMakesADiveBlockEqualToTheCombinedBlock)
{
    UseRoundGasFigures();
    AddHandLevel(0, 10);
    AddHandLevel(0, 10);
    MakePlanItem();
    // Row 40 holds the heading and rows 41 and 42 the column headings. "Dive 1" is on row 43 with
    // its gas on 44, and "Combined" is on row 45 with its gas on 46.
    const CSheetRange last = m_builder->WriteGasConsumption(Range("A40"));
    EXPECT_EQ(RowTexts(41, 4), (std::vector<std::string>{"Gas & Percent", "", "Volume", "Reserve"}));
    EXPECT_EQ(RowTexts(42, 4), (std::vector<std::string>{"O2%", "N2%", "(CuFt)", "(CuFt)"}));
    EXPECT_EQ(Text("A43"), "Dive 1");
    EXPECT_EQ(RowTexts(44, 4), (std::vector<std::string>{"21", "79", "20.0", "0.0"}));
    EXPECT_EQ(Text("A45"), "Combined");
    // With one dive, the combined gas row is the same as the dive's gas row.
    EXPECT_EQ(RowTexts(46, 4), RowTexts(44, 4));
    EXPECT_EQ(Name(last), "D46");
    EXPECT_EQ(Fill("D43"), "grey");
    EXPECT_EQ(Fill("D45"), "none") << "the Combined row is never grey";
    EXPECT_EQ(Edge("D46", ESheetEdge::Bottom), ESheetLine::Thin);
    // Without helium the block is four columns wide, so the outline stops at D.
    EXPECT_EQ(Edge("E46", ESheetEdge::Bottom), ESheetLine::None);
}

TEST_F(SummarySections, AGasOfTheSecondDiveHasItsColumnInEveryBlock)
{
    UseRoundGasFigures();
    AddHandLevel(0, 10);
    AddHandLevel(0, 10);
    // The two levels of the second dive breathe 21/35/44. That adds a He% column, which makes
    // every block five columns wide. Each dive block lists only its own gas, and Combined lists
    // air and then trimix.
    for (CDescentData* level : {AddHandLevel(0, 10), AddHandLevel(0, 10)}) {
        level->m_dFraction[1] = 0.35;
        level->m_dFraction[2] = 0.44;
    }
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        Sheet().Cells().Clear();
        MakePlanItem(metric);
        const CSheetRange last = m_builder->WriteGasConsumption(Range("A40"));
        // The same 20.0 cubic feet shows as 566.3 litres on a metric plan.
        const std::string volume = metric ? "566.3" : "20.0";
        const std::vector<std::string> air = {"21", "79", "0", volume, "0.0"};
        const std::vector<std::string> trimix = {"21", "35", "44", volume, "0.0"};
        const std::string unit = metric ? "(L)" : "(CuFt)";
        EXPECT_EQ(RowTexts(42, 5), (std::vector<std::string>{"O2%", "N2%", "He%", unit, unit}));
        EXPECT_EQ(Text("A43"), "Dive 1");
        EXPECT_EQ(RowTexts(44, 5), air);
        EXPECT_EQ(Text("A45"), "Dive 2");
        EXPECT_EQ(RowTexts(46, 5), trimix);
        EXPECT_EQ(Text("A47"), "Combined");
        EXPECT_EQ(RowTexts(48, 5), air);
        EXPECT_EQ(RowTexts(49, 5), trimix);
        EXPECT_EQ(Name(last), "E49");
    }
}

TEST_F(SummarySections, GasTotalsWithTheRequiredSupplyBoldBlue)
{
    UseRoundGasFigures();
    // Under thirds, 100.00 consumed gives a thirds reserve of 50.00 on row 53, and the required
    // supply is 100 + 50 = 150.00 (CuFt), in bold blue.
    m_doc->m_nReportKind = 4;  // thirds
    AddHandLevel(0, 50);
    AddHandLevel(0, 50);
    MakePlanItem();
    const CSheetRange last = m_builder->WriteGasTotals(Range("J50"));
    EXPECT_EQ(Name(last), "L54");
    EXPECT_EQ(Text("J50"), "Gas Totals");
    EXPECT_EQ(Font("J50"), "10 bold blue");
    // Column 12 is L, the value column of the totals.
    EXPECT_EQ(RowTexts(51, 12).back(), "100.00");
    EXPECT_EQ(Text("J51"), "Total Gas Consumed");
    EXPECT_EQ(Text("L52"), "Thirds");
    EXPECT_EQ(Text("L53"), "50.00");
    EXPECT_EQ(Text("J54"), "Total Gas Required");
    EXPECT_EQ(Font("J54"), "10 bold");
    EXPECT_EQ(Text("L54"), "150.00 (CuFt)");
    EXPECT_EQ(Font("L54"), "10 bold blue");
    // In column M only rows 51 and 53 are grey, and the outline's right edge is also at M.
    for (int row = 50; row <= 54; ++row)
        EXPECT_EQ(Fill("M" + std::to_string(row)), row == 51 || row == 53 ? "grey" : "none") << row;
    EXPECT_EQ(Edge("M52", ESheetEdge::Right), ESheetLine::Thin);
    EXPECT_EQ(Edge("N52", ESheetEdge::Right), ESheetLine::None);
}

}  // namespace
