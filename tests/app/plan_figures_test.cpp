// Each figure of a level has one source, whatever J-factors the plan is
// computed with: Modify Waypoint shows every level of a computed plan at the
// depth, with the gas and the END its long-table row prints, and a computed
// level's partial pressures are those of the mix it breathes there.

#include "app/doc_plan_operations.h"
#include "app/profile_editor.h"
#include "app/profile_picture.h"
#include "app/waypoint_logic.h"
#include "dialogs/memory_controls.h"
#include "dialogs/number_text.h"
#include "model/duvra_doc.h"
#include "model/level_data.h"
#include "model/physics.h"
#include "model/unit_labels.h"
#include "platform/archive.h"
#include "reports/level_readouts.h"
#include "reports/plan_records.h"
#include "reports/profile_table.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "settings/jfactor_logic.h"
#include "settings/settings_commands.h"
#include "tests/app/entry_controls.h"
#include "tests/app/quiet_editor_host.h"
#include "tests/model/computation_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What Modify Waypoint showed of one level.
struct CShown {
    std::string depth;
    std::string oxygen;  // percent
    std::string end;
    std::string o2Pressure;
    std::string po2Departure;  // of the level's own mix, at its depth
    bool computed = false;
};

// Opens each Modify Waypoint on memory controls, keeps what it shows, and
// steps on to the next level until the plan ends.
class CStepHost : public CQuietEditorHost {
public:
    int RunModifyWaypoint(CModifyWaypointLogic& dlg) override
    {
        CMemoryControls controls;
        AddControls(controls, dlg);
        dlg.AttachControls(&controls);
        dlg.OnInitDialog();
        shown.push_back({controls.GetText(kIdcDepth), controls.GetText(kIdcFraction[kGasO2]),
                         controls.GetText(kIdcEnd), controls.GetText(kIdcPartialPressure[kGasO2]),
                         controls.GetText(kIdcPO2Departure), dlg.m_bComputedLevel});
        dlg.AttachControls(nullptr);
        return kIdcNext;
    }

    std::vector<CShown> shown;
};

class PlanFigures : public ComputationTest {
protected:
    void SetUp() override
    {
        ComputationTest::SetUp();
        g_ImperialUnitLabels.Load();
        g_MetricUnitLabels.Load();
    }

    // Every level of the plan as Modify Waypoint shows it, from the first.
    std::vector<CShown> StepThrough(bool metric)
    {
        CProfileViewOptions options;
        CProfileScale scale(options);
        scale.InitialUpdate(m_doc->m_Template.m_ScalingDefaults, metric);
        CStepHost host;
        CDocPlanOperations plan(*m_doc);
        CProfileEditor editor(*m_doc, scale, host, plan);
        editor.EditLevel(m_doc->m_Levels.GetHead());
        return host.shown;
    }

    // 40 m on air for 25 minutes, then 6 m on oxygen, in a metric plan with
    // EAN50 from 21 m.
    void FortyMetresWithAnOxygenStop(CDuvraDoc& doc)
    {
        Configure(doc, 1);
        doc.m_bDefaultsEnabled = true;
        EnableDecoGases(doc, {1});
        doc.m_Template.m_DecoDefaults.SetDepths(1);
        AddPlan(doc, {Air(0, 0, 18), Air(40, 25, 9), {6, 10, 9, 1.0, 0.0, 0.0}, {0, 0, 9, 1.0, 0.0, 0.0}}, 1);
    }
};

TEST_F(PlanFigures, ModifyWaypointShowsEveryLevelAsItsTableRowPrintsIt)
{
    struct Case {
        const char* name;
        double depth, time, n2, o2;  // J-factors
        bool optimised = false;      // Tools > Gas Optimizations once computed
    };
    const Case cases[] = {
        {"depth +10 %", 0.10, 0.0, 0.0, 0.0},
        {"depth -15 %", -0.15, 0.0, 0.0, 0.0},
        {"depth +10 %, time +10 %, N2 +5 %, O2 +50 %", 0.10, 0.10, 0.05, 0.50},
        {"optimised, depth +10 %, time +10 %, N2 +5 %, O2 -5 %", 0.10, 0.10, 0.05, -0.05, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc = std::make_unique<CDuvraDoc>();
        FortyMetresWithAnOxygenStop(*m_doc);
        CJFactorDefaults& j = m_doc->m_Template.m_JFactorDefaults;
        j.m_DepthFactor = CLength(c.depth, 1);
        j.m_dFactor[kJFactorBottomTime] = c.time;
        j.m_dFactor[kJFactorNitrogen] = c.n2;
        j.m_dFactor[kJFactorOxygen] = c.o2;
        m_doc->Recalculate();
        if (c.optimised) {
            m_doc->SetModifiedFlag(false);
            m_doc->OnToolsGasOptimization();
            ASSERT_TRUE(m_doc->IsGasOptimizationOn());
        }
        ASSERT_TRUE(m_doc->IsComputationOK());

        CPlanItem item;
        BuildProfileTable(*m_doc, item, true);
        const std::vector<CShown> shown = StepThrough(true);
        ASSERT_EQ(shown.size(), item.m_Rows.size());
        int stops = 0, switches = 0, optimised = 0;
        POSITION pos = m_doc->GetLevelHeadPosition();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const CDescentData* level = m_doc->GetNextLevel(pos);
            const CReportRow& row = item.m_Rows[i];
            SCOPED_TRACE("row " + std::to_string(i) + " " + row.m_strStatus);
            const double metres = CLength(row.m_Depth).GetValueIn(1);
            EXPECT_EQ(shown[i].depth, FormatDouble("%.0f", metres));
            // The dialog shows a tenth of a percent.
            EXPECT_EQ(shown[i].oxygen, FormatDouble("%.1f", RoundPercent(row.m_dFraction[kGasO2] * 10.0) / 10.0));
            EXPECT_EQ(shown[i].end, FormatDouble("%.0f", row.m_dEND));
            if (level->m_wKind != kLevelUser) {
                // A level the computation or the optimiser placed: what the
                // diver breathes there, on arrival at a stop, from a gas
                // switch or an optimiser's level on.
                EXPECT_EQ(shown[i].o2Pressure, shown[i].po2Departure);
                stops += row.m_nStatus == LevelStatusDeco;
                switches += row.m_nStatus == LevelStatusDefaultDecoGasChange;
                optimised += level->m_wKind == kLevelOptimizedGas;
            }
        }
        EXPECT_GT(stops, 0);
        EXPECT_GT(switches, 0);
        EXPECT_EQ(optimised > 0, c.optimised);
    }
}

}  // namespace

