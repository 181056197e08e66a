/*
 * Tests the reserve-gas-rule dialog and the nitrox, heliox, trimix and custom gas-list dialogs
 * through their logic classes, with in-memory controls standing in for windows. Each fixture
 * installs its scripted user interface through SetUI in SetUp and clears it in TearDown; the rule
 * fixture does the same for a memory profile through SetProfile. Tests can then read the messages
 * and stored values directly. A dialog is opened in a fixed order: register every control it uses,
 * attach them, then call OnInitDialog. Typing is simulated by setting focus and text and calling
 * the change handler. OnOK's return value, the messages it leaves and the focus it moves show
 * whether the values were accepted.
 */
#include "settings/gas_list_logic.h"
#include "settings/reserve_gas_rule.h"

#include "dialogs/memory_controls.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---- reserve gas rule ----

class ReserveGasRuleTest : public testing::Test {
protected:
    // The profile and user interface must be installed before any dialog opens, since OnInitDialog
    // and OnOK go through them; TearDown nulls both so no later test reaches a fixture member that
    // is gone.
    void SetUp() override
    {
        SetProfile(&m_profile);
        SetUI(&m_ui);
    }
    void TearDown() override
    {
        SetUI(nullptr);
        SetProfile(nullptr);
    }

    // A fresh dialog, as each table command builds one.
    CReserveGasRuleLogic& Open()
    {
        // Controls are rebuilt on each call, so a later opening reads the stored rule afresh
        // rather than the radio index the last dialog left; resetting m_dlg below destroys the
        // earlier dialog, so a reference returned by an earlier Open must not be used after the
        // next one.
        m_controls = std::make_unique<CMemoryControls>();
        // The radio group has to exist before the dialog is attached and initialised, because
        // OnInitDialog sets its index from the profile.
        m_controls->AddRadioGroup(kIdcReserveRule, kReserveGasRules);
        m_dlg = std::make_unique<CReserveGasRuleLogic>();
        m_dlg->AttachControls(m_controls.get());
        m_dlg->OnInitDialog();
        return *m_dlg;
    }
    // Index of the selected radio button; the test names call 0 rule A and 5 rule F.
    int Shown() const { return m_controls->GetRadioIndex(kIdcReserveRule); }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    std::unique_ptr<CMemoryControls> m_controls;
    std::unique_ptr<CReserveGasRuleLogic> m_dlg;
};

// Opening alone writes nothing: a missing key shows as index 0 and the key is still absent
// afterwards.
TEST_F(ReserveGasRuleTest, AProfileWithoutTheKeyShowsRuleA)
{
    Open();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(m_profile.Has("GasPrediction", "Rule"));
}

// Selecting index 5 and pressing OK stores 5 both in m_nRule and under GasPrediction/Rule, and a
// fresh dialog built by Open reads it back.
TEST_F(ReserveGasRuleTest, OkOnRuleFWritesFiveAndTheNextOpeningShowsF)
{
    CReserveGasRuleLogic& dlg = Open();
    m_controls->SetRadioIndex(kIdcReserveRule, 5);
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_nRule, 5);
    EXPECT_EQ(m_profile.GetProfileInt("GasPrediction", "Rule", -1), 5);
    Open();
    EXPECT_EQ(Shown(), 5);
}

// Reset changes only what is shown; since OnOK is never called the stored 3 survives and shows
// again on the next opening.
TEST_F(ReserveGasRuleTest, ResetShowsRuleAAndCancelKeepsTheStoredRule)
{
    m_profile.WriteProfileInt("GasPrediction", "Rule", 3);
    CReserveGasRuleLogic& dlg = Open();
    EXPECT_EQ(Shown(), 3);
    dlg.OnResetDefaults();
    EXPECT_EQ(Shown(), 0);
    // Cancel: the window closes without OnOK.
    EXPECT_EQ(m_profile.GetProfileInt("GasPrediction", "Rule", -1), 3);
    Open();
    EXPECT_EQ(Shown(), 3);
}

