/*
 * Runs settings commands the way menus and toolbar buttons do. RunDocSettingsCommand applies a
 * command to a document's template and plan, RunAppSettingsCommand applies it to a bare
 * CTemplateData, and the Update functions fill a CCmdUI with the enabled and checked state.
 * CFakeDialogs answers every dialog and sheet and records the name of each one asked, while
 * CFakePanes stands in for the dive window and logs each setter call. Effects are judged by
 * serialising templates byte for byte, by the hints CHintRecorder collects from the document, and
 * by the panes' call log. Tests that change g_DefaultTemplate or the global CLength default units
 * put them back before they end.
 */
#include "settings/settings_commands.h"

#include "dialogs/memory_controls.h"
#include "model/plan_values.h"
#include "model/level_data.h"
#include "platform/cmd_ui.h"
#include "resources/command_ids.h"
#include "settings/algorithm_logic.h"
#include "settings/compartment_logic.h"
#include "settings/gas_list_logic.h"
#include "settings/jfactor_logic.h"
#include "settings/rgbm_logic.h"
#include "settings/scaling_logic.h"
#include "tests/model/computation_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Answers every dialog as a person would: the handler given for it edits
// the rules and says OK (true) or Cancel; a dialog without one is cancelled.
// The algorithm dialog runs on controls in memory, as its window does.
class CFakeDialogs : public ISettingsDialogs {
public:
    // Each handler edits the dialog logic and returns the OK answer. A handler left empty cancels
    // the dialog.
    std::function<bool(CAlgorithmLogic&, CMemoryControls&)> algorithm;
    std::function<bool(CRgbmLogic&)> rgbm;
    std::function<bool(CJFactorLogic&)> jFactor;
    std::function<bool(CHalfTimeLogic&)> halfTime;
    std::function<bool(CABValuesLogic&)> abValues;
    std::function<bool(CScalingLogic&)> scaling;
    std::function<bool(CGasListLogic&)> gasList;
    // The sheets: every one answers OK after `sheetEdit` on its unit flag.
    std::set<int> sheets;
    bool sheetOk = false;

    // Builds the algorithm dialog's controls in memory and fills them before the handler sees the
    // dialog, as a window would.
    bool RunAlgorithm(CAlgorithmLogic& dlg) override
    {
        CMemoryControls controls;
        controls.AddCombo(kIdcAlgorithm, CAlgorithmLogic::AlgorithmNames(), false);
        controls.AddEdit(kIdcAlgorithmDescription);
        dlg.AttachControls(&controls);
        dlg.OnInitDialog();
        Ask("Algorithm");  // the window shows once it was filled
        // Without a handler, or when the handler answers Cancel, OnOK is never called, so the
        // dialog's validation and storing never run.
        const bool ok = algorithm && algorithm(dlg, controls) && dlg.OnOK();
        // Detaches before the local controls are destroyed, so the dialog keeps no pointer to
        // them.
        dlg.AttachControls(nullptr);
        return ok;
    }
    // The warnings are only recorded. They give no answer that could stop the command.
    void RunRgbmWarnings() override { Ask("RgbmWarnings"); }
    // Ask always returns true, so the result depends on the handler alone.
    bool RunRgbm(CRgbmLogic& dlg) override { return Ask("Rgbm") && rgbm && rgbm(dlg); }
    bool RunJFactor(CJFactorLogic& dlg) override { return Ask("JFactor") && jFactor && jFactor(dlg); }
    bool RunHalfTime(CHalfTimeLogic& dlg) override { return Ask("HalfTime") && halfTime && halfTime(dlg); }
    bool RunABValues(CABValuesLogic& dlg) override { return Ask("ABValues") && abValues && abValues(dlg); }
    bool RunScaling(CScalingLogic& dlg) override { return Ask("Scaling") && scaling && scaling(dlg); }
    bool RunCustomGas(CCustomGasLogic& dlg) override { return Ask("CustomGas") && gasList && gasList(dlg); }
    bool RunNitrox(CNitroxLogic& dlg) override { return Ask("Nitrox") && gasList && gasList(dlg); }
    bool RunTrimix(CTrimixLogic& dlg) override { return Ask("Trimix") && gasList && gasList(dlg); }
    bool RunHeliox(CHelioxLogic& dlg) override { return Ask("Heliox") && gasList && gasList(dlg); }
    // The negated Ask makes these two dialogs always answer Cancel, after being recorded.
    bool RunContingency(CContingencyLogic&) override { return !Ask("Contingency"); }
    bool RunReserveGasRule(CReserveGasRuleLogic&) override { return !Ask("ReserveGasRule"); }

    bool HasDefaultsSheet(int command) const override { return sheets.count(command) != 0; }
    // Each sheet makes its edit before answering. The edit happens even on Cancel, and the Cancel
    // test shows that a cancelled sheet's edit never reaches the template.
    bool RunCnsSheet(int, CCnsDefaults& r) override { return Sheet(r.m_dHalfTime = 75.0); }
    bool RunDecoSheet(int, CDecoDefaults& r) override { return Sheet(r.m_nMode = 2); }
    bool RunGasOptSheet(int, CGasOptDefaults& r) override { return Sheet(r.m_Phase[0].m_dDesiredPPO2 = 1.3); }
    bool RunPersonalSheet(int, CPersonalDefaults&) override { return Sheet(0); }
    bool RunEndSheet(int, CEndDefaults&) override { return Sheet(0); }
    bool RunPpo2Sheet(int, CPpo2Defaults&) override { return Sheet(0); }
    bool RunAscDescSheet(int, CAscDescDefaults&) override { return Sheet(0); }
    bool RunRebreatherSheet(int, CRebreatherDefaults&) override { return Sheet(0); }
    bool RunRmvSheet(int, CRmvDefaults&) override { return Sheet(0); }
    bool RunThermalSheet(int, CThermalDefaults&) override { return Sheet(0); }
    bool RunWorkloadSheet(int, CWorkloadDefaults&) override { return Sheet(0); }
    bool RunAltitudeSheet(int, CAltitudeDefaults& r) override
    {
        return Sheet(r.m_AscentAltitude = CLength(1000.0, 0));
    }

