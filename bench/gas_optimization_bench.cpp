#include "model/duvra_doc.h"

#include <benchmark/benchmark.h>

#include <memory>

// The gas optimiser's passes ("OptimizationPassMax" at its default of two) on
// 79 m for 30 minutes on trimix 15/40, with the decompression gases and the
// J-factor defaults on, once optimised before timing starts.

namespace {

std::unique_ptr<CDuvraDoc> MakeTrimix79m(bool openDescent)
{
    auto doc = std::make_unique<CDuvraDoc>();
    CTemplateData& t = doc->m_Template;
    t.m_bMetric = 1;
    t.ResetToDefaults();
    t.m_AlgorithmDefaults.m_nAlgorithm = 1;
    t.m_CompartmentTable.LoadModelTable(1);
    t.m_DecoDefaults.m_bDeepStops = 0;
    t.m_DecoDefaults.m_Gas[0].m_bEnabled = 1;  // oxygen
    t.m_DecoDefaults.m_Gas[2].m_bEnabled = 1;  // EAN36
    if (openDescent) {
        // Descent targets that let the mix pass go on past the first level,
        // so that every level's searches run.
        t.m_GasOptDefaults.m_Phase[0].m_dDesiredPPO2 = 0.9;
        t.m_GasOptDefaults.m_Phase[0].m_dMaximumPPO2 = 0.9;
    }
    doc->m_CalcInterval = t.m_ScalingDefaults.m_CalcInterval;
    doc->m_bDefaultsEnabled = true;
    doc->UpdateAscentPressure();
    const double legs[][3] = {{0, 0, 18}, {79, 30, 9}, {0, 0, 9}};
    for (const auto& leg : legs) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(leg[0], 1);
        level->m_Rate = CLength(leg[2], 1);
        level->m_dStayTime = leg[1];
        level->m_dFraction[0] = 0.15;
        level->m_dFraction[1] = 0.40;
        level->m_dFraction[2] = 0.45;
        doc->m_Levels.AddTail(std::move(level));
    }
    doc->Recalculate();
    doc->m_bGasOptimized = true;
    doc->ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.OptimizeGases(); });
    return doc;
}

void RunOptimizer(benchmark::State& state, CDuvraDoc& doc)
{
    for (auto _ : state) {
        doc.ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.OptimizeGases(); });
        benchmark::DoNotOptimize(doc.GetTotalTime());
    }
    state.counters["levels"] = doc.GetLevelCount();
}

}  // namespace

// The factory targets: the markers and two computations of the plan.
static void BM_GasOptimization_Trimix79m30min(benchmark::State& state)
{
    auto doc = MakeTrimix79m(false);
    RunOptimizer(state, *doc);
}
BENCHMARK(BM_GasOptimization_Trimix79m30min)->Unit(benchmark::kMillisecond);

// Every level composed: the searches of 0.0001 steps included.
static void BM_GasOptimization_Trimix79m30minAllLevels(benchmark::State& state)
{
    auto doc = MakeTrimix79m(true);
    RunOptimizer(state, *doc);
}
BENCHMARK(BM_GasOptimization_Trimix79m30minAllLevels)->Unit(benchmark::kMillisecond);
