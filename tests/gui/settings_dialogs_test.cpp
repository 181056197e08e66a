// The settings dialogs' windows driven as a person drives them, through the
// program's runner and a dialog script: every control the rules name is
// there, events reach the rules, and OK goes through them.

#include "settle.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"
#include "model/descent_data.h"
#include "model/unit_labels.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"
#include "settings/algorithm_logic.h"
#include "settings/compartment_logic.h"
#include "settings/contingency_logic.h"
#include "settings/gas_list_logic.h"
#include "settings/jfactor_logic.h"
#include "settings/reserve_gas_rule.h"
#include "settings/rgbm_logic.h"
#include "settings/scaling_logic.h"
#include "settings/ui/algorithm_dlg.h"
#include "settings/ui/compartment_dlg.h"
#include "settings/ui/gas_list_dlg.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"
#include "settings/ui/wx_settings_dialogs.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <memory>
#include <string>

using gui_test::Settle;

namespace {

// Each test gets a fresh dialog script, scripted user interface and in-memory profile, installed
// as the program's current ones, so a dialog that a test opens is answered by the callback
// registered with m_script under the dialog's name.
class SettingsDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        SetDialogScript(&m_script);
        SetUI(&m_ui);
        SetProfile(&m_profile);
        // The labels the program loads at start-up.
        g_ImperialUnitLabels.Load();
        g_MetricUnitLabels.Load();
    }
    // Clears the three in the reverse order of SetUp, so no later code reaches this fixture's
    // members after they are destroyed with it.
    void TearDown() override
    {
        SetProfile(nullptr);
        SetUI(nullptr);
        SetDialogScript(nullptr);
    }

    // Finds a control by its resource id, mapped through ToWindowId, and casts it to T. A missing
    // control or one of another type fails the current test with the id in the message, and the
    // caller still gets nullptr.
    template <typename T = wxWindow>
    static T* Control(wxDialog& dlg, int id)
    {
        auto* window = dynamic_cast<T*>(dlg.FindWindow(ToWindowId(id)));
        EXPECT_NE(window, nullptr) << "control " << id;
        return window;
    }
    // Reads what a person would see: an edit's value, a choice's selected string, or else the
    // window's label. A missing window gives "(missing 1403)" for id 1403 instead of failing here,
    // so the EXPECT that uses the text fails with the id in view.
    static std::string Text(wxDialog& dlg, int id)
    {
        wxWindow* window = dlg.FindWindow(ToWindowId(id));
        if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
            return FromWx(edit->GetValue());
        if (auto* choice = dynamic_cast<wxChoice*>(window))
            return FromWx(choice->GetStringSelection());
        return window ? FromWx(window->GetLabel()) : "(missing " + std::to_string(id) + ")";
    }
    // What a person's pick does: the control changes, its event follows.
    static void Pick(wxDialog& dlg, int id, int index)
    {
        auto* choice = Control<wxChoice>(dlg, id);
        // SetSelection sends no wxEVT_CHOICE of its own, so the event is built by hand, with the
        // new index in SetInt as a real pick carries it.
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->ProcessWindowEvent(event);
    }
    // Radio buttons are switched on and send wxEVT_RADIOBUTTON, check boxes flip their state and
    // send wxEVT_CHECKBOX, and any other window gets wxEVT_BUTTON. The ASSERT_NE only returns from
    // Click, so the test goes on after a missing id.
    static void Click(wxDialog& dlg, int id)
    {
        wxWindow* window = dlg.FindWindow(ToWindowId(id));
        ASSERT_NE(window, nullptr) << id;
        wxEventType type = wxEVT_BUTTON;
        if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
            radio->SetValue(true);
            type = wxEVT_RADIOBUTTON;
        } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
            check->SetValue(!check->GetValue());
            type = wxEVT_CHECKBOX;
        }
        wxCommandEvent event(type, window->GetId());
        event.SetEventObject(window);
        window->ProcessWindowEvent(event);
    }
    // Typing into an edit: it has the focus, and its text changes.
    static void Type(wxDialog& dlg, int id, const std::string& text)
    {
        auto* edit = Control<wxTextCtrl>(dlg, id);
        // The focus event is sent to the edit directly, so the dialog's focus handlers run before
        // the text changes. SetValue then sends the text event, where ChangeValue would not.
        edit->SetFocus();
        wxFocusEvent focus(wxEVT_SET_FOCUS, edit->GetId());
        focus.SetEventObject(edit);
        edit->ProcessWindowEvent(focus);
        edit->SetValue(ToWx(text));
    }
    // Enabled and Shown both fail the test if the id is missing, through Control.
    static bool Enabled(wxDialog& dlg, int id) { return Control(dlg, id)->IsEnabled(); }
    static bool Shown(wxDialog& dlg, int id) { return Control(dlg, id)->IsShown(); }
    // Gives the index of the first checked button among count consecutive ids starting at firstId,
    // or -1 if none is checked. For example, Radio(dlg, kIdcRgbmPreset, 5) looks at kIdcRgbmPreset
    // through kIdcRgbmPreset + 4.
    static int Radio(wxDialog& dlg, int firstId, int count)
    {
        for (int i = 0; i < count; ++i)
            if (Control<wxRadioButton>(dlg, firstId + i)->GetValue())
                return i;
        return -1;
    }

    // Holds the callbacks by dialog name and records, in order, the names that were asked
    // (Asked()).
    CDialogScript m_script;
    // Collects the messages the program shows (Messages()), which tests use to count refusals.
    CScriptedUserInterface m_ui;
    // The profile that SetUp installs; the reserve-gas test reads its stored rule from here.
    CMemoryProfile m_profile;
    // Runs each settings dialog for its logic object, returning true on OK and false on Cancel.
    CWxSettingsDialogs m_dialogs;
};