    std::vector<std::string> asked;

private:
    // Always returns true, so that it can be chained with && in front of the handler.
    bool Ask(const std::string& name)
    {
        asked.push_back(name);
        return true;
    }
    // The argument exists only so that the caller's assignment runs inside the call expression.
    // Its value is ignored.
    template <typename T>
    bool Sheet(T)
    {
        Ask("Sheet");
        return sheetOk;
    }
};

// A dive window's panes: what the graph and the tissue view show.
class CFakePanes : public IDivePanes {
public:
    bool IsAutoScale() const override { return autoScale; }
    // Each setter logs one entry, so tests can check which pane updates a command made and in what
    // order.
    void SetAutoScale(bool on) override
    {
        autoScale = on;
        calls.push_back(on ? "auto on" : "auto off");
    }
    // Returns a copy converted to the requested units and leaves the stored depth unchanged.
    CLength GetDepthPerTick(int units) const override
    {
        CLength copy(depth);
        copy.SetUnits(units);
        return copy;
    }
    double GetMinutesPerTick() const override { return minutes; }
    void SetScale(const CLength& d, double m) override
    {
        depth = d;
        minutes = m;
        calls.push_back("scale");
    }
    int GetTissueScale() const override { return tissueScale; }
    void SetTissueScale(int scale) override
    {
        tissueScale = scale;
        calls.push_back("tissue " + std::to_string(scale));
    }

    bool autoScale = true;
    CLength depth{60.0, 0};
    double minutes = 2.0;
    int tissueScale = 30;
    std::vector<std::string> calls;
};

// Serialises the template into a byte buffer, so a whole template can be compared before and after
// a command.
std::vector<BYTE> Stream(CTemplateData& t)
{
    CArchive ar;
    t.TrySerialize(ar);
    return ar.GetBuffer();
}

// A computation is taken to have happened when both hint values 9 and 10 were sent, each at least
// once.
bool Computed(const std::vector<long>& hints)
{
    return std::count(hints.begin(), hints.end(), 9L) >= 1 && std::count(hints.begin(), hints.end(), 10L) >= 1;
}

class SettingsCommands : public ComputationTest {
protected:
    void SetUp() override
    {
        ComputationTest::SetUp();
        // The plan includes a user level at 150 ft, which LevelAt finds in the J-factor tests.
        AddPlan(*m_doc, {{0, 0, 60, 0.21, 0.35, 0.44}, {150, 20, 30, 0.21, 0.35, 0.44}, {0, 0, 30, 0.21, 0.35, 0.44}});
        // The title tests expect this name in front of the template's name.
        m_doc->SetTitle("Dive1");
        m_hints = std::make_unique<CHintRecorder>(*m_doc);
    }
    void TearDown() override
    {
        // The recorder is destroyed before the base fixture tears down the document it observes.
        m_hints.reset();
        ComputationTest::TearDown();
    }

    CTemplateData& Tmpl() { return m_doc->m_Template; }
    // Asserts that the command was handled. Panes stay null unless a test needs a dive window.
    void RunDoc(int id, IDivePanes* panes = nullptr) { ASSERT_TRUE(RunDocSettingsCommand(id, *m_doc, m_dialogs, panes)); }
    CCmdUI AppState(int id, const CTemplateData& t)
    {
        CCmdUI ui;
        EXPECT_TRUE(UpdateAppSettingsCommand(id, t, m_dialogs, ui));
        return ui;
    }

    CFakeDialogs m_dialogs;
    std::unique_ptr<CHintRecorder> m_hints;
};

// Every command that asks a dialog or sheet.
constexpr int kDialogCommands[] = {
    ID_DEFAULTS_CNS_LIMITS,   ID_DEFAULTS_CUSTOM_GASES, ID_DEFAULTS_GAS_OPTIMIZATION, ID_DEFAULTS_NITROX,
    ID_DEFAULTS_TRIMIX,       ID_DEFAULTS_HELIOX,       ID_DEFAULTS_DECOMPRESSION,    ID_DEFAULTS_PERSONAL,
    ID_DEFAULTS_END_LIMITS,   ID_DEFAULTS_PPO2_LIMITS,  ID_DEFAULTS_ASCENT_DESCENT,   ID_DEFAULTS_REBREATHER,
    ID_DEFAULTS_RMV,          ID_DEFAULTS_THERMAL,      ID_DEFAULTS_WORKLOAD,         ID_DEFAULTS_JFACTORS,
    ID_DEFAULTS_AB_VALUES,    ID_DEFAULTS_HALF_TIMES,   ID_DEFAULTS_ALGORITHM,        ID_DEFAULTS_ALTITUDE,
    ID_DEFAULTS_RGBM,         ID_FILE_SCALING,
};

// Every handler makes one recognisable edit and then answers `ok`. The algorithm handler selects
// index 2, as a person would in the combo.
void AnswerEverything(CFakeDialogs& d, bool ok)
{
    d.algorithm = [ok](CAlgorithmLogic& dlg, CMemoryControls& controls) {
        controls.SetSelection(kIdcAlgorithm, 2);
        dlg.OnSelChangeAlgorithm();
        return ok;
    };
    d.rgbm = [ok](CRgbmLogic& dlg) {
        dlg.m_Params.m_dHBMR = 0.9;
        return ok;
    };
    d.jFactor = [ok](CJFactorLogic& dlg) {
        dlg.m_Record.m_dFactor[kJFactorOxygen] = 0.05;
        return ok;
    };
    d.halfTime = [ok](CHalfTimeLogic& dlg) {
        dlg.m_Table.m_dTable[0][0] = 7.5;
        return ok;
    };
    d.abValues = [ok](CABValuesLogic& dlg) {
        dlg.m_Table.m_dTable[0][4] = 1.5;
        return ok;
    };
    d.scaling = [ok](CScalingLogic& dlg) {
        dlg.m_Record.m_bRealTime = 1;
        return ok;
    };
    d.gasList = [ok](CGasListLogic&) { return ok; };
    d.sheetOk = ok;
    for (int id : kDialogCommands)
        d.sheets.insert(id);
}

