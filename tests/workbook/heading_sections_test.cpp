/*
 * Checks the heading blocks the builder writes above its tables: title, printed-for line,
 * disclaimer, altitude and algorithm, J-factors and settings. Each test points one Write method at
 * a start cell and reads back text, font runs, merges, row heights and edges through the fixture's
 * readers. The range a Write method returns is checked as given: the title's own cell, the last
 * block written, or the next free row. Output depends on state set beforehand: the document's
 * defaults flag and J-factors, the column scale, a metric or imperial plan item, and the worksheet
 * kind chosen by OnUpdate.
 */
#include "model/unit_labels.h"
#include "reports/level_readouts.h"
#include "resources/string_table.h"
#include "tests/workbook/workbook_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using HeadingSections = WorkBookTest;


TEST_F(HeadingSections, TitleIsTwentyPointBoldWithTheNameAndInitialsBlue)
{
    // The returned range starts at the title cell itself, A1.
    const CSheetRange returned = m_builder->WriteTitle(Range("A1"));
    EXPECT_EQ(SheetCellName(returned.Area().TopLeft()), "A1");
    // Each capitalised initial is a blue run and the rest of its word a bold black run, all at 20
    // point.
    EXPECT_EQ(Runs("A1"), (CellRuns{{"DUVRA-2000", "20 bold blue"},
                                {", ", "20 bold"},
                                {"A", "20 bold blue"},
                                {"dvanced ", "20 bold"},
                                {"D", "20 bold blue"},
                                {"ive ", "20 bold"},
                                {"P", "20 bold blue"},
                                {"lanning ", "20 bold"},
                                {"S", "20 bold blue"},
                                {"oftware", "20 bold"}}));
}

TEST_F(HeadingSections, PrintedForLineTakesNameAndTitleAsTheyAre)
{
    // A name and a file name are any text: placeholders in them stay text,
    // and bytes that are no UTF-8 show as a replacement character.
    m_app.m_strUserName = "Dr. %s %n";
    m_doc->SetTitle("reef%d\xFF.DPD");
    m_builder->WritePrintedFor(Range("A2"));
    // The 0xFF byte comes back as U+FFFD, three bytes in UTF-8. The profile text adds the
    // template's name in brackets.
    const std::string title = "reef%d\xEF\xBF\xBD.DPD [Template=" + m_doc->m_Template.GetName() + "]";
    EXPECT_EQ(Text("A2"), "   This Long table printed for: Dr. %s %n on March 05, 2026   Profile: " + title);
    // The whole line is one 10 point plain run.
    EXPECT_EQ(Runs("A2").size(), 1u);
    EXPECT_EQ(Font("A2"), "10 plain");

    // A window latched to the contingency worksheet says so.
    const CBailOutRequest noCases;
    // An update for the contingency worksheet, even from a request with no cases, makes the next
    // printed-for line name the contingency table without the leading spaces.
    m_builder->OnUpdate(kHintContingencyWorksheet, false, &noCases);
    m_builder->WritePrintedFor(Range("A2"));
    EXPECT_THAT(Text("A2"), ::testing::StartsWith("This Contingency table printed for: Dr. %s %n on March 05, 2026"));
}

TEST_F(HeadingSections, DatesAreInEnglishWhateverTheLanguage)
{
    // The month name is in English and the day is padded to two digits.
    EXPECT_EQ(FormatWorksheetDate({2026, 12, 1}), "December 01, 2026");
    EXPECT_EQ(FormatWorksheetDate({1999, 1, 31}), "January 31, 1999");
}

TEST_F(HeadingSections, DisclaimerIsOneMergedWrappedParagraphWithAttentionUpright)
{
    // The disclaimer fills one merged row from A to S, and the returned range is that merged area.
    const CSheetRange block = m_builder->WriteDisclaimer(Range("A3"));
    EXPECT_EQ(Merges(), std::vector<std::string>{"A3:S3"});
    EXPECT_EQ(block.Area(), Sheet().MergedAreas().front());
    EXPECT_EQ(Sheet().RowHeight(3), 20.0);
    const CSheetFormat& format = Sheet().FormatAt(At("A3"));
    EXPECT_TRUE(format.wrap);
    EXPECT_EQ(format.vertical, ESheetVertical::Top);
    // The paragraph is two resource strings joined. substr(10) skips the ten characters of
    // "ATTENTION:", which form an upright run before the italic rest.
    const std::string paragraph = LoadResourceString(40383) + LoadResourceString(40384);
    EXPECT_EQ(Runs("A3"), (CellRuns{{"ATTENTION:", "7 plain"}, {paragraph.substr(10), "7 italic"}}));
    EXPECT_THAT(paragraph, ::testing::HasSubstr("Following this Duvra diving profile does not assure me"));
}

