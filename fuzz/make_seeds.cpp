// Writes the fuzz targets' seed corpus and regression files:
//
//     make_fuzz_seeds <corpus folder> <regressions folder>
//
// Each folder gets dpd/ and dpt/ inside. Seeds are plans and templates as the
// program saves them (both unit systems, all four algorithms, deep stops,
// decompression gases, repetitive dives, custom templates with the defaults
// and J-factors, an optimised plan), a file of schema 1 and the old layouts
// the tests build. Regression files hold each fault the computation and the
// readers once had: opened by the targets, each must end, and end soundly.

#include "fuzz/fuzz_support.h"

#include "model/template_data.h"
#include "tests/model/old_layouts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Level {
    double depth;  // in the plan's units
    double stay;   // minutes
    double rate;   // of the travel that leaves the level
    double o2 = 0.21;
    double he = 0.0;
    WORD kind = kLevelUser;
};

Level Trimix(double depth, double stay, double rate) { return {depth, stay, rate, 0.18, 0.45}; }

// A new plan as the New Dive Profile dialog leaves it: the factory template
// of the unit system, with the algorithm's coefficients.
std::unique_ptr<CDuvraDoc> NewPlan(int metric, int algorithm, std::initializer_list<Level> levels)
{
    CLength::SetDefaultUnits(metric);
    auto doc = std::make_unique<CDuvraDoc>();
    CTemplateData& t = doc->m_Template;
    t.m_bMetric = metric;
    t.ResetToDefaults();
    t.m_AlgorithmDefaults.m_nAlgorithm = algorithm;
    t.m_CompartmentTable.LoadModelTable(algorithm);
    t.m_DecoDefaults.m_bDeepStops = 0;
    doc->m_CalcInterval = t.m_ScalingDefaults.m_CalcInterval;
    doc->UpdateAscentPressure();
    // A document takes these switches from the one closed last; seeds are
    // the same whatever was written before them.
    doc->m_bDefaultsEnabled = false;
    doc->m_bWarningsEnabled = false;
    for (const Level& l : levels) {
        auto level = std::make_unique<CDescentData>();
        level->m_wKind = l.kind;
        level->m_Depth = CLength(l.depth, metric);
        level->m_Rate = CLength(l.rate, metric);
        level->m_dStayTime = l.stay;
        level->m_dFraction[0] = l.o2;
        level->m_dFraction[1] = 1.0 - l.o2 - l.he;
        level->m_dFraction[2] = l.he;
        level->m_wOptions[2] = l.he > 0.0 ? 2 : (l.o2 == 0.21 ? 0 : 1);
        doc->m_Levels.AddTail(std::move(level));
    }
    return doc;
}

CDescentData& LevelAt(CDuvraDoc& doc, int index) { return *doc.GetLevelAt(doc.m_Levels.FindIndex(index)); }

class CWriter {
public:
    explicit CWriter(const fs::path& folder) : m_folder(folder)
    {
        fs::create_directories(folder / "dpd");
        fs::create_directories(folder / "dpt");
    }