TEST_F(SettingsDialogs, AlgorithmWarnsWhenRgbmIsPickedAndStoresThePick)
{
    CAlgorithmLogic logic(0);
    // The logic's warning hook is routed to RunRgbmWarnings, so the warning dialog is also
    // answered by the script.
    logic.SetShowWarnings([this] { m_dialogs.RunRgbmWarnings(); });
    std::string warnings;
    m_script.On(CRgbmWarningDlg::kName, [&](wxDialog& dlg) {
        warnings = Text(dlg, kIdcRgbmWarningText);
        return wxID_OK;
    });
    std::string description;
    m_script.On(CAlgorithmDlg::kName, [&](wxDialog& dlg) {
        EXPECT_EQ(Text(dlg, kIdcAlgorithm), "Duvra 150 (Most conservative, longest deco times)");
        // Index 3 is picked before index 2, so the stored value shows that only the last pick
        // counts, while the first pick still brings the warning in.
        Pick(dlg, kIdcAlgorithm, 3);
        Pick(dlg, kIdcAlgorithm, 2);
        description = Text(dlg, kIdcAlgorithmDescription);
        return wxID_OK;
    });
    ASSERT_TRUE(m_dialogs.RunAlgorithm(logic));
    EXPECT_EQ(logic.m_Record.m_nAlgorithm, 2);
    // rfind with position 0 is a starts-with test: it is 0 only when the text begins with the
    // prefix.
    EXPECT_EQ(warnings.rfind("You selected RGBM", 0), 0u) << warnings;
    EXPECT_EQ(description.rfind("30 compartment", 0), 0u) << description;
    EXPECT_EQ(m_script.Asked(), (std::vector<std::string>{"Algorithm", "RgbmWarnings"}));
}

