// The editor on the document's own computation: a dive planned as a diver
// would, from the New Dive Profile dialog to the surface.

#include "app/doc_plan_operations.h"
#include "app/new_dive_logic.h"
#include "app/profile_picture.h"
#include "app/waypoint_logic.h"
#include "dialogs/memory_controls.h"
#include "model/duvra_doc.h"
#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"
#include "tests/app/entry_controls.h"
#include "tests/app/quiet_editor_host.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class CDialogHost : public CQuietEditorHost {
public:
    void CaptureMouse() override { captured = true; }
    void ReleaseMouse() override { captured = false; }
    bool RunNewStop(CNewStopLogic& dlg) override { return fillStop(dlg); }
    int RunModifyWaypoint(CModifyWaypointLogic& dlg) override
    {
        shown.push_back(dlg.m_Waypoint);
        shownRunTimes.push_back(dlg.m_dRunTime);
        return kIdcCancel;
    }

    bool captured = false;
    std::function<bool(CNewStopLogic&)> fillStop;
    std::vector<CWaypointData> shown;
    std::vector<double> shownRunTimes;
};

TEST(PlanEditing, ANewDiveABottomStopAndTheAscentMakeACompletePlan)
{
    CMemoryProfile profile;
    CScriptedUserInterface ui;
    CFakeAppServices app;
    SetProfile(&profile);
    SetUI(&ui);
    SetAppServices(&app);
    {
        CDuvraDoc doc;
        doc.m_bDefaultsEnabled = false;
        doc.PrepareNewPlan();
        CNewDiveLogic newDive(false, false, doc.m_Template);
        CMemoryControls controls;
        AddControls(controls, newDive);
        newDive.AttachControls(&controls);
        newDive.OnInitDialog();
        controls.SetSelection(kIdcGasList[0], 2);  // EANx 32
        newDive.OnGasListSelect(0);
        ASSERT_TRUE(newDive.OnOK());
        doc.FillNewPlan(newDive.m_Level, newDive.GetAltitude());

        CProfileViewOptions options;
        CProfileScale scale(options);
        scale.InitialUpdate(doc.m_Template.m_ScalingDefaults, false);
        CDialogHost host;
        CDocPlanOperations plan(doc);
        CProfileEditor editor(doc, scale, host, plan);
        editor.SetClientSize(800, 600);

        host.fillStop = [](CNewStopLogic& dlg) {
            dlg.m_Level.m_Depth = CLength(100.0, 0);
            dlg.m_Level.m_dTime = 25.0;
            return true;
        };
        const CPoint click = scale.PlanToClient(5.0, 100.0);
        editor.OnLButtonDown(click);
        editor.OnLButtonUp(click);
        ASSERT_EQ(doc.GetLevelCount(), 2);
        EXPECT_FALSE(host.captured);

        editor.OnAscentToSurface();
        EXPECT_TRUE(doc.IsComputationOK());
        EXPECT_TRUE(doc.IsPlanComplete());
        EXPECT_FALSE(doc.m_bRecalcPending);
        EXPECT_FALSE(editor.CanAscentToSurface());

        // What the graph draws is the plan: one marker per level, where
        // the level is.
        const CProfilePicture picture = BuildProfilePicture(doc, scale, 800, 600, 125, CGraphFontMetrics{});
        ASSERT_EQ(static_cast<int>(picture.levels.size()), doc.GetLevelCount());
        std::size_t i = 0;
        for (const CDescentData* level : doc.m_Levels) {
            EXPECT_EQ(picture.levels[i].centre,
                      scale.PlanToClient(ArrivalTime(doc, *level), ShownDepthFeet(doc, *level)));
            // Markers of levels at one spot hide each other; a click finds
            // the latest of them.
            const CDescentData* hit = editor.HitTest(picture.levels[i].centre, true);
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(scale.PlanToClient(ArrivalTime(doc, *hit), ShownDepthFeet(doc, *hit)),
                      picture.levels[i].centre);
            ++i;
        }
        EXPECT_DOUBLE_EQ(doc.GetLastLevel()->m_dRunTime, doc.GetTotalTime());
        // The bottom was offered, and keeps, the rate for leaving it: the
        // ascent runs at 60 ft/min, not at the 150 ft/min of the descent.
        POSITION pos = doc.GetLevelHeadPosition();
        doc.GetNextLevel(pos);
        const CDescentData* bottom = doc.GetNextLevel(pos);
        const CDescentData* next = doc.GetNextLevel(pos);
        EXPECT_EQ(bottom->m_Rate, CLength(60.0, 0));
        CLength rise(bottom->m_Depth);
        rise -= next->m_Depth;
        EXPECT_NEAR(next->m_dTravelTime, rise.GetValueIn(0) / 60.0, 1e-9);
    }
    SetAppServices(nullptr);
    SetUI(nullptr);
    SetProfile(nullptr);
}