    // Through File > Save.
    void Plan(const std::string& name, CDuvraDoc& doc)
    {
        fuzz::Expect(doc.OnSaveDocument((m_folder / "dpd" / (name + ".DPD")).string()), "not saved: " + name);
        ++m_count;
    }
    // Through Save Template As.
    void Template(const std::string& name, CTemplateData& tmpl)
    {
        fuzz::Expect(tmpl.SaveToFile((m_folder / "dpt" / (name + ".DPT")).string()), "not saved: " + name);
        ++m_count;
    }
    // Bytes no save path writes.
    void Bytes(const std::string& file, const std::vector<BYTE>& bytes)
    {
        const bool plan = file.ends_with(".DPD");
        std::ofstream out(m_folder / (plan ? "dpd" : "dpt") / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        fuzz::Expect(out.good(), "not written: " + file);
        ++m_count;
    }
    int Count() const { return m_count; }

private:
    fs::path m_folder;
    int m_count = 0;
};

void WriteSeeds(CWriter& out)
{
    {
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {100, 25, 30}, {0, 0, 30}});
        doc->Recalculate();
        out.Plan("imperial-air-algorithm1", *doc);
    }
    {
        auto doc = NewPlan(1, 0, {Trimix(0, 0, 18), Trimix(60, 20, 9), Trimix(0, 0, 9)});
        CDecoDefaults& deco = doc->m_Template.m_DecoDefaults;
        deco.m_bDeepStops = 1;
        for (int row : {0, 1, 2})
            deco.m_Gas[row].m_bEnabled = 1;
        doc->m_bDefaultsEnabled = true;
        doc->Recalculate();
        out.Plan("metric-trimix-deep-stops-deco-gases-algorithm0", *doc);
    }
    {
        auto doc = NewPlan(0, 2, {{0, 0, 60}, {110, 20, 30}, {0, 60, 60}, {90, 25, 30}, {0, 180, 60}, {60, 40, 30}, {0, 0, 30}});
        doc->Recalculate();
        out.Plan("imperial-repetitive-dives-algorithm2", *doc);
    }
    {
        auto doc = NewPlan(1, 3, {Trimix(0, 0, 18), Trimix(60, 25, 9), Trimix(0, 0, 9)});
        doc->Recalculate();
        out.Plan("metric-bubble-model", *doc);
    }
    {
        auto doc = NewPlan(0, 3, {Trimix(0, 0, 60), Trimix(200, 10, 30), Trimix(150, 15, 30), {20, 0, 30, 0.5}, {0, 0, 30, 0.5}});
        doc->Recalculate();
        out.Plan("imperial-bubble-model-ascent-levels", *doc);
    }
    {
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {150, 25, 30}, {0, 0, 30}});
        doc->Recalculate();
        doc->SetModifiedFlag(false);
        doc->OnToolsGasOptimization();
        out.Plan("imperial-optimised", *doc);
    }
    {
        auto doc = NewPlan(1, 1, {Trimix(0, 0, 18), Trimix(45, 30, 9), Trimix(20, 5, 9), Trimix(0, 0, 9)});
        CTemplateData& t = doc->m_Template;
        const double factors[6] = {0.05, 0.1, 0.0, 0.0, -0.05, 0.15};  // O2, He, Ar, Ne, N2, bottom time
        std::copy(std::begin(factors), std::end(factors), t.m_JFactorDefaults.m_dFactor);
        t.m_JFactorDefaults.m_DepthFactor = CLength(0.1, 1);
        t.m_ScalingDefaults.m_bRealTime = 1;
        t.m_AscDescDefaults.m_Descent[1].m_bEnabled = 1;
        t.m_AscDescDefaults.m_Ascent[1].m_bEnabled = 1;
        t.m_WorkloadDefaults.m_nPhaseLevel[1] = 3;
        doc->OnToggleDefaults();
        out.Plan("metric-defaults-and-j-factors-real-time", *doc);
    }
    // The J-factors at the ends of the J-factor dialog's lists, with the
    // defaults on: every gas +50 %, depth and bottom time +50 %; every gas
    // -50 %, depth and bottom time -15 %.
    for (bool highest : {true, false}) {
        const int metric = highest ? 0 : 1;
        auto doc = NewPlan(metric, 1, {Trimix(0, 0, 60), Trimix(metric ? 45 : 150, 25, 30), Trimix(metric ? 9 : 30, 5, 30), Trimix(0, 0, 30)});
        CJFactorDefaults& j = doc->m_Template.m_JFactorDefaults;
        const double gas = highest ? 0.5 : -0.5;
        const double time = highest ? 0.5 : -0.15;
        for (int i = 0; i < 5; ++i)
            j.m_dFactor[i] = gas;
        j.m_dFactor[kJFactorBottomTime] = time;
        j.m_DepthFactor = CLength(time, metric);
        doc->OnToggleDefaults();
        const std::string name = highest ? "imperial-j-factors-highest" : "metric-j-factors-lowest";
        out.Plan(name, *doc);
        out.Template(name, doc->m_Template);
    }
    {
        CLength::SetDefaultUnits(0);
        CDuvraDoc empty;
        out.Plan("empty", empty);
    }
    {
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {100, 20, 60}, {0, 0, 30}});
        std::vector<BYTE> bytes = fuzz::SavedPlan(*doc);
        bytes[32] = 1;  // schema 1: computed as it is read
        out.Bytes("schema-1.DPD", bytes);
    }
    out.Bytes("old-170-byte-records.DPD", old_layouts::OldFile({56, 170, 1, 3}));
    out.Bytes("old-1316-byte-records.DPD", old_layouts::OldFile({52, 1316, 0, 0}));

    for (int metric : {0, 1}) {
        CLength::SetDefaultUnits(metric);
        CTemplateData t;
        t.m_bMetric = metric;
        t.ResetToDefaults();
        out.Template(metric ? "factory-metric" : "factory-imperial", t);
    }
    for (int algorithm : {1, 2}) {
        CTemplateData t;
        t.m_AlgorithmDefaults.m_nAlgorithm = algorithm;
        t.m_CompartmentTable.LoadModelTable(algorithm);
        out.Template("algorithm" + std::to_string(algorithm), t);
    }
    {
        CTemplateData t;
        t.m_bMetric = 1;
        t.ResetToDefaults();
        t.m_AlgorithmDefaults.m_nAlgorithm = 3;
        t.m_CompartmentTable.LoadModelTable(3);
        t.m_AlgorithmDefaults.m_Rgbm.m_dBFac = 0.8;
        t.m_AlgorithmDefaults.m_Rgbm.m_dFSBTTP = 5.0;
        t.m_DecoDefaults.m_Gas[1].m_bEnabled = 1;
        t.m_DecoDefaults.m_Gas[3] = {1, {0.3, 0.2, 0.5, 0.0, 0.0}, CLength(40.0, 1), CLength(21.0, 1)};
        t.m_DecoDefaults.m_LastStop = CLength(6.0, 1);
        t.m_DecoDefaults.m_nFirstDeepStopTime = 2;
        t.m_JFactorDefaults.m_dFactor[kJFactorOxygen] = 0.1;
        t.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = -0.1;
        t.m_AscDescDefaults.m_Ascent[2].m_bEnabled = 1;
        t.m_CompartmentTable.m_dTable[4][0] *= 1.25;
        t.m_GasMixTable.m_Mix[0] = {{0.25, 0.35, 0.4, 0.0, 0.0}, {}};
        t.m_GasMixTable.m_Mix[0].SetName("Custom 25/40");
        t.m_AltitudeDefaults.m_AscentAltitude = CLength(2400.0, 1);
        t.m_ScalingDefaults.m_bRealTime = 1;
        out.Template("metric-custom-bubble-model", t);
    }
    out.Bytes("version-1.1.DPT", old_layouts::Version11File(true));
}