TEST_F(SettingsDialogs, RgbmPresetsNotesAndOneMessageOnOk)
{
    CRgbmLogic logic;
    // Tells the two RunRgbm calls apart: the first sees pass 0, and the second sees 1 and types a
    // valid value.
    int pass = 0;
    m_script.On(CRgbmDlg::kName, [&](wxDialog& dlg) {
        if (pass++ == 0) {
            EXPECT_EQ(Radio(dlg, kIdcRgbmPreset, 5), kRgbmNormal);
            // The Deep preset fills the parameter edits with its values and moves the preset radio
            // to Deep.
            Click(dlg, kRgbmPresetInfo[kRgbmDeep].id);
            EXPECT_EQ(Text(dlg, kRgbmParamInfo[kRgbmHBMR].id), "0.8");
            EXPECT_EQ(Text(dlg, kRgbmParamInfo[kRgbmNBMR].id), "0.9");
            EXPECT_EQ(Radio(dlg, kIdcRgbmPreset, 5), kRgbmDeep);
            // Typing into RTNBS gives it the focus, so the notes button shows that parameter's
            // title and the note text shows its note.
            Type(dlg, kRgbmParamInfo[kRgbmRTNBS].id, "692.64");
            EXPECT_EQ(Text(dlg, kIdcRgbmNotes), "RTNBS - Relaxation Time for New Bubble Seeds");
            EXPECT_NE(Text(dlg, kIdcRgbmNotesText).find("200 min (0.14 days)"), std::string::npos);
            // The notes button shows each parameter's title whole.
            auto* notes = Control(dlg, kIdcRgbmNotes);
            for (const CRgbmParamInfo& info : kRgbmParamInfo) {
                // Typing each edit's own text moves the focus without changing the value.
                // InvalidateBestSize makes GetBestSize measure the new title, and the button must
                // be at least that wide.
                Type(dlg, info.id, Text(dlg, info.id));
                notes->InvalidateBestSize();
                EXPECT_GE(notes->GetSize().x, notes->GetBestSize().x) << Text(dlg, kIdcRgbmNotes);
            }
            Type(dlg, kRgbmParamInfo[0].id, "50");
            EXPECT_EQ(Radio(dlg, kIdcRgbmPreset, 5), kRgbmCustom);
            EXPECT_TRUE(m_ui.Messages().empty()) << "no message while typing";
            return wxID_OK;
        }
        Type(dlg, kRgbmParamInfo[0].id, "18");
        return wxID_OK;
    });
    // BFTP 50 is out of range: the dialog refuses the scripted OK.
    EXPECT_THROW(m_dialogs.RunRgbm(logic), CUnscriptedQuestion);
    // Exactly one message, from the refused OK, and none from typing.
    EXPECT_EQ(m_ui.Messages().size(), 1u);
    // Second run: pass is now 1, so BFTP gets 18, which the dialog accepts.
    ASSERT_TRUE(m_dialogs.RunRgbm(logic));
    EXPECT_EQ(logic.m_Params.m_dBFTP, 18.0);
}

TEST_F(SettingsDialogs, JFactorListsShowTheRecordAndReset)
{
    CJFactorLogic logic(0);
    logic.m_Record.m_dFactor[kJFactorOxygen] = 0.1;
    m_script.On(CJFactorDlg::kName, [&](wxDialog& dlg) {
        // The oxygen factor of 0.1 set above is shown as "+10%", and an unset factor as "n/c".
        EXPECT_EQ(Text(dlg, 1403), "+10%");
        EXPECT_EQ(Text(dlg, 1409), "n/c");
        // Picking index 1 in list 1408 stores a bottom-time factor of 0.25, checked after OK.
        Pick(dlg, 1408, 1);
        return wxID_OK;
    });
    ASSERT_TRUE(m_dialogs.RunJFactor(logic));
    EXPECT_EQ(logic.m_Record.m_dFactor[kJFactorBottomTime], 0.25);

    m_script.On(CJFactorDlg::kName, [&](wxDialog& dlg) {
        // Reset puts the lists back to "n/c" in the dialog. Cancel then makes RunJFactor return
        // false.
        Click(dlg, kIdcResetDefaults);
        EXPECT_EQ(Text(dlg, 1403), "n/c");
        return wxID_CANCEL;
    });
    EXPECT_FALSE(m_dialogs.RunJFactor(logic));
}

TEST_F(SettingsDialogs, HalfTimesSwitchGasAndAreReadOnlyForTheBubbleModel)
{
    CHalfTimeLogic logic(0);
    logic.m_nAlgorithm = 1;
    logic.m_Table.LoadModelTable(1);
    m_script.On(CHalfTimeDlg::kName, [&](wxDialog& dlg) {
        EXPECT_TRUE(Enabled(dlg, kIdcOnGasHalfTime + 1));
        EXPECT_TRUE(Shown(dlg, kIdcGasNitrogen + 3));
        // The edit ids start at +1, so kIdcOnGasHalfTime + 1 is row 0 of m_dTable.
        Type(dlg, kIdcOnGasHalfTime + 1, "7.5");
        // Clicking kIdcGasNitrogen + 1 refills the edits from another column: here the built-in
        // value of cell (1, 0, 1) to two decimals. The 7.5 typed before stays in m_dTable[0][0].
        Click(dlg, kIdcGasNitrogen + 1);
        EXPECT_EQ(Text(dlg, kIdcOnGasHalfTime + 1),
                  FromWx(wxString::Format("%.2f", CCompartmentTable::BuiltInCell(1, 0, 1))));
        return wxID_OK;
    });
    ASSERT_TRUE(m_dialogs.RunHalfTime(logic));
    EXPECT_EQ(logic.m_Table.m_dTable[0][0], 7.5) << "the nitrogen column kept what was typed";

    CHalfTimeLogic rgbm(0);
    // With algorithm 3, every half-time edit from the first to the last id checked (+1 and +32) is
    // disabled, and only the first gas button is shown.
    rgbm.m_nAlgorithm = 3;
    rgbm.m_Table.LoadModelTable(3);
    m_script.On(CHalfTimeDlg::kName, [&](wxDialog& dlg) {
        EXPECT_FALSE(Enabled(dlg, kIdcOnGasHalfTime + 1));
        EXPECT_FALSE(Enabled(dlg, kIdcOffGasHalfTime + 32));
        EXPECT_TRUE(Shown(dlg, kIdcGasNitrogen + 1));
        EXPECT_FALSE(Shown(dlg, kIdcGasNitrogen + 2));
        EXPECT_FALSE(Shown(dlg, kIdcGasNitrogen + 3));
        return wxID_CANCEL;
    });
    EXPECT_FALSE(m_dialogs.RunHalfTime(rgbm));
}

