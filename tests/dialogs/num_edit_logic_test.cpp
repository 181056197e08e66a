/*
 * Tests the logic of a masked numeric edit on in-memory controls. It covers which typed characters
 * the edit takes, how a parent can take over a refusal, and how an up or down step works. A step
 * reads the text through a unit exchange, moves one shown unit, checks the limits and writes the
 * text back. Each case subclasses the same edit id afresh, and a scripted user interface records
 * beeps and messages. Beeps counts only the beep calls, so the record must be cleared before the
 * call under test.
 */
#include "dialogs/num_edit_logic.h"

#include "dialogs/memory_controls.h"
#include "dialogs/unit_exchange.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kEdit = 2705;

class NumEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&m_ui);
        m_controls.AddEdit(kEdit);
        // The second edit gives the step tests somewhere else to put the focus, so they can see a
        // step bring it back.
        m_controls.AddEdit(1);
    }
    void TearDown() override { SetUI(nullptr); }

    int Beeps() const
    {
        int n = 0;
        for (const auto& call : m_ui.Calls())
            n += call.kind == CScriptedUserInterface::Call::Beep;
        return n;
    }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
};

TEST_F(NumEditTest, TakesOnlyTheCharactersOfItsMask)
{
    // Each row pairs a mask with one character: a refused character beeps once and a taken one not
    // at all. The length mask takes digits, '.', '-' and the control codes 8 and 127. A zero mask
    // takes nothing, not even 8.
    const struct {
        WORD mask;
        char32_t ch;
        bool taken;
    } cases[] = {
        {kNumEditMaskLength, '7', true},   {kNumEditMaskLength, '.', true},    {kNumEditMaskLength, '-', true},
        {kNumEditMaskLength, 'x', false},  {kNumEditMaskLength, ' ', false},   {kNumEditMaskLength, ',', false},
        {kNumEditMaskLength, '+', false},  {kNumEditMaskLength, 8, true},      {kNumEditMaskLength, 127, true},
        {kNumEditMaskInteger, '7', true},  {kNumEditMaskInteger, '.', false},  {kNumEditMaskInteger, '-', false},
        {0, '7', false},                   {0, 8, false},                      {kNumEditLetters, 'Q', true},
        {kNumEditLetters, '1', false},     {kNumEditOther, '+', true},         {kNumEditOther, U'\u00e9', true},
        {kNumEditOther, 'a', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " char " << static_cast<unsigned>(c.ch));
        CNumEditLogic edit;
        ASSERT_TRUE(edit.SubclassDlgItem(kEdit, m_controls, c.mask, 0.0, 100.0));
        // Cleared after subclassing, so the beep count covers only the keystroke.
        m_ui.Clear();
        EXPECT_EQ(edit.OnChar(c.ch), c.taken);
        EXPECT_EQ(Beeps(), c.taken ? 0 : 1);
    }
}

TEST_F(NumEditTest, AParentThatDealsWithARefusedCharacterSilencesTheBeep)
{
    CNumEditLogic edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, m_controls, kNumEditMaskLength, 0.0, 100.0));
    int reportedId = 0;
    bool handled = true;
    // The handler receives the edit's id. Returning true means the parent dealt with the refusal
    // and the beep is skipped; false lets the edit beep. The character is refused either way.
    edit.SetBadInputHandler([&](int id) {
        reportedId = id;
        return handled;
    });
    EXPECT_FALSE(edit.OnChar('x'));
    EXPECT_EQ(reportedId, kEdit);
    EXPECT_EQ(Beeps(), 0);
    handled = false;
    EXPECT_FALSE(edit.OnChar('x'));
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(NumEditTest, SubclassingAControlThePageLacksFails)
{
    CNumEditLogic edit;
    // Id 6014 was never added to m_controls, so subclassing reports failure instead of binding.
    EXPECT_FALSE(edit.SubclassDlgItem(6014, m_controls, kNumEditMaskInteger, 1.0, 10.0));
}

struct StepCase {
    const char* name;
    WORD mask;
    int units;
    double min;
    double max;
    const char* text;
    NumEditStep step;
    const char* shown;
};

