/*
 * Checks UpdateData over in-memory controls, with a scripted user interface that records every
 * message shown. Save (true) reads control texts into variables, and Load (false) writes variables
 * into controls. Either direction runs a function of DDX and DDV calls in order. A failed save
 * stops at the failing control: it shows one message, focuses and selects that control, and leaves
 * the failing variable and any later variables untouched.
 */
#include "dialogs/data_exchange.h"

#include "dialogs/memory_controls.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class DataExchangeTest : public testing::Test {
protected:
    // Installing the scripted interface before each test records messages instead of showing them.
    // TearDown removes it again, so no later code is left pointing at this fixture's member.
    void SetUp() override { SetUI(&m_ui); }
    void TearDown() override { SetUI(nullptr); }

    bool Save(const std::function<void(CDataExchange&)>& exchange) { return UpdateData(m_controls, true, exchange); }
    bool Load(const std::function<void(CDataExchange&)>& exchange) { return UpdateData(m_controls, false, exchange); }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
};

TEST_F(DataExchangeTest, PlainValuesGoBothWays)
{
    m_controls.AddEdit(1);
    m_controls.AddEdit(2);
    m_controls.AddEdit(3);
    m_controls.AddEdit(4);
    int count = 42;
    double ratio = 0.1;
    double minutes = 12.345;
    std::string notes = "deep  ";
    auto exchange = [&](CDataExchange& dx) {
        DDX_Text(dx, 1, count);
        DDX_Text(dx, 2, ratio);
        DDX_Number(dx, 3, minutes);
        DDX_Text(dx, 4, notes);
    };

    ASSERT_TRUE(Load(exchange));
    EXPECT_EQ(m_controls.GetText(1), "42");
    EXPECT_EQ(m_controls.GetText(2), "0.1");
    // DDX_Number shows two decimals, so 12.345 becomes "12.35", while DDX_Text writes 0.1 as "0.1"
    // and keeps a string's trailing spaces.
    EXPECT_EQ(m_controls.GetText(3), "12.35");
    EXPECT_EQ(m_controls.GetText(4), "deep  ");

    // Saving accepts surrounding spaces and tabs around numbers and an exponent such as 2.5e-3. An
    // empty text is only an acceptable value for a string.
    m_controls.SetText(1, " -7 ");
    m_controls.SetText(2, "2.5e-3");
    m_controls.SetText(3, "\t60 ");
    m_controls.SetText(4, "");
    ASSERT_TRUE(Save(exchange));
    EXPECT_EQ(count, -7);
    EXPECT_EQ(ratio, 0.0025);
    EXPECT_EQ(minutes, 60.0);
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DataExchangeTest, LoadingWritesOnlyTextsThatChange)
{
    m_controls.AddEdit(1, "12.50");
    double value = 12.5;
    // "12.50" already reads as the 12.5 being loaded, so no write happens; 13.0 changes the text
    // and costs exactly one write.
    ASSERT_TRUE(Load([&](CDataExchange& dx) { DDX_Number(dx, 1, value); }));
    EXPECT_EQ(m_controls.GetWriteCount(1), 0);
    value = 13.0;
    ASSERT_TRUE(Load([&](CDataExchange& dx) { DDX_Number(dx, 1, value); }));
    EXPECT_EQ(m_controls.GetWriteCount(1), 1);
}

