/*
 * Exercises the rebreather pages (travel, purging and specs), which share one CRebreatherDefaults
 * record, and the gas option pages (usable gases, misc and one page per phase), which share one
 * CGasOptDefaults record. CPhase builds a phase page the same way the other pages are built: the
 * record is copied in, the page's own layout becomes in-memory controls, the controls are attached
 * and the page is activated so they show the record. Tests check which list entry a stored value
 * shows, which fields each reset puts back, and the order and ranges of the phase limits.
 */
#include "settings/default_pages/gas_pages.h"

#include "tests/settings/default_pages/page_fixture.h"

#include <cstring>

namespace {

using CTravel = CPageUnderTest<CTravelPageLogic, CRebreatherDefaults>;
using CPurging = CPageUnderTest<CPurgingPageLogic, CRebreatherDefaults>;
using CSpecs = CPageUnderTest<CSpecsPageLogic, CRebreatherDefaults>;
using CUsable = CPageUnderTest<CUsableGasesPageLogic, CGasOptDefaults>;
using CMisc = CPageUnderTest<CMiscPageLogic, CGasOptDefaults>;

class GasPages : public CPageTest {};

// A phase page needs its phase and caption beside the record.
struct CPhase {
    // record is declared before page, so it is filled before page takes its address. The last
    // argument depends on the phase and stands beside it as the page's caption, as the captions
    // checked later show.
    CPhase(int units, int phase, CGasOptDefaults initial = CGasOptDefaults())
        : record(initial), page(&record, units, phase, 40330 + static_cast<unsigned>(phase))
    {
        AddLayout(controls, page.GetLayout());
        page.AttachControls(&controls);
        page.OnSetActive();
    }
    // Reads the controls back into the record; false when a check refuses a value.
    bool Save() { return page.UpdateData(true); }

    CGasOptDefaults record;
    CPhasePageLogic page;
    CMemoryControls controls;
};

TEST_F(GasPages, RebreatherListsShowTheirNearestEntry)
{
    EXPECT_EQ(SetPointChoices().size(), 11u);
    EXPECT_EQ(VariationChoices().size(), 20u);
    EXPECT_EQ(PurgeSpanChoices().size(), 13u);

    struct Case {
        double setPoint, variation;
        std::string shownSetPoint, shownVariation;
        double savedSetPoint, savedVariation;
    };
    const Case cases[] = {
        {1.0, 0.2, "1.0", "+/-0.20", 1.0, 0.2},
        {1.05, 0.25, "1.1", "+/-0.24", 1.1, 0.24},
        {1.3, 0.5, "1.3", "+/-0.40", 1.3, 0.4},
        {2.5, 0.01, "", "", 2.5, 0.01},  // off both lists: nothing shown, kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setPoint);
        CRebreatherDefaults rebreather;
        rebreather.m_Phase[2] = {c.setPoint, c.variation};
        CTravel page(0, rebreather);
        EXPECT_EQ(page.controls.GetText(kIdcRebreatherPPO2 + 2), c.shownSetPoint);
        EXPECT_EQ(page.controls.GetText(kIdcVariation + 2), c.shownVariation);
        ASSERT_TRUE(page.Save());
        EXPECT_EQ(page.record.m_Phase[2].m_dDesiredPPO2, c.savedSetPoint);
        EXPECT_EQ(page.record.m_Phase[2].m_dVariation, c.savedVariation);
    }
}

TEST_F(GasPages, PurgeMinutesShowTheNextEntryUp)
{
    CRebreatherDefaults rebreather;
    rebreather.m_nDecoPurge = 12;
    rebreather.m_nSwitchPurge = 45;  // past the list: kept
    rebreather.m_nSwitchPurgeSpan = 1;
    CPurging page(0, rebreather);
    // 12 shows the next entry up, 15, and is saved as 15; 45 has no entry and is kept.
    EXPECT_EQ(page.controls.GetText(kIdcDecoPurge), "15 minutes");
    EXPECT_EQ(page.controls.GetText(kIdcSwitchPurge), "");
    EXPECT_EQ(page.controls.GetText(kIdcSwitchPurgeSpan), "1 minute");
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_nDecoPurge, 15);
    EXPECT_EQ(page.record.m_nSwitchPurge, 45);
    // Index 12 is the last of the thirteen span entries, 60 minutes.
    page.Person().Select(kIdcSwitchPurgeSpan, 12);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_nSwitchPurgeSpan, 60);
}

