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
#include "model/unit_labels.h"
#include "reports/level_readouts.h"
#include "reports/plan_records.h"
#include "reports/profile_table.h"
#include "tests/app/entry_controls.h"
#include "tests/app/quiet_editor_host.h"
#include "tests/model/computation_fixture.h"

#include <gtest/gtest.h>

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
    };
    const Case cases[] = {
        {"depth +10 %", 0.10, 0.0, 0.0, 0.0},
        {"depth -15 %", -0.15, 0.0, 0.0, 0.0},
        {"depth +10 %, time +10 %, N2 +5 %, O2 +50 %", 0.10, 0.10, 0.05, 0.50},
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
        ASSERT_TRUE(m_doc->IsComputationOK());

        CPlanItem item;
        BuildProfileTable(*m_doc, item, true);
        const std::vector<CShown> shown = StepThrough(true);
        ASSERT_EQ(shown.size(), item.m_Rows.size());
        int stops = 0, switches = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const CReportRow& row = item.m_Rows[i];
            SCOPED_TRACE("row " + std::to_string(i) + " " + row.m_strStatus);
            const double metres = CLength(row.m_Depth).GetValueIn(1);
            EXPECT_EQ(shown[i].depth, FormatDouble("%.0f", metres));
            EXPECT_EQ(shown[i].oxygen, FormatDouble("%.1f", row.m_dFraction[kGasO2] * 100.0));
            EXPECT_EQ(shown[i].end, FormatDouble("%.0f", row.m_dEND));
            if (shown[i].computed) {
                // What the diver breathes there: on arrival at a stop, from
                // a gas switch on.
                EXPECT_EQ(shown[i].o2Pressure, shown[i].po2Departure);
                stops += row.m_nStatus == LevelStatusDeco;
                switches += row.m_nStatus == LevelStatusDefaultDecoGasChange;
            }
        }
        EXPECT_GT(stops, 0);
        EXPECT_GT(switches, 0);
    }
}

}  // namespace

namespace {

double MixTotal(const CDescentData& level)
{
    double total = 0.0;
    for (double f : level.m_dFraction)
        total += f;
    return total;
}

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

// The optimiser's waypoints are drawn and printed at one depth: a copy of the
// bottom where the diver entered it, the mark where the decompression phase
// begins at the depth of the stop it marks.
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
