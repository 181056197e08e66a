/*
 * Checks how a CDuvraDoc starts a new plan: PrepareNewPlan drops the old levels and template edits
 * and titles the document with the default template, then FillNewPlan turns a CLevelData and a
 * site altitude into a first level at the surface and runs the first computation. The fixture
 * installs a memory profile, a scripted user interface and fake application services as globals
 * before each test and clears them afterwards, because the document reaches all three only through
 * those globals.
 */
#include "model/duvra_doc.h"
#include "model/level_data.h"

#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

namespace {

class NewPlanTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetProfile(&m_profile);
        SetUI(&m_ui);
        SetAppServices(&m_app);
    }
    void TearDown() override
    {
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
    }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
};

TEST_F(NewPlanTest, ANewPlanStartsFromTheDefaultTemplateWithAnEmptyPlan)
{
    CDuvraDoc doc;
    // A stale level and an edited template value show that PrepareNewPlan clears both.
    doc.m_Levels.AddTail(std::make_unique<CDescentData>());
    doc.m_Template.m_ScalingDefaults.m_dMinutesPerTick = 9.0;
    doc.SetTitle("DIVE1");
    doc.PrepareNewPlan();
    EXPECT_EQ(doc.GetLevelCount(), 0);
    EXPECT_EQ(doc.m_Template.m_ScalingDefaults.m_dMinutesPerTick,
              g_DefaultTemplate.m_ScalingDefaults.m_dMinutesPerTick);
    EXPECT_EQ(doc.GetTitle(), "DIVE1 [Template=DEFAULT]");
    EXPECT_DOUBLE_EQ(doc.m_dSurfacePressure, 1.0);
    // The first compartment starts at 0.75 times a surface pressure of 1.0, the same factor the
    // next test checks at altitude.
    EXPECT_DOUBLE_EQ(doc.Computation().m_Tissue[0].m_dN2, 0.75);
}

TEST_F(NewPlanTest, TheFirstLevelIsTheDivesStartAtTheSurface)
{
    CDuvraDoc doc;
    doc.PrepareNewPlan();
    CLevelData data;
    data.m_Rate = CLength(75.0, 0);
    data.m_nWorkload = 2;
    data.m_nPenetration = 1;
    data.m_nWaterType = 1;
    data.m_dTemperature = 60.0;
    data.m_nGasFamily = kGasFamilyTrimix;
    data.m_nGasList[1] = 3;
    const double mix[kMixGases] = {0.21, 0.44, 0.35, 0.0, 0.0, 0.0};
    std::copy(std::begin(mix), std::end(mix), data.m_dFraction);
    // Site altitude 1000 in unit 1; the surface pressure and the pressures checked below all scale
    // with AltitudeToPressure of it.
    doc.FillNewPlan(data, CLength(1000.0, 1));

    ASSERT_EQ(doc.GetLevelCount(), 1);
    const CDescentData* first = doc.GetLastLevel();
    EXPECT_EQ(doc.Computation().m_pCurrentLevel, first);
    EXPECT_TRUE(first->IsAtSurface());
    EXPECT_EQ(first->m_wKind, kLevelUser);
    EXPECT_EQ(first->m_Rate, CLength(75.0, 0));
    EXPECT_DOUBLE_EQ(first->m_dRunTime, 0.0);
    // Workload lands in option 0, the gas family in option 2 and the second gas-list entry in
    // option 4; the water type goes to the document's fresh-water flag, and option 1 stays 0.
    EXPECT_EQ(first->m_wOptions[0], 2);
    EXPECT_EQ(first->m_wOptions[1], 0);
    EXPECT_EQ(first->m_wOptions[2], kGasFamilyTrimix);
    EXPECT_EQ(first->m_wOptions[4], 3);
    EXPECT_DOUBLE_EQ(first->m_dFraction[kGasHe], 0.35);
    EXPECT_DOUBLE_EQ(first->m_dTemperature, 60.0);
    EXPECT_EQ(first->m_wPenetration, 1);

    CLength site(1000.0, 1);
    const double surface = AltitudeToPressure(site);
    EXPECT_DOUBLE_EQ(doc.m_dSurfacePressure, surface);
    EXPECT_EQ(doc.m_wFreshWater, 1);
    EXPECT_EQ(doc.m_nPenetration, 1);
    EXPECT_EQ(doc.m_Altitude, CLength(1000.0, 1));
    EXPECT_DOUBLE_EQ(first->m_dWork[3], 0.21 * surface);
    EXPECT_DOUBLE_EQ(doc.Computation().m_dInspiredInert, (surface - 0.063) * 0.79);
    EXPECT_DOUBLE_EQ(doc.Computation().m_Tissue[5].m_dN2, 0.75 * surface);
    EXPECT_TRUE(doc.IsComputationOK());
    EXPECT_FALSE(doc.m_bRecalcPending);
    // The computation leaves one ceiling sample, at time 0.
    ASSERT_EQ(doc.Computation().m_Ceilings.GetCount(), 1);
    EXPECT_DOUBLE_EQ(doc.Computation().m_Ceilings.GetHead()->m_dTime, 0.0);
}

}  // namespace