TEST_F(GasPages, RebreatherResetsCoverTheirOwnFields)
{
    CRebreatherDefaults edited;
    edited.m_Phase[0] = {1.4, 0.1};
    edited.m_nType = 1;
    edited.m_nDecoPurge = 30;
    edited.m_nSwitchPurge = 1;
    edited.m_nSwitchPurgeSpan = 60;

    // The travel reset also covers the type and all three purge fields; purging and specs each
    // reset only their own.
    CTravel travel(0, edited);
    travel.page.OnReset();
    EXPECT_EQ(travel.record.m_Phase[0].m_dDesiredPPO2, 1.0);
    EXPECT_EQ(travel.record.m_nType, 0) << "Travel also puts back the type";
    EXPECT_EQ(travel.record.m_nDecoPurge, 10) << "and the purging";
    EXPECT_EQ(travel.record.m_nSwitchPurge, 5);
    EXPECT_EQ(travel.record.m_nSwitchPurgeSpan, 15);

    CPurging purging(0, edited);
    purging.page.OnReset();
    EXPECT_EQ(purging.record.m_nDecoPurge, 10);
    EXPECT_EQ(purging.record.m_nType, 1);
    EXPECT_EQ(purging.record.m_Phase[0].m_dDesiredPPO2, 1.4);
    EXPECT_EQ(purging.controls.GetText(kIdcSwitchPurgeSpan), "15 minutes");

    CSpecs specs(0, edited);
    EXPECT_EQ(specs.controls.GetRadioIndex(kIdcRebreatherType), 1);
    specs.page.OnReset();
    EXPECT_EQ(specs.record.m_nType, 0);
    EXPECT_EQ(specs.record.m_nDecoPurge, 30);
    EXPECT_EQ(specs.controls.GetRadioIndex(kIdcRebreatherType), 0);
}

