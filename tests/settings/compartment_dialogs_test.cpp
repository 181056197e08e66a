/*
 * Exercises the J-factor dialog and the compartment half-time and a/b-value dialogs through
 * in-memory controls and a scripted user interface that records messages. Each fixture registers
 * that interface in SetUp and clears it in TearDown, then builds the controls the dialog expects.
 * A dialog is opened by copying a record in, attaching the controls and running OnInitDialog, in
 * that order. Tests then type, select or switch gas, call OnGas, OnResetDefaults or OnOK, and
 * check the stored record, the shown text, focus and messages. SameBits compares tables byte for
 * byte, so an untouched round trip must not alter any double.
 */
#include "settings/compartment_logic.h"
#include "settings/jfactor_logic.h"

#include "dialogs/memory_controls.h"
#include "dialogs/number_text.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- J-factors ----

class JFactorDialogTest : public testing::Test {
protected:
    // Registers m_ui so any prompt the dialog raises is captured. Then adds one combo for each
    // entry of kJFactorBoxes, filled from that box's own list, so the combos already exist when
    // OnInitDialog selects entries in them.
    void SetUp() override
    {
        SetUI(&m_ui);
        for (const CJFactorBox& box : kJFactorBoxes)
            m_controls.AddCombo(box.id, CJFactorLogic::FactorEntries(box.list), false);
    }
    // Clears the registered interface so nothing reaches this fixture's m_ui after it is
    // destroyed.
    void TearDown() override { SetUI(nullptr); }

    // The record is copied in before the controls are attached and OnInitDialog runs, because
    // initialisation fills the combos from m_Record; the other way round, they would show the
    // previous record.
    void Open(const CJFactorDefaults& record)
    {
        m_dlg.m_Record = record;
        m_dlg.AttachControls(&m_controls);
        m_dlg.OnInitDialog();
    }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
    CJFactorLogic m_dlg{0};
};

// Ids of single J-factor boxes. The checks see a combo only if its id is among those kJFactorBoxes
// handed to SetUp.
constexpr int kIdcOxygenCredit = 1403;
constexpr int kIdcNitrogenBox = 1404;
constexpr int kIdcHeliumBox = 1405;
constexpr int kIdcBottomTimeBox = 1408;
constexpr int kIdcDepthBox = 1409;

TEST_F(JFactorDialogTest, ListsShowSignedPercentagesAndNoChange)
{
    // The gas list runs in eleven steps from +50% to -50%, with n/c, no change, in the middle; the
    // depth and time list stops at -15%, nine entries.
    EXPECT_EQ(CJFactorLogic::FactorEntries(JFactorList::Gas),
              (std::vector<std::string>{"+50%", "+25%", "+15%", "+10%", "+5%", "n/c", "-5%", "-10%", "-15%", "-25%",
                                        "-50%"}));
    EXPECT_EQ(CJFactorLogic::FactorEntries(JFactorList::DepthTime),
              (std::vector<std::string>{"+50%", "+25%", "+15%", "+10%", "+5%", "n/c", "-5%", "-10%", "-15%"}));

    CJFactorDefaults record;
    record.m_dFactor[kJFactorOxygen] = 0.1;
    record.m_dFactor[kJFactorHelium] = 0.12;  // between two entries: the one below
    record.m_dFactor[kJFactorBottomTime] = -0.5;
    record.m_DepthFactor = CLength(0.25, 1);  // its number, whatever its unit
    Open(record);
    // 0.1 matches the +10% entry exactly, and nitrogen, left at its default, shows n/c.
    EXPECT_EQ(m_controls.GetText(kIdcOxygenCredit), "+10%");
    EXPECT_EQ(m_controls.GetText(kIdcNitrogenBox), "n/c");
    EXPECT_EQ(m_controls.GetText(kIdcHeliumBox), "+10%");
    EXPECT_EQ(m_controls.GetSelection(kIdcBottomTimeBox), -1) << "-0.5 is below the time list";
    EXPECT_EQ(m_controls.GetText(kIdcDepthBox), "+25%");
}