// Dragging a waypoint shows the travel the computation then gives it, at
// whatever rate the level before leaves with: a rate of 0 (the distance
// undivided), a typed rate, and the ascent rate it was offered, which turns
// into the descent rate once a deeper level follows.
TEST(PlanEditing, TheDragPreviewTravelsAsTheComputationDoes)
{
    CMemoryProfile profile;
    CScriptedUserInterface ui;
    CFakeAppServices app;
    SetProfile(&profile);
    SetUI(&ui);
    SetAppServices(&app);
    struct Case {
        double rate;     // of the waypoint at 100 ft, per minute
        double minutes;  // from there to 150 ft
    };
    for (const Case& c : {Case{0.0, 50.0}, Case{30.0, 50.0 / 30.0}, Case{60.0, 50.0 / 150.0}}) {
        CDuvraDoc doc;
        doc.m_bDefaultsEnabled = false;
        doc.m_bWarningsEnabled = false;
        doc.PrepareNewPlan();
        const double rows[][3] = {{0, 0, 150}, {100, 5, c.rate}, {130, 10, 60}, {0, 0.25, 60}};
        std::vector<CDescentData*> levels;
        for (const auto& row : rows) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(row[0], 0);
            level->m_dStayTime = row[1];
            level->m_Rate = CLength(row[2], 0);
            level->m_dFraction[0] = 0.32;
            level->m_dFraction[1] = 0.68;
            levels.push_back(doc.AddLevel(std::move(level)));
        }
        doc.Recalculate();
        ASSERT_TRUE(doc.IsComputationOK());

        CProfileViewOptions options;
        CProfileScale scale(options);
        scale.InitialUpdate(doc.m_Template.m_ScalingDefaults, false);
        scale.SetAutoScale(false);
        CDialogHost host;
        CDocPlanOperations plan(doc);
        CProfileEditor editor(doc, scale, host, plan);
        editor.SetClientSize(1200, 900);

        CDescentData* dragged = levels[2];
        const CPoint grab = scale.PlanToClient(dragged->m_dRunTime - dragged->m_dStayTime, 130.0);
        const CPoint drop = scale.PlanToClient(dragged->m_dRunTime - dragged->m_dStayTime, 150.0);
        editor.OnLButtonDown(grab);
        editor.OnMouseMove(drop, true);
        ASSERT_TRUE(editor.IsDragging()) << c.rate;
        ASSERT_NE(editor.GetTentative(), nullptr);
        const double preview = editor.GetTentative()->m_dTravelTime;
        EXPECT_NEAR(preview, c.minutes, 0.05 * c.minutes) << c.rate;
        editor.OnLButtonUp(drop);

        ASSERT_TRUE(doc.IsComputationOK());
        EXPECT_EQ(doc.GetLevelBefore(dragged), levels[1]);
        EXPECT_DOUBLE_EQ(dragged->m_dTravelTime, preview) << c.rate;
        // Modify Waypoint, opened by the drop before the plan is computed
        // again, showed the level where it was dropped.
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_DOUBLE_EQ(host.shown[0].m_dTravelTime, dragged->m_dTravelTime);
        EXPECT_DOUBLE_EQ(host.shownRunTimes[0], dragged->m_dRunTime);
        EXPECT_DOUBLE_EQ(host.shown[0].m_dPO2Departure, dragged->m_dWork[3]);
        EXPECT_DOUBLE_EQ(host.shown[0].m_dOtuArrival, dragged->m_dWork[0]);
    }
    SetAppServices(nullptr);
    SetUI(nullptr);
    SetProfile(nullptr);
}