TEST_F(DataExchangeTest, TextThatIsNotANumberStopsTheExchangeOnItsControl)
{
    // Each text gets fresh controls so focus and selection come only from this attempt. Refused
    // texts include a comma decimal, "-0", nan, inf, hex, an overflow, empty text and a trailing
    // unit.
    for (const char* text : {"12,5", "-0", "nan", "inf", "0x10", "1e400", "", "5 ft"}) {
        SCOPED_TRACE(text);
        CMemoryControls controls;
        controls.AddEdit(1, "3");
        controls.AddEdit(2, text);
        controls.AddEdit(3, "4");
        m_ui.Clear();
        double first = 0.0, second = 99.0, third = 0.0;
        const bool ok = UpdateData(controls, true, [&](CDataExchange& dx) {
            DDX_Text(dx, 1, first);
            DDX_Number(dx, 2, second);
            DDX_Text(dx, 3, third);
        });
        EXPECT_FALSE(ok);
        ASSERT_EQ(m_ui.Calls().size(), 1u);
        EXPECT_EQ(m_ui.Calls()[0].text, "Please enter a number.");
        EXPECT_EQ(m_ui.Calls()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(controls.GetFocus(), 2);
        EXPECT_EQ(controls.GetSelectedAllText(), 2);
        EXPECT_EQ(first, 3.0);
        EXPECT_EQ(second, 99.0) << "the failing value keeps what it had";
        EXPECT_EQ(third, 0.0) << "exchanges after the failure do not run";
    }
}

TEST_F(DataExchangeTest, TextThatIsNotAWholeNumberIsRefusedForAnInteger)
{
    // An int refuses a fraction, 2147483648 (one past the int maximum), "-0" and an exponent form.
    for (const char* text : {"2.5", "2147483648", "-0", "1e3"}) {
        SCOPED_TRACE(text);
        m_controls = CMemoryControls();
        m_controls.AddEdit(1, text);
        m_ui.Clear();
        int value = 5;
        EXPECT_FALSE(Save([&](CDataExchange& dx) { DDX_Text(dx, 1, value); }));
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter an integer."});
        EXPECT_EQ(value, 5);
    }
}

TEST_F(DataExchangeTest, RangeChecksNameTheirLimitsAndActOnlyWhenSaving)
{
    m_controls.AddEdit(1, "60001");
    m_controls.AddEdit(2, "11");
    double minutes = 0.0;
    int passes = 0;
    auto checkMinutes = [&](CDataExchange& dx) {
        DDX_Number(dx, 1, minutes);
        // The limits are inclusive, and the message quotes them. 60001 fails where 60000 passes.
        DDV_MinMaxDouble(dx, minutes, 0.0, 60000.0);
    };
    auto checkPasses = [&](CDataExchange& dx) {
        DDX_Text(dx, 2, passes);
        DDV_MinMaxInt(dx, passes, 1, 10);
    };

    EXPECT_FALSE(Save(checkMinutes));
    EXPECT_FALSE(Save(checkPasses));
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter a number between 0 and 60000.",
                                                          "Please enter an integer between 1 and 10."}));
    // The second failing save leaves focus on its own control, 2.
    EXPECT_EQ(m_controls.GetFocus(), 2);

    m_ui.Clear();
    m_controls.SetText(1, "60000");
    m_controls.SetText(2, "1");
    EXPECT_TRUE(Save(checkMinutes));
    EXPECT_TRUE(Save(checkPasses));
    minutes = -5.0;
    passes = 99;
    // Loading does not range-check: -5 and 99 go into the controls without any message.
    EXPECT_TRUE(Load(checkMinutes));
    EXPECT_TRUE(Load(checkPasses));
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DataExchangeTest, RadioGroupsMayBeginAtNeighbouringIds)
{
    // The two groups interleave, 20 and 30 against 21 and 31, so each group must be found by its
    // first id alone. Reusing 30 in a third group throws.
    m_controls.AddRadioGroup({20, 30});
    m_controls.AddRadioGroup({21, 31});
    int first = 1, second = 0;
    auto exchange = [&](CDataExchange& dx) {
        DDX_Radio(dx, 20, first);
        DDX_Radio(dx, 21, second);
    };
    ASSERT_TRUE(Load(exchange));
    EXPECT_EQ(m_controls.GetRadioIndex(20), 1);
    EXPECT_EQ(m_controls.GetRadioIndex(21), 0);
    // Group 21 has only two buttons, so index 2 checks none of them, and saving reads that back as
    // -1.
    m_controls.SetRadioIndex(21, 2);
    ASSERT_TRUE(Save(exchange));
    EXPECT_EQ(second, -1) << "an index outside the group checks no button";
    EXPECT_THROW(m_controls.AddRadioGroup({30}), std::logic_error);
}

