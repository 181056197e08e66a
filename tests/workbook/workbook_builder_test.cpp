#include "model/level_data.h"
#include "tests/workbook/recording_sheet_canvas.h"
#include "tests/workbook/sheet_facts.h"
#include "tests/workbook/workbook_fixture.h"

#include <gtest/gtest.h>

namespace {

class WorkBookBuilder : public WorkBookTest {
protected:
    // Surface, 100 ft for 20 minutes, `stops` decompression stops 10 ft
    // apart, surface.
    void AddPlanWithStops(int stops)
    {
        AddHandLevel(0, 0);
        AddHandLevel(100, 20, 2);
        for (int s = stops; s >= 1; --s)
            AddHandLevel(10.0 * s, 2, 1)->m_wKind = kLevelDecoStop;
        AddHandLevel(0, 0, 1);
    }
};

TEST_F(WorkBookBuilder, SectionsBelowTheTableStandTwoRowsBelowTheLowerOfTheirNeighbours)
{
    // With S = 14 + n for n levels, DECO Stops and DIVE SUMMARY start on row
    // S; three stops end level with the summary (S + 5), five reach S + 7.
    for (const auto& [stops, gasRowAfterS] : {std::pair{3, 7}, std::pair{5, 9}}) {
        SCOPED_TRACE(stops);
        m_doc->DeleteContents();
        AddPlanWithStops(stops);
        ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);
        const int s = 14 + m_doc->GetLevelCount();
        EXPECT_EQ(Text("A" + std::to_string(s)), "DECO Stops");
        EXPECT_EQ(Text("J" + std::to_string(s)), "DIVE SUMMARY");
        EXPECT_EQ(Text("A" + std::to_string(s + gasRowAfterS)), "Gas Consumption");
        EXPECT_EQ(Text("J" + std::to_string(s + gasRowAfterS)), "Gas Totals");
    }
    EXPECT_EQ(Sheet().Name(), "Dive Profile Worksheet");
    EXPECT_EQ(Text("A1"), "DUVRA-2000, Advanced Dive Planning Software");
    EXPECT_EQ(Text("A10"), "Dive Profile");
    // Everything left-aligned, numbers too.
    EXPECT_EQ(Sheet().DefaultFormat().horizontal, ESheetHorizontal::Left);
    EXPECT_EQ(Sheet().FormatAt(At("A14")).horizontal, ESheetHorizontal::Left);
    EXPECT_EQ(Sheet().FindCell(At("A14"))->Kind(), ESheetValue::Number);
}

TEST_F(WorkBookBuilder, AWindowKeepsTheKindOfItsFirstWorksheetHint)
{
    AddPlanWithStops(1);
    for (const long hint : {0L, 6L, 8L, 9L})
        EXPECT_EQ(m_builder->OnUpdate(hint, false), EWorkBookUpdate::Ignored);
    EXPECT_EQ(m_builder->GetWorksheetKind(), 0);

    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);
    const std::vector<std::string> built = sheet_facts::ModelFacts(Sheet());
    EXPECT_EQ(m_builder->OnUpdate(kHintContingencyWorksheet, true), EWorkBookUpdate::Ignored);
    EXPECT_EQ(m_builder->GetWorksheetKind(), kHintDiveProfileWorksheet);
    EXPECT_EQ(sheet_facts::ModelFacts(Sheet()), built);

    // kHintContingencyWorksheet without its cases does nothing, not even
    // latch the window.
    CWorkBookBuilder contingency(*m_doc);
    EXPECT_EQ(contingency.OnUpdate(kHintContingencyWorksheet, false), EWorkBookUpdate::Ignored);
    EXPECT_EQ(contingency.GetWorksheetKind(), 0);
    const CBailOutRequest noCases;
    EXPECT_EQ(contingency.OnUpdate(kHintContingencyWorksheet, false, &noCases), EWorkBookUpdate::Built);
    EXPECT_EQ(contingency.OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Ignored);
    EXPECT_EQ(contingency.GetWorksheetKind(), kHintContingencyWorksheet);
    EXPECT_EQ(contingency.GetWorksheet().Name(), "Contingency Worksheet");
}

TEST_F(WorkBookBuilder, ARebuildShowsTheChangedPlanAsAFreshBuildWould)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(120, 25, 60), Air(0, 0, 60)});
    m_doc->Recalculate();
    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);

    // A repetitive dive added: two dives, more stops, more gas.
    AddPlan(*m_doc, {Air(0, 60, 60), Air(80, 30, 60), Air(0, 0, 60)});
    m_doc->Recalculate();
    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);

    CWorkBookBuilder fresh(*m_doc);
    fresh.SetClock([] { return CCalendarDate{2026, 3, 5}; });
    ASSERT_EQ(fresh.OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);
    EXPECT_EQ(sheet_facts::ModelFacts(Sheet()), sheet_facts::ModelFacts(fresh.GetWorksheet()));
}

