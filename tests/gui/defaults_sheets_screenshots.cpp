// Pictures of the DEFAULTS sheets for a person to look at, metric and
// imperial, taken of the whole virtual screen with ImageMagick's import. Not
// part of the test run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/gui/settings_gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
// (start openbox on the display first for the window frames). The pictures go
// to $DUVRA_SHOT_DIR, or /tmp/duvra-shots.

#include "settle.h"

#include "dialogs/ui/modal.h"
#include "model/unit_labels.h"
#include "model/template_data.h"
#include "platform/scripted_ui.h"
#include "resources/command_ids.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/defaults_sheet_commands.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

fs::path ShotFolder()
{
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    return folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
}

// Shows the sheet on each of `tabs` in turn and takes a picture of each.
CDialogScript::Handler Shoot(const std::string& name, std::vector<int> tabs)
{
    return [name, tabs](wxDialog& dlg) {
        dlg.Show();
        for (int tab : tabs) {
            dynamic_cast<CDefaultSheet&>(dlg).GetBookCtrl()->SetSelection(static_cast<size_t>(tab));
            Settle(500);
            fs::create_directories(ShotFolder());
            const std::string file = (ShotFolder() / (name + "-" + std::to_string(tab) + ".png")).string();
            const std::string command = "import -window root " + file;
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        dlg.Hide();
        return wxID_CANCEL;
    };
}

}  // namespace

TEST(DISABLED_Screenshots, DefaultsSheets)
{
    CScriptedUserInterface ui;
    SetUI(&ui);
    CDialogScript script;
    SetDialogScript(&script);
    g_MetricUnitLabels.Load();
    g_ImperialUnitLabels.Load();

    // Each sheet on a template of each unit system, as the commands run them.
    for (int units : {0, 1}) {
        const std::string system = units ? "metric" : "imperial";
        script.On(CAltitudeSheet::kName, Shoot("altitude-" + system, {0, 1}));
        script.On(CAscDescSheet::kName, Shoot("ascdesc-" + system, {0, 1}));
        script.On(CCnsSheet::kName, Shoot("cns-" + system, {0, 1}));
        script.On(CDecoSheet::kName, Shoot("deco-" + system, {0, 1, 2}));
        script.On(CEndSheet::kName, Shoot("end-" + system, {0, 1}));
        script.On(CGasOptSheet::kName, Shoot("gasopt-" + system, {0, 4, 5}));
        script.On(CPersonalSheet::kName, Shoot("personal-" + system, {0, 1, 2, 3, 4}));
        script.On(CPpo2Sheet::kName, Shoot("ppo2-" + system, {0, 1}));
        script.On(CRebreatherSheet::kName, Shoot("rebreather-" + system, {0, 1, 2}));
        script.On(CRmvSheet::kName, Shoot("rmv-" + system, {0, 1}));
        script.On(CThermalSheet::kName, Shoot("thermal-" + system, {0, 1}));
        script.On(CWorkloadSheet::kName, Shoot("workload-" + system, {0, 1, 2}));
        CTemplateData templ;
        templ.m_bMetric = units;
        templ.ApplyUnitSystem();
        templ.m_AscDescDefaults.m_Descent[0].m_bEnabled = 1;
        for (int command : {ID_DEFAULTS_ALTITUDE, ID_DEFAULTS_ASCENT_DESCENT, ID_DEFAULTS_CNS_LIMITS,
                            ID_DEFAULTS_DECOMPRESSION, ID_DEFAULTS_END_LIMITS, ID_DEFAULTS_GAS_OPTIMIZATION,
                            ID_DEFAULTS_PERSONAL, ID_DEFAULTS_PPO2_LIMITS, ID_DEFAULTS_REBREATHER, ID_DEFAULTS_RMV,
                            ID_DEFAULTS_THERMAL, ID_DEFAULTS_WORKLOAD})
            RunDefaultsSheet(command, templ);
    }
    EXPECT_EQ(script.Asked().size(), 24u);

    SetDialogScript(nullptr);
    SetUI(nullptr);
}