TEST_F(SettingsCommands, CancelLeavesEveryRecordAndTheModifiedFlag)
{
    AnswerEverything(m_dialogs, false);
    // The RGBM command runs only for algorithm 3, so setting it lets every command in the list ask
    // its dialog.
    Tmpl().m_AlgorithmDefaults.m_nAlgorithm = 3;  // the RGBM command runs only then
    CFakePanes panes;
    // The panes match the template's scaling, so even an accepted scaling dialog would find
    // nothing to pass on to the graph.
    panes.depth = Tmpl().m_ScalingDefaults.m_DepthPerTick;
    panes.autoScale = Tmpl().m_ScalingDefaults.m_bAutoScale != 0;
    // Runs with both flag values, to show that Cancel neither sets nor clears the modified flag.
    for (int modified : {0, 1}) {
        Tmpl().m_bModified = modified;
        g_DefaultTemplate.m_bModified = modified;
        const std::vector<BYTE> doc = Stream(Tmpl());
        const std::vector<BYTE> defaults = Stream(g_DefaultTemplate);
        for (int id : kDialogCommands) {
            m_dialogs.asked.clear();
            RunDoc(id, &panes);
            ASSERT_TRUE(RunAppSettingsCommand(id, g_DefaultTemplate, m_dialogs));
            // Each command asks once in the document and once in the application. The RGBM
            // warnings shown for an algorithm 3 template are not answers and are left out of the
            // count.
            EXPECT_EQ(std::count_if(m_dialogs.asked.begin(), m_dialogs.asked.end(),
                                    [](const std::string& name) { return name != "RgbmWarnings"; }),
                      2)
                << id << ": both variants ask";
            EXPECT_EQ(Stream(Tmpl()), doc) << id;
            EXPECT_EQ(Stream(g_DefaultTemplate), defaults) << id;
            EXPECT_EQ(Tmpl().m_bModified, modified) << id;
            EXPECT_EQ(g_DefaultTemplate.m_bModified, modified) << id;
        }
    }
    EXPECT_TRUE(m_hints->m_hints.empty()) << "nothing computed";
    EXPECT_TRUE(panes.calls.empty());
    // Puts the shared default template's flag back, so later tests start unmodified.
    g_DefaultTemplate.m_bModified = 0;
}

TEST_F(SettingsCommands, OkMarksTheTemplateModifiedAndTheDocumentComputesThePlanAgain)
{
    AnswerEverything(m_dialogs, true);
    CFakePanes panes;
    for (int id : kDialogCommands) {
        SCOPED_TRACE(id);
        Configure(*m_doc);
        Tmpl().m_bModified = 0;
        // Only an algorithm 3 template runs the RGBM command.
        if (id == ID_DEFAULTS_RGBM)
            Tmpl().m_AlgorithmDefaults.m_nAlgorithm = 3;
        m_hints->m_hints.clear();
        RunDoc(id, &panes);
        EXPECT_EQ(Tmpl().m_bModified, 1);
        // Without optimised mixes the optimiser's targets change nothing.
        EXPECT_EQ(Computed(m_hints->m_hints), id != ID_DEFAULTS_GAS_OPTIMIZATION);

        // A fresh template for each command, so the modified flag can only come from this OK.
        CTemplateData app;
        ASSERT_TRUE(RunAppSettingsCommand(id, app, m_dialogs));
        EXPECT_EQ(app.m_bModified, 1);
    }
}

TEST_F(SettingsCommands, RecordsGoBackAsTheDialogsLeftThem)
{
    AnswerEverything(m_dialogs, true);
    CTemplateData t;
    // J-factors, half times and a/b values all land in different places of the same template, and
    // the half-time and a/b edits share m_CompartmentTable.
    for (int id : {ID_DEFAULTS_CNS_LIMITS, ID_DEFAULTS_DECOMPRESSION, ID_DEFAULTS_GAS_OPTIMIZATION,
                   ID_DEFAULTS_JFACTORS, ID_DEFAULTS_HALF_TIMES, ID_DEFAULTS_AB_VALUES, ID_FILE_SCALING})
        RunAppSettingsCommand(id, t, m_dialogs);
    EXPECT_EQ(t.m_CnsDefaults.m_dHalfTime, 75.0);
    EXPECT_EQ(t.m_DecoDefaults.m_nMode, 2);
    EXPECT_EQ(t.m_GasOptDefaults.m_Phase[0].m_dDesiredPPO2, 1.3);
    EXPECT_EQ(t.m_JFactorDefaults.m_dFactor[kJFactorOxygen], 0.05);
    EXPECT_EQ(t.m_CompartmentTable.m_dTable[0][0], 7.5);
    EXPECT_EQ(t.m_CompartmentTable.m_dTable[0][4], 1.5);
    EXPECT_EQ(t.m_ScalingDefaults.m_bRealTime, 1);

    // The gas lists: what the dialog shows is the template's list, and what
    // it holds at OK goes back.
    std::string shown;
    // The Trimix command hands its dialog over as a CTrimixLogic, so the cast succeeds. The
    // handler reads mix 2 and then renames it and changes its helium.
    m_dialogs.gasList = [&shown](CGasListLogic& dlg) {
        auto& trimix = dynamic_cast<CTrimixLogic&>(dlg);
        shown = trimix.m_Mixes[2].GetName();
        trimix.m_Mixes[2].SetName("Tmx 20/40");
        trimix.m_Mixes[2].m_dHelium = 0.40;
        return true;
    };
    RunAppSettingsCommand(ID_DEFAULTS_TRIMIX, t, m_dialogs);
    EXPECT_EQ(shown, "Tmx 21/35");
    EXPECT_EQ(t.m_TrimixMixes[2].GetName(), "Tmx 20/40");
    EXPECT_EQ(t.m_TrimixMixes[2].m_dHelium, 0.40);
}