TEST_F(JFactorDialogTest, OkStoresTheChosenEntriesAndKeepsWhatWasLeftAlone)
{
    CJFactorDefaults record;
    record.m_dFactor[kJFactorHelium] = 0.12;
    record.m_dFactor[kJFactorBottomTime] = -0.5;
    record.m_DepthFactor = CLength(0.25, 1);
    Open(record);
    m_controls.SetSelection(kIdcOxygenCredit, 10);  // -50%
    m_controls.SetSelection(kIdcDepthBox, 4);       // +5%
    // OnOK stores the selected entries, but a box the test did not select keeps the record's exact
    // value rather than the entry it shows.
    ASSERT_TRUE(m_dlg.OnOK());
    EXPECT_EQ(m_dlg.m_Record.m_dFactor[kJFactorOxygen], -0.5);
    // Helium showed +10% but was never picked, so the exact 0.12 survives instead of becoming 0.1.
    EXPECT_EQ(m_dlg.m_Record.m_dFactor[kJFactorHelium], 0.12);
    EXPECT_EQ(m_dlg.m_Record.m_dFactor[kJFactorBottomTime], -0.5);
    // The depth factor keeps its units, 1, and takes +5% as 0.05 in them.
    EXPECT_EQ(m_dlg.m_Record.m_DepthFactor.GetUnits(), 1);
    EXPECT_EQ(m_dlg.m_Record.m_DepthFactor.GetValueIn(1), 0.05);

    // Index 3 of the time list is +10%, stored as 0.1.
    m_controls.SetSelection(kIdcBottomTimeBox, 3);
    ASSERT_TRUE(m_dlg.OnOK());
    EXPECT_EQ(m_dlg.m_Record.m_dFactor[kJFactorBottomTime], 0.1);

    // Reset selects n/c everywhere; the following OnOK stores zero for every factor and for the
    // depth factor in whatever units it holds.
    m_dlg.OnResetDefaults();
    for (const CJFactorBox& box : kJFactorBoxes)
        EXPECT_EQ(m_controls.GetText(box.id), "n/c");
    ASSERT_TRUE(m_dlg.OnOK());
    for (double f : m_dlg.m_Record.m_dFactor)
        EXPECT_EQ(f, 0.0);
    EXPECT_EQ(m_dlg.m_Record.m_DepthFactor.GetValueIn(m_dlg.m_Record.m_DepthFactor.GetUnits()), 0.0);
}

// ---- half-times and a/b values ----

constexpr int kCompartments = CCompartmentTable::kCompartments;
// Helium's index both in the gas radio group and as a column of m_dTable and m_dOffGas, since the
// tests pass the same number to PickGas and to the table.
constexpr int kHelium = 1;

// Compares raw bytes, so a cell whose last bit changes after a trip through shown text fails, as
// does 0.0 against -0.0.
bool SameBits(const CCompartmentTable& a, const CCompartmentTable& b)
{
    return std::memcmp(a.m_dTable, b.m_dTable, sizeof a.m_dTable) == 0 &&
           std::memcmp(a.m_dOffGas, b.m_dOffGas, sizeof a.m_dOffGas) == 0;
}

CCompartmentTable TableOf(int algorithm)
{
    CCompartmentTable table;
    table.LoadModelTable(algorithm);
    return table;
}

class TableDialogTest : public testing::Test {
protected:
    // Each of the four column bases gets one edit per compartment at base + 1 through base +
    // kCompartments, so compartment index c sits at base + c + 1; kIdcOnGasHalfTime + 5 is
    // compartment index 4.
    void SetUp() override
    {
        SetUI(&m_ui);
        m_controls.AddRadioGroup(kIdcGasNitrogen, kTableGases);
        for (int base : {kIdcOnGasHalfTime, kIdcOffGasHalfTime, kIdcAValue, kIdcBValue})
            for (int n = 1; n <= kCompartments; ++n)
                m_controls.AddEdit(base + n);
    }
    void TearDown() override { SetUI(nullptr); }

    // Takes the shared base so half-time and a/b dialogs open the same way, with the table set
    // before attaching and OnInitDialog.
    void Open(CGasColumnLogic& dlg, const CCompartmentTable& table)
    {
        dlg.m_Table = table;
        dlg.AttachControls(&m_controls);
        dlg.OnInitDialog();
    }