namespace {

double MixTotal(const double (&mix)[kMixGases])
{
    double total = 0.0;
    for (double f : mix)
        total += f;
    return total;
}

double MixTotal(const CDescentData& level) { return MixTotal(level.m_dFraction); }

class OptimisedPlanFigures : public PlanFigures {
protected:
    // Air to `feet` for 20 minutes and up, gas-optimised with the depth
    // J-factor at +10 %.
    void OptimisedAirPlan(double feet, bool deepStops)
    {
        m_doc->m_bDefaultsEnabled = true;
        m_doc->m_Template.m_DecoDefaults.m_bDeepStops = deepStops ? 1 : 0;
        m_doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.10, 0);
        AddPlan(*m_doc, {Air(0, 0, 60), Air(feet, 20, 60), Air(0, 0, 30)});
        m_doc->Recalculate();
        m_doc->SetModifiedFlag(false);
        m_doc->OnToolsGasOptimization();
        ASSERT_TRUE(m_doc->IsGasOptimizationOn());
    }
};

// The optimiser's waypoints are drawn and printed at one depth: the
// optimised bottom where the diver entered it, the mark where the
// decompression phase begins at the depth of the stop it marks.
TEST_F(OptimisedPlanFigures, TheOptimisersWaypointsAreDrawnAndPrintedAtOneDepth)
{
    OptimisedAirPlan(150.0, false);
    ASSERT_TRUE(m_doc->IsComputationOK());
    CPlanItem item;
    BuildProfileTable(*m_doc, item, false);
    ASSERT_EQ(item.m_Rows.size(), static_cast<std::size_t>(m_doc->GetLevelCount()));
    std::size_t i = 0;
    int optimised = 0, marks = 0;
    for (const CDescentData* level : m_doc->m_Levels) {
        const CReportRow& row = item.m_Rows[i++];
        SCOPED_TRACE("row " + std::to_string(i - 1) + " " + row.m_strStatus);
        EXPECT_EQ(ShownDepthFeet(*m_doc, *level), CLength(row.m_Depth).GetValueIn(0));
        if (level->m_wKind != kLevelOptimizedGas)
            continue;
        ++optimised;
        if (row.m_nStatus == LevelStatusOptimizedDecoGas && i < item.m_Rows.size() &&
            item.m_Rows[i].m_nStatus == LevelStatusDeco) {
            ++marks;
            EXPECT_EQ(CLength(row.m_Depth).GetValueIn(0), CLength(item.m_Rows[i].m_Depth).GetValueIn(0));
        }
        if (row.m_nStatus == LevelStatusWaypointOptimized) {
            EXPECT_EQ(CLength(row.m_Depth).GetValueIn(0), 150.0) << "where the diver entered the bottom";
        }
    }
    EXPECT_GT(optimised, 0);
    EXPECT_GT(marks, 0);
}

// A factor taken off again leaves no mix that adds up to more than the whole,
// and a recalculation with nothing changed computes the same plan.
TEST_F(OptimisedPlanFigures, FactorsOnAndOffLeaveEveryMixWholeAndRecalculatingChangesNothing)
{
    OptimisedAirPlan(361.0, false);
    m_doc->OnToggleDeepStops();
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorOxygen] = 0.5;
    m_doc->Recalculate();
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorOxygen] = 0.0;
    m_doc->Recalculate();
    for (const CDescentData* level : m_doc->m_Levels)
        EXPECT_LE(MixTotal(*level), 1.0 + 1e-9) << Feet(level->m_Depth) << " ft, kind " << level->m_wKind;

    const bool verdict = m_doc->IsComputationOK();
    CPlanItem first;
    BuildProfileTable(*m_doc, first, false);
    m_doc->Recalculate();
    EXPECT_EQ(m_doc->IsComputationOK(), verdict);
    CPlanItem second;
    BuildProfileTable(*m_doc, second, false);
    ASSERT_EQ(second.m_Rows.size(), first.m_Rows.size());
    for (std::size_t i = 0; i < first.m_Rows.size(); ++i) {
        EXPECT_EQ(second.m_Rows[i].m_Depth, first.m_Rows[i].m_Depth) << i;
        EXPECT_EQ(second.m_Rows[i].m_dTime, first.m_Rows[i].m_dTime) << i;
        EXPECT_EQ(second.m_Rows[i].m_dRunTime, first.m_Rows[i].m_dRunTime) << i;
    }
}

}  // namespace