void WriteRegressions(CWriter& out)
{
    const double noNumber = std::numeric_limits<double>::quiet_NaN();

    // A level between the last stop and the surface held the bubble model's
    // stop loop at the last stop for ever.
    {
        auto doc = NewPlan(1, 3, {Trimix(0, 0, 18), Trimix(40, 25, 9), Trimix(1, 2, 9), Trimix(0, 0, 9)});
        out.Plan("bubble-model-1-m-level-under-the-last-stop", *doc);
        auto ends = NewPlan(1, 3, {Trimix(0, 0, 18), Trimix(40, 25, 9), Trimix(1, 2, 9)});
        out.Plan("bubble-model-plan-ending-at-1-m", *ends);
    }
    // Values from a file made the stepping loops run for ever; a file of
    // schema 1 is computed while it is read.
    {
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {1e12, 20, 60}, {0, 0, 30}});
        std::vector<BYTE> bytes = fuzz::SavedPlan(*doc);
        bytes[32] = 1;
        out.Bytes("depth-1e12-schema-1.DPD", bytes);
        auto stay = NewPlan(0, 1, {{0, 0, 60}, {30, 1e7, 30}, {0, 0, 30}});
        stay->m_Template.m_ScalingDefaults.m_bRealTime = 1;
        out.Plan("nineteen-years-in-real-time-slices", *stay);
        CTemplateData depth;
        depth.m_JFactorDefaults.m_DepthFactor = CLength(1e12, 0);
        out.Template("depth-j-factor-1e12", depth);
        CTemplateData bottom;
        bottom.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 1e12;
        bottom.m_ScalingDefaults.m_bRealTime = 1;
        out.Template("bottom-time-j-factor-1e12", bottom);
    }
    // Values that are no number passed a computation reported as done.
    {
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {100, 30, 30}});
        LevelAt(*doc, 1).m_dFraction[1] = noNumber;
        out.Plan("gas-fraction-no-number", *doc);
        auto halfTime = NewPlan(0, 1, {{0, 0, 60}, {100, 30, 30}});
        halfTime->m_Template.m_CompartmentTable.m_dTable[0][0] = -1e-3;
        out.Plan("half-time-below-zero-never-ascending", *halfTime);
        CTemplateData t;
        t.m_CompartmentTable.m_dOffGas[5][0] = -1e-3;
        out.Template("off-gassing-half-time-below-zero", t);
    }
    // A stop increment of next to nothing made millions of bubble-model
    // stops.
    {
        auto doc = NewPlan(0, 3, {Trimix(0, 0, 60), Trimix(200, 25, 30), Trimix(0, 0, 30)});
        doc->m_Template.m_DecoDefaults.m_StopInterval = CLength(1e-6, 0);
        out.Plan("bubble-model-stop-increment-1e-6-ft", *doc);
        CTemplateData t;
        t.m_AlgorithmDefaults.m_nAlgorithm = 3;
        t.m_CompartmentTable.LoadModelTable(3);
        t.m_DecoDefaults.m_StopInterval = CLength(1e-6, 0);
        out.Template("bubble-model-stop-increment-1e-6-ft", t);
    }
    // Deco-gas fractions of 1e20 overflowed the mix family's sum.
    {
        CTemplateData t;
        t.m_DecoDefaults.m_Gas[1].m_bEnabled = 1;
        t.m_DecoDefaults.m_Gas[1].m_dFraction[0] = 1e20;
        t.m_DecoDefaults.m_Gas[1].m_dFraction[1] = 1e20;
        out.Template("deco-gas-fractions-1e20", t);
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {100, 25, 30}, {0, 0, 30}});
        doc->m_Template.m_DecoDefaults.m_Gas[1] = t.m_DecoDefaults.m_Gas[1];
        out.Plan("deco-gas-fractions-1e20", *doc);
    }
    // With an optimised waypoint and a deep stop past 72 hours the deep-stop
    // passes alternated for ever.
    {
        auto doc = NewPlan(1, 1, {Trimix(0, 0, 18), Trimix(63, 22, 9), Trimix(30, 0, 9), Trimix(0, 0, 9)});
        LevelAt(*doc, 2).m_wKind = kLevelOptimizedGas;
        doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
        doc->m_Template.m_DecoDefaults.m_nFirstDeepStopTime = 5000;
        doc->SetMaxDepth(CLength(63, 1));
        out.Plan("deep-stop-passes-with-an-optimised-waypoint", *doc);
    }
    // A post-dive altitude above 44 km dropped the last stop.
    {
        CTemplateData t;
        t.m_AltitudeDefaults.m_AscentAltitude = CLength(200000.0, 0);
        out.Template("ascent-altitude-200000-ft", t);
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {100, 25, 30}, {0, 0, 30}});
        doc->m_Altitude = CLength(60000.0, 0);
        doc->m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(50000.0, 0);
        out.Plan("site-and-ascent-altitude-together-too-high", *doc);
    }
    // Gas-optimisation targets no phase page keeps made the optimiser
    // compose oxygen of -3e61 and helium of +3e61 that stayed in the plan
    // after the computation failed, and the plan saved then did not open.
    {
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {150, 25, 30}, {60, 5, 30}, {0, 0, 30}});
        CGasOptDefaults& g = doc->m_Template.m_GasOptDefaults;
        g.m_Phase[0].m_dDesiredPPO2 = 0.9;
        g.m_Phase[0].m_dMaximumPPO2 = 0.9;
        doc->Recalculate();
        doc->SetModifiedFlag(false);
        doc->OnToolsGasOptimization();
        for (int phase = 1; phase < kPhases; ++phase) {
            g.m_Phase[phase] = {4.7e-62, -9.3e61, -2.4e-185};
            g.m_End[phase] = {CLength(1e-9, 0), CLength(2e-9, 0)};
        }
        out.Plan("gas-optimisation-targets-below-none", *doc);
        out.Template("gas-optimisation-targets-below-none", doc->m_Template);
    }
    // A b of 0 tolerates any ascent: a 200 ft trimix dive surfaced without a
    // stop.
    {
        auto doc = NewPlan(0, 1, {Trimix(0, 0, 60), Trimix(200, 25, 30), Trimix(0, 0, 30)});
        for (auto& row : doc->m_Template.m_CompartmentTable.m_dTable)
            for (int gas = 0; gas < CCompartmentTable::kGases; ++gas)
                row[CCompartmentTable::BColumn(gas)] = 0.0;
        out.Plan("b-of-0-under-algorithm-1", *doc);
        out.Template("b-of-0-under-algorithm-1", doc->m_Template);
    }
    // A level at 80,000 ft with a depth J-factor of +50 % computed to a
    // deepest depth of 120,000 ft, and the saved plan then did not open.
    {
        auto doc = NewPlan(0, 1, {{0, 0, 60}, {80000, 1, 60}});
        doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.5, 0);
        out.Plan("80000-ft-with-a-depth-j-factor-of-50-percent", *doc);
    }
    // Tensions read with a bubble-model plan survived a recalculation.
    {
        auto doc = NewPlan(0, 3, {Trimix(0, 0, 60), Trimix(200, 10, 30), Trimix(150, 15, 30), Trimix(20, 2, 30), Trimix(0, 0, 30)});
        for (int i = 2; i < 5; ++i)
            for (CTissueLoad& t : LevelAt(*doc, i).m_Tissue)
                t = {7.0, 7.0, 7.0, 7.0};
        out.Plan("bubble-model-stale-tensions", *doc);
        LevelAt(*doc, 3).m_Tissue[4].m_dN2 = noNumber;
        out.Plan("bubble-model-tension-no-number", *doc);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <regressions folder>\n", argv[0]);
        return 2;
    }
    fuzz::CProgram program;
    CWriter seeds{fs::path(argv[1])};
    WriteSeeds(seeds);
    CWriter regressions{fs::path(argv[2])};
    WriteRegressions(regressions);
    std::printf("%d seeds, %d regression files\n", seeds.Count(), regressions.Count());
    return 0;
}