TEST_F(SettingsDialogs, ABValuesOfDuvra150AreNotApplicable)
{
    // With both arguments 0, every A and B edit reads "N/A" and is disabled, checked here at the
    // first and last ids.
    CABValuesLogic logic(0, 0);
    m_script.On(CABValuesDlg::kName, [&](wxDialog& dlg) {
        EXPECT_EQ(Text(dlg, kIdcAValue + 1), "N/A");
        EXPECT_EQ(Text(dlg, kIdcBValue + 32), "N/A");
        EXPECT_FALSE(Enabled(dlg, kIdcAValue + 1));
        return wxID_OK;
    });
    EXPECT_TRUE(m_dialogs.RunABValues(logic));
}

TEST_F(SettingsDialogs, ScalingOpensTheTickEditsWithAutomaticScalingOff)
{
    // Automatic scaling starts on, so both tick edits are disabled. The depth unit label reads
    // "ft" for units 0.
    CScalingLogic logic(0);
    m_script.On(CScalingDlg::kName, [&](wxDialog& dlg) {
        EXPECT_FALSE(Enabled(dlg, kIdcMinutesPerTick));
        EXPECT_FALSE(Enabled(dlg, kIdcDepthPerTick));
        EXPECT_EQ(Text(dlg, 6300), "ft");
        // Click flips the check box off, and its event enables the tick edits. The stored record
        // then has m_bAutoScale 0 and 5 minutes.
        Click(dlg, kIdcAutoScale);
        EXPECT_TRUE(Enabled(dlg, kIdcMinutesPerTick));
        EXPECT_TRUE(Enabled(dlg, kIdcDepthPerTick));
        Type(dlg, kIdcMinutesPerTick, "5");
        return wxID_OK;
    });
    ASSERT_TRUE(m_dialogs.RunScaling(logic));
    EXPECT_EQ(logic.m_Record.m_bAutoScale, 0);
    EXPECT_EQ(logic.m_Record.m_dMinutesPerTick, 5.0);
}

TEST_F(SettingsDialogs, ContingencyListsTheWaypointsAndGreysOutTheAbortedSchedule)
{
    // Two waypoints: depth in feet (units 0) with stay and run times. The choice lists each as
    // depth and stay time only, as in "100 ft, 20 min".
    CDescentData first;
    first.m_Depth = CLength(100.0, 0);
    first.m_dStayTime = 20.0;
    first.m_dRunTime = 25.0;
    CDescentData second;
    second.m_Depth = CLength(60.0, 0);
    second.m_dStayTime = 10.0;
    second.m_dRunTime = 40.0;
    CContingencyDlg* shown = nullptr;
    m_script.On(CContingencyDlg::kName, [&](wxDialog& dlg) {
        shown = dynamic_cast<CContingencyDlg*>(&dlg);
        auto* waypoints = Control<wxChoice>(dlg, kIdcWaypoint);
        EXPECT_EQ(waypoints->GetCount(), 2u);
        EXPECT_EQ(FromWx(waypoints->GetString(0)), "100 ft, 20 min");
        EXPECT_EQ(Text(dlg, kIdcDepthIncrement), "10 feet");
        // In the Aborted mode the time, depth, iterations and plus/minus controls are all
        // disabled.
        Click(dlg, kIdcContingencyMode + kContingencyAborted);
        for (int id : {kIdcTimeIncrement, kIdcDepthIncrement, kIdcIterations, kIdcPlusMinus})
            EXPECT_FALSE(Enabled(dlg, id)) << id;
        Pick(dlg, kIdcWaypoint, 1);
        return wxID_OK;
    });
    // Built and run directly rather than through m_dialogs; the script still answers it under its
    // kName. The waypoint pointers refer to locals that outlive the dialog.
    CContingencyDlg dlg(0, nullptr);
    dlg.m_WaypointList = {&first, &second};
    ASSERT_EQ(RunModalDialog(dlg), wxID_OK);
    EXPECT_TRUE(dlg.IsAccepted());
    EXPECT_EQ(shown, &dlg);
    EXPECT_EQ(dlg.m_Record.m_nMode, kContingencyAborted);
    EXPECT_EQ(dlg.GetChosenWaypoint(), 1);
}

