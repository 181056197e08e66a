/*
 * Checks the default-settings property sheets as whole dialogs: each sheet's caption and tab
 * captions in order, that building a sheet with all its pages goes through, and how the pages
 * share one m_Record. A page fills its controls only when it first comes into view, and pages read
 * their controls back into the record when left and on OnOK. OnReset restores factory values for
 * the page on view only. A page whose controls do not read keeps the sheet on that page and makes
 * OnOK fail. The constructor argument picks the units, 1 showing metric values as the RMV test
 * proves.
 */
#include "settings/default_pages/default_sheets.h"

#include "tests/settings/default_pages/page_fixture.h"

#include <functional>

namespace {

class DefaultSheets : public CPageTest {};

// What the first test compares: the sheet caption and each page's caption, in page index order.
struct CSheetShape {
    std::string caption;
    std::vector<std::string> tabs;
};

template <class Sheet>
CSheetShape ShapeOf()
{
    // Only captions are read here, so no controls are attached and the units argument does not
    // matter.
    Sheet sheet(0);
    CSheetShape shape{sheet.GetCaption(), {}};
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        shape.tabs.push_back(sheet.GetPage(i).GetCaption());
    return shape;
}

TEST_F(DefaultSheets, CaptionsAndTabsInOrder)
{
    // Captions are compared exactly, so the trailing and doubled spaces in several expected
    // captions are part of what is checked.
    struct Case {
        std::function<CSheetShape()> shape;
        CSheetShape expected;
    };
    const Case cases[] = {
        {ShapeOf<CAltitudeSheetLogic>, {"DEFAULTS: Altitude", {"Post-Dive", "Pre-Dive"}}},
        {ShapeOf<CCnsSheetLogic>, {"DEFAULTS: Limits, CNS Clock Values", {"CNS-Normal", "CNS-Exceptional"}}},
        {ShapeOf<CDecoSheetLogic>,
         {"DEFAULTS: Decompression", {"DEFAULTS: Decompression Gases", "Decompression Stops", "Air breaks"}}},
        {ShapeOf<CEndSheetLogic>, {"DEFAULTS: Limits, END ", {"Travel", "Workload"}}},
        {ShapeOf<CPpo2SheetLogic>, {"DEFAULTS: Limits, PPO2 ", {"Travel", "Workload"}}},
        {ShapeOf<CAscDescSheetLogic>, {"DEFAULTS: Ascent / Descent ", {"Descent", "Ascent"}}},
        {ShapeOf<CPersonalSheetLogic>,
         {"DEFAULTS: Physiology, Personal",
          {"Gender", "Physical", "Experience", "DCS", "Cave, Wreck, Specialty"}}},
        {ShapeOf<CThermalSheetLogic>, {"DEFAULTS:  Physiology, Thermal", {"Suit", "Supplemental"}}},
        {ShapeOf<CWorkloadSheetLogic>,
         {"DEFAULTS:  Physiology, Workload", {"Workload", "Halftime Modifiers", "Thermal Boosters"}}},
        {ShapeOf<CRebreatherSheetLogic>, {"DEFAULTS: Rebreather Parameters", {"Travel", "Purging", "Specs"}}},
        {ShapeOf<CGasOptSheetLogic>,
         {"DEFAULTS: Gas Optimization", {"Descent", "Bottom", "Ascent", "Decompression", "Usable gases", "Misc"}}},
        {ShapeOf<CRmvSheetLogic>,
         {"DEFAULTS:  Physiology, Respiratory Minute Volume", {"Respiratory Minute Volume", "Work Modifiers"}}},
    };
    for (const Case& c : cases) {
        const CSheetShape shape = c.shape();
        // The caption actually read is traced, so a failure names the sheet that produced it.
        SCOPED_TRACE(shape.caption);
        EXPECT_EQ(shape.caption, c.expected.caption);
        EXPECT_EQ(shape.tabs, c.expected.tabs);
    }
}

TEST_F(DefaultSheets, PagesOfOneSheetHaveDistinctControls)
{
    CSheetUnderTest<CGasOptSheetLogic> gasOpt(0);  // throws on an id added twice
    CSheetUnderTest<CPersonalSheetLogic> personal(1);
    CSheetUnderTest<CDecoSheetLogic> deco(1);
    // Page 3 of the gas optimization sheet is its "Decompression" tab. The cast holds because that
    // page is a CPhasePageLogic, and its phase equals its tab index.
    EXPECT_EQ(gasOpt.sheet.GetPage(3).GetDialogId(), 200);
    EXPECT_EQ(static_cast<CPhasePageLogic&>(gasOpt.sheet.GetPage(3)).GetPhase(), 3);
}

TEST_F(DefaultSheets, APageShowsTheRecordWhenItComesToView)
{
    CSheetUnderTest<CAltitudeSheetLogic> s(0);
    s.sheet.m_Record.m_AscentAltitude = CLength(1770.49, 0);
    s.sheet.m_Record.m_dTravelTime = 45.0;
    s.Open();
    EXPECT_EQ(s.sheet.GetActiveIndex(), 0);
    // 1770.49 in the record shows as "1770" here, while the travel time on the other page shows
    // two decimals.
    EXPECT_EQ(s.Controls(0).GetText(kIdcAscentAltitude), "1770");
    EXPECT_EQ(s.Controls(1).GetText(kIdcTravelTime), "") << "Pre-Dive not yet shown";
    ASSERT_TRUE(s.sheet.SetActivePage(1));
    EXPECT_EQ(s.Controls(1).GetText(kIdcTravelTime), "45.00");
}

TEST_F(DefaultSheets, OnlyPagesThatWereShownWriteTheRecord)
{
    CSheetUnderTest<CPersonalSheetLogic> s(0);
    s.Open();
    // Only tab 0 has been shown, so OnOK writes the shared enabled flag from it alone. The other
    // tabs leave the record as it is.
    s.Person(0).SetCheck(kIdcPersonalEnabled, 0);
    ASSERT_TRUE(s.sheet.OnOK());
    EXPECT_EQ(s.sheet.m_Record.m_bEnabled, 0) << "the tabs never shown left it alone";

    CSheetUnderTest<CPersonalSheetLogic> t(0);
    t.Open();
    t.Person(0).SetCheck(kIdcPersonalEnabled, 0);
    ASSERT_TRUE(t.sheet.SetActivePage(1));
    // Leaving tab 0 wrote the cleared flag into the record, and tab 1 read it back when it came
    // into view.
    EXPECT_EQ(t.Controls(1).GetCheck(kIdcPersonalEnabled), 0) << "the other tab shows the shared flag";
    EXPECT_EQ(t.Controls(1).GetText(kIdcScore), "100");
    ASSERT_TRUE(t.sheet.SetActivePage(4));
    // Tabs 1, 4 and 2 have all been shown. Each of them writes the flag on OnOK, and none brings
    // back the old 1.
    ASSERT_TRUE(t.sheet.SetActivePage(2));
    ASSERT_TRUE(t.sheet.OnOK());
    EXPECT_EQ(t.sheet.m_Record.m_bEnabled, 0);

    CSheetUnderTest<CThermalSheetLogic> thermal(1);
    thermal.Open();
    thermal.Person(0).SetCheck(kIdcThermalEnabled, 0);
    ASSERT_TRUE(thermal.sheet.SetActivePage(1));
    EXPECT_EQ(thermal.Controls(1).GetText(kIdcScore), "100");
    ASSERT_TRUE(thermal.sheet.OnOK());
    EXPECT_EQ(thermal.sheet.m_Record.m_bEnabled, 0);
}

TEST_F(DefaultSheets, ResetOnOnePersonalTabKeepsTheOtherTabsAnswers)
{
    CSheetUnderTest<CPersonalSheetLogic> s(0);
    s.sheet.m_Record.m_bEnabled = 0;
    s.Open();
    ASSERT_TRUE(s.sheet.SetActivePage(1));
    s.Person(1).ClickRadio(kIdcCondition, 4);
    ASSERT_TRUE(s.sheet.SetActivePage(0));
    // The condition picked on tab 1 reached the record when tab 1 was left, before the reset on
    // tab 0.
    s.Person(0).ClickRadio(kIdcGender, 1);
    s.sheet.OnReset();
    EXPECT_EQ(s.sheet.m_Record.m_bEnabled, 1);
    EXPECT_EQ(s.sheet.m_Record.m_nChoice[CPersonalDefaults::kGender], 0);
    EXPECT_EQ(s.sheet.m_Record.m_nChoice[CPersonalDefaults::kCondition], 4);
    // 95 rather than the 100 a fresh record shows in the test above, because the kept condition 4
    // still counts.
    EXPECT_EQ(s.Controls(0).GetText(kIdcScore), "95");
    ASSERT_TRUE(s.sheet.SetActivePage(1));
    EXPECT_EQ(s.Controls(1).GetRadioIndex(kIdcCondition), 4);
    // The reset on tab 0 also set the shared enabled flag, and tab 1 shows it when it comes into
    // view again.
    EXPECT_EQ(s.Controls(1).GetCheck(kIdcPersonalEnabled), 1);
}

TEST_F(DefaultSheets, ResetTouchesOnlyThePageOnView)
{
    CSheetUnderTest<CAscDescSheetLogic> s(1);
    // The first row of both halves starts enabled, so a reset that touched the Descent half would
    // show up as a change.
    for (CRateRow* half : {s.sheet.m_Record.m_Descent, s.sheet.m_Record.m_Ascent})
        half[0].m_bEnabled = 1;
    s.Open();
    ASSERT_TRUE(s.sheet.SetActivePage(1));
    const CAscDescDefaults before = s.sheet.m_Record;
    s.sheet.OnReset();
    EXPECT_EQ(s.sheet.m_Record.m_Ascent[0].m_bEnabled, 0);
    // 18 in metric units (the sheet was built with 1) is the factory rate of the first ascent row.
    EXPECT_EQ(s.sheet.m_Record.m_Ascent[0].m_Rate, CLength(18, 1));
    for (int k = 0; k < CAscDescDefaults::kRows; ++k) {
        EXPECT_EQ(s.sheet.m_Record.m_Descent[k].m_bEnabled, before.m_Descent[k].m_bEnabled);
        EXPECT_EQ(s.sheet.m_Record.m_Descent[k].m_To, before.m_Descent[k].m_To);
        EXPECT_EQ(s.sheet.m_Record.m_Descent[k].m_Rate, before.m_Descent[k].m_Rate);
    }
    EXPECT_EQ(s.sheet.m_Record.m_Descent[0].m_bEnabled, 1);
}

TEST_F(DefaultSheets, APageThatDoesNotReadIsNotLeft)
{
    CSheetUnderTest<CAscDescSheetLogic> s(0);
    s.Open();
    // 151 is one past the 1..150 range of this rate edit.
    s.Controls(0).SetText(kIdcDescentRate + 2, "151");
    EXPECT_FALSE(s.sheet.SetActivePage(1));
    EXPECT_EQ(s.sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(s.sheet.OnOK());
    // Each refused attempt, first leaving the page and then OnOK, posts the same range message,
    // hence two entries.
    EXPECT_EQ(Messages(), (std::vector<std::string>{NumberRange("1", "150"), NumberRange("1", "150")}));
    s.Controls(0).SetText(kIdcDescentRate + 2, "150");
    EXPECT_TRUE(s.sheet.SetActivePage(1));
}

TEST_F(DefaultSheets, AnUnevenMixKeepsTheSheetOpenOnItsPage)
{
    struct Case {
        const char* name;
        int pageOnView;
    };
    // The failing check belongs to the Gases tab. Whichever tab is on view, OnOK must bring the
    // sheet back to tab 0.
    for (const Case& c : {Case{"from the Stops tab", 1}, Case{"from the Air breaks tab", 2},
                          Case{"on the Gases tab", 0}}) {
        SCOPED_TRACE(c.name);
        // Messages pile up across cases, so each case starts from an empty list.
        ClearMessages();
        CSheetUnderTest<CDecoSheetLogic> s(0);
        s.Open();
        s.Person(0).Type(kIdcDecoFraction[1] + 1, "40");  // row 1: 50 % oxygen, now 40 % nitrogen
        ASSERT_TRUE(s.sheet.SetActivePage(c.pageOnView));
        EXPECT_FALSE(s.sheet.OnOK());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Mix total must be 100%."});
        EXPECT_EQ(s.sheet.GetActiveIndex(), 0);
        // Focus goes to row 1's oxygen edit; kIdcDecoFraction indexes the gas and the added 1
        // picks the row.
        EXPECT_EQ(s.Controls(0).GetFocus(), kIdcDecoFraction[0] + 1);
        // 50 % oxygen plus the 40 % nitrogen just typed gives the 90.0 % total.
        EXPECT_EQ(s.Controls(0).GetText(kIdcDecoTotal + 1), "90.0%");

        ClearMessages();
        // 50 + 50 = 100 %, so OnOK now passes and posts nothing.
        s.Controls(0).SetText(kIdcDecoFraction[1] + 1, "50");
        EXPECT_TRUE(s.sheet.OnOK());
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(DefaultSheets, TheRmvSheetWorksAlone)
{
    CRmvSheetLogic sheet(1);
    CRmvDefaults rmv;
    rmv.m_dWorkModifier[2] = 0.25;
    sheet.m_Record = rmv;
    // The controls are kept behind unique_ptr because the pages hold raw pointers to them.
    // Elements stored by value in the vector would move when it grows.
    std::vector<std::unique_ptr<CMemoryControls>> controls;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        controls.push_back(std::make_unique<CMemoryControls>());
        AddLayout(*controls.back(), sheet.GetPage(i).GetLayout());
        sheet.GetPage(i).AttachControls(controls.back().get());
    }
    sheet.OnInitDialog();
    // The record holds cubic feet a minute. The default 0.5 × 28.316 = 14.158 shows as 14.16
    // litres on this metric sheet.
    EXPECT_EQ(controls[0]->GetText(kIdcRmv), "14.16");
    controls[0]->SetText(kIdcRmv, "20");
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(controls[1]->GetText(kIdcWorkModifier + 2), "+25%");
    // The reset on the modifiers page clears the modifiers only; the 20 typed on page 0 still
    // reaches the record through OnOK.
    sheet.OnReset();
    ASSERT_TRUE(sheet.OnOK());
    // 20 litres a minute is stored as 20 / 28.316 cubic feet a minute.
    EXPECT_DOUBLE_EQ(sheet.m_Record.m_dRmv, 20.0 / 28.316);
    EXPECT_EQ(sheet.m_Record.m_dWorkModifier[2], 0.0);
}

}  // namespace
