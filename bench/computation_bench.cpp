#include "model/duvra_doc.h"
#include "shared/sample_plans.h"

#include <benchmark/benchmark.h>

// Recalculate on fixed plans: the whole computation a change of the plan
// costs, deep-stop pass included where the template asks for it.

namespace {

void RunRecalculate(benchmark::State& state, CDuvraDoc& doc)
{
    for (auto _ : state) {
        doc.Recalculate();
        benchmark::DoNotOptimize(doc.GetTotalTime());
    }
    state.counters["levels"] = doc.GetLevelCount();
}

}  // namespace

static void BM_Recalculate_Air30m25min(benchmark::State& state)
{
    auto doc = MakeDocument(Plan{}, {{0, 0, 18, kAir[0], kAir[1], kAir[2]},
                                     {30, 25, 9, kAir[0], kAir[1], kAir[2]},
                                     {0, 0, 9, kAir[0], kAir[1], kAir[2]}});
    RunRecalculate(state, *doc);
}
BENCHMARK(BM_Recalculate_Air30m25min);

static void BM_Recalculate_Trimix79m30minDeepStops(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    RunRecalculate(state, *doc);
}
BENCHMARK(BM_Recalculate_Trimix79m30minDeepStops);

static void BM_Recalculate_ThreeRepetitiveAirDives(benchmark::State& state)
{
    auto doc = MakeThreeAirDivesPlan();
    RunRecalculate(state, *doc);
}
BENCHMARK(BM_Recalculate_ThreeRepetitiveAirDives);

static void BM_Recalculate_Trimix100mRealTime(benchmark::State& state)
{
    Plan plan;
    plan.realTime = true;
    plan.defaults = true;
    plan.decoGases = true;
    auto doc = MakeDocument(plan, {{0, 0, 18, 0.10, 0.20, 0.70},
                                   {100, 20, 9, 0.10, 0.20, 0.70},
                                   {0, 0, 9, 0.10, 0.20, 0.70}});
    RunRecalculate(state, *doc);
}
BENCHMARK(BM_Recalculate_Trimix100mRealTime);

// A 30 m air dive for 20 minutes repeated `dives` times with hour-long
// surface intervals.
static std::unique_ptr<CDuvraDoc> MakeRepetitiveSeries(int64_t dives)
{
    auto doc = MakeDocument(Plan{}, {{0, 0, 18, kAir[0], kAir[1], kAir[2]}});
    for (int64_t i = 0; i < dives; ++i) {
        for (const Leg& leg : {Leg{30, 20, 9, kAir[0], kAir[1], kAir[2]}, Leg{0, 60, 18, kAir[0], kAir[1], kAir[2]}}) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(leg.depth, 1);
            level->m_Rate = CLength(leg.rate, 1);
            level->m_dStayTime = leg.stay;
            level->m_dFraction[0] = leg.o2;
            level->m_dFraction[1] = leg.n2;
            doc->m_Levels.AddTail(std::move(level));
        }
    }
    return doc;
}

// The same dive repeated n times with hour-long surface intervals: the time
// per dive must not grow with the plan's length.
static void BM_Recalculate_RepetitiveSeries(benchmark::State& state)
{
    auto doc = MakeRepetitiveSeries(state.range(0));
    RunRecalculate(state, *doc);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Recalculate_RepetitiveSeries)->RangeMultiplier(4)->Range(4, 256)->Complexity();

// A trial copy of a computed plan of about 100 levels (20 repetitive dives
// with their stops), which each what-if computation starts from: set against
// BM_Recalculate_RepetitiveSeries/16.
static void BM_TrialCopy_RepetitiveSeries(benchmark::State& state)
{
    auto doc = MakeRepetitiveSeries(20);
    doc->Recalculate();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->MakeTrialCopy());
    state.counters["levels"] = doc->GetLevelCount();
}
BENCHMARK(BM_TrialCopy_RepetitiveSeries)->Unit(benchmark::kMicrosecond);

// The plan of the same series copied into one kept for what-ifs: the copy
// alone, without a document made and dropped around it (whose memory the
// allocator hands back to the system at every turn of the loop above).
static void BM_PlanCopy_RepetitiveSeries(benchmark::State& state)
{
    auto doc = MakeRepetitiveSeries(20);
    doc->Recalculate();
    CPlan copy;
    for (auto _ : state) {
        copy = doc->m_Plan;
        benchmark::DoNotOptimize(copy.m_Levels.GetHead());
    }
    state.counters["levels"] = doc->GetLevelCount();
}
BENCHMARK(BM_PlanCopy_RepetitiveSeries)->Unit(benchmark::kMicrosecond);