// A waypoint dropped below the deepest depth New Stop Data takes lies at
// that depth (304.8 m in a metric plan), however deep the graph reaches
// under the pointer: at its bottom edge again and again, the graph
// rescaling after each drop, or zoomed out to some 50 km, past what the file
// reader takes. The plan saved then opens again.
TEST(PlanEditing, AWaypointDroppedBelowTheDeepestEntryStaysAtItAndItsFileOpens)
{
    CMemoryProfile profile;
    CScriptedUserInterface ui;
    CFakeAppServices app;
    SetProfile(&profile);
    SetUI(&ui);
    SetAppServices(&app);
    const struct {
        const char* name;
        int metresPerTic;  // 0: the graph scales itself to the plan
        int drops;
    } cases[] = {
        {"at the bottom edge, rescaled after each drop", 0, 13},
        {"zoomed out", 5000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        doc.m_bDefaultsEnabled = false;
        doc.m_bWarningsEnabled = false;
        doc.PrepareNewPlan();
        doc.m_Template.m_bMetric = 1;
        CDescentData* waypoint = nullptr;
        for (const double metres : {0.0, 300.0}) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(metres, 1);
            level->m_dStayTime = metres > 0.0 ? 20.0 : 0.0;
            level->m_Rate = CLength(18.0, 1);
            level->m_dFraction[kGasO2] = 0.1;
            level->m_dFraction[kGasHe] = 0.9;
            waypoint = doc.AddLevel(std::move(level));
        }
        doc.Recalculate();
        ASSERT_TRUE(doc.IsComputationOK());

        CProfileViewOptions options;
        CProfileScale scale(options);
        scale.InitialUpdate(doc.m_Template.m_ScalingDefaults, true);
        scale.SetAutoScale(c.metresPerTic == 0);
        if (c.metresPerTic)
            scale.SetDepthPerTic(c.metresPerTic);
        CDialogHost host;
        CDocPlanOperations plan(doc);
        CProfileEditor editor(doc, scale, host, plan);
        const int width = 800;
        const int height = 600;
        editor.SetClientSize(width, height);
        for (int drop = 0; drop < c.drops; ++drop) {
            // Painted, and rescaled as the paint does.
            BuildProfilePicture(doc, scale, width, height, 125, CGraphFontMetrics{});
            const CPoint grab = scale.PlanToClient(ArrivalTime(doc, *waypoint), ShownDepthFeet(doc, *waypoint));
            const CPoint bottom{grab.x, height - 1};
            ASSERT_GT(scale.YToDepth(scale.ClientToPlot(bottom).y), 1000.0);
            editor.OnLButtonDown(grab);
            editor.OnMouseMove(bottom, true);
            ASSERT_TRUE(editor.IsDragging());
            EXPECT_DOUBLE_EQ(CLength(editor.GetTentative()->m_Depth).GetValueIn(1), 304.8);
            editor.OnLButtonUp(bottom);
            editor.OnMouseMove(bottom, false);
        }
        if (c.metresPerTic) {
            EXPECT_GT(scale.YToDepth(scale.ClientToPlot({0, height - 1}).y), 100000.0);
        }
        ASSERT_EQ(host.shown.size(), static_cast<std::size_t>(c.drops));
        EXPECT_EQ(waypoint->m_Depth.GetUnits(), 1);
        EXPECT_DOUBLE_EQ(CLength(waypoint->m_Depth).GetValueIn(1), 304.8);
        EXPECT_TRUE(doc.IsComputationOK());

        const std::string file = (std::filesystem::path(::testing::TempDir()) / "duvra-dropped.DPD").string();
        ASSERT_TRUE(doc.OnSaveDocument(file));
        CDuvraDoc opened;
        ASSERT_TRUE(opened.OnOpenDocument(file)) << "saved, then refused";
        ASSERT_EQ(opened.GetLevelCount(), doc.GetLevelCount());
        EXPECT_DOUBLE_EQ(CLength(opened.GetLastLevel()->m_Depth).GetValueIn(1), 304.8);
        std::filesystem::remove(file);
    }
    SetAppServices(nullptr);
    SetUI(nullptr);
    SetProfile(nullptr);
}

}  // namespace