TEST_F(SettingsCommands, SheetsNotYetAvailableAreDisabledAndAskNothing)
{
    // Without a sheet the command is disabled, and running it in the document asks nothing and
    // computes nothing.
    EXPECT_FALSE(AppState(ID_DEFAULTS_PERSONAL, Tmpl()).m_bEnabled);
    RunDoc(ID_DEFAULTS_PERSONAL);
    EXPECT_TRUE(m_dialogs.asked.empty());
    EXPECT_TRUE(m_hints->m_hints.empty());
    m_dialogs.sheets.insert(ID_DEFAULTS_PERSONAL);
    EXPECT_TRUE(AppState(ID_DEFAULTS_PERSONAL, Tmpl()).m_bEnabled);
    EXPECT_FALSE(IsSettingsCommand(ID_TOOLS_CNS_OTU)) << "the calculators are the application's own";
}

TEST_F(SettingsCommands, AltitudeMovesTheAscentTargetAndGasOptimizationComputesOnlyAnOptimisedPlan)
{
    // Only these two commands have sheets. Both answer OK: the altitude sheet sets 1000 ft and the
    // gas optimisation sheet sets 1.3.
    m_dialogs.sheets = {ID_DEFAULTS_ALTITUDE, ID_DEFAULTS_GAS_OPTIMIZATION};
    m_dialogs.sheetOk = true;
    const double before = m_doc->m_dAscentPressure;
    RunDoc(ID_DEFAULTS_ALTITUDE);
    EXPECT_LT(m_doc->m_dAscentPressure, before) << "1000 ft above the site";
    EXPECT_TRUE(Computed(m_hints->m_hints));

    m_hints->m_hints.clear();
    // The optimisation target is stored, but the plan has no optimised mixes, so no hint is sent.
    RunDoc(ID_DEFAULTS_GAS_OPTIMIZATION);
    EXPECT_TRUE(m_hints->m_hints.empty());
    EXPECT_EQ(Tmpl().m_GasOptDefaults.m_Phase[0].m_dDesiredPPO2, 1.3);
}

// ---- algorithm ----

class AlgorithmCommand : public SettingsCommands {
protected:
    // The template holds `from` with its own compartment set.
    void Hold(int from)
    {
        // Sets the template up consistently for `from`: its own compartment set, deep stops off
        // and tissues hidden only for algorithm 3.
        Tmpl().m_AlgorithmDefaults.m_nAlgorithm = from;
        Tmpl().m_CompartmentTable.LoadModelTable(from);
        Tmpl().m_DecoDefaults.m_bDeepStops = from == 3 ? 0 : 1;
        m_doc->Computation().m_bShowTissueData = from != 3;
    }
    // The person picks each of `picks` in turn, then OK.
    void Pick(std::vector<int> picks)
    {
        // Every pick sends the change notification, as a person stepping through the combo would.
        m_dialogs.algorithm = [picks](CAlgorithmLogic& dlg, CMemoryControls& controls) {
            for (int pick : picks) {
                controls.SetSelection(kIdcAlgorithm, pick);
                dlg.OnSelChangeAlgorithm();
            }
            return true;
        };
    }
    int Warnings() const { return static_cast<int>(std::count(m_dialogs.asked.begin(), m_dialogs.asked.end(), "RgbmWarnings")); }
    // Checks column 0 of every compartment against the built-in set, and the off-gassing column
    // against the same value times `offGasFactor`.
    void ExpectSet(int set, double offGasFactor)
    {
        const CCompartmentTable& table = Tmpl().m_CompartmentTable;
        for (int c = 0; c < CCompartmentTable::kCompartments; ++c) {
            EXPECT_EQ(table.m_dTable[c][0], CCompartmentTable::BuiltInCell(set, c, 0)) << c;
            EXPECT_EQ(table.m_dOffGas[c][0], CCompartmentTable::BuiltInCell(set, c, 0) * offGasFactor) << c;
        }
    }
};

