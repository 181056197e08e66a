// The Defaults and template commands driven as a diver drives them, on an
// open trimix plan: the algorithm changed through its dialog, the template
// saved, reset and loaded again, the graph's scaling set by hand.

#include "app_harness.h"
#include "diver_actions.h"
#include "settle.h"

#include "app/profile_scale.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_view.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "resources/command_ids.h"
#include "settings/algorithm_logic.h"
#include "settings/scaling_logic.h"
#include "settings/ui/algorithm_dlg.h"
#include "settings/ui/scaling_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

// The decompression stops of the plan: depth in feet and minutes.
std::vector<std::pair<double, double>> Stops(const CDuvraDoc& doc)
{
    // Keeps only levels of kind kLevelDecoStop, in plan order. Depth is converted to feet with
    // GetValueIn(0), and time is the stay time.
    std::vector<std::pair<double, double>> stops;
    for (const CDescentData* level : doc.m_Levels)
        if (level->m_wKind == kLevelDecoStop) {
            CLength depth(level->m_Depth);
            stops.emplace_back(depth.GetValueIn(0), level->m_dStayTime);
        }
    return stops;
}

// The total stay time of the stops; 0 for an empty list.
double Minutes(const std::vector<std::pair<double, double>>& stops)
{
    double minutes = 0.0;
    for (const auto& stop : stops)
        minutes += stop.second;
    return minutes;
}

// Writes a plan of three levels: surface, 200 ft for 25 minutes, and surface, all at rate 60 and
// with gas fractions 0.21, 0.35 and 0.44 (summing to 1). It returns the path the document took,
// which SetUp puts on the command line so the program opens it at start.
std::string WriteTrimixPlan(const fs::path& folder)
{
    CDuvraDoc plan;
    const double levels[][2] = {{0.0, 0.0}, {200.0, 25.0}, {0.0, 0.0}};
    for (const auto& l : levels) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(l[0], 0);
        level->m_Rate = CLength(60.0, 0);
        level->m_dStayTime = l[1];
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.35;
        level->m_dFraction[2] = 0.44;
        plan.m_Levels.AddTail(std::move(level));
    }
    EXPECT_TRUE(plan.OnSaveDocument((folder / "trimix").string()));
    return plan.GetPathName();
}

// SetUp starts the program on the trimix plan, closes the splash and sizes the main frame. It then
// takes the first open document and requires that no recalculation is still pending, so every test
// starts from a computed plan.
class SettingsMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.commandLine = {WriteTrimixPlan(harness.home / "DIVES")};
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        // at(0) throws if the program opened no document.
        document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector().at(0));
        ASSERT_NE(document, nullptr);
        Settle(300);
        ASSERT_FALSE(Doc().m_bRecalcPending);
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }
    CDuvraView& View() { return *dynamic_cast<CDuvraView*>(document->GetFirstView()); }
    wxFrame* DiveFrame() { return dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame()); }
    std::string Title() { return FromWx(DiveFrame()->GetTitle()); }
    // Sends the command to the dive window's frame, not the main frame. It then settles for 200 ms
    // so that what the command queued runs before the next check.
    void Command(int id)
    {
        DiveFrame()->ProcessCommand(ToCommandWindowId(id));
        Settle(200);
    }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
};