    // Sets the radio first, then calls OnGas, as a click would. When OnGas refuses the column
    // being left, the radio is expected back on the old gas.
    void PickGas(CGasColumnLogic& dlg, int gas)
    {
        m_controls.SetRadioIndex(kIdcGasNitrogen, gas);
        dlg.OnGas(gas);
    }

    // Returns null when no state carries the id, which lets a test check that a control is left
    // out of the list.
    static const CControlState* StateOf(const std::vector<CControlState>& states, int id)
    {
        auto it = std::find_if(states.begin(), states.end(), [id](const CControlState& s) { return s.id == id; });
        return it == states.end() ? nullptr : &*it;
    }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
};

TEST_F(TableDialogTest, AnUntouchedOkLeavesEveryCellBitForBit)
{
    CCompartmentTable table = TableOf(0);
    table.m_dOffGas[3][0] = 15.105;  // shown "15.10" or "15.11": either way not the value
    // A third has no exact decimal text, so the bitwise check expects cells nobody typed in not to
    // be re-read from their edits.
    table.m_dTable[7][1] = 1.0 / 3.0;
    CHalfTimeLogic halfTimes(0);
    Open(halfTimes, table);
    EXPECT_EQ(m_controls.GetText(kIdcOnGasHalfTime + 1), "2.65");
    // Visiting every gas and returning to nitrogen shows and leaves each column without typing in
    // it.
    for (int gas : {1, 2, 3, 0})
        PickGas(halfTimes, gas);
    ASSERT_TRUE(halfTimes.OnOK());
    EXPECT_TRUE(SameBits(halfTimes.m_Table, table));

    table = TableOf(1);
    table.m_dTable[2][4] = 1.23456789;
    // The second argument serves as the algorithm number throughout these tests.
    CABValuesLogic ab(0, 1);
    Open(ab, table);
    for (int gas : {1, 2, 3, 0})
        PickGas(ab, gas);
    ASSERT_TRUE(ab.OnOK());
    EXPECT_TRUE(SameBits(ab.m_Table, table));
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(TableDialogTest, SwitchingTheGasKeepsWhatWasTypedInTheColumnLeft)
{
    CHalfTimeLogic dlg(0);
    dlg.m_nAlgorithm = 1;
    Open(dlg, TableOf(1));
    m_controls.SetText(kIdcOnGasHalfTime + 5, "12.5");
    // The edit now shows helium's built-in on-gas value for compartment index 4 in two decimals,
    // replacing the typed text on screen.
    PickGas(dlg, kHelium);
    EXPECT_EQ(m_controls.GetText(kIdcOnGasHalfTime + 5), FormatDouble("%.2f", CCompartmentTable::BuiltInCell(1, 4, 1)));
    m_controls.SetText(kIdcOffGasHalfTime + 1, "3");
    // Back on nitrogen, the typed value returns as 12.50, so leaving the column stored it.
    PickGas(dlg, 0);
    EXPECT_EQ(m_controls.GetText(kIdcOnGasHalfTime + 5), "12.50");
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Table.m_dTable[4][0], 12.5);
    EXPECT_EQ(dlg.m_Table.m_dOffGas[0][kHelium], 3.0);
}

TEST_F(TableDialogTest, AHalfTimeBelowAHundredthIsRefusedAndItsGasStays)
{
    CHalfTimeLogic dlg(0);
    Open(dlg, TableOf(0));
    // Each value below 0.01 is refused on the gas switch with one message. The gas and radio stay
    // on nitrogen, focus goes to the edit, and OK refuses too.
    for (const char* typed : {"0", "-2", "0.001"}) {
        SCOPED_TRACE(typed);
        m_ui.Clear();
        m_controls.SetText(kIdcOffGasHalfTime + 3, typed);
        PickGas(dlg, kHelium);
        EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter a number of at least 0.01."}));
        EXPECT_EQ(dlg.m_nGas, 0);
        EXPECT_EQ(m_controls.GetRadioIndex(kIdcGasNitrogen), 0);
        EXPECT_EQ(m_controls.GetFocus(), kIdcOffGasHalfTime + 3);
        EXPECT_FALSE(dlg.OnOK());
    }
    // Exactly 0.01 passes; offset 3 is compartment index 2.
    m_controls.SetText(kIdcOffGasHalfTime + 3, "0.01");
    EXPECT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Table.m_dOffGas[2][0], 0.01);
}

