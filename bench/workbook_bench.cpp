#include "workbook/sheet_range.h"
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