TEST_F(SettingsMenu, Duvra100ShortensTheStopsAndTheTemplateTravelsThroughItsFile)
{
    ASSERT_EQ(Doc().GetTemplateData()->m_AlgorithmDefaults.m_nAlgorithm, 0);
    const auto stops150 = Stops(Doc());
    ASSERT_FALSE(stops150.empty()) << "a decompression dive";
    // The centre of the last drawn level, compared after the change of algorithm.
    const CPoint surfacedAt = View().GetLastPicture().levels.back().centre;

    // Defaults > Algorithm Controls > Algorithm: Duvra 100.
    harness.dialogs.On(CAlgorithmDlg::kName, [](wxDialog& dlg) {
        // The hand-built wxEVT_CHOICE follows SetSelection, since SetSelection sends none itself.
        auto* list = dynamic_cast<wxChoice*>(dlg.FindWindow(ToWindowId(kIdcAlgorithm)));
        EXPECT_EQ(list->GetSelection(), 0);
        list->SetSelection(2);
        wxCommandEvent picked(wxEVT_CHOICE, list->GetId());
        picked.SetEventObject(list);
        list->ProcessWindowEvent(picked);
        return int(wxID_OK);
    });
    Command(ID_DEFAULTS_ALGORITHM);
    EXPECT_EQ(Doc().GetTemplateData()->m_AlgorithmDefaults.m_nAlgorithm, 2);
    const auto stops100 = Stops(Doc());
    // The same dive under Duvra 100 (index 2) must give fewer stop minutes than under Duvra 150
    // (index 0).
    EXPECT_LT(Minutes(stops100), Minutes(stops150)) << "Duvra 100 is the most liberal";
    // The panes drew the new plan.
    const CProfilePicture& drawn = View().GetLastPicture();
    EXPECT_EQ(static_cast<int>(drawn.levels.size()), Doc().GetLevelCount());
    EXPECT_NE(drawn.levels.back().centre, surfacedAt) << "the diver surfaces earlier";
    EXPECT_NE(Title().find("[Template=DEFAULT]"), std::string::npos) << Title();

    // File > Save Template As.
    const fs::path saved = harness.home / "TEMPLATE" / "DEEPTRIMIX";
    // The answer for the save-file question is queued before the command that asks it.
    harness.ui.AnswerSaveFile(saved.string());
    Command(ID_FILE_SAVE_TEMPLATE_AS);
    EXPECT_NE(Title().find("[Template=DEEPTRIMIX]"), std::string::npos) << Title();

    // Defaults > Reset All: Duvra 150 again, the name with it.
    Command(ID_DEFAULTS_RESET_ALL);
    EXPECT_NE(Title().find("[Template=DEFAULT]"), std::string::npos) << Title();
    EXPECT_EQ(Doc().GetTemplateData()->m_AlgorithmDefaults.m_nAlgorithm, 0);
    // Reset All restores algorithm 0, so the stops grow back past the Duvra 100 total.
    EXPECT_GT(Minutes(Stops(Doc())), Minutes(stops100));

    // File > Load Template: the saved one, and the stops it gave.
    harness.ui.AnswerOpenFile(saved.string() + ".DPT");
    Command(ID_FILE_LOAD_TEMPLATE);
    EXPECT_NE(Title().find("[Template=DEEPTRIMIX]"), std::string::npos) << Title();
    EXPECT_EQ(Doc().GetTemplateData()->m_AlgorithmDefaults.m_nAlgorithm, 2);
    EXPECT_EQ(Stops(Doc()), stops100);
    // Every queued file answer was taken, none left over.
    EXPECT_TRUE(harness.ui.AllAnswersUsed());
}

TEST_F(SettingsMenu, ScalingByHandPutsFiveMinutesOnATick)
{
    harness.dialogs.On(CScalingDlg::kName, [](wxDialog& dlg) {
        // Automatic scaling is on at first. Unchecking it, with its event, enables the minutes
        // edit before the 5 is set.
        auto* automatic = dynamic_cast<wxCheckBox*>(dlg.FindWindow(ToWindowId(kIdcAutoScale)));
        EXPECT_TRUE(automatic->GetValue());
        automatic->SetValue(false);
        wxCommandEvent clicked(wxEVT_CHECKBOX, automatic->GetId());
        clicked.SetEventObject(automatic);
        automatic->ProcessWindowEvent(clicked);
        auto* minutes = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(kIdcMinutesPerTick)));
        EXPECT_TRUE(minutes->IsEnabled());
        minutes->SetValue("5");
        // While the dialog is up the menus and buttons keep asking for
        // their state, the dive window's panes included.
        dlg.Show();
        Settle(200);
        dlg.Hide();
        return int(wxID_OK);
    });
    Command(ID_FILE_SCALING);
    // The view's scale and the template's scaling defaults both hold the hand-set 5 minutes per
    // tick.
    EXPECT_FALSE(View().GetScale()->IsAutoScale());
    EXPECT_EQ(View().GetScale()->GetMinutesPerTic(), 5);
    EXPECT_EQ(Doc().GetTemplateData()->m_ScalingDefaults.m_bAutoScale, 0);
    EXPECT_EQ(Doc().GetTemplateData()->m_ScalingDefaults.m_dMinutesPerTick, 5.0);
    // A computation afterwards keeps the ticks the diver set.
    Command(ID_RECALC);
    EXPECT_EQ(View().GetScale()->GetMinutesPerTic(), 5);

    // Automatic scaling back on from the toolbar.
    Command(ID_AUTOMATIC_SCALING);
    EXPECT_TRUE(View().GetScale()->IsAutoScale());
}