TEST_F(SettingsDialogs, ReserveGasRuleIsKeptInTheProfile)
{
    m_script.On(CReserveGasRuleDlg::kName, [&](wxDialog& dlg) {
        EXPECT_EQ(Radio(dlg, kIdcReserveRule, kReserveGasRules), 0);
        Click(dlg, kIdcReserveRule + 5);
        return wxID_OK;
    });
    {
        CReserveGasRuleDlg dlg(nullptr);
        ASSERT_EQ(RunModalDialog(dlg), wxID_OK);
        EXPECT_EQ(dlg.m_nRule, 5);
    }
    EXPECT_EQ(m_profile.GetProfileInt(kProfileGasPrediction, kProfileReserveRule, -1), 5);
    // A second dialog, opened through m_dialogs, comes up on rule 5, the value now in m_profile.
    // Cancel makes RunReserveGasRule return false.
    m_script.On(CReserveGasRuleDlg::kName, [&](wxDialog& dlg) {
        EXPECT_EQ(Radio(dlg, kIdcReserveRule, kReserveGasRules), 5);
        return wxID_CANCEL;
    });
    CReserveGasRuleLogic logic;
    EXPECT_FALSE(m_dialogs.RunReserveGasRule(logic));
}

TEST_F(SettingsDialogs, GasListsBalanceWhatIsTypedAndRefuseANegativeGas)
{
    CNitroxLogic nitrox(0);
    SetFactoryNitroxMixes(nitrox.m_Mixes);
    m_script.On(CNitroxDlg::kName, [&](wxDialog& dlg) {
        // The dialog is shown while typing and hidden again before the callback returns.
        dlg.Show();
        Type(dlg, kIdcGasO2, "32");
        // Typing 32% oxygen balances the next gas to 68, stored as the fraction 0.68.
        EXPECT_EQ(Text(dlg, kIdcGasN2), "68");
        dlg.Hide();
        return wxID_OK;
    });
    ASSERT_TRUE(m_dialogs.RunNitrox(nitrox));
    EXPECT_DOUBLE_EQ(nitrox.m_Mixes[0].m_dNitrogen, 0.68);

    CTrimixLogic trimix(0);
    SetFactoryTrimixMixes(trimix.m_Mixes);
    m_script.On(CTrimixDlg::kName, [&](wxDialog& dlg) {
        EXPECT_EQ(Text(dlg, kIdcGasTotal), "100.0%");
        dlg.Show();
        // 80 and 30 leave -10 for the third gas, so OK is refused with a single message and
        // RunTrimix throws.
        Type(dlg, kIdcGasO2, "80");
        Type(dlg, kIdcGasN2, "30");
        EXPECT_EQ(Text(dlg, kIdcGasHe), "-10");
        dlg.Hide();
        return wxID_OK;
    });
    EXPECT_THROW(m_dialogs.RunTrimix(trimix), CUnscriptedQuestion) << "the dialog refuses the scripted OK";
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Number cannot be negative."});

    CHelioxLogic heliox(0);
    m_script.On(CHelioxDlg::kName, [&](wxDialog& dlg) {
        // Reset defaults refills the heliox rows: the shown row becomes "Hlx 32/68", and mix 3
        // holds "Hlx 10/90" after OK.
        Click(dlg, kIdcResetDefaults);
        EXPECT_EQ(Text(dlg, kIdcGasName), "Hlx 32/68");
        return wxID_OK;
    });
    ASSERT_TRUE(m_dialogs.RunHeliox(heliox));
    EXPECT_EQ(heliox.m_Mixes[3].GetName(), "Hlx 10/90");

    CCustomGasLogic custom(0);
    m_script.On(CCustomGasDlg::kName, [&](wxDialog& dlg) {
        wxTextCtrl* name = Control<wxTextCtrl>(dlg, kIdcGasName + 3);
        // A name of exactly kGasNameLength characters, in the fourth row, is kept whole after OK.
        // A new custom row totals "0.0%".
        name->SetValue(wxString('x', kGasNameLength));
        EXPECT_EQ(Text(dlg, kIdcGasTotal + 3), "0.0%");
        return wxID_OK;
    });
    ASSERT_TRUE(m_dialogs.RunCustomGas(custom));
    EXPECT_EQ(custom.m_Mixes.m_Mix[3].GetName(), std::string(kGasNameLength, 'x')) << "a name holds 40";
}

}  // namespace

