/*
 * Drives single workload and RMV pages through CPageUnderTest, which pairs a page with a record
 * and attached memory controls. Save reads the controls back, and page.page.OnReset restores that
 * page's factory values. The tests cover phase workloads kept as list indexes, work modifiers
 * snapped to a fixed list of choices, and the RMV. The RMV is stored in cubic feet a minute and
 * shown in litres on a metric page, at 28.316 litres to the cubic foot. Pages that only show fixed
 * tables exchange nothing.
 */
#include "settings/default_pages/workload_pages.h"

#include "tests/settings/default_pages/page_fixture.h"

namespace {

using CWorkload = CPageUnderTest<CWorkloadPageLogic, CWorkloadDefaults>;
using CRmv = CPageUnderTest<CRmvPageLogic, CRmvDefaults>;
using CModifiers = CPageUnderTest<CWorkModifiersPageLogic, CRmvDefaults>;

class WorkloadPages : public CPageTest {};

TEST_F(WorkloadPages, PhaseWorkloadsAreListIndexes)
{
    CWorkloadDefaults edited;
    edited.m_bBoosterEnabled = 0;
    edited.m_nPhaseLevel[1] = 3;
    // Index 9 lies past the workload list. The test expects the list to show nothing for it and
    // Save to keep 9.
    edited.m_nPhaseLevel[2] = 9;  // off the list: nothing shown, kept
    CWorkload page(0, edited);
    // The stored level is a list index: 3 shows "3 Heavy", and index 0 shows "1 Resting" after the
    // reset below.
    EXPECT_EQ(page.controls.GetText(kIdcPhaseWorkload + 1), "3 Heavy");
    EXPECT_EQ(page.controls.GetText(kIdcPhaseWorkload + 2), "");
    EXPECT_EQ(page.controls.GetCheck(kIdcBoosterEnabled), 0);
    page.Person().Select(kIdcPhaseWorkload + 3, 5);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_nPhaseLevel[1], 3);
    EXPECT_EQ(page.record.m_nPhaseLevel[2], 9);
    EXPECT_EQ(page.record.m_nPhaseLevel[3], 5);

    // Reset sets every phase level to index 0 and turns the booster back on.
    page.page.OnReset();
    EXPECT_EQ(page.record.m_bBoosterEnabled, 1);
    for (int level : page.record.m_nPhaseLevel)
        EXPECT_EQ(level, 0);
    EXPECT_EQ(page.controls.GetText(kIdcPhaseWorkload + 3), "1 Resting");
}

TEST_F(WorkloadPages, ModifierShowsTheNextLowerChoice)
{
    // Fourteen choices, from +200 % down to -75 %, with "n/c" as no change.
    EXPECT_EQ(WorkModifierTexts(), (std::vector<std::string>{"+200%", "+175%", "+150%", "+125%", "+100%", "+75%",
                                                              "+50%", "+25%", "+10%", "n/c", "-10%", "-25%", "-50%",
                                                              "-75%"}));
    struct Case {
        double stored;
        std::string shown;
        double saved;
    };
    // A stored value between two choices shows as the lower one and is saved as that choice: 0.3
    // becomes +25 % and 0.25. 2.5 above the top becomes +200 %. -0.8 below -75 % shows nothing and
    // is saved unchanged.
    for (const Case& c : {Case{0.3, "+25%", 0.25}, Case{2.5, "+200%", 2.0}, Case{-0.2, "-25%", -0.25},
                          Case{0.0, "n/c", 0.0}, Case{-0.8, "", -0.8}}) {
        SCOPED_TRACE(c.stored);
        CRmvDefaults rmv;
        rmv.m_dWorkModifier[4] = c.stored;
        CModifiers page(0, rmv);
        EXPECT_EQ(page.controls.GetText(kIdcWorkModifier + 4), c.shown);
        ASSERT_TRUE(page.Save());
        EXPECT_EQ(page.record.m_dWorkModifier[4], c.saved);
    }
}

TEST_F(WorkloadPages, ModifiersResetToNoChangeAndLeaveTheRmv)
{
    CRmvDefaults edited;
    edited.m_dRmv = 0.8;
    for (double& modifier : edited.m_dWorkModifier)
        modifier = 0.5;
    CModifiers page(1, edited);
    page.page.OnReset();
    for (int level = 0; level < kWorkloadLevels; ++level) {
        EXPECT_EQ(page.record.m_dWorkModifier[level], 0.0);
        EXPECT_EQ(page.controls.GetText(kIdcWorkModifier + level), "n/c");
    }
    // The modifiers reset leaves the RMV on the same record untouched.
    EXPECT_EQ(page.record.m_dRmv, 0.8);
}