TEST_F(AlgorithmCommand, CompartmentModelToRgbmLoadsSetThreeWithoutDeepStopsOrTissues)
{
    Hold(0);
    // The template is not RGBM, so the one warning comes from picking algorithm 3 in the dialog.
    Pick({3});
    RunDoc(ID_DEFAULTS_ALGORITHM);
    EXPECT_EQ(Tmpl().m_AlgorithmDefaults.m_nAlgorithm, 3);
    ExpectSet(3, 1.0);
    EXPECT_EQ(Tmpl().m_DecoDefaults.m_bDeepStops, 0);
    EXPECT_FALSE(m_doc->Computation().m_bShowTissueData);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

TEST_F(AlgorithmCommand, RgbmToDuvra120LoadsSetOneWithSlowerOffGassingAndDeepStops)
{
    Hold(3);
    Pick({1});
    RunDoc(ID_DEFAULTS_ALGORITHM);
    // Leaving RGBM for set 1 gives off-gassing at 1.2 times the on-gassing value, turns deep stops
    // back on and shows the tissues again.
    ExpectSet(1, 1.2);
    EXPECT_EQ(Tmpl().m_DecoDefaults.m_bDeepStops, 1);
    EXPECT_TRUE(m_doc->Computation().m_bShowTissueData);
    EXPECT_EQ(m_dialogs.asked, (std::vector<std::string>{"RgbmWarnings", "Algorithm"}))
        << "an RGBM template shows the warnings before the dialog";
}

TEST_F(AlgorithmCommand, OkOnTheSameAlgorithmKeepsEditedValuesAndTheSwitches)
{
    Hold(1);
    // These edits and the cleared deep stops survive because the algorithm picked is the one
    // already held. The template is still marked modified and the plan is computed again.
    Tmpl().m_CompartmentTable.m_dTable[5][0] = 12.34;
    Tmpl().m_CompartmentTable.m_dTable[5][4] = 0.777;
    Tmpl().m_DecoDefaults.m_bDeepStops = 0;
    const CLength altitude = Tmpl().m_AltitudeDefaults.m_AscentAltitude;
    Pick({1});
    RunDoc(ID_DEFAULTS_ALGORITHM);
    EXPECT_EQ(Tmpl().m_CompartmentTable.m_dTable[5][0], 12.34);
    EXPECT_EQ(Tmpl().m_CompartmentTable.m_dTable[5][4], 0.777);
    EXPECT_EQ(Tmpl().m_DecoDefaults.m_bDeepStops, 0);
    EXPECT_FALSE(Tmpl().m_AltitudeDefaults.m_AscentAltitude != altitude);
    EXPECT_EQ(Tmpl().m_bModified, 1);
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

TEST_F(AlgorithmCommand, ResetDefaultsThenOkStoresDuvra150AndTheFactoryRgbmParameters)
{
    Hold(2);
    Tmpl().m_AlgorithmDefaults.m_Rgbm.m_dBFTP = 30.0;
    m_dialogs.algorithm = [](CAlgorithmLogic& dlg, CMemoryControls&) {
        dlg.OnResetDefaults();
        return true;
    };
    // Runs the application variant directly on the document's template, so no computation is
    // involved.
    ASSERT_TRUE(RunAppSettingsCommand(ID_DEFAULTS_ALGORITHM, Tmpl(), m_dialogs));
    EXPECT_EQ(Tmpl().m_AlgorithmDefaults.m_nAlgorithm, 0);
    EXPECT_FALSE(Tmpl().m_AlgorithmDefaults.m_Rgbm != CRgbmParams());
    ExpectSet(0, 1.5);
}

TEST_F(AlgorithmCommand, RgbmThenAnotherWarnsOnceAndStoresTheOther)
{
    Hold(0);
    // Picking RGBM and then algorithm 2 warns once, for the RGBM pick, and stores set 2.
    Pick({3, 2});
    RunDoc(ID_DEFAULTS_ALGORITHM);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(Tmpl().m_AlgorithmDefaults.m_nAlgorithm, 2);
    ExpectSet(2, 1.0);
}

TEST_F(SettingsCommands, RgbmParametersMarkTheTemplateOnlyWhenOneChanged)
{
    // The RGBM command is disabled unless the template holds algorithm 3.
    EXPECT_FALSE(AppState(ID_DEFAULTS_RGBM, Tmpl()).m_bEnabled) << "only for the bubble model";
    Tmpl().m_AlgorithmDefaults.m_nAlgorithm = 3;
    EXPECT_TRUE(AppState(ID_DEFAULTS_RGBM, Tmpl()).m_bEnabled);

    Tmpl().m_bModified = 0;
    // OK with the parameters unchanged leaves the modified flag clear.
    m_dialogs.rgbm = [](CRgbmLogic&) { return true; };
    RunDoc(ID_DEFAULTS_RGBM);
    EXPECT_EQ(Tmpl().m_bModified, 0);

    m_dialogs.rgbm = [](CRgbmLogic& dlg) {
        dlg.m_Params.m_dNBMR = 0.9;
        return true;
    };
    RunDoc(ID_DEFAULTS_RGBM);
    EXPECT_EQ(Tmpl().m_bModified, 1);
    EXPECT_EQ(Tmpl().m_AlgorithmDefaults.m_Rgbm.m_dNBMR, 0.9);
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

// ---- J-factors ----

CDescentData* LevelAt(CDuvraDoc& doc, double feet)
{
    // Finds the user-entered level at `feet`, within 1e-6 ft. Returns nullptr when no such level
    // exists.
    for (CDescentData* level : doc.m_Levels)
        if (level->m_wKind == kLevelUser && std::abs(Feet(level->m_Depth) - feet) < 1e-6)
            return level;
    return nullptr;
}

TEST_F(SettingsCommands, JFactorsWithTheDefaultsOnComeOffBeforeTheNewOnesGoOn)
{
    LevelAt(*m_doc, 150.0)->m_dStayTime = 30.0;
    m_doc->m_bDefaultsEnabled = true;
    // The second factor replaces the first: the computed stay comes from the entered 30, not from
    // the 33 that the first run computed.
    for (double factor : {0.1, 0.25}) {
        m_dialogs.jFactor = [factor](CJFactorLogic& dlg) {
            dlg.m_Record.m_dFactor[kJFactorBottomTime] = factor;
            return true;
        };
        RunDoc(ID_DEFAULTS_JFACTORS);
    }
    ASSERT_NE(LevelAt(*m_doc, 150.0), nullptr);
    EXPECT_DOUBLE_EQ(m_doc->GetComputedLevel(*LevelAt(*m_doc, 150.0)).m_dStayTime, 37.5) << "30 x 1.25, not 33 x 1.25";
    EXPECT_EQ(LevelAt(*m_doc, 150.0)->m_dStayTime, 30.0) << "the plan keeps what was entered";

    // With the defaults off, the new factor is stored in the template but not applied to the
    // computed plan.
    m_doc->m_bDefaultsEnabled = false;
    m_dialogs.jFactor = [](CJFactorLogic& dlg) {
        dlg.m_Record.m_dFactor[kJFactorBottomTime] = 0.5;
        return true;
    };
    RunDoc(ID_DEFAULTS_JFACTORS);
    EXPECT_EQ(m_doc->GetComputedLevel(*LevelAt(*m_doc, 150.0)).m_dStayTime, 30.0)
        << "with the defaults off the plan computes as entered";
    EXPECT_EQ(Tmpl().m_JFactorDefaults.m_dFactor[kJFactorBottomTime], 0.5);
}

TEST_F(SettingsCommands, JFactorOfTenPercentHoldsThirtyThreeMinutes)
{
    LevelAt(*m_doc, 150.0)->m_dStayTime = 30.0;
    m_doc->m_bDefaultsEnabled = true;
    m_dialogs.jFactor = [](CJFactorLogic& dlg) {
        dlg.m_Record.m_dFactor[kJFactorBottomTime] = 0.1;
        return true;
    };
    RunDoc(ID_DEFAULTS_JFACTORS);
    // 30 minutes × 1.1 gives 33.
    EXPECT_DOUBLE_EQ(m_doc->GetComputedLevel(*LevelAt(*m_doc, 150.0)).m_dStayTime, 33.0);
}

// ---- units and intervals ----

TEST_F(SettingsCommands, TheUnitsToggleInADocumentStartsBothIntervalsAtTheFactoryStep)
{
    // Both the template's interval and the plan's interval start at 2 ft. The toggle replaces each
    // with the factory step of the new system: 3 m going metric, and 10 ft coming back.
    Tmpl().m_ScalingDefaults.m_CalcInterval = CLength(2.0, 0);
    m_doc->m_CalcInterval = CLength(2.0, 0);
    RunDoc(ID_UNITS_TOGGLE);
    EXPECT_EQ(Tmpl().m_bMetric, 1);
    EXPECT_EQ(CLength::GetDefaultUnits(), 1);
    for (const CLength* interval : {&Tmpl().m_ScalingDefaults.m_CalcInterval, &m_doc->m_CalcInterval}) {
        EXPECT_EQ(interval->GetUnits(), 1);
        EXPECT_EQ(RawValue(*interval), 3.0);
    }
    // Hint 3 is sent along with the computation.
    EXPECT_NE(std::find(m_hints->m_hints.begin(), m_hints->m_hints.end(), 3L), m_hints->m_hints.end());
    EXPECT_TRUE(Computed(m_hints->m_hints));
    EXPECT_EQ(Tmpl().m_bModified, 1);
    EXPECT_TRUE(AppState(ID_UNITS_TOGGLE, Tmpl()).m_bChecked) << "checked while metric";

    RunDoc(ID_UNITS_TOGGLE);
    EXPECT_EQ(Tmpl().m_bMetric, 0);
    for (const CLength* interval : {&Tmpl().m_ScalingDefaults.m_CalcInterval, &m_doc->m_CalcInterval}) {
        EXPECT_EQ(interval->GetUnits(), 0);
        EXPECT_EQ(RawValue(*interval), 10.0);
    }
    EXPECT_TRUE(AppState(ID_CALC_INTERVAL_10FT, Tmpl()).m_bChecked) << "the button shows the plan's interval";
    EXPECT_FALSE(AppState(ID_UNITS_TOGGLE, Tmpl()).m_bChecked);
}

TEST_F(SettingsCommands, TheApplicationsUnitsToggleOnlyAppliesTheUnitSystem)
{
    CTemplateData t;
    // The application's toggle to metric loads the metric factory scaling. Toggling back to
    // imperial leaves that scaling as it is.
    ASSERT_TRUE(RunAppSettingsCommand(ID_UNITS_TOGGLE, t, m_dialogs));
    EXPECT_EQ(t.m_bMetric, 1);
    EXPECT_FALSE(t.m_ScalingDefaults.m_CalcInterval != CLength(3.0, 1)) << "the metric factory scaling";
    ASSERT_TRUE(RunAppSettingsCommand(ID_UNITS_TOGGLE, t, m_dialogs));
    EXPECT_EQ(t.m_bMetric, 0);
    EXPECT_EQ(t.m_ScalingDefaults.m_CalcInterval.GetUnits(), 1) << "switching to imperial resets nothing";
    EXPECT_EQ(t.m_bModified, 1);
    // The toggle changed the global default units, so they are set back for the later tests.
    CLength::SetDefaultUnits(0);
}

TEST_F(SettingsCommands, CalcIntervalThreeFeetInAMetricTemplateSetsOneMetreAndChecksOnlyIt)
{
    CTemplateData t;
    t.m_bMetric = 1;
    // In a metric template the 3 ft button stores 1 m, and only that button is checked.
    ASSERT_TRUE(RunAppSettingsCommand(ID_CALC_INTERVAL_3FT, t, m_dialogs));
    EXPECT_EQ(t.m_ScalingDefaults.m_CalcInterval.GetUnits(), 1);
    EXPECT_EQ(RawValue(t.m_ScalingDefaults.m_CalcInterval), 1.0);
    EXPECT_EQ(t.m_bModified, 1);
    const std::pair<int, bool> expected[] = {{ID_CALC_INTERVAL_1FT, false},
                                             {ID_CALC_INTERVAL_2FT, false},
                                             {ID_CALC_INTERVAL_3FT, true},
                                             {ID_CALC_INTERVAL_10FT, false}};
    for (const auto& [id, checked] : expected) {
        EXPECT_EQ(AppState(id, t).m_bChecked, checked) << id;
        EXPECT_TRUE(AppState(id, t).m_bEnabled) << id;
    }
    // Algorithm 3 disables the interval buttons and real-time graphics.
    t.m_AlgorithmDefaults.m_nAlgorithm = 3;
    EXPECT_FALSE(AppState(ID_CALC_INTERVAL_3FT, t).m_bEnabled) << "the bubble model has no calculation interval";
    EXPECT_FALSE(AppState(ID_REAL_TIME_GRAPHICS, t).m_bEnabled);
}

TEST_F(SettingsCommands, CalcIntervalInADocumentIsThePlansIntervalAtOnce)
{
    // The document command sets the plan's interval and the template's interval together.
    RunDoc(ID_CALC_INTERVAL_2FT);
    EXPECT_FALSE(m_doc->m_CalcInterval != CLength(2.0, 0));
    EXPECT_FALSE(Tmpl().m_ScalingDefaults.m_CalcInterval != CLength(2.0, 0));
    ASSERT_FALSE(m_hints->m_hints.empty());
    // Hint 0 goes out before the computation's hints, so the views already know the new interval
    // when the computation runs.
    EXPECT_EQ(m_hints->m_hints.front(), 0) << "the views learn of the new interval before the computation";
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

TEST_F(SettingsCommands, ANewPlanTakesItsTemplatesInterval)
{
    CTemplateData saved;
    // The command changes the shared default template, so it is saved here and restored at the
    // end.
    saved.Copy(g_DefaultTemplate);
    ASSERT_TRUE(RunAppSettingsCommand(ID_CALC_INTERVAL_2FT, g_DefaultTemplate, m_dialogs));
    CDuvraDoc plan;
    plan.PrepareNewPlan();
    plan.FillNewPlan(CLevelData(), CLength(0.0, 0));
    EXPECT_FALSE(plan.m_CalcInterval != CLength(2.0, 0));
    g_DefaultTemplate.Copy(saved);
    g_DefaultTemplate.m_bModified = 0;
}

TEST_F(SettingsCommands, OptionButtonsToggleTheirFlags)
{
    CTemplateData t;
    // Only 1 reads as on, so 7 shows unchecked and a toggle stores 1.
    t.m_ScalingDefaults.m_bRealTime = 7;  // reads as off
    EXPECT_FALSE(AppState(ID_REAL_TIME_GRAPHICS, t).m_bChecked);
    RunAppSettingsCommand(ID_REAL_TIME_GRAPHICS, t, m_dialogs);
    EXPECT_EQ(t.m_ScalingDefaults.m_bRealTime, 1);
    EXPECT_TRUE(AppState(ID_REAL_TIME_GRAPHICS, t).m_bChecked);
    // Automatic scaling starts on in a new template, so one toggle gives 0.
    RunAppSettingsCommand(ID_AUTOMATIC_SCALING, t, m_dialogs);
    EXPECT_EQ(t.m_ScalingDefaults.m_bAutoScale, 0);
    EXPECT_FALSE(AppState(ID_AUTOMATIC_SCALING, t).m_bChecked);
    // Tissue scaling works like a radio group: 60 becomes checked and 30 unchecked.
    RunAppSettingsCommand(ID_TISSUE_SCALING_60, t, m_dialogs);
    EXPECT_EQ(t.m_ScalingDefaults.m_nTissueScale, 60);
    EXPECT_TRUE(AppState(ID_TISSUE_SCALING_60, t).m_bChecked);
    EXPECT_FALSE(AppState(ID_TISSUE_SCALING_30, t).m_bChecked);
    EXPECT_EQ(t.m_bModified, 1) << "the default template's changes are offered for saving at exit";

    RunDoc(ID_REAL_TIME_GRAPHICS);
    EXPECT_EQ(Tmpl().m_ScalingDefaults.m_bRealTime, 1);
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

// ---- scaling, automatic scaling and tissue scaling ----

TEST_F(SettingsCommands, ScalingWithoutADiveWindowDoesNothing)
{
    m_dialogs.scaling = [](CScalingLogic&) { return true; };
    // Without panes, both scaling commands leave the template bytes and the modified flag
    // untouched, ask nothing and compute nothing.
    for (int id : {ID_FILE_SCALING, ID_AUTOMATIC_SCALING}) {
        Tmpl().m_bModified = 0;
        const std::vector<BYTE> before = Stream(Tmpl());
        RunDoc(id, nullptr);
        EXPECT_EQ(Stream(Tmpl()), before) << id;
        EXPECT_EQ(Tmpl().m_bModified, 0) << id;
    }
    EXPECT_TRUE(m_dialogs.asked.empty());
    EXPECT_TRUE(m_hints->m_hints.empty());
}

TEST_F(SettingsCommands, ScalingOpensOnTheGraphsTicksAndGivesTheGraphWhatChanged)
{
    CFakePanes panes;
    panes.depth = CLength(100.0, 0);
    panes.minutes = 4.0;
    panes.tissueScale = 60;
    CScalingDefaults shown;
    // Records what the dialog opened with and then makes three changes: auto scaling off, 5
    // minutes per tick, and a 2 ft interval.
    m_dialogs.scaling = [&shown](CScalingLogic& dlg) {
        shown = dlg.m_Record;
        dlg.m_Record.m_bAutoScale = 0;
        dlg.m_Record.m_dMinutesPerTick = 5.0;
        dlg.m_Record.m_CalcInterval = CLength(2.0, 0);
        return true;
    };
    RunDoc(ID_FILE_SCALING, &panes);
    // The dialog opens on the panes' ticks and tissue scale, not on the template's.
    EXPECT_EQ(shown.m_bAutoScale, 1);
    EXPECT_FALSE(shown.m_DepthPerTick != CLength(100.0, 0));
    EXPECT_EQ(shown.m_dMinutesPerTick, 4.0);
    EXPECT_EQ(shown.m_nTissueScale, 60);

    // Only the changes reach the graph: auto off, then one scale call that keeps the 100 ft depth.
    // The interval goes to the plan instead.
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"auto off", "scale"}));
    EXPECT_EQ(panes.minutes, 5.0);
    EXPECT_FALSE(panes.depth != CLength(100.0, 0));
    EXPECT_EQ(Tmpl().m_ScalingDefaults.m_dMinutesPerTick, 5.0);
    EXPECT_FALSE(m_doc->m_CalcInterval != CLength(2.0, 0));
    EXPECT_EQ(Tmpl().m_bModified, 1);
    EXPECT_EQ(m_hints->m_hints.front(), 0);
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

TEST_F(SettingsCommands, ScalingOkWithNothingChangedLeavesTheGraphAlone)
{
    CFakePanes panes;
    m_dialogs.scaling = [](CScalingLogic&) { return true; };
    RunDoc(ID_FILE_SCALING, &panes);
    // An unchanged OK makes no pane calls, though the plan is still computed again.
    EXPECT_TRUE(panes.calls.empty());
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

TEST_F(SettingsCommands, AutomaticScalingOffTakesTheTicksTheGraphShowed)
{
    CFakePanes panes;
    panes.depth = CLength(20.0, 0);
    panes.minutes = 3.0;
    CCmdUI ui;
    // Auto scaling shows checked because the panes report it on.
    UpdateDocSettingsCommand(ID_AUTOMATIC_SCALING, *m_doc, m_dialogs, &panes, ui);
    EXPECT_TRUE(ui.m_bChecked);
    RunDoc(ID_AUTOMATIC_SCALING, &panes);
    // Turning auto scaling off freezes the graph at the 20 ft and 3 minute ticks it was showing.
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"auto off", "scale"}));
    EXPECT_FALSE(panes.depth != CLength(20.0, 0));
    EXPECT_EQ(panes.minutes, 3.0);
    EXPECT_EQ(Tmpl().m_ScalingDefaults.m_bAutoScale, 0);
    UpdateDocSettingsCommand(ID_AUTOMATIC_SCALING, *m_doc, m_dialogs, &panes, ui);
    EXPECT_FALSE(ui.m_bChecked);
    EXPECT_TRUE(Computed(m_hints->m_hints));

    // A second run turns auto scaling back on, both in the panes and in the template.
    RunDoc(ID_AUTOMATIC_SCALING, &panes);
    EXPECT_TRUE(panes.autoScale);
    EXPECT_EQ(Tmpl().m_ScalingDefaults.m_bAutoScale, 1);
}

TEST_F(SettingsCommands, TissueScalingRepaintsTheTissueViewWithoutComputing)
{
    CFakePanes panes;
    // Tissue scaling only sets the view's scale and marks the template. It sends no hints.
    RunDoc(ID_TISSUE_SCALING_90, &panes);
    EXPECT_EQ(Tmpl().m_ScalingDefaults.m_nTissueScale, 90);
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"tissue 90"}));
    EXPECT_EQ(Tmpl().m_bModified, 1);
    EXPECT_TRUE(m_hints->m_hints.empty());
}