// The tolerated pressure is (P - a) x b: with b at 0 or below the plan would
// surface from any depth without a stop.
TEST_F(TableDialogTest, ABValueOfZeroOrBelowIsRefusedAndItsGasStays)
{
    CABValuesLogic dlg(0, 1);
    Open(dlg, TableOf(1));
    for (const char* typed : {"0", "-1", "0.00001"}) {
        SCOPED_TRACE(typed);
        m_ui.Clear();
        m_controls.SetText(kIdcBValue + 7, typed);
        // A tiny positive b passes straight through OK into compartment index 6's nitrogen b cell,
        // column 5.
        if (std::string(typed) == "0.00001") {
            EXPECT_TRUE(dlg.OnOK()) << "small, but a b all the same";
            EXPECT_EQ(dlg.m_Table.m_dTable[6][5], 0.00001);
            continue;
        }
        PickGas(dlg, kHelium);
        EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter a number greater than 0."}));
        EXPECT_EQ(dlg.m_nGas, 0);
        EXPECT_EQ(m_controls.GetFocus(), kIdcBValue + 7);
        EXPECT_FALSE(dlg.OnOK());
    }
    // The last loop round left b at the accepted 0.00001, so only a's negative value is under
    // test.
    m_controls.SetText(kIdcAValue + 7, "-0.5");
    EXPECT_TRUE(dlg.OnOK()) << "a takes any number";
}

TEST_F(TableDialogTest, TheBubbleModelMakesBothReadOnlyWithOnlyNitrogenAndHeliumForHalfTimes)
{
    const CCompartmentTable table = TableOf(3);
    CHalfTimeLogic halfTimes(0);
    halfTimes.m_nAlgorithm = 3;
    Open(halfTimes, table);
    // Every on-gas and off-gas edit is disabled, and the third and fourth gas radios are hidden.
    const std::vector<CControlState> states = halfTimes.GetControlStates();
    for (int n = 1; n <= kCompartments; ++n) {
        ASSERT_NE(StateOf(states, kIdcOnGasHalfTime + n), nullptr);
        EXPECT_FALSE(StateOf(states, kIdcOnGasHalfTime + n)->enabled);
        EXPECT_FALSE(StateOf(states, kIdcOffGasHalfTime + n)->enabled);
    }
    EXPECT_FALSE(StateOf(states, kIdcGasNitrogen + 2)->shown);
    EXPECT_FALSE(StateOf(states, kIdcGasNitrogen + 3)->shown);
    EXPECT_EQ(StateOf(states, kIdcGasNitrogen), nullptr) << "nitrogen and helium stay as they are";
    EXPECT_EQ(m_controls.GetText(kIdcOnGasHalfTime + 20), "0.00");
    PickGas(halfTimes, kHelium);
    // OK is expected to accept this model's zero half-times, which the 0.01 rule refuses in an
    // editable column, and to store nothing.
    ASSERT_TRUE(halfTimes.OnOK()) << "the model's zero half-times are not the diver's";
    EXPECT_TRUE(SameBits(halfTimes.m_Table, table));

    CABValuesLogic ab(0, 3);
    Open(ab, table);
    for (const CControlState& s : ab.GetControlStates())
        EXPECT_FALSE(s.enabled) << s.id;
    ASSERT_TRUE(ab.OnOK());
    EXPECT_TRUE(SameBits(ab.m_Table, table));

    // Called without Open, so the expected states depend only on m_nAlgorithm; algorithm 2 keeps
    // everything enabled and shown.
    CHalfTimeLogic compartments(0);
    compartments.m_nAlgorithm = 2;
    for (const CControlState& s : compartments.GetControlStates())
        EXPECT_TRUE(s.enabled && s.shown) << s.id;
}

