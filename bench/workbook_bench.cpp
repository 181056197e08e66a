#include "bench/bench_contingency.h"
#include "bench/counting_canvas.h"
#include "draw/canvas.h"
#include "shared/sample_plans.h"
#include "workbook/sheet_painter.h"
#include "workbook/sheet_print.h"
#include "workbook/sheet_range.h"
#include "workbook/workbook_builder.h"
#include "workbook/worksheet.h"
#include "workbook/xlsx_writer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A profile table of `rows` levels in the shape the worksheet writers make:
// 22 columns of formatted numbers and words, striped rows, a box, coloured
// and bold cells, a title with coloured runs.
void FillProfileTable(CWorksheet& sheet, int rows)
{
    sheet.SetName("Dive Profile Worksheet");
    const CSheetRange a1 = sheet.Range("A1");
    a1.Font().SetBold(true);
    a1.Font().SetSize(20);
    a1.SetValue("DUVRA-2000, Advanced Dive Planning Software");
    for (const auto& [start, length] : {std::pair{1, 10}, {13, 1}, {22, 1}, {27, 1}, {36, 1}})
        a1.Characters(start, length).Font().SetColorIndex(kSheetBlue);

    const int width = 22;
    const CSheetRange table = a1.Offset(9, 0);
    char text[32];
    for (int r = 0; r < rows; ++r) {
        const CSheetRange row = table.Offset(3 + r, 0);
        for (int c = 0; c < width - 3; ++c) {
            std::snprintf(text, sizeof text, c % 2 ? "%.1f" : "%.0f", r * 0.7 + c * 3.1);
            row.Offset(0, c).SetValue(text);
        }
        row.Offset(0, width - 3).SetValue(r % 7 ? "Entered by user" : "DECO");
        if (r % 7 == 0) {
            row.Font().SetBold(true);
            row.Font().SetColorIndex(kSheetBlue);
        }
        if (r % 11 == 0)
            row.Offset(0, 14).Font().SetColorIndex(kSheetRed);
        const CSheetRange whole = row.Resize(1, width);
        if (r % 2)
            whole.Interior().SetColorIndex(kSheetGrey);
        row.CellBorders(ESheetEdge::Left).SetLineStyle(ESheetLineStyle::Continuous);
        row.Offset(0, width - 1).CellBorders(ESheetEdge::Right).SetLineStyle(ESheetLineStyle::Continuous);
    }
    table.Offset(3 + rows - 1, 0).Resize(1, width).Borders(ESheetEdge::Bottom).SetLineStyle(ESheetLineStyle::Continuous);
    sheet.Cells().SetHorizontalAlignment(ESheetHorizontal::Left);
}

}  // namespace

