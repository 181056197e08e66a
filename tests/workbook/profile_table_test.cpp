/*
 * Checks the dive profile table that WriteDiveProfileTable writes from A10: a title row, two
 * heading rows, then one row per plan level from row 13. Gas columns start at F, one for each gas
 * with a share in the plan, so Volume, CNS, END, PPO2, OTU, Temp, Workload and Status shift right
 * as gases are added, and the box widens with them. Levels are added by hand and turned into rows
 * by MakePlanItem, and some tests edit those rows before writing. Fonts and colours flag level
 * kinds and PPO2, CNS and END limits. The returned range is the last row's status cell, or the row
 * below an empty table.
 */
#include "tests/workbook/workbook_fixture.h"

#include <gtest/gtest.h>

namespace {

class ProfileTable : public WorkBookTest {
protected:
    // Surface, 100 ft for 20 minutes, a deep stop, a default gas change onto
    // EAN50, two decompression stops, surface: one row of each kind.
    void AddMixedPlan()
    {
        AddHandLevel(0, 0);
        AddHandLevel(100, 20, 2);
        AddHandLevel(60, 1, 1)->m_wKind = kLevelDeepStop;
        CDescentData* change = AddHandLevel(30, 0, 1);
        change->m_wKind = kLevelDefaultDecoGasChange;
        // Fractions 0 and 1 show as the O2% and N2% columns, 50 and 50 in F16 and G16.
        change->m_dFraction[0] = 0.5;
        change->m_dFraction[1] = 0.5;
        AddHandLevel(20, 3, 1)->m_wKind = kLevelDecoStop;
        AddHandLevel(10, 5, 1)->m_wKind = kLevelDecoStop;
        AddHandLevel(0, 0, 1);
    }

