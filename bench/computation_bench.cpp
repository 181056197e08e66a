#include "model/duvra_doc.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

// Recalculate on fixed plans: the whole computation a change of the plan
// costs, deep-stop pass included where the template asks for it.

namespace {

struct Leg {
    double depth;  // in the template's units
    double stay;   // minutes
    double rate;   // the rate of the travel that leaves this level
    double o2, n2, he;
};

struct Plan {
    int metric = 1;
    bool deepStops = false;
    bool defaults = false;
    bool realTime = false;
    bool decoGases = false;  // EAN36 from 33 m and oxygen from 6 m
};

std::unique_ptr<CDuvraDoc> MakeDocument(const Plan& plan, std::initializer_list<Leg> legs)
{
    auto doc = std::make_unique<CDuvraDoc>();
    CTemplateData& t = doc->m_Template;
    t.m_bMetric = plan.metric;
    t.ResetToDefaults();
    t.m_AlgorithmDefaults.m_nAlgorithm = 1;
    t.m_CompartmentTable.LoadModelTable(1);
    t.m_DecoDefaults.m_bDeepStops = plan.deepStops ? 1 : 0;
    t.m_ScalingDefaults.m_bRealTime = plan.realTime ? 1 : 0;
    if (plan.decoGases) {
        t.m_DecoDefaults.m_Gas[0].m_bEnabled = 1;  // oxygen
        t.m_DecoDefaults.m_Gas[2].m_bEnabled = 1;  // EAN36
    }
    doc->m_CalcInterval = t.m_ScalingDefaults.m_CalcInterval;
    doc->m_bDefaultsEnabled = plan.defaults;
    doc->m_bWarningsEnabled = true;
    doc->UpdateAscentPressure();
    for (const Leg& leg : legs) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(leg.depth, plan.metric);
        level->m_Rate = CLength(leg.rate, plan.metric);
        level->m_dStayTime = leg.stay;
        level->m_dFraction[0] = leg.o2;
        level->m_dFraction[1] = leg.n2;
        level->m_dFraction[2] = leg.he;
        doc->m_Levels.AddTail(std::move(level));
    }
    return doc;
}

void RunRecalculate(benchmark::State& state, CDuvraDoc& doc)
{
    for (auto _ : state) {
        doc.Recalculate();
        benchmark::DoNotOptimize(doc.GetTotalTime());
    }
    state.counters["levels"] = doc.GetLevelCount();
}

constexpr double kAir[3] = {0.21, 0.79, 0.0};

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
    Plan plan;
    plan.deepStops = true;
    plan.defaults = true;
    plan.decoGases = true;
    auto doc = MakeDocument(plan, {{0, 0, 18, 0.15, 0.40, 0.45},
                                   {79, 30, 9, 0.15, 0.40, 0.45},
                                   {0, 0, 9, 0.15, 0.40, 0.45}});
    RunRecalculate(state, *doc);
}
BENCHMARK(BM_Recalculate_Trimix79m30minDeepStops);

static void BM_Recalculate_ThreeRepetitiveAirDives(benchmark::State& state)
{
    auto doc = MakeDocument(Plan{}, {{0, 0, 18, kAir[0], kAir[1], kAir[2]},
                                     {30, 20, 9, kAir[0], kAir[1], kAir[2]},
                                     {0, 60, 18, kAir[0], kAir[1], kAir[2]},
                                     {25, 20, 9, kAir[0], kAir[1], kAir[2]},
                                     {0, 60, 18, kAir[0], kAir[1], kAir[2]},
                                     {20, 25, 9, kAir[0], kAir[1], kAir[2]},
                                     {0, 0, 9, kAir[0], kAir[1], kAir[2]}});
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

// The same dive repeated n times with hour-long surface intervals: the time
// per dive must not grow with the plan's length.
static void BM_Recalculate_RepetitiveSeries(benchmark::State& state)
{
    auto doc = MakeDocument(Plan{}, {{0, 0, 18, kAir[0], kAir[1], kAir[2]}});
    for (int64_t i = 0; i < state.range(0); ++i) {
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
    RunRecalculate(state, *doc);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Recalculate_RepetitiveSeries)->RangeMultiplier(4)->Range(4, 256)->Complexity();