// ---- templates ----

class TemplateCommands : public SettingsCommands {
protected:
    void SetUp() override
    {
        SettingsCommands::SetUp();
        // A folder of each test's own: the tests run side by side.
        m_folder = std::filesystem::path(testing::TempDir()) /
                   (std::string("duvra_template_commands_") +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        m_app.m_strHome = m_folder.string();
    }
    void TearDown() override
    {
        // Removes the folder together with every template a test saved in it.
        std::filesystem::remove_all(m_folder);
        SettingsCommands::TearDown();
    }

    std::filesystem::path m_folder;
};

TEST_F(TemplateCommands, ACompartmentTemplateLoadedIntoAnRgbmPlanShowsItsTissuesAndName)
{
    CTemplateData stored;
    // The saved template has a 2 ft interval and a 2000 ft ascent altitude, and it keeps the
    // algorithm a new template starts with.
    stored.m_ScalingDefaults.m_CalcInterval = CLength(2.0, 0);
    stored.m_AltitudeDefaults.m_AscentAltitude = CLength(2000.0, 0);
    const std::string path = (m_folder / "DEEP.DPT").string();
    ASSERT_TRUE(stored.SaveToFile(path));

    // The document is set up as RGBM with tissues hidden, so that loading the stored template
    // shows them again.
    Tmpl().m_AlgorithmDefaults.m_nAlgorithm = 3;
    m_doc->Computation().m_bShowTissueData = false;
    const double pressure = m_doc->m_dAscentPressure;
    m_ui.AnswerOpenFile(path);
    RunDoc(ID_FILE_LOAD_TEMPLATE);
    EXPECT_TRUE(m_doc->Computation().m_bShowTissueData);
    EXPECT_FALSE(m_doc->m_CalcInterval != CLength(2.0, 0)) << "one interval, the template's";
    EXPECT_LT(m_doc->m_dAscentPressure, pressure);
    // The title gains the file's name in capitals, without its extension.
    EXPECT_EQ(m_doc->GetTitle(), "Dive1 [Template=DEEP]");
    EXPECT_NE(std::find(m_hints->m_hints.begin(), m_hints->m_hints.end(), 3L), m_hints->m_hints.end());
    EXPECT_TRUE(Computed(m_hints->m_hints));

    m_hints->m_hints.clear();
    // A cancelled file dialog loads nothing, computes nothing and leaves the title as it was.
    m_ui.AnswerOpenFile(std::nullopt);
    RunDoc(ID_FILE_LOAD_TEMPLATE);
    EXPECT_TRUE(m_hints->m_hints.empty()) << "nothing loaded, nothing computed";
    EXPECT_EQ(m_doc->GetTitle(), "Dive1 [Template=DEEP]");
}

TEST_F(TemplateCommands, SaveAsAndResetAllRenameTheTemplateInTheTitle)
{
    // A name given without an extension is saved with ".DPT" added.
    m_ui.AnswerSaveFile((m_folder / "trimix").string());
    RunDoc(ID_FILE_SAVE_TEMPLATE_AS);
    EXPECT_EQ(m_doc->GetTitle(), "Dive1 [Template=TRIMIX]");
    EXPECT_TRUE(std::filesystem::exists(m_folder / "trimix.DPT"));
    EXPECT_TRUE(m_hints->m_hints.empty());

    Tmpl().m_AlgorithmDefaults.m_nAlgorithm = 3;
    m_doc->Computation().m_bShowTissueData = false;
    m_doc->m_CalcInterval = CLength(1.0, 0);
    // Resetting all loads the factory template. It renames it DEFAULT in the title, shows tissues
    // again and gives the plan the template's interval.
    RunDoc(ID_DEFAULTS_RESET_ALL);
    EXPECT_EQ(m_doc->GetTitle(), "Dive1 [Template=DEFAULT]");
    EXPECT_TRUE(m_doc->Computation().m_bShowTissueData);
    EXPECT_FALSE(m_doc->m_CalcInterval != Tmpl().m_ScalingDefaults.m_CalcInterval);
    EXPECT_TRUE(Computed(m_hints->m_hints));
}

}  // namespace
