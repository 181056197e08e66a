// A DEFAULTS sheet driven as a diver drives it, through the dive window's
// Defaults menu on an open 60 m trimix plan: a decompression gas enabled on
// the Decompression sheet changes the plan, the same sheet cancelled does not.

#include "app_harness.h"
#include "diver_actions.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/main_frame.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "resources/command_ids.h"
#include "settings/default_pages/deco_pages.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/defaults_page_window.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

// What the diver reads off the plan: the levels the program put in, each as
// kind, depth in metres and minutes there.
struct CPlannedLevel {
    WORD kind;
    double metres;
    double minutes;
    bool operator==(const CPlannedLevel&) const = default;
};

std::vector<CPlannedLevel> PlannedLevels(const CDuvraDoc& doc, WORD kind)
{
    std::vector<CPlannedLevel> levels;
    for (const CDescentData* level : doc.m_Levels)
        if (level->m_wKind == kind) {
            CLength depth(level->m_Depth);
            levels.push_back({kind, depth.GetValueIn(1), level->m_dStayTime});
        }
    return levels;
}

double RunTime(const CDuvraDoc& doc) { return doc.GetLastLevel()->m_dRunTime; }

// 25 minutes at 60 m on 21/35/44 trimix, in metres.
std::string WriteDeepTrimixPlan(const fs::path& folder)
{
    CDuvraDoc plan;
    const double levels[][2] = {{0.0, 0.0}, {60.0, 25.0}, {0.0, 0.0}};
    for (const auto& l : levels) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(l[0], 1);
        level->m_Rate = CLength(18.0, 1);
        level->m_dStayTime = l[1];
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.35;
        level->m_dFraction[2] = 0.44;
        plan.m_Levels.AddTail(std::move(level));
    }
    EXPECT_TRUE(plan.OnSaveDocument((folder / "deep60").string()));
    return plan.GetPathName();
}

// ---- a diver at a sheet ----

wxWindow* Control(wxDialog& dlg, int page, int id)
{
    auto& sheet = dynamic_cast<CDefaultsSheetWindow&>(dlg);
    wxWindow* window = sheet.GetPageWindow(page)->FindWindow(ToWindowId(id));
    if (!window)
        throw std::logic_error("page " + std::to_string(page) + " has no control " + std::to_string(id));
    return window;
}

void Tick(wxDialog& dlg, int page, int id)
{
    auto& check = dynamic_cast<wxCheckBox&>(*Control(dlg, page, id));
    check.SetValue(!check.GetValue());
    wxCommandEvent click(wxEVT_CHECKBOX, check.GetId());
    click.SetEventObject(&check);
    click.SetInt(check.GetValue() ? 1 : 0);
    check.GetEventHandler()->ProcessEvent(click);
}

void Type(wxDialog& dlg, int page, int id, const std::string& text)
{
    dynamic_cast<wxTextCtrl&>(*Control(dlg, page, id)).SetValue(ToWx(text));
}

std::string Text(wxDialog& dlg, int page, int id)
{
    return FromWx(dynamic_cast<wxTextCtrl&>(*Control(dlg, page, id)).GetValue());
}

// The 50 % row of the factory gases: row 1, from 21 m.
constexpr int kFiftyRow = 1;

class DefaultsAsADiver : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.commandLine = {WriteDeepTrimixPlan(harness.home / "DIVES")};
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector().at(0));
        ASSERT_NE(document, nullptr);
        Settle(300);
        // The diver plans in metres.
        if (Doc().m_Template.m_bMetric != 1)
            Command(ID_UNITS_TOGGLE);
        ASSERT_EQ(Doc().m_Template.m_bMetric, 1);
        // Defaults > Enabled: the plan follows the template's defaults.
        if (!Doc().m_bDefaultsEnabled)
            Command(ID_DEFAULTS_ENABLED);
        ASSERT_TRUE(Doc().m_bDefaultsEnabled);
        ASSERT_FALSE(Doc().m_bRecalcPending);
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }
    wxFrame* DiveFrame() { return dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame()); }
    void Command(int id)
    {
        DiveFrame()->ProcessCommand(ToCommandWindowId(id));
        Settle(200);
    }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
};

}  // namespace