namespace {

// A deep heliox plan the optimiser cannot finish: whatever the verdict, the
// next recalculation with nothing changed gives the same one, from the same
// plan.
TEST_F(PlanFigures, AFailedOptimisationLeavesAPlanThatComputesTheSameAgain)
{
    Configure(*m_doc, 1);
    m_doc->m_bDefaultsEnabled = true;
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    AddPlan(*m_doc, {Air(0, 0, 18), Air(136, 153, 9), {136, 0, 9, 0.18, 0.0, 0.82}, {0, 0, 9, 0.18, 0.0, 0.82}}, 1);
    m_doc->Recalculate();
    m_doc->SetModifiedFlag(false);
    m_doc->OnToolsGasOptimization();
    m_doc->Recalculate();
    const bool verdict = m_doc->IsComputationOK();
    const int levels = m_doc->GetLevelCount();
    const double total = m_doc->GetTotalTime();
    for (int again = 0; again < 2; ++again) {
        m_doc->Recalculate();
        EXPECT_EQ(m_doc->IsComputationOK(), verdict) << again;
        EXPECT_EQ(m_doc->GetLevelCount(), levels) << again;
        EXPECT_EQ(m_doc->GetTotalTime(), total) << again;
    }
}

}  // namespace

namespace {

// The J-factors of the plans below: oxygen -5 %, nitrogen +5 %, bottom time
// +10 %, depth +10 %.
CJFactorDefaults PlanFactors(int units)
{
    CJFactorDefaults j;
    SetGasAndTimeFactors(j, {.oxygen = -0.05, .nitrogen = 0.05, .bottomTime = 0.10});
    j.m_DepthFactor = CLength(0.10, units);
    return j;
}

// Answers the J-Factor dialog with `m_Record`; no other dialog is asked.
class CJFactorAnswer : public CCancellingDialogs {
public:
    bool RunJFactor(CJFactorLogic& dlg) override
    {
        dlg.m_Record = m_Record;
        return true;
    }

    CJFactorDefaults m_Record;
};

// The diver at the graph: New Stop Data filled by `m_fill` and closed with
// OK, Modify Waypoint answered with `m_modify`.
class CDiverHost : public CQuietEditorHost {
public:
    bool RunNewStop(CNewStopLogic& dlg) override
    {
        if (m_newStop)
            return m_newStop(dlg);
        m_fill(dlg.m_Level);
        return true;
    }
    int RunModifyWaypoint(CModifyWaypointLogic&) override { return m_modify; }
    std::function<void(CLevelData&)> m_fill = [](CLevelData&) {};
    // In place of m_fill: the dialog itself, and whether it closes with OK.
    std::function<bool(CNewStopLogic&)> m_newStop;
    int m_modify = kIdcCancel;
};

// A plan's graph, as its window shows it.
struct CGraph {
    explicit CGraph(CDuvraDoc& doc) : scale(options), plan(doc), editor(doc, scale, host, plan)
    {
        scale.InitialUpdate(doc.m_Template.m_ScalingDefaults, doc.m_Template.m_bMetric == 1);
        editor.SetClientSize(800, 600);
    }
    CProfileViewOptions options;
    CProfileScale scale;
    CDiverHost host;
    CDocPlanOperations plan;
    CProfileEditor editor;
};

// Every figure a computation of the plan left: its verdict, each computed
// level's kind, depth, times, mix, oxygen figures and tensions, and the
// plan's total time and deepest depth.
std::vector<double> FiguresOf(const CDuvraDoc& doc)
{
    std::vector<double> f{doc.IsComputationOK() ? 1.0 : 0.0};
    for (const CDescentData* level : doc.GetComputedLevels()) {
        for (double x : {double(level->m_wKind), Feet(level->m_Depth), level->m_dTravelTime, level->m_dStayTime,
                         level->m_dRunTime})
            f.push_back(x);
        f.insert(f.end(), std::begin(level->m_dFraction), std::end(level->m_dFraction));
        f.insert(f.end(), std::begin(level->m_dWork), std::end(level->m_dWork));
        for (const CTissueLoad& t : level->m_Tissue)
            f.insert(f.end(), {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe});
    }
    f.push_back(doc.GetTotalTime());
    f.push_back(Feet(doc.GetMaxDepth()));
    return f;
}

class OptimiserLevels : public PlanFigures {
protected:
    // Tools > Gas Optimizations on the plan computed, not saved first.
    void Optimise(CDuvraDoc& doc)
    {
        doc.Recalculate();
        doc.SetModifiedFlag(false);
        doc.OnToolsGasOptimization();
    }