TEST_F(ReserveGasRuleTest, AStoredRuleOutsideTheSevenReadsAsRuleA)
{
    // With seven rules the valid indexes are 0 to 6, so 9, 7 and -1 each fall outside; each shows
    // as 0, and OK writes 0 over the bad value.
    for (int stored : {9, 7, -1}) {
        SCOPED_TRACE(stored);
        m_profile.WriteProfileInt("GasPrediction", "Rule", stored);
        CReserveGasRuleLogic& dlg = Open();
        EXPECT_EQ(Shown(), 0);
        ASSERT_TRUE(dlg.OnOK());
        EXPECT_EQ(dlg.m_nRule, 0);
        EXPECT_EQ(m_profile.GetProfileInt("GasPrediction", "Rule", -1), 0);
    }
}

// ---- gas lists ----

class GasListTest : public testing::Test {
protected:
    void SetUp() override { SetUI(&m_ui); }
    void TearDown() override { SetUI(nullptr); }

    // Registers, for each row, a name edit, the fraction edits the dialog reports for that row
    // and, only where the dialog shows totals, a total static, all at ids offset by the row;
    // m_controls persists across calls, so a test opening a second dialog assigns a fresh
    // CMemoryControls first.
    void Open(CGasListLogic& dlg)
    {
        for (int row = 0; row < dlg.GetRows(); ++row) {
            m_controls.AddEdit(kIdcGasName + row);
            for (int id : dlg.GetFractionEdits(row))
                m_controls.AddEdit(id);
            if (dlg.HasTotals())
                m_controls.AddStatic(kIdcGasTotal + row);
        }
        dlg.AttachControls(&m_controls);
        dlg.OnInitDialog();
        m_dlg = &dlg;
    }

    // Typing into an edit, which has the focus while the person types.
    void Type(int id, const std::string& text)
    {
        // Focus goes to the edit before its text changes, so the handler sees the typed edit as
        // the focused one.
        m_controls.SetFocus(id);
        m_controls.SetText(id, text);
        // Only this handler rebalances the row; text set straight through m_controls, as some
        // tests do, is seen only by OnOK.
        m_dlg->OnFractionChanged(id);
    }
    std::string Shown(int id) const { return m_controls.GetText(id); }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
    CGasListLogic* m_dlg = nullptr;
};

// Row 0: oxygen 32 gives nitrogen 100 - 32 = 68; row 1: nitrogen 79 gives oxygen 100 - 79 = 21;
// "7x" does not parse, so oxygen stays 21.
TEST_F(GasListTest, NitroxAndHelioxKeepEachRowAtAHundredPercent)
{
    CNitroxLogic nitrox(0);
    SetFactoryNitroxMixes(nitrox.m_Mixes);
    Open(nitrox);
    EXPECT_EQ(Shown(kIdcGasName + 1), "EANx 32");
    Type(kIdcGasO2, "32");
    EXPECT_EQ(Shown(kIdcGasN2), "68");
    Type(kIdcGasN2 + 1, "79");
    EXPECT_EQ(Shown(kIdcGasO2 + 1), "21");
    Type(kIdcGasN2 + 1, "7x");
    EXPECT_EQ(Shown(kIdcGasO2 + 1), "21") << "text that is no number yet changes nothing";
    Type(kIdcGasN2 + 1, "79");
    ASSERT_TRUE(nitrox.OnOK());
    // Typed oxygen 32 is expected to be exactly 0.32, while the balanced nitrogen is compared
    // within floating-point tolerance.
    EXPECT_EQ(nitrox.m_Mixes[0].m_dOxygen, 0.32);
    EXPECT_DOUBLE_EQ(nitrox.m_Mixes[0].m_dNitrogen, 0.68);
    EXPECT_DOUBLE_EQ(nitrox.m_Mixes[1].m_dOxygen, 0.21);
    EXPECT_TRUE(m_ui.Messages().empty());
}

// Row 2: oxygen 21 with nitrogen 35 gives helium 100 - 21 - 35 = 44; then helium 50 gives nitrogen
// 100 - 21 - 50 = 29, so the total stays 100.0%.
TEST_F(GasListTest, TrimixBalancesHeliumOrNitrogenAndShowsTheTotal)
{
    CTrimixLogic trimix(0);
    SetFactoryTrimixMixes(trimix.m_Mixes);
    Open(trimix);
    EXPECT_EQ(Shown(kIdcGasTotal + 2), "100.0%");
    Type(kIdcGasO2 + 2, "21");
    Type(kIdcGasN2 + 2, "35");
    EXPECT_EQ(Shown(kIdcGasHe + 2), "44");
    Type(kIdcGasHe + 2, "50");
    EXPECT_EQ(Shown(kIdcGasN2 + 2), "29");
    EXPECT_EQ(Shown(kIdcGasTotal + 2), "100.0%");
    ASSERT_TRUE(trimix.OnOK());
    EXPECT_DOUBLE_EQ(trimix.m_Mixes[2].m_dNitrogen, 0.29);
    EXPECT_EQ(trimix.m_Mixes[2].m_dHelium, 0.5);
}