TEST_F(GasPages, PhaseTargetsAreCheckedInOrder)
{
    struct Case {
        const char* name;
        int units;
        int id;
        const char* typed;
        std::string message;  // empty: accepted
        int focus;
    };
    // Factory 1.45 desired, 0.9 minimum, 1.6 not to exceed; END 160 / 180 ft.
    const Case cases[] = {
        {"minimum of 0.1", 1, kIdcMinimumPPO2, "0.1", NumberRange("0.15", "2.2"), kIdcMinimumPPO2},
        {"minimum of 0.15", 1, kIdcMinimumPPO2, "0.15", "", 0},
        {"not to exceed below the minimum", 1, kIdcMaximumPPO2, "0.8", NumberRange("0.9", "2.2"), kIdcMaximumPPO2},
        {"not to exceed of 2.3", 1, kIdcMaximumPPO2, "2.3", NumberRange("0.9", "2.2"), kIdcMaximumPPO2},
        {"desired above not to exceed", 1, kIdcDesiredPPO2, "1.7", NumberRange("0.9", "1.6"), kIdcDesiredPPO2},
        {"desired below the minimum", 1, kIdcDesiredPPO2, "0.85", NumberRange("0.9", "1.6"), kIdcDesiredPPO2},
        {"imperial not to exceed of 2.18 atm", 0, kIdcMaximumPPO2, "2.18", NumberRange("0.89", "2.17"),
         kIdcMaximumPPO2},
        {"imperial not to exceed of 2.17 atm", 0, kIdcMaximumPPO2, "2.17", "", 0},
        {"imperial minimum of 0.1 atm", 0, kIdcMinimumPPO2, "0.1", NumberRange("0.15", "2.17"), kIdcMinimumPPO2},
        {"desired END above its limit", 0, kIdcDesiredEnd, "190", NumberRange("0", "180"), kIdcDesiredEnd},
        {"END limit below the desired END", 0, kIdcMaximumEnd, "150", NumberRange("0", "150"), kIdcDesiredEnd},
        // Below the surface or deeper than a plan may go, the template's file
        // would not read back.
        {"END limit below the surface", 0, kIdcMaximumEnd, "-10", NumberRange("0", "100000"), kIdcMaximumEnd},
        {"END limit deeper than a plan", 1, kIdcMaximumEnd, "30481", NumberRange("0", "30480"), kIdcMaximumEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        CPhase page(c.units, 1);
        page.controls.SetText(c.id, c.typed);
        EXPECT_EQ(page.Save(), c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(page.controls.GetFocus(), c.focus);
        }
    }
}

TEST_F(GasPages, PhasePagesShowTheirOwnPhaseAndResetOnlyIt)
{
    CGasOptDefaults edited;
    for (int p = 0; p < kPhases; ++p) {
        edited.m_Phase[p] = {1.2, 0.5, 1.4};
        edited.m_End[p] = {CLength(100, 0), CLength(120, 0)};
    }
    edited.m_Usable[2].m_bUsable[1] = 0;
    CPhase imperial(0, 2, edited);
    EXPECT_EQ(imperial.page.GetCaption(), "Ascent");
    // 1.2 divided by 1.01325 is 1.184, shown as 1.18.
    EXPECT_EQ(imperial.controls.GetText(kIdcDesiredPPO2), "1.18") << "atmospheres";
    EXPECT_EQ(imperial.controls.GetText(kIdcDesiredEnd), "100");
    EXPECT_EQ(imperial.controls.GetText(6354), "ATM");
    // The reset restores only phase 2's targets and END limits, leaving other phases and the
    // usable gases as edited.
    imperial.page.OnReset();
    EXPECT_EQ(imperial.record.m_Phase[2].m_dDesiredPPO2, 1.45);
    EXPECT_EQ(imperial.record.m_End[2].m_MaximumEND, CLength(180, 0));
    EXPECT_EQ(imperial.record.m_Phase[1].m_dDesiredPPO2, 1.2);
    EXPECT_EQ(imperial.record.m_End[3].m_DesiredEND, CLength(100, 0));
    EXPECT_EQ(imperial.record.m_Usable[2].m_bUsable[1], 0);
    EXPECT_EQ(imperial.controls.GetText(kIdcDesiredPPO2), "1.43");

    CPhase metric(1, 0, edited);
    EXPECT_EQ(metric.page.GetCaption(), "Descent");
    EXPECT_EQ(metric.controls.GetText(kIdcDesiredPPO2), "1.20");
    // 120 feet is 36.58 metres, shown as 37.
    EXPECT_EQ(metric.controls.GetText(kIdcMaximumEnd), "37");
}

TEST_F(GasPages, UsableGasesMayAllBeCleared)
{
    CUsable page(0);
    // The offset 3 selects phase 3's checkbox of each gas; clearing them all is accepted, and
    // phase 0 stays usable.
    for (int id : kIdcUsable)
        page.Person().SetCheck(id + 3, 0);
    ASSERT_TRUE(page.Save());
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(page.record.m_Usable[3].m_bUsable[g], 0);
        EXPECT_EQ(page.record.m_Usable[0].m_bUsable[g], 1);
    }
    page.page.OnReset();
    EXPECT_EQ(page.record.m_Usable[3].m_bUsable[4], 1);
    EXPECT_EQ(page.controls.GetCheck(kIdcUsable[4] + 3), 1);
}

TEST_F(GasPages, MiscStoresNothing)
{
    CGasOptDefaults edited;
    edited.m_Phase[0].m_dDesiredPPO2 = 1.3;
    CMisc page(0, edited);
    EXPECT_EQ(page.controls.GetText(kIdcMaxCnsClock), "");
    page.Person().Select(kIdcMaxGases, 0);
    ASSERT_TRUE(page.Save());
    page.page.OnReset();
    // Neither a selection followed by Save nor a reset alters any stored field.
    EXPECT_EQ(std::memcmp(&page.record.m_Usable, &edited.m_Usable, sizeof edited.m_Usable), 0);
    EXPECT_EQ(page.record.m_Phase[0].m_dDesiredPPO2, 1.3);
    EXPECT_EQ(page.record.m_End[0].m_DesiredEND, edited.m_End[0].m_DesiredEND);
}

}  // namespace
