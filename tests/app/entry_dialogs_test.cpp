/*
 * Exercises the dive-plan entry dialogs (New Dive Profile, New Stop Data, Modify Waypoint and the
 * repetitive-dive dialog) and the repetitive-dive factor computation, without real windows. The
 * fixture points the global profile, UI and application services at in-memory fakes for the length
 * of each test. Open then builds a control set, attaches it and calls OnInitDialog, so a test sets
 * template and level fields before opening. The tests act as a user would: they write a control's
 * text or selection and then call the dialog's matching handler. They then check control texts,
 * level data, the scripted UI's messages and the focused control.
 */
#include "app/new_dive_logic.h"
#include "dialogs/num_edit_logic.h"
#include "app/repetitive_dive.h"
#include "app/waypoint_logic.h"
#include "dialogs/memory_controls.h"
#include "tests/app/entry_controls.h"
#include "dialogs/number_text.h"
#include "model/duvra_doc.h"
#include "model/level_data.h"
#include "model/template_data.h"
#include "model/unit_labels.h"
#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace {

// Reads a length in unit 0, the unit these tests use for feet. It works on a copy, so the length
// passed by const reference is left as it is.
double Feet(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(0);
}

class EntryDialogTest : public testing::Test {
protected:
    // Each dialog is created after SetUp, so it finds the fake profile, UI and services installed.
    // Both label sets are loaded so a dialog can format metric or imperial values.
    void SetUp() override
    {
        SetProfile(&m_profile);
        SetUI(&m_ui);
        SetAppServices(&m_app);
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }
    // Clears the globals in the reverse order of SetUp, so no global pointer outlives the fixture
    // members it points at.
    void TearDown() override
    {
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
    }

    // Attaches controls and opens the dialog.
    template <class Dialog>
    CMemoryControls& Open(Dialog& dlg)
    {
        // Each Open replaces the fixture's control set, so FractionTexts and m_controls always
        // refer to the dialog opened last.
        m_controls = std::make_unique<CMemoryControls>();
        AddControls(*m_controls, dlg);
        dlg.AttachControls(m_controls.get());
        // OnInitDialog fills the controls from the dialog's fields. Fields set after this call
        // show only once OnInitDialog runs again.
        dlg.OnInitDialog();
        return *m_controls;
    }

    // Returns the six fraction edits in kIdcFraction order: oxygen, nitrogen and helium first, as
    // the expected vectors below are written.
    std::vector<std::string> FractionTexts() const
    {
        std::vector<std::string> texts;
        for (int id : kIdcFraction)
            texts.push_back(m_controls->GetText(id));
        return texts;
    }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
    // Dialogs are built on this template. A change made after construction still shows in the
    // dialog's later results, which the bubble-model test relies on.
    CTemplateData m_tmpl;
    std::unique_ptr<CMemoryControls> m_controls;
};