TEST_F(WorkBookBuilder, RunColumnOfAJFactorPlanCountsEachDiveAsEntered)
{
    // +10 % bottom time: stays are computed 10 % longer than entered. Run
    // times are computed ones (travel plus stays, surface intervals included).
    m_doc->m_bDefaultsEnabled = true;
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.10;
    AddHandLevel(0, 0);
    AddHandLevel(100, 20, 2);  // computed with 22 minutes
    AddHandLevel(0, 60, 2);    // the surface interval takes no factor
    AddHandLevel(60, 30, 1);   // computed with 33 minutes
    AddHandLevel(20, 5, 1)->m_wKind = kLevelDecoStop;
    AddHandLevel(0, 0, 1);
    ComputeHandLevels();
    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);

    const char* times[] = {"0.0", "20.0", "60.0", "30.0", "5.0", "0.0"};
    // The surface row closes its dive with the entered minutes; the next
    // dive counts from the end of the interval; the stop keeps the minutes
    // its bottom lost.
    const char* runs[] = {"0.0", "22.0", "84.0", "31.0", "37.0", "38.0"};
    for (int k = 0; k < 6; ++k) {
        const std::string r = std::to_string(13 + k);
        EXPECT_EQ(Text("D" + r), times[k]) << r;
        EXPECT_EQ(Text("E" + r), runs[k]) << r;
    }
    // DECO Stops (from row 14 + 6) lists the stop with the same run.
    EXPECT_EQ(Text("A20"), "DECO Stops");
    EXPECT_EQ(Text("A23"), "20");
    EXPECT_EQ(Text("B23"), "5.0");
    EXPECT_EQ(Text("C23"), "37.0");
}

TEST_F(WorkBookBuilder, EachBuildTakesTheUnitSystemItIsSent)
{
    // A metric plan shown in a metric window, but the command sent feet.
    Configure(*m_doc, 1);
    m_app.m_nActiveUnits = 1;
    AddPlan(*m_doc, {Air(0, 0, 18), Air(30, 20, 18), Air(0, 0, 9)}, 1);
    m_doc->Recalculate();
    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);
    EXPECT_EQ(Text("A12"), "(Ft)");
    EXPECT_EQ(Text("A14"), "98");
    EXPECT_EQ(Text("H12"), "(CuFt)");
    EXPECT_EQ(Text("G7"), "DECO Stop Interval = 10 feet");

    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, true), EWorkBookUpdate::Built);
    EXPECT_EQ(Text("A12"), "(M)");
    EXPECT_EQ(Text("A14"), "30");
    EXPECT_EQ(Text("H12"), "(L)");
    EXPECT_EQ(Text("G7"), "DECO Stop Interval = 3 metres");
}

TEST_F(WorkBookBuilder, APaintedWorksheetShowsEveryValueWhole)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(130, 25, 60), Air(0, 60, 60), Air(90, 30, 60), Air(0, 0, 60)});
    m_doc->Recalculate();
    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Built);

    CRecordingSheetCanvas canvas;
    const CSheetPainter painter(Sheet(), canvas, CSheetPaintStyle{});
    const CSize extent = painter.Layout().Extent();
    painter.Paint(canvas, {0, 0, extent.cx, extent.cy}, {});
    // A cell's runs, and a wrapped text's lines, are drawn one after the
    // other, so every value shows in the drawn texts taken together.
    std::string drawn;
    for (const auto* text : canvas.CellTexts()) {
        drawn += text->text;
        EXPECT_EQ(text->text.find('#'), std::string::npos) << "a number too wide for its cell";
    }
    int values = 0;
    for (const auto& [address, cell] : Sheet().StoredCells()) {
        if (cell.Kind() == ESheetValue::Empty)
            continue;
        ++values;
        EXPECT_NE(drawn.find(cell.Text()), std::string::npos) << SheetCellName(address) << " " << cell.Text();
    }
    EXPECT_GT(values, 250);
}

// A builder whose last section runs off the bottom of the sheet.
class CBuilderOffTheSheet : public CWorkBookBuilder {
public:
    using CWorkBookBuilder::CWorkBookBuilder;
    CSheetRange WriteGasTotals(CSheetRange start) override
    {
        return CWorkBookBuilder::WriteGasTotals(start.Offset(kSheetRows - start.Row() - 1, 0));
    }
};

TEST_F(WorkBookBuilder, ABuildThatLeavesTheSheetStopsSaysSoOnceAndKeepsWhatItWrote)
{
    AddPlanWithStops(2);
    CBuilderOffTheSheet builder(*m_doc);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(builder.OnUpdate(kHintDiveProfileWorksheet, false), EWorkBookUpdate::Incomplete);
        EXPECT_EQ(Messages(), std::vector<std::string>(attempt, "Failed to create the worksheet."));
        EXPECT_EQ(m_ui.WaitDepth(), 0);
    }
    const CWorksheet& sheet = builder.GetWorksheet();
    EXPECT_EQ(sheet.DisplayText(At("A1")), "DUVRA-2000, Advanced Dive Planning Software");
    EXPECT_EQ(sheet.DisplayText(At("A26")), "Gas Consumption");
    // The rows of the totals that fitted are there, the rest is not.
    EXPECT_EQ(sheet.DisplayText({kSheetRows - 1, 10}), "Gas Totals");
    EXPECT_EQ(sheet.DisplayText({kSheetRows, 10}), "Total Gas Consumed");
    EXPECT_EQ(builder.GetWorksheetKind(), kHintDiveProfileWorksheet);
}

}  // namespace