// Pictures of the dialogs for a person to look at; not part of the test run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/gui/settings_gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
// The pictures go to $DUVRA_SHOT_DIR, or /tmp/duvra-shots.
namespace {

// Shows the dialog, lets it paint for 500 ms, and makes the folder through the shell. It then
// crops a capture of the root window to the dialog's rectangle grown 40 px each way and clipped to
// the 1280x1024 screen: a 400x300 dialog at (100,100) gives 480x380+60+60. Returning wxID_CANCEL
// leaves every setting as it was.
int Shoot(wxDialog& dlg, const std::string& name)
{
    dlg.Show();
    Settle(500);
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    const std::string dir = folder ? folder : "/tmp/duvra-shots";
    EXPECT_EQ(std::system(("mkdir -p " + dir).c_str()), 0);
    const wxRect r = dlg.GetScreenRect().Inflate(40, 40).Intersect(wxRect(0, 0, 1280, 1024));
    const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " " + dir + "/settings-" + name + ".png";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    dlg.Hide();
    return wxID_CANCEL;
}

}  // namespace

TEST_F(SettingsDialogs, DISABLED_Screenshots)
{
    // Every dialog name is answered by Shoot, so each Run below only draws its dialog and cancels.
    // The return values are not checked.
    for (const char* name : {CAlgorithmDlg::kName, CRgbmDlg::kName, CRgbmWarningDlg::kName, CJFactorDlg::kName,
                             CHalfTimeDlg::kName, CABValuesDlg::kName, CScalingDlg::kName, CContingencyDlg::kName,
                             CReserveGasRuleDlg::kName, CCustomGasDlg::kName, CNitroxDlg::kName, CTrimixDlg::kName,
                             CHelioxDlg::kName})
        m_script.On(name, [name](wxDialog& dlg) { return Shoot(dlg, name); });

    CAlgorithmLogic algorithm(0);
    // Index 1 in the half-time, A/B and algorithm setups, and metric units (1) with metric
    // defaults for scaling and contingency, give pictures that differ from the tests' defaults.
    algorithm.m_Record.m_nAlgorithm = 1;
    m_dialogs.RunAlgorithm(algorithm);
    m_dialogs.RunRgbmWarnings();
    CRgbmLogic rgbm;
    m_dialogs.RunRgbm(rgbm);
    CJFactorLogic jFactor(0);
    m_dialogs.RunJFactor(jFactor);
    CHalfTimeLogic halfTime(0);
    halfTime.m_nAlgorithm = 1;
    halfTime.m_Table.LoadModelTable(1);
    m_dialogs.RunHalfTime(halfTime);
    CABValuesLogic abValues(0, 1);
    abValues.m_Table.LoadModelTable(1);
    m_dialogs.RunABValues(abValues);
    CScalingLogic scaling(1);
    scaling.m_Record.SetMetricDefaults();
    m_dialogs.RunScaling(scaling);
    CDescentData level;
    level.m_Depth = CLength(40.0, 1);
    level.m_dStayTime = 25.0;
    CContingencyLogic contingency(1);
    contingency.m_Record.SetMetricDefaults();
    contingency.m_WaypointList = {&level};
    m_dialogs.RunContingency(contingency);
    CReserveGasRuleLogic rule;
    m_dialogs.RunReserveGasRule(rule);
    CCustomGasLogic custom(0);
    m_dialogs.RunCustomGas(custom);
    CNitroxLogic nitrox(0);
    SetFactoryNitroxMixes(nitrox.m_Mixes);
    m_dialogs.RunNitrox(nitrox);
    CTrimixLogic trimix(0);
    SetFactoryTrimixMixes(trimix.m_Mixes);
    m_dialogs.RunTrimix(trimix);
    CHelioxLogic heliox(0);
    SetFactoryHelioxMixes(heliox.m_Mixes);
    m_dialogs.RunHeliox(heliox);
}