    // 36 m (or 150 ft) on air for 25 minutes and up to the surface.
    void AirPlan(CDuvraDoc& doc, int units, bool decoGases, bool deepStops)
    {
        Configure(doc, units);
        doc.m_bDefaultsEnabled = true;
        doc.m_Template.m_DecoDefaults.m_bDeepStops = deepStops ? 1 : 0;
        if (decoGases) {
            EnableDecoGases(doc, {0, 2});
            doc.m_Template.m_DecoDefaults.SetDepths(units);
        }
        if (units == 1)
            AddPlan(doc, {Air(0, 0, 18), Air(36, 25, 9), Air(0, 0.25, 9)}, 1);
        else
            AddPlan(doc, {Air(0, 0, 60), Air(150, 25, 60), Air(0, 0.25, 30)}, 0);
    }

    // File > New in `units` (the Defaults as `defaults` says), then each row
    // through Insert Waypoint (with helium a trimix, or a heliox without
    // nitrogen) and Ascent to Surface. The graph stays for the diver's next
    // steps.
    std::unique_ptr<CGraph> EnterPlan(CDuvraDoc& doc, int units, bool defaults, std::initializer_list<PlanRow> rows)
    {
        doc.PrepareNewPlan();
        doc.m_Template.m_bMetric = units;
        doc.m_Template.ResetToDefaults();
        doc.m_bDefaultsEnabled = defaults;
        CLevelData first;
        first.m_Rate = units == 1 ? CLength(18.0, 1) : CLength(60.0, 0);
        doc.FillNewPlan(first, CLength(0.0, 0));
        auto graph = std::make_unique<CGraph>(doc);
        for (const PlanRow& row : rows) {
            graph->host.m_fill = [&row, units](CLevelData& level) {
                level.m_Depth = CLength(row.depth, units);
                level.m_dTime = row.stay;
                level.m_nGasFamily = row.he == 0.0 ? kGasFamilyAir
                                     : row.n2 == 0.0 ? kGasFamilyHeliox
                                                     : kGasFamilyTrimix;
                level.m_dFraction[kGasO2] = row.o2;
                level.m_dFraction[kGasN2] = row.n2;
                level.m_dFraction[kGasHe] = row.he;
            };
            graph->editor.OnInsertWaypoint();
        }
        graph->editor.OnAscentToSurface();
        return graph;
    }

    // Defaults > J-Factor, closed with OK on `record`.
    void SetJFactors(CDuvraDoc& doc, const CJFactorDefaults& record)
    {
        CJFactorAnswer dialog;
        dialog.m_Record = record;
        RunDocSettingsCommand(ID_DEFAULTS_JFACTORS, doc, dialog, nullptr);
    }
    static CJFactorDefaults Factors(const GasAndTimeFactors& f)
    {
        CJFactorDefaults j;
        SetGasAndTimeFactors(j, f);
        return j;
    }

    // File > Load Template of a template of the plan's units as it comes,
    // which has no J-factors.
    void LoadFactoryTemplate(CDuvraDoc& doc)
    {
        CTemplateData stored;
        stored.m_bMetric = doc.m_Template.m_bMetric;
        stored.ResetToDefaults();
        const std::string path = (std::filesystem::path(::testing::TempDir()) / "duvra-optimiser-factory.DPT").string();
        ASSERT_TRUE(stored.SaveToFile(path));
        m_ui.AnswerOpenFile(path);
        CJFactorAnswer none;
        RunDocSettingsCommand(ID_FILE_LOAD_TEMPLATE, doc, none, nullptr);
        std::filesystem::remove(path);
        ASSERT_TRUE(CDiveComputation::ScalesOf(doc.m_Plan).IsIdentity());
    }

    // Modify Waypoint on the plan's waypoint at `depth`, answered with
    // `command`.
    void ModifyWaypoint(CGraph& graph, CDuvraDoc& doc, double depth, int command)
    {
        for (CDescentData* level : doc.m_Levels) {
            if (level->m_wKind != kLevelUser || RawValue(level->m_Depth) != depth)
                continue;
            graph.host.m_modify = command;
            graph.editor.EditLevel(level);
            graph.host.m_modify = kIdcCancel;
            return;
        }
        ADD_FAILURE() << "no waypoint at " << depth;
    }