// Saving a sheet of about a thousand level rows (aim: under 50 ms).
static void BM_SaveWorksheet(benchmark::State& state)
{
    CWorksheet sheet;
    FillProfileTable(sheet, static_cast<int>(state.range(0)));
    std::string folder = (std::filesystem::temp_directory_path() / "duvra-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/sheet.xlsx";
    for (auto _ : state) {
        if (WriteWorksheetFile(sheet, path) != StoredFileWrite::Written) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveWorksheet)->Arg(1000)->Unit(benchmark::kMillisecond);

// Filling that sheet through ranges, the way the writers do.
static void BM_FillWorksheet(benchmark::State& state)
{
    for (auto _ : state) {
        CWorksheet sheet;
        FillProfileTable(sheet, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(sheet.StoredCells().size());
    }
}
BENCHMARK(BM_FillWorksheet)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- the dive profile worksheet ----

namespace {

// Three trimix dives, each a deep bottom and a slow multi-level ascent of
// 3-minute waypoints every 2 m up to 21 m, with deep stops, EAN36 and oxygen
// and two-hour surface intervals: about 150 levels once computed.
std::unique_ptr<CDuvraDoc> MakeThreeTrimixDivesPlan()
{
    Plan plan;
    plan.deepStops = true;
    plan.defaults = true;
    plan.decoGases = true;
    auto doc = MakeDocument(plan, {});
    const auto add = [&](double depth, double stay, double rate, double o2, double he) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(depth, 1);
        level->m_Rate = CLength(rate, 1);
        level->m_dStayTime = stay;
        level->m_dFraction[0] = o2;
        level->m_dFraction[2] = he;
        level->m_dFraction[1] = 1.0 - o2 - he;
        doc->m_Levels.AddTail(std::move(level));
    };
    const double bottoms[3][3] = {{80, 0.15, 0.45}, {75, 0.15, 0.45}, {70, 0.18, 0.45}};
    add(0, 0, 18, bottoms[0][1], bottoms[0][2]);
    for (int dive = 0; dive < 3; ++dive) {
        const double o2 = bottoms[dive][1];
        const double he = bottoms[dive][2];
        add(bottoms[dive][0], 20, 9, o2, he);
        for (double depth = bottoms[dive][0] - 2; depth >= 21; depth -= 2)
            add(depth, 3, 9, o2, he);
        add(0, dive < 2 ? 120 : 0, 18, o2, he);
    }
    doc->Recalculate();
    return doc;
}

}  // namespace

// Every writer of the dive profile worksheet, from the plan item to the
// last border (aim: under 2 ms).
static void BM_BuildProfileWorksheet_ThreeTrimixDives(benchmark::State& state)
{
    auto doc = MakeThreeTrimixDivesPlan();
    CWorkBookBuilder builder(*doc);
    for (auto _ : state) {
        if (builder.OnUpdate(kHintDiveProfileWorksheet, true) != EWorkBookUpdate::Built) {
            state.SkipWithError("the build stopped");
            break;
        }
        benchmark::DoNotOptimize(builder.GetWorksheet().StoredCells().size());
    }
    state.counters["levels"] = doc->GetLevelCount();
    state.counters["cells"] = static_cast<double>(builder.GetWorksheet().StoredCells().size());
}
BENCHMARK(BM_BuildProfileWorksheet_ThreeTrimixDives)->Unit(benchmark::kMicrosecond);

// A screenful (1280 x 1024 on a 96-dpi screen) from the middle of a sheet
// of 1,000 and of 10,000 level rows: the cost must not grow with the sheet.
static void BM_PaintScreenful(benchmark::State& state)
{
    CWorksheet sheet;
    FillProfileTable(sheet, static_cast<int>(state.range(0)));
    CCountingCanvas canvas;
    const CSheetPainter painter(sheet, canvas);
    const CPoint scroll{0, painter.Layout().RowTop(static_cast<int>(state.range(0)) / 2)};
    for (auto _ : state)
        painter.Paint(canvas, {0, 0, 1280, 1024}, scroll);
    state.counters["calls per paint"] = static_cast<double>(canvas.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintScreenful)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The contingency worksheet of 49 cases (mode 2, three steps both ways on
// the 79 m plan, plan items ready): the heading rows and the five
// contingency writers, the grid and the notes (aim: under 5 ms).
static void BM_BuildContingencyWorksheet_Mode2ThreeSteps(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    doc->Recalculate();
    const auto request = MakeMode2Request(*doc, 3);
    CWorkBookBuilder builder(*doc);
    for (auto _ : state) {
        if (builder.OnUpdate(kHintContingencyWorksheet, true, request.get()) != EWorkBookUpdate::Built) {
            state.SkipWithError("the build stopped");
            break;
        }
        benchmark::DoNotOptimize(builder.GetWorksheet().StoredCells().size());
    }
    state.counters["cases"] = static_cast<double>(request->m_Cases.size());
    state.counters["cells"] = static_cast<double>(builder.GetWorksheet().StoredCells().size());
}
BENCHMARK(BM_BuildContingencyWorksheet_Mode2ThreeSteps)->Unit(benchmark::kMicrosecond);
// The window lays the sheet out in twips, as paper does: a screenful of
// 1280 x 1024 pixels is 19,200 x 15,360 twips, from the middle of the sheet.
static void BM_PaintScreenfulInTwips(benchmark::State& state)
{
    CWorksheet sheet;
    FillProfileTable(sheet, static_cast<int>(state.range(0)));
    CCountingCanvas canvas;
    const CSheetPainter painter(sheet, canvas, {20.0, true, true});
    const CPoint scroll{0, painter.Layout().RowTop(static_cast<int>(state.range(0)) / 2)};
    for (auto _ : state)
        painter.Paint(canvas, {0, 0, 19200, 15360}, scroll);
    state.counters["calls per paint"] = static_cast<double>(canvas.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintScreenfulInTwips)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The pages of a sheet on landscape Letter fitted to the width, and the
// last page drawn, as the printout does for each page (its sheet's used
// area found once).
static void BM_PrintLastPage(benchmark::State& state)
{
    CWorksheet sheet;
    FillProfileTable(sheet, static_cast<int>(state.range(0)));
    CCountingCanvas canvas;
    const CSheetPainter painter(sheet, canvas, {20.0, false, false});
    const std::optional<CSheetArea> used = sheet.UsedArea();
    int pages = 0;
    for (auto _ : state) {
        const CSheetPrintPlan plan(painter.Layout(), used, {15840, 12240}, {true, true});
        const CSheetPrintPage& page = plan.GetPage(plan.GetPageCount());
        painter.Paint(canvas, {0, 0, page.size.cx, page.size.cy}, page.corner);
        pages = plan.GetPageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintLastPage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