// Oxygen 80 with nitrogen 30 balances helium to 100 - 80 - 30 = -10; the negative value is shown
// without a message, and only OnOK refuses it, with focus moved to the helium edit.
TEST_F(GasListTest, ATrimixRowWithNegativeHeliumIsRefused)
{
    CTrimixLogic trimix(0);
    SetFactoryTrimixMixes(trimix.m_Mixes);
    Open(trimix);
    Type(kIdcGasO2 + 2, "80");
    Type(kIdcGasN2 + 2, "30");
    EXPECT_EQ(Shown(kIdcGasHe + 2), "-10");
    EXPECT_TRUE(m_ui.Messages().empty()) << "no message while typing";
    EXPECT_FALSE(trimix.OnOK());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Number cannot be negative."}));
    EXPECT_EQ(m_controls.GetFocus(), kIdcGasHe + 2);

    // A total that is not 100 %, typed around the balance.
    m_ui.Clear();
    Type(kIdcGasO2 + 2, "20");
    m_controls.SetText(kIdcGasHe + 2, "40");  // not typed: no balance
    EXPECT_FALSE(trimix.OnOK());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Mix total must be 100%."}));
    // The total check sends focus to the row's oxygen edit, the first fraction of the row.
    EXPECT_EQ(m_controls.GetFocus(), kIdcGasO2 + 2);
}

// A custom row with every fraction at zero passes OK, but a partly filled row must total 100:
// oxygen 21 alone is refused, and adding argon 79 makes 21 + 79 = 100.
TEST_F(GasListTest, ACustomRowIsEmptyOrAWholeMix)
{
    CCustomGasLogic custom(0);
    Open(custom);
    EXPECT_EQ(Shown(kIdcGasTotal), "0.0%");
    ASSERT_TRUE(custom.OnOK()) << "rows left empty pass";

    Type(kIdcGasO2 + 1, "21");
    EXPECT_EQ(Shown(kIdcGasN2 + 1), "0") << "custom rows have no balance gas";
    EXPECT_EQ(Shown(kIdcGasTotal + 1), "21.0%");
    EXPECT_FALSE(custom.OnOK());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Mix total must be 100%."}));
    EXPECT_EQ(m_controls.GetFocus(), kIdcGasO2 + 1);

    Type(kIdcGasAr + 1, "79");
    EXPECT_EQ(Shown(kIdcGasTotal + 1), "100.0%");
    ASSERT_TRUE(custom.OnOK());
    // The argon typed ends up at index 4 of the row's fractions, as 79 / 100.
    EXPECT_EQ(custom.m_Mixes.m_Mix[1].m_dFraction[4], 0.79);
}

// Percentages outside 0 to 100 as typed are refused, not rounded into the
// range: 100.4 would reach the template as 1.004, with nitrogen -0.004.
TEST_F(GasListTest, APercentageOutsideZeroToAHundredIsRefusedBeforeRounding)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    // 100.4 and -0.3 would round to 100 and 0, yet each is refused; 100, 0 and 99.6 pass.
    for (const Case& c : {Case{"100.4", false}, Case{"-0.3", false}, Case{"100", true}, Case{"0", true},
                          Case{"99.6", true}}) {
        SCOPED_TRACE(c.typed);
        m_ui.Clear();
        CHelioxLogic heliox(0);
        SetFactoryHelioxMixes(heliox.m_Mixes);
        // Each case needs fresh controls because Open adds to m_controls and the heliox dialog is
        // new each time.
        m_controls = CMemoryControls();
        Open(heliox);
        Type(kIdcGasO2 + 3, c.typed);
        // Out-of-range text raises no message while typing; the range check waits for OnOK.
        EXPECT_TRUE(m_ui.Messages().empty());
        m_controls.SetText(kIdcGasHe + 3, "0");  // keeps the total out of the way
        EXPECT_EQ(heliox.OnOK(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 100."}));
            EXPECT_EQ(m_controls.GetFocus(), kIdcGasO2 + 3);
        }
    }
}