    CSheetRange Write(bool metric = false)
    {
        // The plan item is made from the levels added so far, in the unit system asked for.
        MakePlanItem(metric);
        return m_builder->WriteDiveProfileTable(Range("A10"));
    }
};

TEST_F(ProfileTable, NitroxPlanPutsVolumeAndStatusAfterTwoGasColumns)
{
    AddMixedPlan();
    const CSheetRange last = Write();
    EXPECT_EQ(Text("A10"), "Dive Profile");
    EXPECT_EQ(Font("A10"), "10 bold blue");
    const std::vector<std::pair<const char*, const char*>> headings = {
        {"A11", "Depth"}, {"A12", "(Ft)"},   {"B11", "Rate"},   {"B12", "ft/m"},  {"C11", "Time"},
        {"C12", ""},      {"D11", "Time"},   {"D12", "at"},     {"E11", "Run"},   {"E12", "Time"},
        {"F11", "Gas & Percent"},            {"F12", "O2%"},    {"G11", ""},      {"G12", "N2%"},
        {"H11", "Volume"}, {"H12", "(CuFt)"}, {"I11", "CNS"},   {"J11", "END"},   {"J12", "(Ft)"},
        {"K11", "PPO2"},  {"K12", "arrive"}, {"L11", "PPO2"},   {"L12", "depart"}, {"M11", "OTU"},
        {"M12", "arrive"}, {"N11", "OTU"},   {"N12", "depart"}, {"O11", "Temp"},  {"O12", "(F)"},
        {"P11", "Workload"}, {"Q11", "Status"}, {"Q12", ""},
    };
    for (const auto& [cell, text] : headings)
        EXPECT_EQ(Text(cell), text) << cell;
    // Inside the box, which ends at S, the heading row is bold; T outside it is plain.
    EXPECT_EQ(Font("S11"), "10 bold");
    EXPECT_EQ(Font("T11"), "10 plain");

    // Seven level rows, boxed 19 columns wide; the returned cell is the
    // last row's status.
    EXPECT_EQ(SheetCellName(last.Area().TopLeft()), "Q19");
    EXPECT_EQ(Text("Q19"), "Surface");
    // Rows 13 to 19 hold the seven levels, and every other row from 13 is grey.
    for (int row = 10; row <= 19; ++row) {
        const std::string r = std::to_string(row);
        EXPECT_EQ(Edge("A" + r, ESheetEdge::Left), ESheetLine::Thin) << row;
        EXPECT_EQ(Edge("S" + r, ESheetEdge::Right), ESheetLine::Thin) << row;
        EXPECT_EQ(Fill("B" + r), row >= 13 && row % 2 == 1 ? "grey" : "none") << row;
    }
    EXPECT_EQ(Edge("T10", ESheetEdge::Left), ESheetLine::None);
    EXPECT_EQ(Edge("K10", ESheetEdge::Top), ESheetLine::Thin);
    EXPECT_EQ(Edge("K19", ESheetEdge::Bottom), ESheetLine::Thin);
    // Only the box edge under row 19 is drawn, with no line between level rows.
    EXPECT_EQ(Edge("K18", ESheetEdge::Bottom), ESheetLine::None);
}

TEST_F(ProfileTable, LevelRowsFlagStopsSurfacesAndGasChanges)
{
    AddMixedPlan();
    Write();
    struct Row {
        const char* depth;
        const char* depthFont;
        const char* time;
        const char* timeFont;
        const char* run;
        const char* runFont;
        const char* status;
        const char* statusFont;
    };
    // Stops and the deep stop are bold in their colour, surfaces are green, and the gas change's
    // status is italic red.
    const Row rows[] = {
        {"0", "10 plain green", "0.0", "10 plain", "0.0", "10 plain", "Surface", "10 bold green"},
        {"100", "10 bold", "20.0", "10 bold", "22.0", "10 plain", "Entered by user", "10 bold"},
        {"60", "10 bold red", "1.0", "10 bold red", "24.0", "10 plain", "DEEP STOP", "10 bold red"},
        {"30", "10 plain", "0.0", "10 plain", "25.0", "10 plain", "Default deco gas change", "10 bold italic red"},
        {"20", "10 bold blue", "3.0", "10 bold blue", "29.0", "10 plain", "DECO", "10 bold blue"},
        {"10", "10 bold blue", "5.0", "10 bold blue", "35.0", "10 plain", "DECO", "10 bold blue"},
        {"0", "10 plain green", "0.0", "10 plain", "36.0", "10 plain green", "Surface", "10 bold green"},
    };
    for (int k = 0; k < 7; ++k) {
        const Row& row = rows[k];
        const std::string r = std::to_string(13 + k);
        SCOPED_TRACE(r);
        EXPECT_EQ(Text("A" + r), row.depth);
        EXPECT_EQ(Font("A" + r), row.depthFont);
        // Every level shows the rate 60 in column B and the workload "Resting" padded with spaces.
        EXPECT_EQ(Text("B" + r), "60");
        EXPECT_EQ(Text("D" + r), row.time);
        EXPECT_EQ(Font("D" + r), row.timeFont);
        EXPECT_EQ(Text("E" + r), row.run);
        EXPECT_EQ(Font("E" + r), row.runFont);
        EXPECT_EQ(Text("Q" + r), row.status);
        EXPECT_EQ(Font("Q" + r), row.statusFont);
        EXPECT_EQ(Text("P" + r), "Resting   ");
    }
    // C holds 2.0 for the 100 ft level. F16 and G16 show the EAN50 shares in red on the gas change
    // row, while the row before keeps a plain font.
    EXPECT_EQ(Text("C14"), "2.0");
    EXPECT_EQ(Text("F16"), "50");
    EXPECT_EQ(Text("G16"), "50");
    EXPECT_EQ(Font("F16"), "10 plain red");
    EXPECT_EQ(Font("G16"), "10 plain red");
    EXPECT_EQ(Font("F15"), "10 plain");
}

TEST_F(ProfileTable, OxygenOnlyHasOneGasColumn)
{
    for (CDescentData* level : {AddHandLevel(0, 0), AddHandLevel(20, 10, 1), AddHandLevel(0, 0, 1)}) {
        level->m_dFraction[0] = 1.0;
        level->m_dFraction[1] = 0.000001;  // 0.0001 percent: no column
    }
    const CSheetRange last = Write();
    // With no N2 column, Volume moves to G and Status to P, and the box ends one column earlier,
    // at R.
    EXPECT_EQ(Text("F12"), "O2%");
    EXPECT_EQ(Text("G11"), "Volume");
    EXPECT_EQ(Text("P11"), "Status");
    // The three level rows are 13 to 15, so the last status cell is P15.
    EXPECT_EQ(SheetCellName(last.Area().TopLeft()), "P15");
    EXPECT_EQ(Edge("R15", ESheetEdge::Right), ESheetLine::Thin);
}

TEST_F(ProfileTable, WithoutLevelsThreeBoxedRowsAndTheRowBelowReturned)
{
    // With no levels only the title and heading rows, 10 to 12, are boxed, and the returned range
    // is the empty row 13.
    const CSheetRange last = Write();
    EXPECT_EQ(SheetCellName(last.Area().TopLeft()), "A13");
    EXPECT_EQ(Edge("A10", ESheetEdge::Top), ESheetLine::Thin);
    EXPECT_EQ(Edge("R12", ESheetEdge::Bottom), ESheetLine::Thin);
    EXPECT_EQ(Edge("R12", ESheetEdge::Right), ESheetLine::Thin);
    EXPECT_EQ(Edge("A12", ESheetEdge::Left), ESheetLine::Thin);
    EXPECT_EQ(Edge("A13", ESheetEdge::Left), ESheetLine::None);
    EXPECT_EQ(Sheet().UsedArea()->lastRow, 12);
}

TEST_F(ProfileTable, OxygenAndNarcosisLimitsColourTheirCells)
{
    // Nine levels, with the surface at each end and 50 ft between, one level for each case below.
    for (int k = 0; k < 9; ++k)
        AddHandLevel(k == 0 || k == 8 ? 0 : 50, 5, 1);
    CPlanItem& item = MakePlanItem();
    struct Case {
        double ppo2;  // bar
        const char* ppo2Font;
        double cns;
        const char* cnsFont;
        std::int32_t endClass;
        const char* endFont;
    };
    // A PPO2 of exactly 1.6 bar is at the limit and flagged like one above.
    const Case cases[] = {
        {1.6, "10 bold red", 89.9, "10 plain", 0, "10 plain"},
        {1.61, "10 bold red", 90.0, "10 plain red", 1, "10 plain red"},
        {1.55, "10 plain red", 95.0, "10 plain red", 2, "10 bold red"},
        {1.5, "10 plain red", 100.0, "10 bold red", 0, "10 plain"},
        {1.49, "10 plain", 120.0, "10 bold red", 0, "10 plain"},
        {0.21, "10 plain", 0.0, "10 plain", 0, "10 plain"},
        {0.2, "10 plain red", 0.0, "10 plain", 0, "10 plain"},
        {0.18, "10 plain red", 0.0, "10 plain", 0, "10 plain"},
        {0.15, "10 bold red", 0.0, "10 plain", 0, "10 plain"},
    };
    // The arrival bands as set here: 1.6 and above bold red, from 1.5 up to 1.6 plain red, below
    // 1.5 plain. On the low side 0.21 is plain, 0.2 and 0.18 are plain red, and 0.15 is bold red.
    // CNS 90 and 95 are plain red and 100 and above bold red; END class 1 is plain red and class 2
    // bold red.
    for (int k = 0; k < 9; ++k) {
        item.m_Rows[k].m_dPPO2Arrival = cases[k].ppo2;
        // Departure is held at 1.0, so column L stays plain in every row.
        item.m_Rows[k].m_dPPO2Departure = 1.0;
        item.m_Rows[k].m_dCns = cases[k].cns;
        item.m_Rows[k].m_nENDClass = cases[k].endClass;
    }
    m_builder->WriteDiveProfileTable(Range("A10"));
    for (int k = 0; k < 9; ++k) {
        const std::string r = std::to_string(13 + k);
        SCOPED_TRACE(cases[k].ppo2);
        EXPECT_EQ(Font("K" + r), cases[k].ppo2Font);
        EXPECT_EQ(Font("L" + r), "10 plain");
        EXPECT_EQ(Font("I" + r), cases[k].cnsFont);
        EXPECT_EQ(Font("J" + r), cases[k].endFont);
    }
    // CNS is shown with one decimal.
    EXPECT_EQ(Text("I14"), "90.0");
}

TEST_F(ProfileTable, ImperialPpo2InAtmospheresColouredByBar)
{
    AddHandLevel(0, 0);
    AddHandLevel(100, 20, 2);
    AddHandLevel(0, 0, 2);
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        Sheet().Cells().Clear();
        CPlanItem& item = MakePlanItem(metric);
        item.m_Rows[1].m_dPPO2Arrival = 1.6;
        item.m_Rows[1].m_dPPO2Departure = 1.52;
        m_builder->WriteDiveProfileTable(Range("A10"));
        // The imperial table shows PPO2 in atmospheres, 1.6 / 1.01325 ≈ 1.58 and 1.52 / 1.01325 ≈
        // 1.50, but colours by the bar value, so 1.58 stays bold red.
        EXPECT_EQ(Text("K14"), metric ? "1.60" : "1.58");
        EXPECT_EQ(Font("K14"), "10 bold red");
        EXPECT_EQ(Text("L14"), metric ? "1.52" : "1.50");
        EXPECT_EQ(Font("L14"), "10 plain red");
        // The 100 ft level reads 30 in metres.
        EXPECT_EQ(Text("A14"), metric ? "30" : "100");
        EXPECT_EQ(Text("A12"), metric ? "(M)" : "(Ft)");
        EXPECT_EQ(Text("B12"), metric ? "M/m" : "ft/m");
        EXPECT_EQ(Text("O12"), metric ? "(C)" : "(F)");
        EXPECT_EQ(Text("O14"), metric ? "22" : "72");
    }
}

TEST_F(ProfileTable, SetCellTextTakesTheColumnFirst)
{
    // The offsets are column first: 3 columns and 1 row from B2 give E3.
    const CSheetRange cell = m_builder->SetCellText(Range("B2"), 3, 1, "x");
    EXPECT_EQ(SheetCellName(cell.Area().TopLeft()), "E3");
    EXPECT_EQ(Text("E3"), "x");
}

}  // namespace