    // A metric plan entered in the graph, on air to 136 m for 153 minutes,
    // then heliox 18/82 there, Ascent to Surface; shown in feet once, deep
    // stops switched off, then optimised: from the stops the plan has, the
    // optimised plan cannot be computed, which the diver is told.
    void DeepHelioxPlan(CDuvraDoc& doc)
    {
        const bool defaults = doc.m_bDefaultsEnabled;
        EnterPlan(doc, 1, defaults, {{136, 153, 9, 0.21, 0.79, 0.0}, {136, 0, 9, 0.18, 0.0, 0.82}});
        CJFactorAnswer none;
        RunDocSettingsCommand(ID_UNITS_TOGGLE, doc, none, nullptr);
        doc.OnToggleDeepStops();
        ASSERT_EQ(doc.m_Template.m_DecoDefaults.m_bDeepStops, 0);
        doc.SetModifiedFlag(false);
        m_ui.Clear();
        doc.OnToolsGasOptimization();
        const std::vector<std::string> told = m_ui.Messages();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), LoadResourceString(IDS_OPTIMIZATION_FAILED));
    }

    // A new imperial plan breathing heliox 84/16 at the surface, optimised
    // while it holds nothing to optimise, then a level at 300 ft for 5
    // minutes on the best heliox for it entered before its surfacing: the
    // plan optimised without deep stops cannot be computed with them.
    void SurfaceOptimisedHelioxPlan(CDuvraDoc& doc)
    {
        doc.PrepareNewPlan();
        doc.m_Template.m_bMetric = 0;
        doc.m_Template.ResetToDefaults();
        CLevelData first;
        first.m_Rate = CLength(60.0, 0);
        first.m_nGasFamily = kGasFamilyHeliox;
        first.m_dFraction[kGasO2] = 0.84;
        first.m_dFraction[kGasN2] = 0.0;
        first.m_dFraction[kGasHe] = 0.16;
        doc.FillNewPlan(first, CLength(0.0, 0));
        auto surfacing = std::make_unique<CDescentData>(*doc.m_Levels.GetHead());
        surfacing->m_dStayTime = 0.25;
        doc.AddLevel(std::move(surfacing));
        Optimise(doc);
        ASSERT_TRUE(doc.IsGasOptimizationOn());

        auto bottom = std::make_unique<CDescentData>(*doc.m_Levels.GetHead());
        bottom->m_Depth = CLength(300.0, 0);
        bottom->m_dStayTime = 5.0;
        double o2 = 0.0, n2 = 0.0, he = 0.0;
        const CGasOptDefaults& targets = doc.m_Template.m_GasOptDefaults;
        doc.ComputeBestGasMix(o2, n2, he, 0.0, 0.0, 0.0, targets.m_Phase[kPhaseDescent].m_dDesiredPPO2,
                              CLength(targets.m_End[kPhaseDescent].m_DesiredEND).GetValueIn(0), bottom->m_Depth,
                              kMixHeliox);
        bottom->m_dFraction[kGasO2] = RoundPercentTenth(o2) / 100.0;
        bottom->m_dFraction[kGasHe] = 1.0 - bottom->m_dFraction[kGasO2];
        doc.InsertLevelBefore(std::move(bottom), doc.GetLastLevel());
        doc.Recalculate();
    }

    // Every optimiser's level of these plans is a marker: it is computed at
    // the depth and on the mix of the level it marks as the last computation
    // computed it (the stop after a marker of the decompression phase, the
    // level before any other), so the diver breathes on there what he
    // breathed before it, a default switch's gas as the switch breathes it;
    // and its table row prints what the row of that level prints. The number
    // of markers.
    int ExpectMarkersComputedOnce(const CDuvraDoc& doc)
    {
        CPlanItem item;
        BuildProfileTable(doc, item, false);
        std::vector<const CDescentData*> levels;
        for (const CDescentData* level : doc.GetComputedLevels())
            levels.push_back(level);
        EXPECT_EQ(item.m_Rows.size(), levels.size());
        if (item.m_Rows.size() != levels.size())
            return 0;
        int markers = 0;
        for (std::size_t i = 1; i + 1 < levels.size(); ++i) {
            const CDescentData& marker = *levels[i];
            if (marker.m_wKind != kLevelOptimizedGas)
                continue;
            ++markers;
            SCOPED_TRACE("marker at row " + std::to_string(i) + ", " + std::to_string(Feet(marker.m_Depth)) + " ft");
            const bool decoPhase = marker.m_wOptions[kOptionPhase] == kPhaseDeco;
            const CDescentData& marked = decoPhase ? *levels[i + 1] : *levels[i - 1];
            EXPECT_EQ(marker.m_Depth.GetUnits(), marked.m_Depth.GetUnits());
            EXPECT_EQ(RawValue(marker.m_Depth), RawValue(marked.m_Depth));
            for (int gas = 0; gas < kMixGases; ++gas) {
                EXPECT_EQ(marker.m_dFraction[gas], marked.m_dFraction[gas]) << "gas " << gas;
                EXPECT_EQ(marker.m_dFraction[gas], levels[i - 1]->m_dFraction[gas]) << "gas " << gas;
            }
            // Its row prints the mix, in the diver's terms, and the PPO2 the
            // row of the level it marks prints.
            const CReportRow& row = item.m_Rows[i];
            const CReportRow& markedRow = item.m_Rows[decoPhase ? i + 1 : i - 1];
            double printed = 0.0;
            for (int gas = 0; gas < kMixGases; ++gas) {
                EXPECT_EQ(row.m_dFraction[gas], markedRow.m_dFraction[gas]) << "gas " << gas;
                printed += row.m_dFraction[gas];
            }
            EXPECT_LE(printed, 1.0 + 1e-12);
            EXPECT_EQ(row.m_dPPO2Departure, markedRow.m_dPPO2Departure);
        }
        return markers;
    }

    // No diver's waypoint holds more than the whole mix, and with no factor
    // in force no level of the plan or of the computed plan does.
    void ExpectWholeMixes(const CDuvraDoc& doc)
    {
        const bool factors = !CDiveComputation::ScalesOf(doc.m_Plan).IsIdentity();
        const CLevelList& plan = doc.m_Levels;
        for (const CLevelList* list : {&plan, &doc.GetComputedLevels()}) {
            for (const CDescentData* level : *list) {
                if (!factors || (list == &plan && level->m_wKind == kLevelUser)) {
                    EXPECT_LE(MixTotal(*level), 1.0 + 1e-12) << Feet(level->m_Depth) << " ft, kind " << level->m_wKind;
                }
            }
        }
    }

    // Modify Waypoint > Before and After on each optimiser's level, on a copy
    // of the plan: New Stop Data offers the level's mix as the diver would
    // enter it, and its OK takes that mix as offered.
    void ExpectOptimiserLevelsOfferWholeMixes(const CDuvraDoc& doc)
    {
        int index = 0;
        for (const CDescentData* level : doc.m_Levels) {
            const int at = index++;
            if (level->m_wKind != kLevelOptimizedGas)
                continue;
            for (int command : {kIdcBefore, kIdcAfter}) {
                SCOPED_TRACE("New Stop Data from the optimiser's level at row " + std::to_string(at));
                const std::unique_ptr<CDuvraDoc> trial = doc.MakeTrialCopy();
                CGraph graph(*trial);
                graph.host.m_modify = command;
                double offered = 0.0;
                bool accepted = false;
                graph.host.m_newStop = [&](CNewStopLogic& dlg) {
                    CMemoryControls controls;
                    AddControls(controls, dlg);
                    dlg.AttachControls(&controls);
                    dlg.OnInitDialog();
                    offered = MixTotal(dlg.m_Level.m_dFraction);
                    accepted = dlg.OnOK();
                    dlg.AttachControls(nullptr);
                    return false;
                };
                m_ui.Clear();
                graph.editor.EditLevel(trial->GetLevelAt(trial->m_Levels.FindIndex(at)));
                EXPECT_LE(offered, 1.0 + 1e-12);
                // It may be refused for where it would go (after the
                // surfacing), never for its mix.
                const std::vector<std::string> told = m_ui.Messages();
                for (unsigned mixMessage : {IDS_MIX_TOTAL, IDS_HELIUM_BELOW_NONE})
                    EXPECT_EQ(std::count(told.begin(), told.end(), LoadResourceString(mixMessage)), 0);
                EXPECT_EQ(accepted, told.empty());
            }
        }
    }
};