TEST_F(WorkloadPages, RmvIsAVolumeAMinuteAndNeverNegative)
{
    struct Case {
        const char* name;
        int units;
        const char* typed;
        bool accepted;
        // The stored value is 0.5 where the entry is refused, because the record keeps its
        // default.
        double stored;  // cubic feet per minute
    };
    const Case cases[] = {
        {"0 is accepted", 0, "0", true, 0.0},
        {"-1 is refused", 0, "-1", false, 0.5},
        {"-0.01 L/min is refused", 1, "-0.01", false, 0.5},
        {"litres on a metric page", 1, "28.316", true, 1.0},
        {"cubic feet", 0, "0.75", true, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        CRmv page(c.units);
        page.controls.SetText(kIdcRmv, c.typed);
        EXPECT_EQ(page.Save(), c.accepted);
        EXPECT_DOUBLE_EQ(page.record.m_dRmv, c.stored);
        if (!c.accepted) {
            // The same 0..99999 range message appears on both imperial and metric pages.
            EXPECT_EQ(Messages(), std::vector<std::string>{NumberRange("0", "99999")});
            EXPECT_EQ(page.controls.GetFocus(), kIdcRmv);
        }
    }
}

TEST_F(WorkloadPages, RmvShowsLitresOnAMetricPage)
{
    CRmv metric(1);
    // The default 0.5 cubic feet shows as 14.16 litres on a metric page and as "0.50" on an
    // imperial one.
    EXPECT_EQ(metric.controls.GetText(kIdcRmv), "14.16");
    EXPECT_EQ(metric.controls.GetText(6312), "Litres/min");
    CRmv imperial(0);
    EXPECT_EQ(imperial.controls.GetText(kIdcRmv), "0.50");
    EXPECT_EQ(imperial.controls.GetText(6312), "CuFt/min");
    // On an imperial page the full face mask radio starts at index 0, and clicking index 1 saves a
    // 1.
    EXPECT_EQ(imperial.controls.GetRadioIndex(kIdcFullFaceMask), 0);

    imperial.Person().ClickRadio(kIdcFullFaceMask, 1);
    imperial.Person().ClickRadio(kIdcComms, 1);
    ASSERT_TRUE(imperial.Save());
    EXPECT_EQ(imperial.record.m_bFullFaceMask, 1);
    EXPECT_EQ(imperial.record.m_bComms, 1);
}

TEST_F(WorkloadPages, RmvResetGivesTheFactoryValuesOfThePageUnits)
{
    CRmvDefaults edited;
    edited.m_dRmv = 2.0;
    edited.m_dWorkModifier[0] = 0.5;
    CRmv metric(1, edited);
    metric.page.OnReset();
    // A metric reset gives 14 litres a minute, stored as 14 / 28.316 cubic feet and shown as
    // "14.00" rather than 14.16. The full face mask and comms reset to 1.
    EXPECT_EQ(metric.record.m_dRmv, 14.0 / 28.316);
    EXPECT_EQ(metric.record.m_bFullFaceMask, 1);
    EXPECT_EQ(metric.record.m_bComms, 1);
    // The RMV page's reset leaves the work modifiers alone.
    EXPECT_EQ(metric.record.m_dWorkModifier[0], 0.5);
    EXPECT_EQ(metric.controls.GetText(kIdcRmv), "14.00");
    EXPECT_EQ(metric.controls.GetRadioIndex(kIdcComms), 1);

    CRmv imperial(0, edited);
    imperial.page.OnReset();
    // An imperial reset gives 0.5 cubic feet and leaves the full face mask off.
    EXPECT_EQ(imperial.record.m_dRmv, 0.5);
    EXPECT_EQ(imperial.record.m_bFullFaceMask, 0);
}

TEST_F(WorkloadPages, FixedTablePagesExchangeNothing)
{
    CWorkloadDefaults workload;
    CHalftimeModifiersPageLogic halftimes(&workload, 0);
    CThermalBoostersPageLogic boosters(&workload, 0);
    // Both casts to the common base are needed so the braced list has one element type.
    for (CDefaultsPageLogic* page : {static_cast<CDefaultsPageLogic*>(&halftimes),
                                     static_cast<CDefaultsPageLogic*>(&boosters)}) {
        CMemoryControls controls;
        AddLayout(controls, page->GetLayout());
        page->AttachControls(&controls);
        page->OnSetActive();
        page->OnReset();
        // With no data to read, leaving either page always succeeds.
        EXPECT_TRUE(page->OnKillActive());
    }
    // The table text sits in the page layout itself, indexed by row and then by column.
    EXPECT_EQ(halftimes.GetLayout()[7][2].text, "1.50 x Halftime");
    EXPECT_EQ(boosters.GetLayout()[6][1].text, "(+25 'F / 13.8 'C)");
}

}  // namespace