// With no plan open the commands set the next plan's defaults.
TEST(SettingsMenuNoPlan, TheDefaultTemplatesIntervalGoesToTheNextPlan)
{
    // With no plan open, commands go to the main frame. The 2 ft calculation interval lands in
    // g_DefaultTemplate and marks it modified.
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    wxGetApp().CloseSplash();
    CMainFrame* frame = wxGetApp().GetMainFrame();
    frame->ProcessCommand(ToCommandWindowId(ID_CALC_INTERVAL_2FT));
    EXPECT_FALSE(g_DefaultTemplate.m_ScalingDefaults.m_CalcInterval != CLength(2.0, 0));
    EXPECT_EQ(g_DefaultTemplate.m_bModified, 1) << "offered for saving at exit";

    // The new-dive dialog is answered OK, so File New opens one plan that takes its interval from
    // the default template.
    harness.dialogs.Answer(CNewDiveDlg::kName, wxID_OK);
    frame->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
    ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->GetDoc().m_CalcInterval != CLength(2.0, 0));

    // The default template is the program's: put it back for the tests after.
    g_DefaultTemplate.ResetToDefaults();
    g_DefaultTemplate.m_bModified = 0;
    // Marks the new plan as unchanged after the reset above.
    document->Modify(false);
}

// Pictures of the dive window around the commands, for a person to look at.
// Not part of the test run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/gui/gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*SettingsMenuScreenshots*'
// The pictures go to $DUVRA_SHOT_DIR, or /tmp/duvra-shots.
void Shoot(const std::string& name)
{
    Settle(600);
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    const fs::path dir = folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
    fs::create_directories(dir);
    const std::string command = "import -window root " + (dir / (name + ".png")).string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Pictures before and after the algorithm change, with the algorithm and scaling dialogs captured
// while open, and after five-minute ticks are set. Each dialog is still answered OK.
TEST_F(SettingsMenu, DISABLED_SettingsMenuScreenshots)
{
    Shoot("menu-1-duvra150");
    harness.dialogs.On(CAlgorithmDlg::kName, [](wxDialog& dlg) {
        auto* list = dynamic_cast<wxChoice*>(dlg.FindWindow(ToWindowId(kIdcAlgorithm)));
        list->SetSelection(2);
        wxCommandEvent picked(wxEVT_CHOICE, list->GetId());
        picked.SetEventObject(list);
        list->ProcessWindowEvent(picked);
        dlg.Show();
        Shoot("menu-2-algorithm");
        dlg.Hide();
        return int(wxID_OK);
    });
    Command(ID_DEFAULTS_ALGORITHM);
    Shoot("menu-3-duvra100");
    harness.ui.AnswerSaveFile((harness.home / "TEMPLATE" / "DEEPTRIMIX").string());
    Command(ID_FILE_SAVE_TEMPLATE_AS);
    harness.dialogs.On(CScalingDlg::kName, [](wxDialog& dlg) {
        auto* automatic = dynamic_cast<wxCheckBox*>(dlg.FindWindow(ToWindowId(kIdcAutoScale)));
        automatic->SetValue(false);
        wxCommandEvent clicked(wxEVT_CHECKBOX, automatic->GetId());
        clicked.SetEventObject(automatic);
        automatic->ProcessWindowEvent(clicked);
        dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(kIdcMinutesPerTick)))->SetValue("5");
        dlg.Show();
        Shoot("menu-4-scaling");
        dlg.Hide();
        return int(wxID_OK);
    });
    Command(ID_FILE_SCALING);
    Shoot("menu-5-five-minute-ticks");
}

}  // namespace