// An optimised plan gives one answer: each optimiser's level is computed
// once, where and on what it was placed; recalculating the plan unchanged,
// or saving and opening it, gives the same verdict and figures; and J-factors
// set and taken off again leave no mix of more than the whole.
TEST_F(OptimiserLevels, EachIsComputedOnceAndAPlanGivesOneAnswer)
{
    struct Case {
        const char* name;
        std::function<void(CDuvraDoc&)> make;
        bool marked;  // markers must stand in the optimised plan
        bool optimised, computed;
        // The markers of the decompression phase as computed: metres, oxygen
        // and PPO2 on departure to a hundredth; looked at when given.
        std::vector<std::array<double, 3>> decoMarkers = {};
    };
    // `row` entered in a metric plan, optimised with oxygen at +50 %, then
    // the J-factors reset in their dialog.
    const auto resetAfterOptimising = [this](PlanRow row) {
        return [this, row](CDuvraDoc& doc) {
            EnterPlan(doc, 1, true, {row});
            Optimise(doc);
            SetJFactors(doc, Factors({.oxygen = 0.5}));
            SetJFactors(doc, CJFactorDefaults());
        };
    };
    const Case cases[] = {
        {"metric air, EAN36 from 33 m and oxygen from 6 m, J-factors",
         [this](CDuvraDoc& doc) {
             AirPlan(doc, 1, true, false);
             doc.m_Template.m_JFactorDefaults = PlanFactors(1);
             Optimise(doc);
         },
         true, true, true, {{9.0, 0.36, 0.69}, {6.0, 1.0, 1.62}}},
        {"metric air, no deco gases, J-factors: the stops breathe the bottom's mix as computed",
         [this](CDuvraDoc& doc) {
             AirPlan(doc, 1, false, false);
             doc.m_Template.m_JFactorDefaults = PlanFactors(1);
             Optimise(doc);
         },
         true, true, true},
        {"150 ft on air with deep stops, depth +10 %",
         [this](CDuvraDoc& doc) {
             AirPlan(doc, 0, false, true);
             doc.m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.10, 0);
             Optimise(doc);
         },
         true, true, true},
        // Computed as it stands, not optimised, as its file opens.
        {"deep heliox whose optimised plan cannot be computed", [this](CDuvraDoc& doc) { DeepHelioxPlan(doc); },
         false, false, true},
        // The failure is told, as when its file opens.
        {"heliox optimised at the surface, then a level its optimised plan cannot finish",
         [this](CDuvraDoc& doc) { SurfaceOptimisedHelioxPlan(doc); }, false, true, false},
        // Ascent to Surface enters the gas of the last stop, which breathes
        // on from a marker.
        {"imperial air to 540 ft, optimised, oxygen +50 %, its surfacing deleted and entered again",
         [this](CDuvraDoc& doc) {
             const auto graph = EnterPlan(doc, 0, true, {Air(540, 0, 60)});
             Optimise(doc);
             SetJFactors(doc, Factors({.oxygen = 0.5}));
             ModifyWaypoint(*graph, doc, 0.0, kIdcDelete);
             graph->editor.OnAscentToSurface();
         },
         true, true, true},
        {"metric air at the surface for 25 minutes, optimised, oxygen +25 %, then a template loaded",
         [this](CDuvraDoc& doc) {
             EnterPlan(doc, 1, true, {Air(0, 25, 18)});
             Optimise(doc);
             SetJFactors(doc, Factors({.oxygen = 0.25}));
             LoadFactoryTemplate(doc);
         },
         true, true, true},
        {"metric air at the surface for 25 minutes, optimised, oxygen +50 %, then the J-factors reset",
         resetAfterOptimising(Air(0, 25, 18)), true, true, true},
        {"trimix 33/30 at 45 m, optimised, oxygen +50 %, then the J-factors reset",
         resetAfterOptimising({45, 20, 18, 0.33, 0.37, 0.30}), true, true, true},
        {"three metric air dives, J-factors, optimised",
         [this](CDuvraDoc& doc) {
             Configure(doc, 1);
             doc.m_bDefaultsEnabled = true;
             doc.m_Template.m_JFactorDefaults = PlanFactors(1);
             AddPlan(doc,
                     {Air(0, 0, 18), Air(30, 20, 9), Air(0, 60, 18), Air(24, 20, 9), Air(0, 60, 18), Air(18, 25, 9),
                      Air(0, 0.25, 9)},
                     1);
             Optimise(doc);
         },
         true, true, true},
        // Two plans whose optimised plan cannot be computed: their files
        // open to the verdict of their windows.
        {"metric air to 283.8 m, optimised, nitrogen +25 %, deep stops switched on",
         [this](CDuvraDoc& doc) {
             EnterPlan(doc, 1, true, {Air(283.8, 0, 18)});
             Optimise(doc);
             SetJFactors(doc, Factors({.nitrogen = 0.25}));
             doc.OnToggleDeepStops();
             doc.Recalculate();
         },
         false, true, false},
        {"imperial air to 716.9 ft, optimised, nitrogen +50 %, then that waypoint deleted",
         [this](CDuvraDoc& doc) {
             const auto graph = EnterPlan(doc, 0, true, {Air(716.9, 0, 60)});
             Optimise(doc);
             SetJFactors(doc, Factors({.nitrogen = 0.5}));
             ASSERT_FALSE(doc.IsComputationOK());
             ModifyWaypoint(*graph, doc, 716.9, kIdcDelete);
             doc.Recalculate();
         },
         false, true, true},
        // 15 m is no plan depth times 0.9: the marker's plan depth is the
        // one the computation puts at 15 m exactly.
        {"metric air with the depth at -10 %, its first stop at 15 m",
         [this](CDuvraDoc& doc) {
             Configure(doc, 1);
             doc.m_bDefaultsEnabled = true;
             doc.m_Template.m_JFactorDefaults.m_DepthFactor = CLength(-0.10, 1);
             AddPlan(doc, {Air(0, 0, 18), Air(60, 25, 9), Air(0, 0.25, 9)}, 1);
             Optimise(doc);
         },
         true, true, true, {{15.0, 0.21, 0.53}}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc = std::make_unique<CDuvraDoc>();
        CDuvraDoc& doc = *m_doc;
        c.make(doc);
        if (HasFatalFailure())
            return;
        const int markers = ExpectMarkersComputedOnce(doc);
        if (c.marked) {
            EXPECT_GT(markers, 0);
        }
        ExpectWholeMixes(doc);
        ExpectOptimiserLevelsOfferWholeMixes(doc);
        if (!c.decoMarkers.empty()) {
            std::vector<std::array<double, 3>> decoMarkers;
            for (const CDescentData* level : doc.GetComputedLevels())
                if (level->m_wKind == kLevelOptimizedGas && level->m_wOptions[kOptionPhase] == kPhaseDeco)
                    decoMarkers.push_back({CLength(level->m_Depth).GetValueIn(1), level->m_dFraction[kGasO2],
                                           RoundToHundredths(level->m_dWork[kWorkPpo2Departure])});
            EXPECT_EQ(decoMarkers, c.decoMarkers);
        }

        m_ui.Clear();
        doc.Recalculate();
        EXPECT_EQ(doc.IsGasOptimizationOn(), c.optimised);
        EXPECT_EQ(doc.IsComputationOK(), c.computed);
        const std::vector<double> figures = FiguresOf(doc);
        const std::vector<std::string> told = m_ui.Messages();
        for (int again = 1; again <= 2; ++again) {
            SCOPED_TRACE("recalculated again " + std::to_string(again));
            m_ui.Clear();
            doc.Recalculate();
            EXPECT_EQ(m_ui.Messages(), told);
            EXPECT_TRUE(FiguresOf(doc) == figures);
        }

        const std::string file =
            (std::filesystem::path(::testing::TempDir()) / ("duvra-optimiser-" + std::to_string(++index) + ".DPD"))
                .string();
        ASSERT_TRUE(doc.OnSaveDocument(file));
        CArchive saved;
        doc.Serialize(saved);
        {
            SCOPED_TRACE("saved and opened");
            CDuvraDoc opened;
            opened.m_bDefaultsEnabled = doc.m_bDefaultsEnabled;
            opened.m_bWarningsEnabled = doc.m_bWarningsEnabled;
            m_ui.Clear();
            ASSERT_TRUE(opened.OnOpenDocument(file));
            opened.Recalculate();
            EXPECT_EQ(m_ui.Messages(), told);
            EXPECT_TRUE(FiguresOf(opened) == figures);
            CArchive resaved;
            opened.Serialize(resaved);
            EXPECT_TRUE(resaved.GetBuffer() == saved.GetBuffer());
        }
        {
            SCOPED_TRACE("opened with the Defaults the other way, and switched so in its window");
            CDuvraDoc opened;
            opened.m_bDefaultsEnabled = !doc.m_bDefaultsEnabled;
            opened.m_bWarningsEnabled = doc.m_bWarningsEnabled;
            m_ui.Clear();
            ASSERT_TRUE(opened.OnOpenDocument(file));
            opened.Recalculate();
            const std::vector<std::string> openedTold = m_ui.Messages();
            m_ui.Clear();
            doc.OnToggleDefaults();
            EXPECT_EQ(m_ui.Messages(), openedTold);
            EXPECT_TRUE(FiguresOf(opened) == FiguresOf(doc));
            ExpectWholeMixes(opened);
            doc.OnToggleDefaults();
        }
        std::filesystem::remove(file);

        // There through the J-Factor dialog, back through the Defaults switch.
        CJFactorAnswer dialogs;
        dialogs.m_Record = PlanFactors(doc.m_Template.m_bMetric == 1 ? 1 : 0);
        if (!doc.m_bDefaultsEnabled)
            doc.OnToggleDefaults();
        RunDocSettingsCommand(ID_DEFAULTS_JFACTORS, doc, dialogs, nullptr);
        doc.OnToggleDefaults();
        ASSERT_FALSE(doc.m_bDefaultsEnabled);
        ExpectWholeMixes(doc);
    }
}

}  // namespace

