/*
 * Drives a small exchange window through a full open-and-save cycle on in-memory controls, with a
 * scripted user interface that records the messages shown. CDepthDialog binds a length and a
 * percent, each with a range check, and has a unit-label static next to the length. The tests open
 * it in metric units and then save typed text. SetUp installs the scripted interface, clears the
 * profile and loads the metric label set, which the label static needs before InitDialog runs.
 */
#include "dialogs/exchange_window.h"

#include "dialogs/memory_controls.h"
#include "model/unit_labels.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

namespace {

// A dialog as the entry dialogs are written: a depth and an oxygen fraction
// with their checks, a unit label beside the depth.
class CDepthDialog : public CExchangeWindow {
public:
    explicit CDepthDialog(int units) : CExchangeWindow(units)
    {
        m_controls.AddEdit(2705);
        m_controls.AddStatic(6300, "as laid out");
        m_controls.AddEdit(1309);
    }

    IControlAccess& Controls() override { return m_controls; }
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Length(dx, 2705, m_depth);
        DDV_LengthRange(dx, m_depth, CLength(0.0, 0), CLength(1000.0, 0));
        DDX_Percent(dx, 1309, m_oxygen);
        DDV_PercentRange(dx, m_oxygen, 0, 100);
    }

    CMemoryControls m_controls;
    CLength m_depth{100.0, 0};
    double m_oxygen = 0.21;
};

class ExchangeWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&m_ui);
        SetProfile(nullptr);
        g_MetricUnitLabels.Load();
    }
    void TearDown() override { SetUI(nullptr); }

    CScriptedUserInterface m_ui;
};

TEST_F(ExchangeWindowTest, OpeningShowsTheValuesAndUnitLabels)
{
    // Metric window: the held 100 ft is 30.48 m, shown rounded to "30", and the fraction 0.21
    // shows as "21".
    CDepthDialog dlg(1);
    dlg.InitDialog();
    EXPECT_EQ(dlg.m_controls.GetText(2705), "30");
    EXPECT_EQ(dlg.m_controls.GetText(6300), "m");
    EXPECT_EQ(dlg.m_controls.GetText(1309), "21");
}

TEST_F(ExchangeWindowTest, AFailedCheckKeepsTheDialogOnTheFailingControl)
{
    CDepthDialog dlg(1);
    dlg.InitDialog();
    dlg.m_controls.SetText(2705, "40");
    dlg.m_controls.SetText(1309, "101");
    // Oxygen 101 is outside 0..100, so saving fails with one message, the focus goes to that edit
    // and its text is selected.
    EXPECT_FALSE(dlg.UpdateData(true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter an integer between 0 and 100."});
    EXPECT_EQ(dlg.m_controls.GetFocus(), 1309);
    EXPECT_EQ(dlg.m_controls.GetSelectedAllText(), 1309);

    dlg.m_controls.SetText(1309, "32");
    EXPECT_TRUE(dlg.UpdateData(true));
    // Saving in a metric window stores the typed length in metres, units code 1.
    EXPECT_EQ(dlg.m_depth, CLength(40.0, 1));
    EXPECT_DOUBLE_EQ(dlg.m_oxygen, 0.32);
}

}  // namespace
