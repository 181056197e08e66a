/*
 * Tests for the personal and thermal physiology pages, each driven on its own record. Radio groups
 * store answers in the record's m_nChoice table, and the score field is recomputed from the
 * answers as each click arrives. Cases check that each group's last button has a table entry, the
 * factory and live scores, the enabled check, reset of only a page's own answers, the water
 * temperature range in both unit systems, and answers that fall outside their tables.
 */
#include "settings/default_pages/physiology_pages.h"

#include "tests/settings/default_pages/page_fixture.h"

namespace {

using CGender = CPageUnderTest<CGenderPageLogic, CPersonalDefaults>;
using CPhysical = CPageUnderTest<CPhysicalPageLogic, CPersonalDefaults>;
using CSpecialty = CPageUnderTest<CSpecialtyPageLogic, CPersonalDefaults>;
using CSuit = CPageUnderTest<CSuitPageLogic, CThermalDefaults>;
using CSupplemental = CPageUnderTest<CSupplementalPageLogic, CThermalDefaults>;

class PhysiologyPages : public CPageTest {};

// Every radio group of a page with its number of buttons.
std::vector<std::pair<int, int>> Groups(const CDefaultsPageLogic& page)
{
    // Collects each radio group's first id with its button count, which is what a click on the
    // group's last button needs.
    std::vector<std::pair<int, int>> groups;
    for (const CPageRow& row : page.GetLayout())
        for (const CPageControl& c : row)
            if (c.kind == CPageControlKind::Radio)
                groups.emplace_back(c.id, static_cast<int>(c.buttonIds.size()));
    return groups;
}

// Clicking the last button of every group and saving must leave answers that all have a table
// entry. Both records go back to factory after each group, so only one answer differs at a time,
// and assigning in place keeps the objects the pages point to. Pages with a dialog id below 220
// edit the personal record. The group count must equal both records' choices less the four thermal
// check answers.
TEST_F(PhysiologyPages, EveryButtonOfAGroupHasItsFactorAndNoMore)
{
    CPersonalDefaults personal;
    CThermalDefaults thermal;
    std::vector<std::unique_ptr<CPhysiologyPageLogic>> pages;
    pages.push_back(std::make_unique<CGenderPageLogic>(&personal, 0));
    pages.push_back(std::make_unique<CPhysicalPageLogic>(&personal, 0));
    pages.push_back(std::make_unique<CExperiencePageLogic>(&personal, 0));
    pages.push_back(std::make_unique<CDcsPageLogic>(&personal, 0));
    pages.push_back(std::make_unique<CSpecialtyPageLogic>(&personal, 0));
    pages.push_back(std::make_unique<CSuitPageLogic>(&thermal, 0));
    pages.push_back(std::make_unique<CSupplementalPageLogic>(&thermal, 0));
    int questions = 0;
    for (const auto& page : pages) {
        SCOPED_TRACE(page->GetCaption());
        const bool isPersonal = page->GetDialogId() < 220;
        for (const auto& [first, count] : Groups(*page)) {
            SCOPED_TRACE(first);
            ++questions;
            // Fresh controls per group, attached and activated, so the page shows the factory
            // record before the click.
            CMemoryControls controls;
            AddLayout(controls, page->GetLayout());
            page->AttachControls(&controls);
            page->OnSetActive();
            controls.SetRadioIndex(first, count - 1);
            ASSERT_TRUE(page->UpdateData(true));
            EXPECT_TRUE(isPersonal ? personal.HasChoicesInTables() : thermal.HasChoicesInTables());
            personal = CPersonalDefaults();
            thermal = CThermalDefaults();
        }
    }
    const int thermalChecks = 4;
    EXPECT_EQ(questions, int{CPersonalDefaults::kChoices} + int{CThermalDefaults::kChoices} - thermalChecks);
}

TEST_F(PhysiologyPages, FactoryScores)
{
    CGender gender(0);
    EXPECT_EQ(gender.controls.GetText(kIdcScore), "75");
    EXPECT_EQ(gender.controls.GetCheck(kIdcPersonalEnabled), 1);
    EXPECT_EQ(gender.controls.GetRadioIndex(kIdcAge), 1);
    CSuit suit(0);
    EXPECT_EQ(suit.controls.GetText(kIdcScore), "15") << "100 % less the thermal score of 0.85";
    EXPECT_EQ(suit.controls.GetRadioIndex(kIdcSuit), 4);
}

TEST_F(PhysiologyPages, EachClickIsScoredAtOnce)
{
    CPhysical physical(0);
    physical.Person().ClickRadio(kIdcCondition, 4);  // Excellent
    EXPECT_EQ(physical.controls.GetText(kIdcScore), "95");
    EXPECT_EQ(physical.record.m_nChoice[CPersonalDefaults::kCondition], 4);

    CSupplemental supplemental(0);
    supplemental.Person().SetCheck(kIdcArgon + 3, 1);  // chemical heat: -0.05
    EXPECT_EQ(supplemental.controls.GetText(kIdcScore), "20");
    supplemental.Person().ClickRadio(kIdcCoolingRate, 0);  // +0.1
    EXPECT_EQ(supplemental.controls.GetText(kIdcScore), "10");
}

// Either record, once disabled, shows a score of 100 and stores 0 in m_bEnabled.
TEST_F(PhysiologyPages, ClearingEnabledScoresTheDisabledRecord)
{
    CGender gender(0);
    gender.Person().SetCheck(kIdcPersonalEnabled, 0);
    EXPECT_EQ(gender.controls.GetText(kIdcScore), "100");
    EXPECT_EQ(gender.record.m_bEnabled, 0);
    CSuit suit(1);
    suit.Person().SetCheck(kIdcThermalEnabled, 0);
    EXPECT_EQ(suit.controls.GetText(kIdcScore), "100") << "a disabled thermal record scores 0";
    EXPECT_EQ(suit.record.m_bEnabled, 0);
}

// The gender page restores the flag and its gender, smoker and age answers while every other
// choice keeps 1; the supplemental page restores argon, cooling rate and 68 F and keeps the suit
// answer of 10.
TEST_F(PhysiologyPages, ResetPutsBackTheEnabledFlagAndOnlyThisPagesAnswers)
{
    CPersonalDefaults edited;
    edited.m_bEnabled = 0;
    for (int& choice : edited.m_nChoice)
        choice = 1;
    CGender gender(0, edited);
    gender.page.OnReset();
    const CPersonalDefaults factory;
    EXPECT_EQ(gender.record.m_bEnabled, 1);
    EXPECT_EQ(gender.controls.GetCheck(kIdcPersonalEnabled), 1);
    for (int i = 0; i < CPersonalDefaults::kChoices; ++i) {
        const bool own = i == CPersonalDefaults::kGender || i == CPersonalDefaults::kSmoker ||
                         i == CPersonalDefaults::kAge;
        EXPECT_EQ(gender.record.m_nChoice[i], own ? factory.m_nChoice[i] : 1) << "choice " << i;
    }

    CThermalDefaults warm;
    warm.m_bEnabled = 0;
    warm.m_nChoice[CThermalDefaults::kSuit] = 10;
    warm.m_nChoice[CThermalDefaults::kArgon] = 1;
    warm.m_nChoice[CThermalDefaults::kCoolingRate] = 2;
    warm.m_dWaterTemperature = 40.0;
    CSupplemental supplemental(0, warm);
    supplemental.page.OnReset();
    EXPECT_EQ(supplemental.record.m_bEnabled, 1);
    EXPECT_EQ(supplemental.record.m_nChoice[CThermalDefaults::kArgon], 0);
    EXPECT_EQ(supplemental.record.m_nChoice[CThermalDefaults::kCoolingRate], 1);
    EXPECT_EQ(supplemental.record.m_dWaterTemperature, 68.0);
    EXPECT_EQ(supplemental.record.m_nChoice[CThermalDefaults::kSuit], 10) << "a Suit answer";
    EXPECT_EQ(supplemental.controls.GetText(kIdcWaterTemperature), "68");
}

// The bounds are 0 to 120 F; on a metric page they become (0 − 32) × 5/9 = −17.78 and (120 − 32) ×
// 5/9 = 48.89, so −18 C fails. An accepted 10 C is stored as 10 × 9/5 + 32 = 50 F, and the factory
// 68 F shows as 20.0.
TEST_F(PhysiologyPages, WaterTemperatureLiesFrom0To120F)
{
    struct Case {
        const char* name;
        int units;
        const char* typed;
        std::string message;  // empty: accepted
        double stored;
    };
    const Case cases[] = {
        {"130 F", 0, "130", NumberRange("0", "120"), 0},
        {"120 F", 0, "120", "", 120.0},
        {"50 C", 1, "50", NumberRange("-17.7777777777778", "48.8888888888889"), 0},
        {"-18 C", 1, "-18", NumberRange("-17.7777777777778", "48.8888888888889"), 0},
        {"10 C", 1, "10", "", 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        CSupplemental page(c.units);
        EXPECT_EQ(page.controls.GetText(kIdcWaterTemperature), c.units ? "20.0" : "68");
        page.controls.SetText(kIdcWaterTemperature, c.typed);
        EXPECT_EQ(page.Save(), c.message.empty());
        if (c.message.empty()) {
            EXPECT_DOUBLE_EQ(page.record.m_dWaterTemperature, c.stored);
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(page.controls.GetFocus(), kIdcWaterTemperature);
        }
    }
}

// An answer with no table entry makes the score N/A on every page of its record, even one without
// that question and even when disabled. Its group shows no button checked, Save keeps the answer
// without a message, and a valid click brings back a number.
TEST_F(PhysiologyPages, AnAnswerOutsideItsTableShowsNoScoreAndIsKept)
{
    CPersonalDefaults damaged;
    damaged.m_nChoice[CPersonalDefaults::kWreckTraining] = 7;
    CGender gender(0, damaged);
    EXPECT_EQ(gender.controls.GetText(kIdcScore), "N/A") << "the wreck answer is on another page";
    gender.Person().ClickRadio(kIdcGender, 1);
    EXPECT_EQ(gender.controls.GetText(kIdcScore), "N/A");
    gender.Person().SetCheck(kIdcPersonalEnabled, 0);
    EXPECT_EQ(gender.controls.GetText(kIdcScore), "N/A") << "even disabled";

    CSpecialty specialty(0, damaged);
    EXPECT_EQ(specialty.controls.GetRadioIndex(kIdcWreckTraining), -1);
    ASSERT_TRUE(specialty.Save());
    EXPECT_EQ(specialty.record.m_nChoice[CPersonalDefaults::kWreckTraining], 7) << "a group with no button kept";
    specialty.Person().ClickRadio(kIdcWreckTraining, 2);
    EXPECT_EQ(specialty.controls.GetText(kIdcScore), "77");

    CThermalDefaults cold;
    cold.m_nChoice[CThermalDefaults::kHood] = -1;
    CSuit suit(0, cold);
    EXPECT_EQ(suit.controls.GetText(kIdcScore), "N/A");
    ASSERT_TRUE(suit.Save());
    EXPECT_EQ(suit.record.m_nChoice[CThermalDefaults::kHood], -1);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