TEST_F(EntryDialogTest, ANewDiveStartsFromTheTemplate)
{
    // A rate of 90 in unit 0 is shown with one decimal, "90.0", in a dialog that is not metric.
    // The metric dialog further down shows two decimals.
    m_tmpl.m_AscDescDefaults.m_Descent[0].m_Rate = CLength(90.0, 0);
    m_tmpl.m_WorkloadDefaults.m_nPhaseLevel[0] = 2;
    m_tmpl.m_ThermalDefaults.m_dWaterTemperature = 50.0;
    CNewDiveLogic dlg(false, false, m_tmpl);
    CMemoryControls& c = Open(dlg);
    EXPECT_EQ(c.GetText(kIdcRate), "90.0");
    EXPECT_EQ(c.GetText(kIdcTemperature), "50");
    EXPECT_EQ(c.GetSelection(kIdcWorkload), 2);
    EXPECT_EQ(c.GetRadioIndex(kIdcGasFamily), kGasFamilyAir);
    EXPECT_EQ(FractionTexts(), (std::vector<std::string>{"21.0", "79.0", "0.0", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(c.GetText(kIdcFractionTotal), "100.0%");
    // With both constructor flags false, the caption gets " [DEFAULT]" appended to the title
    // passed in.
    EXPECT_EQ(dlg.GetCaption("New Dive Profile"), "New Dive Profile [DEFAULT]");
    // The lists are indexed from the blank entry at 0, so index 3 of list 1 is the third named
    // trimix entry.
    EXPECT_EQ(dlg.GasListNames(1)[3], "Tmx 21/35");
    EXPECT_EQ(dlg.GasListNames(3)[2], "Gas Mix #2");
}

TEST_F(EntryDialogTest, AirAfterTrimixResetsTheMixAndEveryList)
{
    CNewDiveLogic dlg(false, false, m_tmpl);
    CMemoryControls& c = Open(dlg);
    c.SetSelection(kIdcGasList[1], 3);  // "Tmx 21/35"
    // Writing the selection does not notify the dialog, so the handler is called as the combo's
    // notification would be. The handler copies the entry's mix into the fractions and sets the
    // family radio to trimix.
    dlg.OnGasListSelect(1);
    EXPECT_EQ(c.GetRadioIndex(kIdcGasFamily), kGasFamilyTrimix);
    EXPECT_EQ(FractionTexts(), (std::vector<std::string>{"21.0", "44.0", "35.0", "0.0", "0.0", "0.0"}));

    // Switching to air drops the helium typed in by the entry. It also clears every list, not only
    // the trimix one that held the choice.
    dlg.OnGasFamily(kGasFamilyAir);
    EXPECT_DOUBLE_EQ(dlg.m_Level.m_dFraction[kGasO2], 0.21);
    EXPECT_DOUBLE_EQ(dlg.m_Level.m_dFraction[kGasN2], 0.79);
    EXPECT_DOUBLE_EQ(dlg.m_Level.m_dFraction[kGasHe], 0.0);
    EXPECT_EQ(FractionTexts(), (std::vector<std::string>{"21.0", "79.0", "0.0", "0.0", "0.0", "0.0"}));
    for (int list = 0; list < kGasLists; ++list) {
        EXPECT_EQ(dlg.m_Level.m_nGasList[list], 0);
        EXPECT_EQ(c.GetSelection(kIdcGasList[list]), 0);
    }
}

// A gas typed so that the balancing gas would fall below none: the dialog
// shows the balance as it is and OK refuses the mix, so no plan ever holds
// more than the whole (a file could not be opened again). A trimix's helium
// is the balance the diver never typed: the refusal says what is wrong, with
// the focus on the oxygen. A typed gas outside 0 .. 100 % is that gas's own
// fault.
TEST_F(EntryDialogTest, OkRefusesAMixWhoseBalancingGasFallsBelowNone)
{
    // Each typed pair is written and followed by OnFractionChanged, because the balancing gas is
    // recomputed after each change. Case one, for example: nitrogen 50 and oxygen 25 give helium
    // 25; oxygen 50.5 then gives helium 100 - 50.5 - 50 = -0.5.
    struct Case {
        const char* name;
        int family;
        std::vector<std::pair<int, const char*>> typed;  // in order
        int balance;
        const char* balanceText;
        const char* message;
    };
    const char* const outOfRange = "Please enter an integer between 0 and 100.";
    // In the third case helium is -1.0, since 100 - 0 - 101 = -1. The message is still the oxygen
    // range error, because the typed oxygen itself is outside 0 .. 100.
    const Case cases[] = {
        {"trimix 25/25, oxygen 50.5", kGasFamilyTrimix, {{kGasN2, "50"}, {kGasO2, "25"}, {kGasO2, "50.5"}}, kGasHe,
         "-0.5",
         "Oxygen and nitrogen add up to more than 100 %: helium would be -0.5 %. Lower the oxygen or the nitrogen."},
        {"trimix, nitrogen 80 on oxygen 32", kGasFamilyTrimix, {{kGasO2, "32"}, {kGasN2, "80"}}, kGasHe, "-12.0",
         "Oxygen and nitrogen add up to more than 100 %: helium would be -12.0 %. Lower the oxygen or the nitrogen."},
        {"trimix, oxygen 101", kGasFamilyTrimix, {{kGasN2, "0"}, {kGasO2, "101"}}, kGasHe, "-1.0", outOfRange},
        {"heliox", kGasFamilyHeliox, {{kGasO2, "100.5"}}, kGasHe, "-0.5", outOfRange},
        {"nitrox", kGasFamilyNitrox, {{kGasO2, "100.5"}}, kGasN2, "-0.5", outOfRange},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Clearing the scripted UI leaves each case with exactly the one message its own OK
        // produces.
        m_ui.Clear();
        CNewDiveLogic dlg(false, false, m_tmpl);
        CMemoryControls& c = Open(dlg);
        // Both the radio and the handler are set, since writing the control alone does not tell
        // the dialog.
        c.SetRadioIndex(kIdcGasFamily, k.family);
        dlg.OnGasFamily(k.family);
        for (const auto& [gas, text] : k.typed) {
            c.SetText(kIdcFraction[gas], text);
            dlg.OnFractionChanged(gas);
        }
        EXPECT_EQ(c.GetText(kIdcFraction[k.balance]), k.balanceText);
        // Focus is moved away first, so the later check shows that OK itself put the focus on the
        // oxygen edit.
        c.SetFocus(kIdcRate);
        EXPECT_FALSE(dlg.OnOK());
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{k.message});
        // This compares pointers, which is enough because the out-of-range cases use the very
        // outOfRange pointer. Those cases leave the focus unchecked.
        if (k.message != outOfRange) {
            EXPECT_EQ(c.GetFocus(), kIdcFraction[kGasO2]);
        }
    }
}

TEST_F(EntryDialogTest, TypingAFractionKeepsAListFamilyWithoutAnEntryAtOneHundredPercent)
{
    // The balance follows what was typed. In trimix, typed helium rebalances nitrogen (100 - 21 -
    // 30 = 49), and typed oxygen then rebalances helium (100 - 18 - 49 = 33).
    CNewDiveLogic dlg(false, false, m_tmpl);
    CMemoryControls& c = Open(dlg);
    dlg.OnGasFamily(kGasFamilyTrimix);  // no entry chosen: the mix stays air
    c.SetText(kIdcFraction[kGasHe], "30");
    dlg.OnFractionChanged(kGasHe);
    EXPECT_EQ(c.GetText(kIdcFraction[kGasN2]), "49.0");
    c.SetText(kIdcFraction[kGasO2], "18");
    dlg.OnFractionChanged(kGasO2);
    EXPECT_EQ(c.GetText(kIdcFraction[kGasHe]), "33.0");
    EXPECT_EQ(c.GetText(kIdcFractionTotal), "100.0%");
    // The level holds the balance as a fraction, so helium is 1 - 0.18 - 0.49 = 0.33 up to
    // rounding, not the text "33.0".
    EXPECT_NEAR(dlg.m_Level.m_dFraction[kGasHe], 1.0 - 0.18 - 0.49, 1e-12);

    // Text that is not a number yet changes nothing.
    c.SetText(kIdcFraction[kGasO2], "");
    // An empty edit leaves both the shown helium and the level as they were.
    dlg.OnFractionChanged(kGasO2);
    EXPECT_EQ(c.GetText(kIdcFraction[kGasHe]), "33.0");

    // A mix typed over a list entry is no longer the entry: the combo is
    // cleared and the mix kept at 100 % from the first change on.
    c.SetSelection(kIdcGasList[0], 4);  // "EANx 40"
    // EANx 40 sets oxygen 40 and nitrogen 60. Typing oxygen 50 then clears the combo and
    // rebalances nitrogen to 50.
    dlg.OnGasListSelect(0);
    c.SetText(kIdcFraction[kGasO2], "50");
    dlg.OnFractionChanged(kGasO2);
    EXPECT_EQ(c.GetSelection(kIdcGasList[0]), 0);
    EXPECT_EQ(dlg.m_Level.m_nGasList[0], 0);
    EXPECT_EQ(c.GetText(kIdcFraction[kGasN2]), "50.0");
    EXPECT_EQ(c.GetText(kIdcFractionTotal), "100.0%");
    c.SetText(kIdcFraction[kGasN2], "60");
    // In nitrox, typed nitrogen rebalances oxygen instead: 100 - 60 = 40.
    dlg.OnFractionChanged(kGasN2);
    EXPECT_EQ(c.GetText(kIdcFraction[kGasO2]), "40.0");
    // The same in a custom mix, which is never balanced.
    c.SetSelection(kIdcGasList[3], 1);
    // A custom entry has no balancing gas, yet typing over it clears the list choice all the same.
    dlg.OnGasListSelect(3);
    c.SetText(kIdcFraction[kGasO2], "30");
    dlg.OnFractionChanged(kGasO2);
    EXPECT_EQ(dlg.m_Level.m_nGasList[3], 0);
    EXPECT_EQ(c.GetSelection(kIdcGasList[3]), 0);
}

TEST_F(EntryDialogTest, NitroxAndHelioxKeepNoGasTheyDoNotShow)
{
    struct Case {
        int family;
        std::vector<std::string> fractions;
    };
    // Each case starts from the custom mix with neon and argon and goes through trimix with oxygen
    // 18. Picking the blank entry of the nitrox or heliox list then leaves only oxygen and that
    // family's balance, 18 and 82. OK accepts the result.
    for (const Case& k : {Case{kGasFamilyNitrox, {"18.0", "82.0", "0.0", "0.0", "0.0", "0.0"}},
                          Case{kGasFamilyHeliox, {"18.0", "0.0", "82.0", "0.0", "0.0", "0.0"}}}) {
        CNewDiveLogic dlg(false, false, m_tmpl);
        CMemoryControls& c = Open(dlg);
        c.SetSelection(kIdcGasList[3], 1);  // a custom mix with neon and argon
        dlg.OnGasListSelect(3);
        dlg.OnGasFamily(kGasFamilyTrimix);
        c.SetText(kIdcFraction[kGasO2], "18");
        dlg.OnFractionChanged(kGasO2);
        // The blank list entry, as a diver leaving a list gets it.
        c.SetSelection(kIdcGasList[GasListOfFamily(k.family)], 0);
        dlg.OnGasListSelect(GasListOfFamily(k.family));
        EXPECT_EQ(FractionTexts(), k.fractions) << k.family;
        EXPECT_EQ(c.GetText(kIdcFractionTotal), "100.0%");
        EXPECT_TRUE(dlg.OnOK());
    }
}

TEST_F(EntryDialogTest, AFractionSpinWritesAsTheDialogShows)
{
    CNewDiveLogic dlg(false, false, m_tmpl);
    CMemoryControls& c = Open(dlg);
    // The spin edit is set up from the dialog's own setup for the oxygen edit: mask, range and
    // format. Its steps therefore write text as the dialog itself formats it.
    const std::vector<CNumEditSetup> edits = dlg.GetNumEdits();
    const auto o2 = std::find_if(edits.begin(), edits.end(),
                                 [](const CNumEditSetup& e) { return e.id == kIdcFraction[kGasO2]; });
    // ASSERT stops here if the dialog offers no oxygen setup, before o2 would be dereferenced at
    // end().
    ASSERT_NE(o2, edits.end());
    CNumEditLogic edit;
    ASSERT_TRUE(edit.SubclassDlgItem(o2->id, c, o2->mask, o2->min, o2->max));
    edit.SetFormat(o2->format);
    // One step is one percent, written with one decimal: 21.0 steps down to 20.0, and a typed 19.5
    // steps up to 20.5.
    edit.OnStep(NumEditStep::Down, c, &dlg);
    EXPECT_EQ(c.GetText(kIdcFraction[kGasO2]), "20.0");
    c.SetText(kIdcFraction[kGasO2], "19.5");
    edit.OnStep(NumEditStep::Up, c, &dlg);
    EXPECT_EQ(c.GetText(kIdcFraction[kGasO2]), "20.5");
}

TEST_F(EntryDialogTest, OKRoundsTheMixToAWholePercent)
{
    struct Case {
        const char* nitrogen;
        bool accepted;
    };
    // Oxygen stays at 21, so the totals are 99.6, 99.4, 100.4 and 100.6. Rounded to whole percents
    // these give 100, 99, 100 and 101, and only 100 is accepted.
    for (const Case& k : {Case{"78.6", true}, Case{"78.4", false}, Case{"79.4", true}, Case{"79.6", false}}) {
        m_ui.Clear();
        CNewDiveLogic dlg(false, false, m_tmpl);
        CMemoryControls& c = Open(dlg);
        // Only the text is written and no handler is called, so OK reads the typed nitrogen
        // without any rebalancing.
        c.SetText(kIdcFraction[kGasN2], k.nitrogen);
        c.SetFocus(kIdcRate);
        EXPECT_EQ(dlg.OnOK(), k.accepted) << k.nitrogen;
        if (k.accepted) {
            EXPECT_TRUE(m_ui.Messages().empty());
            // Accepting keeps the typed fraction unrounded (78.6 % is held as 0.786). Rounding
            // decides only whether the total passes.
            EXPECT_NEAR(dlg.m_Level.m_dFraction[kGasN2], std::stod(k.nitrogen) / 100.0, 1e-12);
        } else {
            EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Mix total must be 100%."});
            // On refusal the focus goes to oxygen, although the nitrogen was the value typed.
            EXPECT_EQ(c.GetFocus(), kIdcFraction[kGasO2]);
        }
    }
}

TEST_F(EntryDialogTest, AMetricDialogChecksInMetresAndTakesTheMetricRates)
{
    m_tmpl.m_bMetric = 1;
    m_tmpl.ResetToDefaults();  // descent rows of 46 m/min
    // The third constructor argument makes the dialog metric, and it then shows the metric
    // template rate with two decimals.
    CNewDiveLogic dlg(false, true, m_tmpl);
    CMemoryControls& c = Open(dlg);
    EXPECT_EQ(c.GetText(kIdcRate), "46.00");
    EXPECT_TRUE(dlg.OnOK());

    c.SetText(kIdcAltitude, "5000");
    EXPECT_FALSE(dlg.OnOK());
    // The altitude limit is given in metres in a metric dialog, and 5000 is above it.
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter a number between 0 and 4572."});
    // Default units are global. Putting back unit 0 keeps later tests from starting in the metric
    // setting.
    CLength::SetDefaultUnits(0);
}

TEST_F(EntryDialogTest, TheBubbleModelBarsTemperatureWorkloadNeonAndArgon)
{
    // A control missing from the states counts as disabled, so a missing id fails the positive
    // checks.
    auto enabled = [](const std::vector<CControlState>& states, int id) {
        auto it = std::find_if(states.begin(), states.end(), [id](const CControlState& s) { return s.id == id; });
        return it != states.end() && it->enabled;
    };
    CNewDiveLogic dlg(false, false, m_tmpl);
    Open(dlg);
    // In the custom family, neon and temperature are open, while hydrogen stays closed.
    dlg.OnGasFamily(kGasFamilyCustom);
    auto states = dlg.GetControlStates();
    EXPECT_TRUE(enabled(states, kIdcFraction[kGasNe]));
    EXPECT_TRUE(enabled(states, kIdcTemperature));
    EXPECT_FALSE(enabled(states, kIdcFraction[kGasH2]));

    // The algorithm is changed in the template after the dialog was built, and the next
    // GetControlStates reflects it. Neon, argon, argon's label, temperature and workload are then
    // barred, while helium stays open.
    m_tmpl.m_AlgorithmDefaults.m_nAlgorithm = 3;
    states = dlg.GetControlStates();
    for (int id : {kIdcFraction[kGasNe], kIdcFraction[kGasAr], kIdcGasLabel[kGasAr], kIdcTemperature, kIdcWorkload})
        EXPECT_FALSE(enabled(states, id)) << id;
    EXPECT_TRUE(enabled(states, kIdcFraction[kGasHe]));

    // Air has a fixed mix: the nitrogen label stays enabled, but the oxygen edit is not editable.
    dlg.OnGasFamily(kGasFamilyAir);
    states = dlg.GetControlStates();
    EXPECT_TRUE(enabled(states, kIdcGasLabel[kGasN2]));
    EXPECT_FALSE(enabled(states, kIdcFraction[kGasO2]));
}

// The J-factors are the computation's: a list entry is held as listed.
TEST_F(EntryDialogTest, AListEntryWithJFactorsIsHeldAsListed)
{
    m_tmpl.m_JFactorDefaults.m_dFactor[kJFactorOxygen] = 0.1;
    // The first constructor argument set, the J-factor read-outs show the template factor, 0.1 as
    // "10 %".
    CNewDiveLogic dlg(true, false, m_tmpl);
    CMemoryControls& c = Open(dlg);
    EXPECT_EQ(c.GetText(kIdcJFactor[kGasO2]), "10 %");
    c.SetSelection(kIdcGasList[0], 2);  // EANx 32
    dlg.OnGasListSelect(0);
    EXPECT_EQ(FractionTexts(), (std::vector<std::string>{"32.0", "68.0", "0.0", "0.0", "0.0", "0.0"}));
    // OK keeps the listed 0.32 and 0.68 without applying the 10 % factor, and the plain total
    // stays exactly 1.
    EXPECT_TRUE(dlg.OnOK());
    EXPECT_NEAR(dlg.m_Level.m_dFraction[kGasO2], 0.32, 1e-12);
    EXPECT_NEAR(dlg.m_Level.m_dFraction[kGasN2], 0.68, 1e-12);
    EXPECT_NEAR(dlg.GetPlainTotal(), 1.0, 1e-12);
}

// ---- New Stop Data ----

class NewStopTest : public EntryDialogTest {
protected:
    // Disables the document's defaults before any New Stop Data dialog is built on m_doc.
    void SetUp() override
    {
        EntryDialogTest::SetUp();
        m_doc.m_bDefaultsEnabled = false;
    }

    std::unique_ptr<CNewStopLogic> Dialog(bool defaults, bool metric, double previousFeet, double previousStay = 0.0)
    {
        // The previous depth is passed in unit 0, and the stay before the waypoint defaults to 0.
        // The other numeric arguments are the same for every dialog in this fixture.
        auto dlg = std::make_unique<CNewStopLogic>(m_doc, defaults, metric, 1.013, m_tmpl, CLength(previousFeet, 0),
                                                   40.0, previousStay, 0, 150.0);
        return dlg;
    }

    CDuvraDoc m_doc;
};

// The plan holds a waypoint as the diver entered it; only a computation puts
// the J-factors on. The dialog shows and takes the values as they are, with
// the factors beside them.
TEST_F(NewStopTest, TheDepthIsShownAndTakenAsEnteredBesideItsFactor)
{
    struct Case {
        bool metric;
        CLength factor;
        CLength depth;
        const char* shown;
    };
    // Neither the unit of the depth factor nor the unit the depth is held in changes the text: 30
    // m and 100 ft show as entered, next to "10 %".
    const Case cases[] = {
        {true, CLength(0.1, 0), CLength(30.0, 1), "30"},
        {true, CLength(0.1, 1), CLength(30.0, 1), "30"},
        {false, CLength(0.1, 1), CLength(100.0, 0), "100"},
        {false, CLength(0.1, 0), CLength(100.0, 0), "100"},
    };
    for (const Case& k : cases) {
        m_tmpl.m_JFactorDefaults.m_DepthFactor = k.factor;
        auto dlg = Dialog(true, k.metric, 20.0);
        dlg->m_Level.m_Depth = k.depth;
        CMemoryControls& c = Open(*dlg);
        EXPECT_EQ(c.GetText(kIdcDepth), k.shown);
        EXPECT_EQ(c.GetText(kIdcDepthJFactor), "10 %");
        c.SetText(kIdcDepth, "40");
        ASSERT_TRUE(dlg->OnOK());
        // The typed 40 is held in the dialog's own unit, metres when metric and feet otherwise,
        // and is compared in feet.
        CLength expected(40.0, k.metric ? 1 : 0);
        EXPECT_NEAR(Feet(dlg->m_Level.m_Depth), Feet(expected), 1e-9);
    }
}

TEST_F(NewStopTest, AShownTimeDoesNotShrinkOnOK)
{
    m_tmpl.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    struct Case {
        double held;
        const char* shown;
        const char* typed;  // null: OK without typing
        double after;
    };
    // A held time is shown with two decimals. OK without typing keeps the held value, so 2.126
    // survives although "2.13" is shown.
    const Case cases[] = {
        {10.0, "10.00", nullptr, 10.0},
        {2.126, "2.13", nullptr, 2.126},  // shown rounded, held exactly
        {1.0 / 3.0, "0.33", nullptr, 1.0 / 3.0},
        {10.0, "10.00", "20", 20.0},
        {10.0, "10.00", "1.5", 1.5},
    };
    for (const Case& k : cases) {
        auto dlg = Dialog(true, false, 20.0);
        dlg->m_Level.m_Depth = CLength(60.0, 0);
        dlg->m_Level.m_dTime = k.held;
        CMemoryControls& c = Open(*dlg);
        EXPECT_EQ(c.GetText(kIdcTimeAtDepth), k.shown);
        if (k.typed)
            c.SetText(kIdcTimeAtDepth, k.typed);
        // Three rounds of OK and reopening must keep the same time. The 10 % bottom-time factor is
        // never taken off what is shown.
        for (int ok = 0; ok < 3; ++ok) {
            ASSERT_TRUE(dlg->OnOK());
            EXPECT_EQ(dlg->m_Level.m_dTime, k.after) << k.held << " OK " << ok;
            dlg->OnInitDialog();
        }
    }
}

// A stop the diver enters after decompression stops or a short stay is
// held as typed, like any other.
TEST_F(NewStopTest, AWaypointsStayIsShownAndTakenAsTheDiverEnteredIt)
{
    m_tmpl.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.25;
    struct Case {
        bool decoStop;
        double held;
        const char* shown;
        const char* typed;  // null: OK without typing
        double entered;
    };
    // With a 25 % factor, the stay after decompression stops and a stay under two minutes are both
    // kept and taken as shown or typed.
    const Case cases[] = {
        {true, 10.0, "10.00", nullptr, 10.0},  // an oxygen stop after the decompression stops
        {true, 10.0, "10.00", "12", 12.0},
        {false, 1.0, "1.00", nullptr, 1.0},  // shorter than 2 minutes
        {false, 10.0, "10.00", "1.5", 1.5},
    };
    for (const Case& k : cases) {
        auto dlg = Dialog(true, false, 20.0);
        dlg->m_bDecoStop = k.decoStop;
        dlg->m_Level.m_Depth = CLength(20.0, 0);
        dlg->m_Level.m_dTime = k.held;
        CMemoryControls& c = Open(*dlg);
        EXPECT_EQ(c.GetText(kIdcTimeAtDepth), k.shown) << k.held;
        if (k.typed) {
            c.SetText(kIdcTimeAtDepth, k.typed);
            // OnTimeChanged is the edit's notification. OK then reads the typed stay.
            dlg->OnTimeChanged();
        }
        ASSERT_TRUE(dlg->OnOK());
        EXPECT_EQ(dlg->m_Level.m_dTime, k.entered) << k.held << " " << k.typed;
    }
}

TEST_F(NewStopTest, ASurfaceIntervalIsHeldAsTyped)
{
    m_tmpl.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    // A waypoint at depth 0 after a previous depth of 0 holds a surface interval. The typed 90
    // reaches the level at once, in OnTimeChanged, and OK keeps it.
    auto dlg = Dialog(true, false, 0.0);
    dlg->m_Level.m_Depth = CLength(0.0, 0);
    dlg->m_Level.m_dTime = 60.0;
    CMemoryControls& c = Open(*dlg);
    EXPECT_EQ(c.GetText(kIdcTimeAtDepth), "60.00");
    c.SetText(kIdcTimeAtDepth, "90");
    dlg->OnTimeChanged();
    EXPECT_EQ(dlg->m_Level.m_dTime, 90.0);
    ASSERT_TRUE(dlg->OnOK());
    EXPECT_EQ(dlg->m_Level.m_dTime, 90.0);
}

TEST_F(NewStopTest, TheRateOfferedIsTheRateForLeavingTheWaypoint)
{
    // Rates are held per band in the template's enabled rows. Only the rows set here are known to
    // these expectations; the 60 and 150 come from rows the template already holds.
    CAscDescDefaults& rates = m_tmpl.m_AscDescDefaults;
    rates.m_Descent[0].m_bEnabled = 1;
    rates.m_Descent[0].m_Rate = CLength(75.0, 0);  // 0 to 60 ft
    rates.m_Ascent[2].m_bEnabled = 1;
    rates.m_Ascent[2].m_Rate = CLength(30.0, 0);  // from 90 ft
    struct Case {
        const char* depth;
        const char* rate;
    };
    // Below the surface the ascent rate, deeper than the waypoint before
    // too; at the surface the descent rate of the dive that starts there.
    for (const Case& k : {Case{"80", "30.0"}, Case{"130", "60.0"}, Case{"0", "75.0"}}) {
        // The previous depth is 100 ft, so 80 and 130 are both left by ascending, at different
        // rates for their depths. At depth 0 the descent rate of 75 is offered.
        auto dlg = Dialog(false, false, 100.0);
        dlg->m_Level.m_Depth = CLength(100.0, 0);
        CMemoryControls& c = Open(*dlg);
        c.SetText(kIdcDepth, k.depth);
        dlg->OnDepthChanged();
        EXPECT_EQ(c.GetText(kIdcRate), k.rate) << k.depth;
    }
    auto dlg = Dialog(false, false, 0.0);
    dlg->m_Level.m_Depth = CLength(100.0, 0);
    // SetPreviousDepth recomputes the rate for the held 100 ft when the waypoint before is at the
    // surface.
    dlg->SetPreviousDepth(CLength(0.0, 0));
    EXPECT_DOUBLE_EQ(Feet(dlg->m_Level.m_Rate), 60.0);

    // A waypoint inserted before a deeper one is left descending, at the
    // descent rate for its depth; before a shallower one ascending.
    for (const Case& k : {Case{"30", "75.0"}, Case{"80", "150.0"}, Case{"130", "60.0"}}) {
        // With m_NextDepth at 100 ft, 30 and 80 ft are left descending toward it: 30 ft falls in
        // the 0 to 60 ft row set to 75 above. 130 ft is left ascending.
        auto inserted = Dialog(false, false, 0.0);
        inserted->m_Level.m_Depth = CLength(100.0, 0);
        inserted->m_NextDepth = CLength(100.0, 0);
        inserted->SetPreviousDepth(CLength(0.0, 0));
        EXPECT_DOUBLE_EQ(Feet(inserted->m_Level.m_Rate), 60.0);
        CMemoryControls& c = Open(*inserted);
        c.SetText(kIdcDepth, k.depth);
        inserted->OnDepthChanged();
        EXPECT_EQ(c.GetText(kIdcRate), k.rate) << "before 100 ft from " << k.depth;
    }
}

// The END and the partial pressures are of the depth and the gas as they
// stand: what the dialog shows when opened on them.
TEST_F(NewStopTest, TheEndAndPartialPressuresFollowTheGas)
{
    auto dlg = Dialog(false, false, 30.0);
    dlg->m_Level.m_Depth = CLength(70.0, 0);
    CMemoryControls& c = Open(*dlg);
    // Collects the END, the total partial pressure and each gas's partial pressure from the live
    // dialog's controls.
    auto readouts = [&c] {
        std::vector<std::string> texts{c.GetText(kIdcEnd), c.GetText(kIdcPartialPressureTotal)};
        for (int id : kIdcPartialPressure)
            texts.push_back(c.GetText(id));
        return texts;
    };
    // Builds a second dialog from a copy of the current level on its own control set, not through
    // Open. The fixture's m_controls, and c with it, therefore stay those of dlg.
    auto asOpened = [this, &dlg] {
        auto fresh = Dialog(false, false, 30.0);
        fresh->m_Level = dlg->m_Level;
        CMemoryControls controls;
        AddControls(controls, *fresh);
        fresh->AttachControls(&controls);
        fresh->OnInitDialog();
        std::vector<std::string> texts{controls.GetText(kIdcEnd), controls.GetText(kIdcPartialPressureTotal)};
        for (int id : kIdcPartialPressure)
            texts.push_back(controls.GetText(id));
        return texts;
    };

    dlg->OnGasFamily(kGasFamilyTrimix);
    c.SetText(kIdcFraction[kGasO2], "18");
    dlg->OnFractionChanged(kGasO2);
    c.SetText(kIdcFraction[kGasHe], "45");
    dlg->OnFractionChanged(kGasHe);
    // Oxygen 18 and helium 45 at 70 ft give an END of 24 ft. After every change the live read-outs
    // must match what a freshly opened dialog shows.
    EXPECT_EQ(c.GetText(kIdcEnd), "24");
    EXPECT_EQ(readouts(), asOpened());

    dlg->OnGasFamily(kGasFamilyNitrox);
    // Switching to nitrox drops the helium, so the END equals the 70 ft depth, also after oxygen
    // is raised to 50.
    EXPECT_EQ(c.GetText(kIdcEnd), "70");
    EXPECT_EQ(readouts(), asOpened());
    c.SetText(kIdcFraction[kGasO2], "50");
    dlg->OnFractionChanged(kGasO2);
    EXPECT_EQ(c.GetText(kIdcEnd), "70");
    EXPECT_EQ(readouts(), asOpened());

    c.SetSelection(kIdcGasList[1], 2);  // "Tmx 18/50"
    dlg->OnGasListSelect(1);
    EXPECT_NE(c.GetText(kIdcEnd), "70");
    EXPECT_EQ(readouts(), asOpened());
    c.SetText(kIdcDepth, "100");
    dlg->OnDepthChanged();
    EXPECT_EQ(readouts(), asOpened());
}

TEST_F(NewStopTest, ABottomTimeTakesTheBottomWorkload)
{
    // Phase 1 of the workload defaults is the one a stay taken as bottom time takes.
    m_tmpl.m_WorkloadDefaults.m_nPhaseLevel[1] = 3;
    auto dlg = Dialog(false, false, 20.0);
    CMemoryControls& c = Open(*dlg);
    c.SetText(kIdcTimeAtDepth, "1.5");
    dlg->OnTimeChanged();
    // A 1.5-minute stay keeps workload 0, while 25 minutes takes the bottom value 3.
    EXPECT_EQ(c.GetSelection(kIdcWorkload), 0);
    c.SetText(kIdcTimeAtDepth, "25");
    dlg->OnTimeChanged();
    EXPECT_EQ(c.GetSelection(kIdcWorkload), 3);

    auto kept = Dialog(false, false, 20.0);
    // With m_bKeepWorkload set, a long stay leaves the workload as it was.
    kept->m_bKeepWorkload = true;
    CMemoryControls& k = Open(*kept);
    k.SetText(kIdcTimeAtDepth, "25");
    kept->OnTimeChanged();
    EXPECT_EQ(k.GetSelection(kIdcWorkload), 0);
}

TEST_F(NewStopTest, SurfacingAfterADiveAsksForARepetitiveDive)
{
    struct Case {
        double previousFeet;
        double minutes;
        std::optional<MsgResult> answer;  // none: no question
        bool repetitiveOK;
        bool closes;
        double factor;
    };
    // b is the depth term the factor test below expects for a next dive of 100 ft after 150 ft
    // with a 30-minute interval.
    const double b = 0.3 * std::exp(0.4 * 50.0 / 150.0);
    // A one-minute stay and a surface after a surface ask nothing. No closes with factor 1, and
    // Cancel keeps the dialog open. Yes with the repetitive dialog refused keeps it open; Yes with
    // it accepted closes with the computed factor.
    const Case cases[] = {
        {100.0, 1.0, std::nullopt, true, true, 1.0},
        {0.0, 30.0, std::nullopt, true, true, 1.0},  // surface after surface
        {100.0, 30.0, MsgResult::No, true, true, 1.0},
        {100.0, 30.0, MsgResult::Cancel, true, false, 1.0},
        {100.0, 30.0, MsgResult::Yes, false, false, 1.0},
        {100.0, 30.0, MsgResult::Yes, true, true, 0.47 + b + 0.2},
    };
    for (const Case& k : cases) {
        m_ui.Clear();
        if (k.answer)
            m_ui.AnswerMessage(*k.answer, "repetitive dive");
        auto dlg = Dialog(false, false, k.previousFeet);
        dlg->m_Level.m_dTime = k.minutes;
        double interval = -1.0;
        // Stands in for running the repetitive-dive dialog. It records the surface interval it was
        // given, sets the next dive's depth to 100 ft and returns whether that dialog was
        // accepted.
        dlg->m_runRepetitiveDive = [&](CRepetitiveDiveLogic& repetitive) {
            interval = repetitive.m_dSurfaceInterval;
            repetitive.m_NextMaxDepth = CLength(100.0, 0);
            return k.repetitiveOK;
        };
        Open(*dlg);
        EXPECT_EQ(dlg->OnOK(), k.closes);
        // Every scripted answer must have been used, so a question asked where none is expected,
        // or the other way round, fails.
        EXPECT_TRUE(m_ui.AllAnswersUsed());
        EXPECT_NEAR(dlg->m_Level.m_dRepetitiveFactor, k.factor, 1e-12);
        if (k.answer == MsgResult::Yes) {
            // The surface interval handed to the repetitive dialog is the 30-minute stay at the
            // surface.
            EXPECT_DOUBLE_EQ(interval, 30.0);
        }
    }
}

TEST_F(NewStopTest, BestGasProposesAMixForTheFamily)
{
    // The last argument gives a 30-minute stay at the waypoint before.
    auto air = Dialog(false, false, 20.0, 30.0);
    air->m_Level.m_Depth = CLength(200.0, 0);
    CMemoryControls& a = Open(*air);
    air->OnBestGas();
    // For air, best gas has nothing to suggest, so every suggestion reads "N/A" and transfer
    // leaves oxygen at 21.
    for (int id : kIdcSuggestion)
        EXPECT_EQ(a.GetText(id), "N/A");
    air->OnTransfer();
    EXPECT_EQ(FractionTexts()[0], "21.0");

    auto trimix = Dialog(false, false, 20.0, 30.0);
    trimix->m_Level.m_Depth = CLength(200.0, 0);
    CMemoryControls& t = Open(*trimix);
    trimix->OnGasFamily(kGasFamilyTrimix);
    // After a stay of more than two minutes, best gas uses phase 1, the bottom.
    ASSERT_EQ(trimix->GetBestGasPhase(), 1);  // after more than 2 minutes: the bottom
    trimix->OnBestGas();
    double fO2 = 0.0, fN2 = 0.0, fHe = 0.0;
    const CGasOptDefaults& targets = m_tmpl.m_GasOptDefaults;
    CLength end(targets.m_End[1].m_DesiredEND);
    // The expectation is computed by the document with the template's phase-1 oxygen partial
    // pressure and END at 200 ft, the same inputs the dialog is expected to use.
    m_doc.ComputeBestGasMix(fO2, fN2, fHe, 0.0, 0.0, 0.0, targets.m_Phase[1].m_dDesiredPPO2, end.GetValueIn(0),
                            CLength(200.0, 0), kMixTrimix);
    EXPECT_EQ(t.GetText(kIdcSuggestion[0]), FormatDouble("%.1f", fO2 * 100.0));
    EXPECT_EQ(t.GetText(kIdcSuggestion[2]), FormatDouble("%.1f", fHe * 100.0));
    trimix->OnTransfer();
    EXPECT_EQ(t.GetText(kIdcFraction[kGasHe]), FormatDouble("%.1f", fHe * 100.0));
    // After transfer, helium shows the suggestion and the mix still adds up to exactly 1.
    EXPECT_NEAR(trimix->GetPlainTotal(), 1.0, 1e-9);
}

// A level the computation or the optimiser gives a gas of its own is a copy
// of the level before, list entries and all. Modify Waypoint and New Stop
// Data name the level's own gas in its family's list, or nothing; every
// other list is blank. A diver's entry stays chosen, also where the list
// holds its mix twice, and New Stop Data keeps the mix and the family as
// they are.
TEST_F(NewStopTest, TheGasListsNameTheLevelsOwnGasOrNothing)
{
    // Entries are counted from the blank entry at 0 in their own list, so EANx 40 and Tmx 18/50
    // are both index 4, in different lists.
    constexpr int kEanx32 = 2, kEanx40 = 4, kTmx1850 = 4, kDeep1850 = 5;
    // The template arrays start at the first named entry, hence the -1. Deep 18/50 is a second
    // trimix entry holding the same mix as Tmx 18/50.
    m_tmpl.m_TrimixMixes[kDeep1850 - 1] = m_tmpl.m_TrimixMixes[kTmx1850 - 1];
    m_tmpl.m_TrimixMixes[kDeep1850 - 1].SetName("Deep 18/50");
    struct Case {
        const char* name;
        int family;
        double o2, n2, he;
        std::array<int, kGasLists> held;
        std::array<int, kGasLists> shown;
    };
    // held is what the level carries in, and shown is what each list must select. A mix that
    // matches its family's entry shows that entry, even where the level held none, as in the
    // heliox case. A mix that matches none shows blank lists.
    const Case cases[] = {
        {"a switch to EAN50 after Tmx 18/50", kGasFamilyNitrox, 0.5, 0.5, 0.0, {0, kTmx1850, 0, 0}, {0, 0, 0, 0}},
        {"a switch to oxygen after Tmx 18/50", kGasFamilyOxygen, 1.0, 0.0, 0.0, {0, kTmx1850, 0, 0}, {0, 0, 0, 0}},
        {"a switch to EAN40, a nitrox entry", kGasFamilyNitrox, 0.4, 0.6, 0.0, {0, kTmx1850, 0, 0},
         {kEanx40, 0, 0, 0}},
        {"the optimiser's trimix after Tmx 18/50", kGasFamilyTrimix, 0.25, 0.4, 0.35, {0, kTmx1850, 0, 0},
         {0, 0, 0, 0}},
        {"the optimiser's trimix after EANx 32", kGasFamilyTrimix, 0.25, 0.4, 0.35, {kEanx32, 0, 0, 0},
         {0, 0, 0, 0}},
        {"the diver's Tmx 18/50", kGasFamilyTrimix, 0.18, 0.32, 0.5, {0, kTmx1850, 0, 0}, {0, kTmx1850, 0, 0}},
        {"the diver's Deep 18/50", kGasFamilyTrimix, 0.18, 0.32, 0.5, {0, kDeep1850, 0, 0}, {0, kDeep1850, 0, 0}},
        {"a Tmx 18/50 holding a heliox entry", kGasFamilyTrimix, 0.18, 0.32, 0.5, {0, 0, 1, 0}, {0, kTmx1850, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Fills a level with the case's depth, family, list choices and mix, for each of the two
        // dialogs.
        auto fill = [&k](CLevelData& level) {
            level.m_Depth = CLength(60.0, 0);
            level.m_nGasFamily = k.family;
            std::copy(k.held.begin(), k.held.end(), level.m_nGasList);
            const double mix[kMixGases] = {k.o2, k.n2, k.he, 0.0, 0.0, 0.0};
            std::copy(std::begin(mix), std::end(mix), level.m_dFraction);
        };
        auto expectShown = [&k](const CMemoryControls& c) {
            EXPECT_EQ(c.GetRadioIndex(kIdcGasFamily), k.family);
            for (int list = 0; list < kGasLists; ++list)
                EXPECT_EQ(c.GetSelection(kIdcGasList[list]), k.shown[list]) << "list " << list;
        };
        {
            SCOPED_TRACE("Modify Waypoint");
            // Modify Waypoint is checked in its own scope, so its control set is replaced by the
            // New Stop Data dialog opened next.
            CModifyWaypointLogic waypoint(true, false, 1.013, m_tmpl);
            fill(waypoint.m_Level);
            expectShown(Open(waypoint));
        }
        SCOPED_TRACE("New Stop Data");
        auto stop = Dialog(true, false, 80.0);
        fill(stop->m_Level);
        CMemoryControls& c = Open(*stop);
        expectShown(c);
        ASSERT_TRUE(stop->OnOK());
        EXPECT_EQ(stop->m_Level.m_nGasFamily, k.family);
        // OK writes the shown list choices back, so a held choice that was not shown is gone. The
        // family and the fractions stay exactly as they were filled.
        EXPECT_TRUE(std::equal(k.shown.begin(), k.shown.end(), stop->m_Level.m_nGasList));
        EXPECT_EQ(stop->m_Level.m_dFraction[kGasO2], k.o2);
        EXPECT_EQ(stop->m_Level.m_dFraction[kGasN2], k.n2);
        EXPECT_EQ(stop->m_Level.m_dFraction[kGasHe], k.he);
    }

    // A family chosen by hand still blanks every other list.
    auto stop = Dialog(false, false, 80.0);
    // The level starts on EANx 32. A hand-chosen heliox family must then clear the nitrox list as
    // well as the rest.
    stop->m_Level.m_nGasFamily = kGasFamilyNitrox;
    stop->m_Level.m_nGasList[0] = kEanx32;
    stop->m_Level.m_dFraction[kGasO2] = 0.32;
    stop->m_Level.m_dFraction[kGasN2] = 0.68;
    CMemoryControls& c = Open(*stop);
    ASSERT_EQ(c.GetSelection(kIdcGasList[0]), kEanx32);
    c.SetRadioIndex(kIdcGasFamily, kGasFamilyHeliox);
    stop->OnGasFamily(kGasFamilyHeliox);
    for (int list = 0; list < kGasLists; ++list)
        EXPECT_EQ(c.GetSelection(kIdcGasList[list]), 0) << "list " << list;
}

// ---- Modify Waypoint ----

TEST_F(EntryDialogTest, ModifyWaypointShowsTheComputedWaypoint)
{
    CModifyWaypointLogic dlg(false, false, 1.013, m_tmpl);
    dlg.m_Level.m_Depth = CLength(99.0, 0);
    // These computed values are shown as given: the travel time with two decimals, the OTU rounded
    // to two decimals, and the EAD and END as whole feet.
    dlg.m_Waypoint.m_dTravelTime = 1.65;
    dlg.m_Waypoint.m_EAD = CLength(99.0, 0);
    dlg.m_Waypoint.m_END = CLength(99.0, 0);
    dlg.m_Waypoint.m_dOtuArrival = 3.456;
    // In read-only mode, Modify and the oxygen edit are disabled, and so is the control whose id
    // is two above kIdcGasFamily. The helium label stays enabled.
    dlg.m_bReadOnly = true;
    CMemoryControls& c = Open(dlg);
    EXPECT_EQ(c.GetText(kIdcTravelTime), "1.65");
    EXPECT_EQ(c.GetText(kIdcOtuArrival), "3.46");
    EXPECT_EQ(c.GetText(kIdcEad), "99");
    EXPECT_EQ(c.GetText(kIdcEnd), "99");
    const auto states = dlg.GetControlStates();
    auto state = [&states](int id) {
        return std::find_if(states.begin(), states.end(), [id](const CControlState& s) { return s.id == id; })->enabled;
    };
    EXPECT_FALSE(state(kIdcModify));
    EXPECT_FALSE(state(kIdcFraction[kGasO2]));
    EXPECT_FALSE(state(kIdcGasFamily + 2));
    EXPECT_TRUE(state(kIdcGasLabel[kGasHe]));

    // With helium in the mix, the EAD read-out shows "N/A" after reinitialising.
    dlg.m_Level.m_dFraction[kGasHe] = 0.3;
    dlg.m_Level.m_dFraction[kGasN2] = 0.49;
    dlg.OnInitDialog();
    EXPECT_EQ(c.GetText(kIdcEad), "N/A");
}

// A waypoint shows its stay as the diver entered it and a computed stop's as
// computed: as the plan holds them, whatever the bottom-time factor.
TEST_F(EntryDialogTest, ModifyWaypointShowsAStayAsThePlanHoldsIt)
{
    m_tmpl.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.25;
    // Whether or not the level was computed, the held 12.5 minutes is shown unchanged next to the
    // "25 %" factor.
    for (const bool computed : {false, true}) {
        CModifyWaypointLogic dlg(true, false, 1.013, m_tmpl);
        dlg.m_bComputedLevel = computed;
        dlg.m_Level.m_Depth = CLength(20.0, 0);
        dlg.m_Level.m_dTime = 12.5;
        CMemoryControls& c = Open(dlg);
        EXPECT_EQ(c.GetText(kIdcTimeAtDepth), "12.50");
        EXPECT_EQ(c.GetText(kIdcTimeJFactor), "25 %");
    }
}

// Each read-out of Modify Waypoint has room for its largest value, the CNS
// clock's eight digits and two decimals among them: every text the dialog
// writes for a waypoint at the limits (60000 minutes at the deepest on
// oxygen, the CNS clock raised by the largest correction, the slowest
// travel there) is no longer than the read-out's widest (the digits of the
// dialogs' font are all one width).
TEST_F(EntryDialogTest, ModifyWaypointsReadOutsHoldTheirLargestValues)
{
    // The negative factor gives the J-factor read-outs their widest value, "-50 %".
    m_tmpl.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = -0.15;
    CModifyWaypointLogic dlg(true, false, 1.013, m_tmpl);
    std::map<int, std::string> widest;
    for (const CReadOut& readOut : dlg.GetReadOuts())
        widest[readOut.id] = readOut.widest;
    EXPECT_EQ(widest[kIdcCns], "99999999.99");
    EXPECT_EQ(widest[kIdcDepth], "1000");
    EXPECT_EQ(widest[kIdcFractionTotal], "600.0%");
    EXPECT_EQ(widest[kIdcJFactor[kGasO2]], "-50 %");

    dlg.m_Level.m_Depth = GetMaxEntryDepth();
    dlg.m_Level.m_Rate = CLength(150.0, 0);
    dlg.m_Level.m_dTime = 60000.0;
    dlg.m_Level.m_dFraction[kGasO2] = 1.0;
    dlg.m_Level.m_dFraction[kGasN2] = 0.0;
    // The run time covers the 60000-minute stay and the 1000 minutes of travel, 61000 in all.
    const double minutes = 60000.0 + 1000.0;
    dlg.m_dRunTime = minutes;
    dlg.m_Waypoint.m_dTravelTime = 1000.0;
    // The CNS value is 199 times the minutes: 199 × 61000 = 12139000. With two decimals that is 11
    // characters, the width of "99999999.99".
    dlg.m_Waypoint.m_dCns = 199.0 * minutes;
    // The OTU is the one for the largest partial pressure held over every minute, so it is the
    // largest value that read-out can show.
    const double otu = std::pow((GetLargestPartialPressure() - 0.5) / 0.5, 5.0 / 6.0) * minutes;
    dlg.m_Waypoint.m_dOtuArrival = dlg.m_Waypoint.m_dOtuDeparture = otu;
    dlg.m_Waypoint.m_dPO2Arrival = dlg.m_Waypoint.m_dPO2Departure = GetLargestPartialPressure();
    dlg.m_Waypoint.m_dThermalEfficiency = 1.0;
    dlg.m_Waypoint.m_END = dlg.m_Waypoint.m_EAD = GetMaxEntryDepth();
    CMemoryControls& c = Open(dlg);
    EXPECT_EQ(c.GetText(kIdcCns), "12139000.00");
    // Each read-out's text may be no longer than its widest sample, character for character.
    for (const auto& [id, text] : widest)
        EXPECT_LE(c.GetText(id).size(), text.size()) << id << ": " << c.GetText(id);
}

// ---- Repetitive dive factors ----

TEST(RepetitiveDiveFactors, FollowTheIntervalTheDepthsAndTheDays)
{
    struct Case {
        double si, d, p, e;
        double repetitive;
    };
    // In these cases the factor is the sum of three parts. The first depends on the interval:
    // 0.485 at 10 and 110 minutes, 0.47 at 30, 0.44 at 60, 0.5 at 300 and 480. The second is 0.3,
    // raised by an exponential of the depth difference only when the next dive is shallower and
    // the interval is one of 10, 30 or 60. The third is 0.2 at a run time of 40, falling to 0.18
    // and 0.135 for later ones. An interval of 481 gives 1.0 outright.
    const Case cases[] = {
        {30.0, 100.0, 150.0, 40.0, 0.47 + 0.3 * std::exp(0.4 * 50.0 / 150.0) + 0.2},
        {30.0, 150.0, 100.0, 40.0, 0.47 + 0.3 + 0.2},
        {10.0, 50.0, 100.0, 40.0, 0.485 + 0.3 * std::exp(0.1 * 50.0 / 100.0) + 0.2},
        {60.0, 50.0, 100.0, 40.0, 0.44 + 0.3 * std::exp(0.2 * 50.0 / 100.0) + 0.2},
        {110.0, 50.0, 100.0, 40.0, 0.485 + 0.3 + 0.2},
        {480.0, 50.0, 100.0, 40.0, 0.5 + 0.3 + 0.2},  // not above 480: computed
        {100.0, 50.0, 100.0, 2780.0, 0.485 + 0.3 + 0.18},  // two days since the dive began
        {300.0, 50.0, 100.0, 7000.0, 0.5 + 0.3 + 0.135},
        {481.0, 50.0, 100.0, 40.0, 1.0},
        {30.0, 0.0, 0.0, 40.0, 0.47 + 0.3 + 0.2},
    };
    for (const Case& c : cases) {
        CRepetitiveDiveInputs in;
        in.surfaceInterval = c.si;
        in.nextMaxDepthFeet = c.d;
        in.lastMaxDepthFeet = c.p;
        in.lastRunTime = c.e;
        in.gasFamily = kGasFamilyNitrox;
        double repetitive = 0.0;
        // The carry starts at 7.0 so that any write to it would show.
        double carry = 7.0;
        ComputeRepetitiveFactors(in, repetitive, carry);
        EXPECT_NEAR(repetitive, c.repetitive, 1e-12) << c.si << " " << c.d << " " << c.p << " " << c.e;
        EXPECT_EQ(carry, 7.0);  // only air divers carry oxygen over
    }
}

TEST(RepetitiveDiveFactors, TheAirCarryOverHalvesPerHalfTimeAndAlwaysEnds)
{
    struct Case {
        double si;
        double halfTime;
        double carry;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The expected carry is 0.5 raised to the whole number of half times in the interval, not the
    // starting 0.5 halved. For example, 150 / 60 = 2.5 gives 2 halvings and 0.25, while 59 / 60
    // gives none and 1.0. A zero, negative or NaN half time gives 1.0. With 1e-300 the halvings
    // reach 0.
    for (const Case& c : {Case{150.0, 60.0, 0.25}, Case{120.0, 60.0, 0.25}, Case{59.0, 60.0, 1.0},
                          Case{150.0, 0.0, 1.0}, Case{150.0, -60.0, 1.0}, Case{150.0, nan, 1.0},
                          Case{400.0, 1e-300, 0.0}}) {
        CRepetitiveDiveInputs in;
        in.surfaceInterval = c.si;
        in.cnsHalfTime = c.halfTime;
        double repetitive = 0.0;
        double carry = 0.5;
        ComputeRepetitiveFactors(in, repetitive, carry);
        EXPECT_EQ(carry, c.carry) << c.si << " / " << c.halfTime;
    }

    CRepetitiveDiveInputs ignored;
    ignored.surfaceInterval = 30.0;
    // With ignoreRGBM set, the repetitive factor is 1 whatever the interval.
    ignored.ignoreRGBM = true;
    double repetitive = 0.0;
    double carry = 1.0;
    ComputeRepetitiveFactors(ignored, repetitive, carry);
    EXPECT_EQ(repetitive, 1.0);
}

TEST_F(EntryDialogTest, TheNextDiveMustNotGoBeyondTheDeepestEntry)
{
    CRepetitiveDiveLogic dlg(false);
    // This dialog gets its own control set with only the two edits it reads, not the fixture's
    // Open.
    CMemoryControls c;
    c.AddEdit(kIdcSurfaceInterval);
    c.AddEdit(kIdcNextMaxDepth);
    dlg.AttachControls(&c);
    dlg.m_dSurfaceInterval = 45.0;
    dlg.InitDialog();
    EXPECT_EQ(c.GetText(kIdcSurfaceInterval), "45.00");
    c.SetText(kIdcNextMaxDepth, "1001");
    // UpdateData(true) reads and checks the edits. A depth of 1001 ft is refused with the message,
    // and the dialog keeps its earlier value.
    EXPECT_FALSE(dlg.UpdateData(true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter a number between 0 and 1000."});
    c.SetText(kIdcNextMaxDepth, "130");
    EXPECT_TRUE(dlg.UpdateData(true));
    EXPECT_DOUBLE_EQ(Feet(dlg.m_NextMaxDepth), 130.0);

    // A surface interval outside 0 .. 60000 minutes is refused: the dialog
    // stays open, so no factor is computed from it.
    for (const char* interval : {"-5", "60000.5"}) {
        // Each refused interval must leave exactly one message, so earlier messages are cleared.
        m_ui.Clear();
        c.SetText(kIdcSurfaceInterval, interval);
        EXPECT_FALSE(dlg.UpdateData(true)) << interval;
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter a number between 0 and 60000."});
    }
    // Both ends of the range are accepted.
    for (const char* interval : {"0", "60000"}) {
        c.SetText(kIdcSurfaceInterval, interval);
        EXPECT_TRUE(dlg.UpdateData(true)) << interval;
    }
}

}  // namespace
