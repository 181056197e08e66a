#include "bench/bench_plans.h"
#include "reports/profile_table.h"

#include <benchmark/benchmark.h>

// The plan item every table and worksheet is made from, on computed plans.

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