namespace {

// Files written while the optimiser's levels were held with the J-factors on
// carry their mixes, and those of the stops made from them, times the
// factors. Such a file is read in the diver's terms like any other; opening
// it recalculates the plan, whose optimisation places its levels again from
// the diver's own, and nothing of the old factors is left: the plan is the
// one a file written now holds.
TEST_F(OptimiserLevels, AFileWhoseOptimiserLevelsCarryTheFactorsOpensToThePlanOfTheDiversTerms)
{
    for (const double oxygen : {0.5, -0.05}) {
        SCOPED_TRACE("oxygen " + std::to_string(oxygen));
        m_doc = std::make_unique<CDuvraDoc>();
        CDuvraDoc& doc = *m_doc;
        AirPlan(doc, 1, oxygen < 0.0, false);
        doc.m_Template.m_JFactorDefaults = Factors({.oxygen = oxygen});
        Optimise(doc);
        ASSERT_TRUE(doc.IsComputationOK());
        const std::vector<double> figures = FiguresOf(doc);

        // The levels from each optimiser's level up to the next waypoint, as
        // such a file holds them.
        const CJFactorScales scales = CDiveComputation::ScalesOf(doc.m_Plan);
        bool aged = false;
        int agedLevels = 0;
        for (CDescentData* level : doc.m_Levels) {
            if (level->m_wKind == kLevelOptimizedGas)
                aged = true;
            else if (IsComputationInput(*level))
                aged = false;
            if (!aged || scales.IsSwitchGas(level->m_dFraction))
                continue;
            for (int gas = 0; gas < kMixGases; ++gas)
                level->m_dFraction[gas] *= scales.m_dGas[gas];
            ++agedLevels;
        }
        ASSERT_GT(agedLevels, 0);
        const std::string file = (std::filesystem::path(::testing::TempDir()) / "duvra-optimiser-aged.DPD").string();
        ASSERT_TRUE(doc.OnSaveDocument(file));

        CDuvraDoc opened;
        opened.m_bDefaultsEnabled = true;
        ASSERT_TRUE(opened.OnOpenDocument(file));
        opened.Recalculate();
        std::filesystem::remove(file);
        EXPECT_TRUE(FiguresOf(opened) == figures);
        for (const CDescentData* level : opened.m_Levels)
            EXPECT_LE(MixTotal(*level), 1.0 + 1e-12) << Feet(level->m_Depth) << " ft, kind " << level->m_wKind;
    }
}

}  // namespace