TEST_F(NumEditTest, StepsByOneShownUnitWithinTheLimits)
{
    constexpr auto Up = NumEditStep::Up;
    constexpr auto Down = NumEditStep::Down;
    // Limits are in the held units while the text is in the window's units. A step that would
    // leave the limits changes nothing rather than clamping: 30 m up is 31 m, about 101.7 ft, past
    // a 100 ft maximum, so the text stays "30"; 99.5 ft up would be 100.5. Percent limits are
    // fractions, so 100 % up would be 1.01, over 1.0. The written text follows the mask's format,
    // so "18" comes back as "19.00" and "12.5" as "13.50". The largest int stays as it is.
    const StepCase cases[] = {
        {"depth 99.5 ft up leaves 0..100", kNumEditMaskLength, 0, 0, 100, "99.5", Up, "99.5"},
        {"depth 99 ft up", kNumEditMaskLength, 0, 0, 100, "99", Up, "100"},
        {"depth 0 ft down", kNumEditMaskLength, 0, 0, 100, "0", Down, "0"},
        {"depth 30 m up", kNumEditMaskLength, 1, 0, 1000, "30", Up, "31"},
        {"depth 30 m down", kNumEditMaskLength, 1, 0, 1000, "30", Down, "29"},
        {"depth 30 m up past 100 ft", kNumEditMaskLength, 1, 0, 100, "30", Up, "30"},
        {"rate 18 m up", kNumEditMaskLengthFine, 1, 0, 1000, "18", Up, "19.00"},
        {"rate 60 ft down", kNumEditMaskLengthFine, 0, 0, 1000, "60", Down, "59.0"},
        {"water 20 C up", kNumEditMaskTemperature, 1, 28, 120, "20", Up, "21.0"},
        {"water 72 F down", kNumEditMaskTemperature, 0, 28, 120, "72", Down, "71"},
        {"oxygen 21 % up", kNumEditMaskPercent, 0, 0.0, 1.0, "21", Up, "22"},
        {"oxygen 100 % up", kNumEditMaskPercent, 0, 0.0, 1.0, "100", Up, "100"},
        {"time 12.5 up", kNumEditMaskNumber, 0, 0, 60000, "12.5", Up, "13.50"},
        {"passes 9 up", kNumEditMaskInteger, 0, 1, 10, "9", Up, "10"},
        {"passes 10 up", kNumEditMaskInteger, 0, 1, 10, "10", Up, "10"},
        {"passes 1 down", kNumEditMaskInteger, 0, 1, 10, "1", Down, "1"},
        {"int at its largest", kNumEditMaskInteger, 0, -1e300, 1e300, "2147483647", Up, "2147483647"},
        {"mask without a kind", 0x0009, 0, 0, 100, "5", Up, "5"},
        {"mask without digits", 0x0018, 0, 0, 100, "5", Up, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNumEditLogic edit;
        ASSERT_TRUE(edit.SubclassDlgItem(kEdit, m_controls, c.mask, c.min, c.max));
        m_controls.SetText(kEdit, c.text);
        // The focus is moved away first, so the checks below show that the step puts it back on
        // the edit and selects its text.
        m_controls.SetFocus(1);
        const CUnitDataExchange units(c.units);
        edit.OnStep(c.step, m_controls, &units);
        EXPECT_EQ(m_controls.GetText(kEdit), c.shown);
        EXPECT_EQ(m_controls.GetFocus(), kEdit);
        EXPECT_EQ(m_controls.GetSelectedAllText(), kEdit);
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(NumEditTest, AMetricTemperatureStepMovesOneDegreeCelsius)
{
    CNumEditLogic edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, m_controls, kNumEditMaskTemperature, 0.0, 200.0));
    const CUnitDataExchange metric(1);
    m_controls.SetText(kEdit, "20");
    edit.OnStep(NumEditStep::Up, m_controls, &metric);
    double degreesF = 0.0;
    // Reads the stepped text back as Fahrenheit. 20 C is 68 F, and one Celsius degree up, 21 C, is
    // 69.8 F.
    ASSERT_TRUE(UpdateData(m_controls, true, [&](CDataExchange& dx) { metric.DDX_Temperature(dx, kEdit, degreesF); }));
    EXPECT_NEAR(degreesF, 68.0 + 1.8, 1e-9);
}

TEST_F(NumEditTest, TextThatDoesNotReadAbandonsTheStepWithTheExchangesMessage)
{
    const struct {
        WORD mask;
        const char* text;
        const char* message;
    } cases[] = {
        {kNumEditMaskLength, "abc", "Please enter a number."},
        {kNumEditMaskPercent, "", "Please enter a number."},
        {kNumEditMaskInteger, "1.5", "Please enter an integer."},
    };
    // Text that does not read leaves the edit as it was and keeps the focus there. It shows the
    // same message the exchange gives for that kind, so an integer mask asks for an integer. Empty
    // text counts as unreadable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_ui.Clear();
        CNumEditLogic edit;
        ASSERT_TRUE(edit.SubclassDlgItem(kEdit, m_controls, c.mask, -1e9, 1e9));
        m_controls.SetText(kEdit, c.text);
        const CUnitDataExchange units(0);
        edit.OnStep(NumEditStep::Up, m_controls, &units);
        EXPECT_EQ(m_controls.GetText(kEdit), c.text);
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(m_controls.GetFocus(), kEdit);
    }
}

TEST_F(NumEditTest, AParentWithoutUnitsIsNeitherReadNorWritten)
{
    CNumEditLogic edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, m_controls, kNumEditMaskLength, 0.0, 100.0));
    m_controls.SetText(kEdit, "abc");
    // Without a unit exchange the step reads nothing and shows no message, even for text that
    // would not read. It still focuses and selects the edit.
    edit.OnStep(NumEditStep::Up, m_controls, nullptr);
    EXPECT_EQ(m_controls.GetText(kEdit), "abc");
    EXPECT_TRUE(m_ui.Messages().empty());
    EXPECT_EQ(m_controls.GetFocus(), kEdit);
    EXPECT_EQ(m_controls.GetSelectedAllText(), kEdit);
}

}  // namespace
