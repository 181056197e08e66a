#include "model/duvra_doc.h"
#include "model/rgbm_engine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 60 m for 25 minutes on trimix 18/45, down at 60 ft/min, up at 30 ft/min:
// thirteen stops, three passes to settle.
void AddTrimix60m(CDuvraDoc& doc)
{
    doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    doc.m_Template.m_CompartmentTable.LoadModelTable(3);
    const double rows[][3] = {{0.0, 60.0, 0.0}, {60.0 / 0.3048, 30.0, 25.0}, {0.0, 30.0, 0.0}};
    for (const auto& row : rows) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(row[0], 0);
        level->m_Rate = CLength(row[1], 0);
        level->m_dStayTime = row[2];
        level->m_dFraction[0] = 0.18;
        level->m_dFraction[1] = 0.37;
        level->m_dFraction[2] = 0.45;
        doc.AddLevel(std::move(level));
    }
}

class CQuietHost : public CComputationHost {
public:
    void ComputationHint(long) override {}
    void PlanChanged() override {}
    void ComputationStarts() override {}
};

}  // namespace

// The whole bubble-model computation of a plan: rebuild, engine, schedule.
static void BM_RgbmTrimix60m(benchmark::State& state)
{
    CDuvraDoc doc;
    AddTrimix60m(doc);
    for (auto _ : state) {
        doc.ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.ComputeDiveRGBM(); });
        benchmark::DoNotOptimize(doc.GetTotalTime());
    }
}
BENCHMARK(BM_RgbmTrimix60m)->Unit(benchmark::kMicrosecond);

// The engine alone, on the plan as the driver rebuilt it, computed in place
// with no views to tell.
static void BM_RgbmEngineTrimix60m(benchmark::State& state)
{
    CDuvraDoc doc;
    AddTrimix60m(doc);
    doc.ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.ComputeDiveRGBM(); });
    CQuietHost host;
    CDiveComputation run(doc.m_Plan, host);
    run.m_nDiveCount = doc.Computation().m_nDiveCount;
    for (auto _ : state) {
        state.PauseTiming();
        for (POSITION pos = run.m_Levels.GetHeadPosition(); pos;) {
            POSITION here = pos;
            if (run.m_Levels.GetNext(pos)->m_wKind == kLevelDecoStop)
                run.m_Levels.RemoveAt(here);
        }
        run.m_Ceilings.RemoveAll();
        run.m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
        state.ResumeTiming();
        CRgbmEngine engine;
        engine.Run(&run);
        benchmark::DoNotOptimize(run.m_Levels.GetTail()->m_dRunTime);
    }
}
BENCHMARK(BM_RgbmEngineTrimix60m)->Unit(benchmark::kMicrosecond);