TEST_F(TableDialogTest, AlgorithmZeroShowsNotApplicableAndChangesNothing)
{
    CCompartmentTable table = TableOf(0);
    table.m_dTable[0][4] = 9.0;
    CABValuesLogic dlg(0, 0);
    Open(dlg, table);
    for (int n = 1; n <= kCompartments; ++n) {
        // Algorithm 0 has no a/b values, so every cell reads N/A, and neither gas switch nor reset
        // may undo the 9.0.
        EXPECT_EQ(m_controls.GetText(kIdcAValue + n), "N/A");
        EXPECT_EQ(m_controls.GetText(kIdcBValue + n), "N/A");
    }
    for (const CControlState& s : dlg.GetControlStates())
        EXPECT_FALSE(s.enabled) << s.id;
    PickGas(dlg, kHelium);
    EXPECT_EQ(m_controls.GetText(kIdcAValue + 1), "N/A");
    dlg.OnResetDefaults();
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_TRUE(SameBits(dlg.m_Table, table));
}

TEST_F(TableDialogTest, ResetRestoresTheShownColumnWithTheAlgorithmsOffGassingFactor)
{
    // Off-gassing factor per algorithm index: after reset each off-gas half-time equals the
    // built-in on-gas value times it, so an on-gas 4.0 gives 6.0 under algorithm 0.
    const double factors[] = {1.5, 1.2, 1.0};
    for (int algorithm = 0; algorithm < 3; ++algorithm) {
        SCOPED_TRACE(algorithm);
        CCompartmentTable table = TableOf(algorithm);
        for (int c = 0; c < kCompartments; ++c) {
            // Seeding with 99 and 77 makes both what reset restores and what it leaves visible.
            table.m_dTable[c][kHelium] = 99.0;
            table.m_dOffGas[c][kHelium] = 99.0;
            table.m_dOffGas[c][0] = 77.0;
        }
        CHalfTimeLogic dlg(0);
        dlg.m_nAlgorithm = algorithm;
        Open(dlg, table);
        // Reset covers only the shown gas, so helium is picked first and nitrogen's 77 must
        // survive.
        PickGas(dlg, kHelium);
        dlg.OnResetDefaults();
        ASSERT_TRUE(dlg.OnOK());
        for (int c = 0; c < kCompartments; ++c) {
            const double on = CCompartmentTable::BuiltInCell(algorithm, c, kHelium);
            EXPECT_EQ(dlg.m_Table.m_dTable[c][kHelium], on);
            EXPECT_EQ(dlg.m_Table.m_dOffGas[c][kHelium], on * factors[algorithm]);
            EXPECT_EQ(dlg.m_Table.m_dOffGas[c][0], 77.0) << "the other gases stay";
        }
        EXPECT_EQ(m_controls.GetText(kIdcOnGasHalfTime + 1),
                  FormatDouble("%.2f", CCompartmentTable::BuiltInCell(algorithm, 0, kHelium)));
    }
}

TEST_F(TableDialogTest, ABValuesShowFourDecimalsAndResetTheirGasOnly)
{
    CCompartmentTable table = TableOf(1);
    table.m_dTable[0][4] = 2.0;
    table.m_dTable[0][6] = 3.0;
    CABValuesLogic dlg(0, 1);
    Open(dlg, table);
    EXPECT_EQ(m_controls.GetText(kIdcAValue + 1), "2.0000");
    // The typed b for compartment index 1 is overwritten by reset before OK.
    m_controls.SetText(kIdcBValue + 2, "0.5");
    dlg.OnResetDefaults();
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Table.m_dTable[0][4], CCompartmentTable::BuiltInCell(1, 0, 4));
    EXPECT_EQ(dlg.m_Table.m_dTable[1][5], CCompartmentTable::BuiltInCell(1, 1, 5));
    // Column 6 lies outside nitrogen's a and b columns, 4 and 5, so resetting nitrogen leaves it
    // at 3.0.
    EXPECT_EQ(dlg.m_Table.m_dTable[0][6], 3.0);
}

}  // namespace