TEST_F(HeadingSections, AltitudeAndAlgorithmBlocksWidenTheFirstForNarrowColumns)
{
    // A label the person set in the profile: runs count characters.
    g_MetricUnitLabels.SetLabel(CUnitLabels::Distance, "m\xC3\xA8tres");
    struct Case {
        double scale;
        std::vector<std::string> merges;
        const char* cells[3];
    };
    // At full scale each block spans four columns. At 0.8 the first block grows to five, which
    // moves the other two one column right.
    const Case cases[] = {
        {1.0, {"A4:D4", "E4:H4", "I4:L4"}, {"A4", "E4", "I4"}},
        {0.8, {"A4:E4", "F4:I4", "J4:M4"}, {"A4", "F4", "J4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Cells are cleared between passes so the merges of the first pass are not counted in the
        // second.
        Sheet().Cells().Clear();
        MakePlanItem(true);
        m_builder->SetColumnScale(c.scale);
        const CSheetRange last = m_builder->WriteAltitudeAlgorithm(Range("A4"));
        EXPECT_EQ(Merges(), c.merges);
        // The returned range is the third block, the algorithm.
        EXPECT_EQ(SheetCellName(last.Area().TopLeft()), c.cells[2]);
        EXPECT_EQ(Runs(c.cells[0]), (CellRuns{{"Surface Altitude, ", "10 plain"},
                                          {FormatSurfaceAltitude(*m_doc, true), "10 bold red"}}));
        EXPECT_EQ(Runs(c.cells[1]), (CellRuns{{"Safety Altitude, ", "10 plain"}, {"99 m\xC3\xA8tres", "10 bold red"}}));
        EXPECT_EQ(Runs(c.cells[2]), (CellRuns{{"Algorithm, ", "10 plain"}, {"Duvra 120", "10 bold red"}}));
    }
}

TEST_F(HeadingSections, JFactorsDisabledIsOneBoldRedBlock)
{
    m_doc->m_bDefaultsEnabled = false;
    m_builder->WriteJFactors(Range("A5"));
    // With defaults disabled only the fixed text is written, merged over three columns.
    EXPECT_EQ(Merges(), std::vector<std::string>{"A5:C5"});
    EXPECT_EQ(Runs("A5"), (CellRuns{{"J-Factors: Disabled", "10 bold red"}}));
}

TEST_F(HeadingSections, JFactorsShowEachFactorRedBetweenBoldNames)
{
    m_doc->m_bDefaultsEnabled = true;
    CJFactorDefaults& j = m_doc->m_Template.m_JFactorDefaults;
    // Oxygen, helium, argon, neon, nitrogen, bottom time; the depth factor
    // is the number its length holds, also in metres.
    j.m_dFactor[kJFactorOxygen] = 0.3;
    j.m_dFactor[kJFactorHelium] = 0.0;
    j.m_dFactor[kJFactorArgon] = -0.05;
    j.m_dFactor[kJFactorNeon] = 0.0;
    j.m_dFactor[kJFactorNitrogen] = 0.125;
    j.m_dFactor[kJFactorBottomTime] = 0.0;
    j.m_DepthFactor = CLength(0.10, 1);
    m_builder->WriteJFactors(Range("A5"));
    // Each factor shows as a signed whole percent: 0.125 as +13%, -0.05 as -5%, 0 as +0%, and the
    // depth factor 0.10 as +10%. The last run has no trailing space, and the block merges A5:J5.
    EXPECT_EQ(Merges(), std::vector<std::string>{"A5:J5"});
    EXPECT_EQ(Runs("A5"), (CellRuns{{"J-Factors: ", "10 plain"},
                                {"Depth=", "10 bold"},
                                {"+10% ", "10 bold red"},
                                {" Bottom Time = ", "10 bold"},
                                {"+0% ", "10 bold red"},
                                {"  N2 = ", "10 bold"},
                                {"+13% ", "10 bold red"},
                                {"  He = ", "10 bold"},
                                {"+0% ", "10 bold red"},
                                {"  Ne = ", "10 bold"},
                                {"+0% ", "10 bold red"},
                                {"  Ar = ", "10 bold"},
                                {"-5%", "10 bold red"}}));
}

TEST_F(HeadingSections, SettingsBlockInTheBuildsUnits)
{
    struct Case {
        bool metric;
        const char* interval;
        const char* finalStop;
        const char* volume;
    };
    // The two unit systems differ only in the interval, the final stop and the RMV unit.
    const Case cases[] = {
        {true, "DECO Stop Interval = 3 metres", "Final DECO Stop = 3 metres", " L/Min"},
        {false, "DECO Stop Interval = 10 feet", "Final DECO Stop = 10 feet", " CuFt/Min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric);
        Sheet().Cells().Clear();
        MakePlanItem(c.metric);
        const CSheetRange next = m_builder->WriteSettings(Range("A6"));
        // The settings fill four rows, 6 to 9, and the returned range is the next row, A10.
        EXPECT_EQ(SheetCellName(next.Area().TopLeft()), "A10");

        // Each row holds five blocks of three columns starting at A, D, G, J and M; the cells
        // between block starts stay empty.
        EXPECT_EQ(Text("A6"), "Descent/Ascent = Default");
        EXPECT_EQ(Text("D6"), "Decompression Gases = Disabled");
        EXPECT_EQ(Text("G6"), "A/B Values = Default");
        EXPECT_EQ(Text("J6"), "Half-Times = Default");
        EXPECT_EQ(Text("M6"), "Air Breaks = Disabled");
        EXPECT_EQ(Text("A7"), "CNS Clock Rate = Default");
        EXPECT_EQ(Text("D7"), "CNS Clock Halftime = 60 minutes");
        EXPECT_EQ(Text("G7"), c.interval);
        EXPECT_EQ(Text("J7"), c.finalStop);
        EXPECT_EQ(Text("M7"), "PPO2 Limits = Default");
        EXPECT_EQ(Text("A8"), "Gas Optimization = Not Optimized");
        EXPECT_THAT(Text("D8"), ::testing::StartsWith("Personal Physiology = "));
        EXPECT_EQ(Text("G8"), "Oxygen = Narcotic");
        EXPECT_EQ(Text("J8"), "END Limits = Default");
        EXPECT_EQ(Text("M8"), "RMV Workload Modifiers = Default");
        EXPECT_EQ(Text("A9"), "Workload Physiology = Enabled");
        EXPECT_EQ(Text("D9"), "Workload Booster = Enabled");
        EXPECT_THAT(Text("G9"), ::testing::MatchesRegex("RMV = [0-9]+\\.[0-9][0-9]" + std::string(c.volume)));
        EXPECT_THAT(Text("J9"), ::testing::StartsWith("Thermal Physiology = "));
        EXPECT_EQ(Text("M9"), "");
        for (const char* between : {"B6", "C6", "E7", "L8", "N9"})
            EXPECT_EQ(Text(between), "") << between;

        // O9, in the last boxed column, is 8 point plain, while P9 outside the box is 10 point.
        EXPECT_EQ(Font("O9"), "8 plain");
        EXPECT_EQ(Font("P9"), "10 plain");
        // A thin box surrounds A6:O9 with no lines between its rows, and column P stays outside
        // it.
        EXPECT_EQ(Edge("A6", ESheetEdge::Top), ESheetLine::Thin);
        EXPECT_EQ(Edge("O6", ESheetEdge::Top), ESheetLine::Thin);
        EXPECT_EQ(Edge("O9", ESheetEdge::Bottom), ESheetLine::Thin);
        EXPECT_EQ(Edge("A7", ESheetEdge::Top), ESheetLine::None);
        EXPECT_EQ(Edge("P6", ESheetEdge::Top), ESheetLine::None);
    }
}

}  // namespace
