#include "bench/bench_contingency.h"
#include "shared/sample_plans.h"
#include "bench/counting_canvas.h"
#include "reports/contingency_table.h"
#include "reports/profile_table.h"
#include "reports/long_table.h"
#include "reports/report_date.h"
#include "reports/short_table.h"
#include "reports/reserve_gas.h"
#include "reports/table_commands.h"
#include "platform/app_services.h"
#include "settings/contingency_logic.h"
#include "shared/twips_measure.h"

#include <benchmark/benchmark.h>

// The plan item every table and worksheet is made from, the short, long and
// bail-out tables laid out from it with fixed text metrics, on computed
// plans, and the bail-out command's contingency cases.

namespace {

void RunBuild(benchmark::State& state, CDuvraDoc& doc)
{
    doc.Recalculate();
    for (auto _ : state) {
        CPlanItem item;
        BuildProfileTable(doc, item, true);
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
// The bail-out table of the same 49 cases (mode 2, three steps both ways
// on the 79 m plan), laid out with fixed metrics.
static void BM_BailOutTableLayout_Mode2ThreeSteps(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    doc->Recalculate();
    const auto request = MakeMode2Request(*doc, 3);
    SetReportClock([] { return CReportDate{2025, 3, 5}; });
    const auto measure = std::make_shared<CTwipsMeasure>();
    std::size_t items = 0;
    int columns = 0;
    for (auto _ : state) {
        CReportPage page(measure);
        AddReportFonts(page);
        CContingencyTable table;
        table.Build(page, *doc, request.get());
        items = page.GetItems().size();
        columns = table.GetColumnCount();
        benchmark::DoNotOptimize(page.GetLowestY());
    }
    SetReportClock({});
    state.counters["cases"] = static_cast<double>(request->m_Cases.size());
    state.counters["stop columns"] = columns;
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_BailOutTableLayout_Mode2ThreeSteps)->Unit(benchmark::kMicrosecond);

// A window's paint of the 441-case bail-out table (mode 2, ten steps each
// way): 0 draws the whole report, as every paint did, 1 a screenful (1024
// pixels at 96 dpi) from its middle, which must not cost more for a longer
// report.
static void BM_BailOutTablePaint_Mode2TenSteps(benchmark::State& state)
{
    auto doc = MakeTrimix79mPlan();
    doc->Recalculate();
    const auto request = MakeMode2Request(*doc, 10);
    SetReportClock([] { return CReportDate{2025, 3, 5}; });
    CReportPage page(std::make_shared<CTwipsMeasure>());
    AddReportFonts(page);
    CContingencyTable().Build(page, *doc, request.get());
    SetReportClock({});
    const int middle = -page.GetLowestY() / 2;
    const CReportBand band =
        state.range(0) == 0 ? page.GetScreenBand(0, 0) : page.GetScreenBand(0, 0, middle, middle + 15360);
    CCountingCanvas canvas;
    for (auto _ : state)
        page.Draw(canvas, band);
    state.counters["cases"] = static_cast<double>(request->m_Cases.size());
    state.counters["items"] = static_cast<double>(page.GetItems().size());
    state.counters["drawn per paint"] = static_cast<double>(canvas.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BailOutTablePaint_Mode2TenSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

// The dialogs answered at once: rule 0, the Contingency settings given.
class CBenchTablePort : public ITableCommandPort {
public:
    std::optional<int> AskReserveGasRule() override { return 0; }
    bool EditRmv(CRmvDefaults&, bool) override { return true; }
    bool RunContingency(CContingencyLogic& dlg) override
    {
        dlg.m_Record = m_Settings;
        dlg.m_nWaypoint = 0;
        return true;
    }
    CContingencyDefaults m_Settings;
};

}  // namespace

// Bail-Out, both time and depth, 10 steps of 1 minute and 3 m each way on the
// 79 m plan: 441 muted computations of a copy of the plan (each with its
// deep-stop pass) and their plan items.
static void BM_BailOut_BothTimeAndDepth_TenStepsBothWays_Trimix79m(benchmark::State& state)
{
    CFakeAppServices app;
    SetAppServices(&app);
    auto doc = MakeTrimix79mPlan();
    doc->Recalculate();
    CBenchTablePort port;
    port.m_Settings.m_nMode = kContingencyBoth;
    port.m_Settings.m_nIterations = 10;
    port.m_Settings.m_nTimeIncrement = 1;
    port.m_Settings.m_DepthIncrement = CLength(3.0, 1);
    port.m_Settings.m_bPlusMinus = 1;
    for (auto _ : state) {
        OnBailOut(*doc, port);
        benchmark::DoNotOptimize(doc->GetTotalTime());
    }
    state.counters["levels"] = doc->GetLevelCount();
    SetAppServices(nullptr);
}
BENCHMARK(BM_BailOut_BothTimeAndDepth_TenStepsBothWays_Trimix79m)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