TEST_F(DataExchangeTest, ChoicesGoBothWays)
{
    m_controls.AddCheck(10);
    m_controls.AddRadioGroup(20, 3);
    // The last argument makes combo 50 editable, while 30 and 40 are plain lists.
    m_controls.AddCombo(30, {"1 Resting", "1.5 Mild", "2 Moderate"}, false);
    m_controls.AddCombo(40, {"Duvra 150", "RGBM"}, false);
    m_controls.AddCombo(50, {"Air"}, true);
    int check = 1, radio = 2, index = 1;
    std::string algorithm = "rgbm", gas = "EAN36";
    auto exchange = [&](CDataExchange& dx) {
        DDX_Check(dx, 10, check);
        DDX_Radio(dx, 20, radio);
        DDX_CBIndex(dx, 30, index);
        DDX_CBString(dx, 40, algorithm);
        DDX_CBString(dx, 50, gas);
    };

    ASSERT_TRUE(Load(exchange));
    EXPECT_EQ(m_controls.GetCheck(10), 1);
    EXPECT_EQ(m_controls.GetRadioIndex(20), 2);
    EXPECT_EQ(m_controls.GetSelection(30), 1);
    // "rgbm" selects "RGBM", so the prefix match ignores case.
    EXPECT_EQ(m_controls.GetSelection(40), 1) << "a list selects the entry the text begins";
    EXPECT_EQ(m_controls.GetText(50), "EAN36") << "an edit field takes a text no entry begins with";

    m_controls.SetCheck(10, 0);
    m_controls.SetRadioIndex(20, 0);
    m_controls.SetSelection(30, -1);
    m_controls.SetSelection(40, 0);
    m_controls.SetText(50, "Air");
    ASSERT_TRUE(Save(exchange));
    EXPECT_EQ(check, 0);
    EXPECT_EQ(radio, 0);
    EXPECT_EQ(index, -1);
    // Saving a list combo yields the selected entry's full text.
    EXPECT_EQ(algorithm, "Duvra 150");
    EXPECT_EQ(gas, "Air");
}

TEST_F(DataExchangeTest, AControlTheWindowLacksIsAProgrammingFault)
{
    double value = 0.0;
    // Id 99 was never added, so both directions throw instead of reporting to the user.
    EXPECT_THROW(Load([&](CDataExchange& dx) { DDX_Number(dx, 99, value); }), std::logic_error);
    EXPECT_THROW(Save([&](CDataExchange& dx) { DDX_Number(dx, 99, value); }), std::logic_error);
}

TEST_F(DataExchangeTest, ValidateFocusedEditIsTrueWhenTheTextIsNotAcceptable)
{
    const struct {
        int mode;
        const char* text;
        bool refused;
    } cases[] = {
        {kValidateInteger, "12", false},
        {kValidateInteger, " 12 ", false},
        {kValidateInteger, "12.5", true},
        {kValidateInteger, "", true},
        {kValidateNumber, "12.5", false},
        {kValidateNumber, "0", false},
        {kValidateNumber, "12,5", true},
        {kValidateNumber, "nan", true},
        {kValidateNumber, "-", true},
        {kValidateText, "x", false},
        {kValidateText, "", true},
        {7, " ", false},
    };
    m_controls.AddEdit(1);
    // With no control focused, there is no text to accept, so the call refuses.
    EXPECT_TRUE(ValidateFocusedEdit(m_controls, kValidateText)) << "nothing focused: nothing acceptable to read";
    m_controls.SetFocus(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " '" + c.text + "'");
        m_controls.SetText(1, c.text);
        // The result is true when the text is refused. An unknown mode such as 7 accepts even " ".
        EXPECT_EQ(ValidateFocusedEdit(m_controls, c.mode), c.refused);
    }
}

}  // namespace
