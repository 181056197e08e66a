#include "bench/bench_plans.h"
#include "reports/profile_table.h"
#include "reports/long_table.h"
#include "reports/report_date.h"
#include "reports/short_table.h"
#include "tests/reports/twips_measure.h"

#include <benchmark/benchmark.h>

// The plan item every table and worksheet is made from, and the short and
// long tables laid out from it with fixed text metrics, on computed plans.

namespace {

void RunBuild(benchmark::State& state, CDuvraDoc& doc)
{
    doc.Recalculate();
    for (auto _ : state) {
        CPlanItem item;
        POSITION pos = doc.GetLevelHeadPosition();
        BuildProfileTable(doc, item, pos, true);
        benchmark::DoNotOptimize(item.m_dRequiredSupply);
    }
    state.counters["levels"] = doc.GetLevelCount();
}

}  // namespace

static void BM_BuildProfileTable_Trimix79m(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    RunBuild(state, *doc);
}
BENCHMARK(BM_BuildProfileTable_Trimix79m);

static void BM_BuildProfileTable_ThreeRepetitiveAirDives(benchmark::State& state)
{
    auto doc = MakeThreeAirDivesPlan();
    RunBuild(state, *doc);
}
BENCHMARK(BM_BuildProfileTable_ThreeRepetitiveAirDives);

// What the rows' CNS would cost read from the document level by level: each
// read walks the plan from its head.
static void BM_CnsPerRowFromTheHead_Trimix79m(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    doc->Recalculate();
    for (auto _ : state) {
        double sum = 0.0;
        for (const CDescentData* level : doc->m_Levels)
            sum += doc->ComputeCnsToLevel(level);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["levels"] = doc->GetLevelCount();
}
BENCHMARK(BM_CnsPerRowFromTheHead_Trimix79m);

// The travel gas of a 300 ft descent: 30000 steps of 0.01 ft.
static void BM_TravelSum_300ftDescent(benchmark::State& state)
{
    auto doc = MakeDocument(Plan{}, {});
    CDescentData from;
    from.m_Rate = CLength(60.0, 0);
    CDescentData to;
    to.m_Depth = CLength(300.0, 0);
    to.m_dTravelTime = 5.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetTravelPressureMinutes(*doc, from, to));
}
BENCHMARK(BM_TravelSum_300ftDescent);

// The whole short table of the 79 m plan: the plan item, every row, the
// stops, the summary and the gas blocks, measured with fixed metrics.
static void BM_ShortTableLayout_Trimix79m(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    doc->Recalculate();
    SetReportClock([] { return CReportDate{2025, 3, 5}; });
    const auto measure = std::make_shared<CTwipsMeasure>();
    std::size_t items = 0;
    for (auto _ : state) {
        CReportPage page(measure);
        AddReportFonts(page);
        CShortTable().Build(page, *doc, true);
        items = page.GetItems().size();
        benchmark::DoNotOptimize(page.GetLowestY());
    }
    SetReportClock({});
    state.counters["levels"] = doc->GetLevelCount();
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ShortTableLayout_Trimix79m);

// The whole long table of the 79 m plan on its landscape page: the plan item,
// the settings grid, every fifteen-column row, the stops, the summary and the
// gas blocks, measured with fixed metrics.
static void BM_LongTableLayout_Trimix79m(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    doc->Recalculate();
    SetReportClock([] { return CReportDate{2025, 3, 5}; });
    const auto measure = std::make_shared<CTwipsMeasure>();
    std::size_t items = 0;
    for (auto _ : state) {
        CReportPage page(measure);
        AddReportFonts(page);
        page.SetPageWidth(20160);
        page.SetPageHeight(12240);
        CLongTableReport().Build(page, *doc, true);
        items = page.GetItems().size();
        benchmark::DoNotOptimize(page.GetLowestY());
    }
    SetReportClock({});
    state.counters["levels"] = doc->GetLevelCount();
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_LongTableLayout_Trimix79m);