// A stored 1.004 shows as "100", and an OK that leaves it untouched stores what was shown, 1.0.
TEST_F(GasListTest, AnOldPercentAboveAHundredShownRoundedCanBeConfirmedAsShown)
{
    CHelioxLogic heliox(0);
    heliox.m_Mixes[0].m_dOxygen = 1.004;
    heliox.m_Mixes[0].m_dHelium = 0.0;
    Open(heliox);
    EXPECT_EQ(Shown(kIdcGasO2), "100");
    ASSERT_TRUE(heliox.OnOK());
    EXPECT_EQ(heliox.m_Mixes[0].m_dOxygen, 1.0);
}

// OK on unchanged text must not round stored values to the whole percent shown: 0.2095 shows as 21
// but stays 0.2095. Typing 25 into an edit that already shows 25 changes nothing either.
TEST_F(GasListTest, AnUntouchedOkKeepsEveryFractionAndNameExactly)
{
    CTrimixLogic trimix(0);
    SetFactoryTrimixMixes(trimix.m_Mixes);
    trimix.m_Mixes[0].m_dOxygen = 0.2095;
    trimix.m_Mixes[0].m_dNitrogen = 0.4905;
    const std::string forty(40, 'x');
    trimix.m_Mixes[4].SetName(forty);
    CTrimixMix before[kTrimixMixes];
    std::copy(std::begin(trimix.m_Mixes), std::end(trimix.m_Mixes), before);
    Open(trimix);
    Type(kIdcGasHe + 1, "25");  // typed as it stands: no change
    ASSERT_TRUE(trimix.OnOK());
    for (int i = 0; i < kTrimixMixes; ++i) {
        EXPECT_EQ(trimix.m_Mixes[i].m_dOxygen, before[i].m_dOxygen);
        EXPECT_EQ(trimix.m_Mixes[i].m_dNitrogen, before[i].m_dNitrogen);
        EXPECT_EQ(trimix.m_Mixes[i].m_dHelium, before[i].m_dHelium);
        EXPECT_EQ(trimix.m_Mixes[i].GetName(), before[i].GetName());
    }
    EXPECT_EQ(trimix.m_Mixes[4].GetName(), forty) << "all forty characters are read";

    // A 45-character name is cut to 40 characters on OK, while one of exactly 40 is kept whole.
    m_controls.SetText(kIdcGasName + 3, std::string(45, 'y'));
    ASSERT_TRUE(trimix.OnOK());
    EXPECT_EQ(trimix.m_Mixes[3].GetName(), std::string(40, 'y'));
}

// Reset fills the factory mixes into both the edits and m_Mixes without OnOK, for example helium
// 0.87 in row 2. For the custom dialog it empties every row: no name, 0 % and a 0.0% total.
TEST_F(GasListTest, ResetDefaultsBringsBackTheFactoryMixesWithoutClosing)
{
    CHelioxLogic heliox(0);
    Open(heliox);
    EXPECT_EQ(Shown(kIdcGasName), "");
    heliox.OnResetDefaults();
    const char* names[] = {"Hlx 32/68", "Hlx 18/72", "Hlx 13/87", "Hlx 10/90"};
    const char* oxygen[] = {"32", "18", "13", "10"};
    for (int i = 0; i < kHelioxMixes; ++i) {
        EXPECT_EQ(Shown(kIdcGasName + i), names[i]);
        EXPECT_EQ(Shown(kIdcGasO2 + i), oxygen[i]);
    }
    EXPECT_EQ(heliox.m_Mixes[2].m_dHelium, 0.87);

    CCustomGasLogic custom(0);
    custom.m_Mixes.m_Mix[0].m_dFraction[0] = 1.0;
    custom.m_Mixes.m_Mix[0].SetName("Oxygen");
    m_controls = CMemoryControls();
    Open(custom);
    custom.OnResetDefaults();
    EXPECT_EQ(Shown(kIdcGasName), "");
    EXPECT_EQ(Shown(kIdcGasO2), "0");
    EXPECT_EQ(Shown(kIdcGasTotal), "0.0%");
}

}  // namespace