TEST_F(DefaultsAsADiver, AFiftyPercentGasFrom21MetresSwitchesThereAndShortensTheDive)
{
    const std::vector<CPlannedLevel> stopsBefore = PlannedLevels(Doc(), kLevelDecoStop);
    ASSERT_FALSE(stopsBefore.empty()) << "a decompression dive";
    ASSERT_TRUE(PlannedLevels(Doc(), kLevelDefaultDecoGasChange).empty()) << "no deco gas yet";
    const double runTimeBefore = RunTime(Doc());

    // Cancelled, the sheet changes nothing, whatever was done on it.
    harness.dialogs.On(CDecoSheet::kName, [](wxDialog& dlg) {
        Tick(dlg, 0, kIdcDecoEnabled + kFiftyRow);
        return int(wxID_CANCEL);
    });
    Command(ID_DEFAULTS_DECOMPRESSION);
    EXPECT_EQ(Doc().m_Template.m_DecoDefaults.m_Gas[kFiftyRow].m_bEnabled, 0);
    EXPECT_EQ(PlannedLevels(Doc(), kLevelDecoStop), stopsBefore);
    EXPECT_EQ(RunTime(Doc()), runTimeBefore);

    // Defaults > Decompression...: the 50 % row enabled, from 21 m.
    std::string mix, from;
    harness.dialogs.On(CDecoSheet::kName, [&](wxDialog& dlg) {
        mix = Text(dlg, 0, kIdcDecoFraction[0] + kFiftyRow);
        Tick(dlg, 0, kIdcDecoEnabled + kFiftyRow);
        Type(dlg, 0, kIdcDecoFrom + kFiftyRow, "21");
        return int(wxID_OK);
    });
    Command(ID_DEFAULTS_DECOMPRESSION);
    EXPECT_EQ(mix, "50");
    EXPECT_EQ(std::count(harness.dialogs.Asked().begin(), harness.dialogs.Asked().end(), CDecoSheet::kName), 2);
    const CDecoGasRow& row = Doc().m_Template.m_DecoDefaults.m_Gas[kFiftyRow];
    EXPECT_EQ(row.m_bEnabled, 1);
    EXPECT_EQ(row.m_SwitchDepth, CLength(21.0, 1));

    // The plan was computed again: the diver switches to the 50 % at 21 m
    // and surfaces sooner.
    EXPECT_FALSE(Doc().m_bRecalcPending);
    const std::vector<CPlannedLevel> switches = PlannedLevels(Doc(), kLevelDefaultDecoGasChange);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_NEAR(switches[0].metres, 21.0, 1e-9);
    for (const CDescentData* level : Doc().m_Levels)
        if (level->m_wKind == kLevelDefaultDecoGasChange) {
            EXPECT_DOUBLE_EQ(level->m_dFraction[0], 0.5);
        }
    EXPECT_LT(RunTime(Doc()), runTimeBefore);
    EXPECT_NE(PlannedLevels(Doc(), kLevelDecoStop), stopsBefore);
    EXPECT_TRUE(document->IsModified());
}

// Pictures of the sheet over the dive window, for a person to look at. Not
// part of the test run (start openbox on the display first for the frames):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/gui/gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*DefaultsAsADiver*Screenshots*'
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

TEST_F(DefaultsAsADiver, DISABLED_Screenshots)
{
    Shoot("diver-1-trimix-only");
    harness.dialogs.On(CDecoSheet::kName, [](wxDialog& dlg) {
        // Shown, the sheet loads its page: the tick comes after.
        dlg.Show();
        Tick(dlg, 0, kIdcDecoEnabled + kFiftyRow);
        Shoot("diver-2-deco-gases");
        dynamic_cast<CDefaultsSheetWindow&>(dlg).GetBookCtrl()->SetSelection(1);
        Shoot("diver-3-deco-stops");
        dlg.Hide();
        return int(wxID_OK);
    });
    Command(ID_DEFAULTS_DECOMPRESSION);
    Shoot("diver-4-with-the-fifty");
}
