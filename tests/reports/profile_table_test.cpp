/*
 * Checks the report builder that turns a CDuvraDoc plan into a CPlanItem of per-level rows,
 * per-dive gas lists and a summary. Each test fills the fixture's document, with hand-made levels
 * or ready plans, and may recalculate it. It then calls Build for the feet or metric display and
 * compares the result with the document or with worked figures. The figures covered are reserve
 * rules, penetration supply, END classes, travel and surface gas, run and dive times, unit
 * conversion, CNS and the summary flags. Other checks are that building leaves the stored document
 * unchanged and that the gas records outlive the plan.
 */
#include "reports/profile_table.h"

#include "model/level_data.h"
#include "reports/level_readouts.h"
#include "reports/run_column.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ProfileTable = ReportTest;

// Reads through a copy, so the caller's length keeps its own units whatever GetValueIn does to the
// object it is called on.
double InUnitsOf(const CLength& length, int units)
{
    CLength copy(length);
    return copy.GetValueIn(units);
}

// The serialised bytes stand for the whole plan, so two snapshots can be compared to show a build
// changed nothing.
std::vector<BYTE> Stored(CDuvraDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer();
}

}  // namespace

TEST_F(ProfileTable, ReserveRulesSizeTheSupply)
{
    // 100 cubic feet breathed: 100 minutes at 1 bar and 1 cubic foot a minute.
    UseRoundGasFigures();
    AddHandLevel(0, 100);
    struct Case {
        int rule;
        double required;
        const char* name;
    };
    // The report kind picks the rule, and the reserve is always required minus the 100 used. Rule
    // 1 needs 500, rule 6 needs 125, and rule 4 divides by 0.66666. Rules 7 and -3 fall back to no
    // reserve.
    const Case cases[] = {
        {0, 100.0, "No reserve"},
        {1, 500.0, "Tenths"},
        {4, 100 / 0.66666, "Thirds"},
        {6, 125.0, "Two fifths"},
        // Only a damaged setting holds these; they count as no reserve.
        {7, 100.0, "No reserve"},
        {-3, 100.0, "No reserve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        m_doc->m_nReportKind = c.rule;
        const CPlanItem item = Build();
        EXPECT_EQ(item.m_dTotalGasUsed, 100.0);
        EXPECT_DOUBLE_EQ(item.m_dRequiredSupply, c.required);
        EXPECT_DOUBLE_EQ(item.m_dReserve, c.required - 100.0);
        EXPECT_EQ(item.m_strReserveRule, c.name);
        // No level is marked as penetration, so the penetration supply stays zero under every
        // rule.
        EXPECT_EQ(item.m_dRequiredPenetrationSupply, 0.0);
        // The dive's single gas record carries the same required supply and reserve as the
        // summary.
        const CGasUsage* record = item.GetDiveGasUsage(0)->GetHead();
        EXPECT_DOUBLE_EQ(record->m_dRequired, c.required);
        EXPECT_DOUBLE_EQ(record->m_dReserve, c.required - 100.0);
    }
    m_doc->m_nReportKind = 4;
    const CPlanItem thirds = Build();
    // 100 / 0.66666 = 150.0015..., not 150. The tight tolerance pins the divisor to 0.66666 rather
    // than an exact two thirds.
    EXPECT_NEAR(thirds.m_dRequiredSupply, 150.0015, 5e-6);
    EXPECT_NEAR(thirds.m_dReserve, 50.0015, 5e-6);
}

TEST_F(ProfileTable, PenetrationLevelsGetTheirOwnReserve)
{
    UseRoundGasFigures();
    m_doc->m_nPenetration = 1;
    m_doc->m_nReportKind = 4;
    // Only the level whose penetration flag is 0 counts as inside. Its 60 needs 60 / 0.66666 =
    // 90.0009, and the 40 outside is added bare, giving 90.0009 + 40 = 130.0009 required.
    AddHandLevel(0, 60)->m_wPenetration = 0;  // inside the wreck
    AddHandLevel(0, 40);
    const CPlanItem item = Build();
    EXPECT_EQ(item.m_dTotalGasUsed, 100.0);
    EXPECT_EQ(item.m_dPenetrationGasUsed, 60.0);
    EXPECT_NEAR(item.m_dRequiredPenetrationSupply, 90.0009, 5e-6);
    EXPECT_NEAR(item.m_dRequiredSupply, 130.0009, 5e-6);
    EXPECT_DOUBLE_EQ(item.m_dReserve, item.m_dRequiredSupply - 100.0);
    ASSERT_EQ(item.m_PenetrationGas.GetCount(), 1);
    EXPECT_EQ(item.m_PenetrationGas.GetHead()->m_dUsed, 60.0);
}

TEST_F(ProfileTable, EndClassesCompareAsLengths)
{
    // END classes change at 180 and 220 feet. The metre cases convert before comparing: 54.8 m is
    // about 179.8 ft (class 0), 60 m about 196.9 ft (class 1) and 70 m about 229.7 ft (class 2).
    const std::pair<CLength, int> cases[] = {
        {CLength(179.9, 0), 0}, {CLength(180.0, 0), 1}, {CLength(219.9, 0), 1}, {CLength(220.0, 0), 2},
        {CLength(54.8, 1), 0},  {CLength(60.0, 1), 1},  {CLength(70.0, 1), 2},
    };
    for (const auto& [end, expected] : cases)
        EXPECT_EQ(GetEndClass(end), expected) << InUnitsOf(end, end.GetUnits()) << " unit " << end.GetUnits();

    // Air at 200 ft is narcotic, its deepest END too, in either display.
    AddHandLevel(0, 0);
    AddHandLevel(200, 10, 4);
    AddHandLevel(0, 0, 7);
    for (bool metric : {false, true}) {
        const CPlanItem item = Build(metric);
        // The 200 ft air row is class 1 and the surface row class 0, and the item takes the worst
        // class. The deepest END follows the display's units but is the same 200 ft.
        EXPECT_EQ(item.m_Rows[1].m_nENDClass, 1);
        EXPECT_EQ(item.m_Rows[0].m_nENDClass, 0);
        EXPECT_EQ(item.m_nENDClass, 1);
        EXPECT_EQ(item.m_DeepestEND.GetUnits(), metric ? 1 : 0);
        EXPECT_NEAR(InUnitsOf(item.m_DeepestEND, 0), 200.0, 1e-9);
        // A surface level's END is never negative.
        EXPECT_EQ(item.m_Rows[0].m_dEND, 0.0);
    }
}

TEST_F(ProfileTable, OneGasListPerDive)
{
    // Three air dives give three lists with one air record each. Their used gas sums to the item's
    // total, and there is one row per document level.
    AddThreeAirDives();
    m_doc->Recalculate();
    const CPlanItem item = Build();
    ASSERT_EQ(item.GetDiveCount(), 3);
    double sum = 0.0;
    for (int d = 0; d < 3; ++d) {
        const CGasUsageList& list = *item.GetDiveGasUsage(d);
        ASSERT_EQ(list.GetCount(), 1) << d;
        EXPECT_GT(list.GetHead()->m_dUsed, 0.0);
        sum += list.GetHead()->m_dUsed;
    }
    EXPECT_NEAR(sum, item.m_dTotalGasUsed, 1e-9);
    EXPECT_EQ(item.m_Rows.size(), static_cast<std::size_t>(m_doc->GetLevelCount()));
}

TEST_F(ProfileTable, TwoSurfaceLevelsInARowOpenTheNextDiveAtTheSecond)
{
    UseRoundGasFigures();
    // Surface, a 30 ft dive on EAN32, a 30-minute surface stay, then a 10-minute surface level on
    // EAN50 before the second dive. With two surface levels in a row, the second opens dive 2, so
    // EAN50 heads that dive's list.
    AddHandLevel(0, 0);
    AddHandLevel(30, 10, 1)->m_dFraction[0] = 0.32;
    AddHandLevel(0, 30, 1);
    AddHandLevel(0, 10)->m_dFraction[0] = 0.5;
    AddHandLevel(30, 10, 1);
    AddHandLevel(0, 0, 1);
    const CPlanItem item = Build();
    ASSERT_EQ(item.GetDiveCount(), 2);
    // The second surface level breathes its gas in the second dive.
    EXPECT_EQ(item.GetDiveGasUsage(1)->GetHead()->m_Gas.m_dFraction[0], 0.5);
}

TEST_F(ProfileTable, SurfaceStaysCountOnlyOnTheSupply)
{
    UseRoundGasFigures();
    CDescentData* surface = AddHandLevel(0, 10);
    AddHandLevel(0, 0);
    // A surface level in the air family costs nothing from the supply. In the nitrox family the
    // same 10 minutes at 1 bar cost 10.
    surface->m_wOptions[2] = kGasFamilyAir;  // breathing the atmosphere
    EXPECT_EQ(Build().m_Rows[0].m_dGasUsed, 0.0);
    surface->m_wOptions[2] = kGasFamilyNitrox;
    EXPECT_EQ(Build().m_Rows[0].m_dGasUsed, 10.0);
}

TEST_F(ProfileTable, TheDescentOfEveryDiveCounts)
{
    UseRoundGasFigures();
    for (int dive = 0; dive < 2; ++dive) {
        // Each dive starts with an air-family surface level, which costs nothing for its stay,
        // followed by a 1.1-minute descent to 66 ft.
        AddHandLevel(0, dive == 0 ? 0 : 60, 1)->m_wOptions[2] = kGasFamilyAir;
        AddHandLevel(66, 10, 1.1);
    }
    AddHandLevel(0, 0, 2.2);
    const CPlanItem item = Build();
    ASSERT_EQ(item.GetDiveCount(), 2);
    // 66 ft in 1.1 minutes from 1 bar to about 3 bar: about 2.2 bar-minutes.
    EXPECT_NEAR(item.m_Rows[0].m_dGasUsed, 1.1 * (1.0 + 33.0 / kFeetSeaWaterPerBar), 1e-3);
    EXPECT_NEAR(item.m_Rows[2].m_dGasUsed, item.m_Rows[0].m_dGasUsed, 1e-12);
    // Each descent is breathed in the dive it begins: the second one in the
    // second dive, not in the dive its surface level ends.
    auto used = [&item](int dive) {
        double sum = 0.0;
        for (const CGasUsage* gas : *item.GetDiveGasUsage(dive))
            sum += gas->m_dUsed;
        return sum;
    };
    // Dive 0 holds rows 0 and 1. Dive 1 holds rows 2 to 4, because row 2 both begins that dive and
    // carries its descent.
    EXPECT_NEAR(used(0), item.m_Rows[0].m_dGasUsed + item.m_Rows[1].m_dGasUsed, 1e-12);
    EXPECT_NEAR(used(1), item.m_Rows[2].m_dGasUsed + item.m_Rows[3].m_dGasUsed + item.m_Rows[4].m_dGasUsed, 1e-12);
    // The same depth twice: no travel gas.
    CDescentData* flat = AddHandLevel(0, 0);
    flat->m_wOptions[2] = kGasFamilyAir;
    EXPECT_EQ(Build().m_Rows[4].m_dGasUsed, 0.0);
}

TEST_F(ProfileTable, MetricRowsInMetresLitresAndCelsiusGasListsInCubicFeet)
{
    AddTrimix79m();
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const CPlanItem feet = Build(false);
    const CPlanItem metric = Build(true);
    ASSERT_EQ(feet.m_Rows.size(), metric.m_Rows.size());
    // For each row, metric depth and rate carry metre units and depths agree once converted. Gas
    // is in litres, the fixed 72 °F becomes Celsius, END is in metres, and run time is unchanged.
    for (std::size_t i = 0; i < feet.m_Rows.size(); ++i) {
        SCOPED_TRACE(i);
        const CReportRow& f = feet.m_Rows[i];
        const CReportRow& m = metric.m_Rows[i];
        EXPECT_EQ(f.m_Depth.GetUnits(), 0);
        EXPECT_EQ(m.m_Depth.GetUnits(), 1);
        EXPECT_EQ(m.m_Rate.GetUnits(), 1);
        EXPECT_NEAR(InUnitsOf(m.m_Depth, 1), InUnitsOf(f.m_Depth, 1), 1e-9);
        EXPECT_EQ(m.m_dGasUsed, CubicFeetToLitres(f.m_dGasUsed));
        EXPECT_EQ(f.m_dTemperature, 72.0);
        EXPECT_EQ(m.m_dTemperature, FahrenheitToCelsius(72.0));
        EXPECT_NEAR(m.m_dEND, FeetToMetres(f.m_dEND), 1e-9);
        EXPECT_EQ(m.m_dRunTime, f.m_dRunTime);
    }
    EXPECT_EQ(metric.m_dTotalGasUsed, CubicFeetToLitres(feet.m_dTotalGasUsed));
    EXPECT_EQ(metric.m_dRmv, CubicFeetToLitres(feet.m_dRmv));
    EXPECT_EQ(metric.m_dRequiredSupply, CubicFeetToLitres(feet.m_dRequiredSupply));
    EXPECT_EQ(metric.m_DeepestDepth.GetUnits(), 1);
    ASSERT_EQ(metric.GetDiveCount(), 1);
    // Bottom gas, EAN36 and oxygen, in cubic feet either way.
    const CGasUsageList& gases = *metric.GetDiveGasUsage(0);
    ASSERT_EQ(gases.GetCount(), 3);
    // Walks the feet build's list in step with the metric one. The records of both builds stay in
    // cubic feet and must match one for one.
    POSITION pf = feet.GetDiveGasUsage(0)->GetHeadPosition();
    for (const CGasUsage* record : gases)
        EXPECT_EQ(record->m_dUsed, feet.GetDiveGasUsage(0)->GetNext(pf)->m_dUsed);

    EXPECT_EQ(metric.m_strDepthUnit, "metres");
    EXPECT_EQ(metric.m_strShortDepthUnit, "M");
    EXPECT_EQ(metric.m_strVolumeUnit, "liters");
    EXPECT_EQ(metric.m_strShortVolumeUnit, "L");
    EXPECT_EQ(feet.m_strDepthUnit, "feet");
    EXPECT_EQ(feet.m_strShortDepthUnit, "Ft");
    EXPECT_EQ(feet.m_strVolumeUnit, "Cubic Feet");
    EXPECT_EQ(feet.m_strShortVolumeUnit, "CuFt");
}

TEST_F(ProfileTable, ABuildLeavesThePlanUntouched)
{
    AddTrimix79m();
    m_doc->Recalculate();
    // The document holds metres. Building in both displays must leave its serialised bytes and
    // every level's units as they were.
    const std::vector<BYTE> before = Stored(*m_doc);
    // Shown in feet while the plan holds metres.
    Build(false);
    Build(true);
    EXPECT_EQ(Stored(*m_doc), before);
    for (const CDescentData* level : m_doc->m_Levels)
        EXPECT_EQ(level->m_Depth.GetUnits(), 1);
}

TEST_F(ProfileTable, RowsShowTheLevelsAsEnteredAndTheExtremesAsComputed)
{
    // J-factor defaults of 0.1 for depth, bottom time and oxygen take effect through
    // OnToggleDefaults. Rows still show the entered 100 ft, 30 minutes and 0.21, while the deepest
    // depth is the computed 110 ft.
    m_doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.1, 0);
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorOxygen] = 0.1;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 30, 30), Air(0, 0, 30)});
    m_doc->OnToggleDefaults();
    const CPlanItem item = Build();
    const CReportRow& bottom = item.m_Rows[1];
    EXPECT_NEAR(InUnitsOf(bottom.m_Depth, 0), 100.0, 1e-12);
    EXPECT_NEAR(bottom.m_dTime, 30.0, 1e-12);
    EXPECT_NEAR(bottom.m_dFraction[0], 0.21, 1e-15);
    EXPECT_EQ(bottom.m_dFraction[1], 0.79);
    EXPECT_NEAR(InUnitsOf(item.m_DeepestDepth, 0), 110.0, 1e-12);
    double highest = 0.0;
    // The highest PPO2 is taken from the document's computed work values, slots 1 and 3 of each
    // level, not from the rows.
    for (const CDescentData* level : m_doc->m_Levels)
        highest = std::max({highest, level->m_dWork[1], level->m_dWork[3]});
    EXPECT_EQ(item.m_dHighestPPO2, highest);
    // Breathed deeper and richer than entered.
    EXPECT_GT(highest, 0.21 * (100.0 / kFeetSeaWaterPerBar + kSeaLevelPressure) + 0.05);
}

TEST_F(ProfileTable, RunColumnAgreesWithTheRowsOfASingleDive)
{
    struct Case {
        const char* name;
        bool defaults;
        double bottomFactor;
    };
    const Case cases[] = {{"defaults off", false, 0.0}, {"defaults on", true, 0.0}, {"+10 % bottom time", true, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case. Defaults start off, and OnToggleDefaults both switches
        // them on and recomputes, which the assert on m_bDefaultsEnabled confirms.
        m_doc = std::make_unique<CDuvraDoc>();
        AddTrimix79m();
        m_doc->m_bDefaultsEnabled = false;
        m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = c.bottomFactor;
        if (c.defaults)
            m_doc->OnToggleDefaults();
        else
            m_doc->Recalculate();
        ASSERT_TRUE(m_doc->IsComputationOK());
        ASSERT_EQ(m_doc->m_bDefaultsEnabled, c.defaults);
        const CPlanItem item = Build(true);
        CRunColumn column(*m_doc);
        std::size_t i = 0;
        int stops = 0;
        for (const CDescentData* level : m_doc->m_Levels) {
            // The run column, fed level by level, must give the same run time and stay time as
            // each row.
            const CRunColumnEntry entry = column.Next(*level);
            ASSERT_LT(i, item.m_Rows.size());
            EXPECT_EQ(entry.m_dRun, item.m_Rows[i].m_dRunTime) << i;
            EXPECT_EQ(entry.m_dTime, item.m_Rows[i].m_dTime) << i;
            stops += level->m_wKind == kLevelDecoStop;
            ++i;
        }
        EXPECT_EQ(i, item.m_Rows.size());
        EXPECT_GT(stops, 3);
        if (c.bottomFactor > 0.0) {
            // Both the rows and the run column show the bottom time as entered, so with the bottom
            // factor the final row runs exactly 3 minutes short of the document's last run time.
            EXPECT_NEAR(item.m_Rows.back().m_dRunTime, m_doc->m_Levels.GetTail()->m_dRunTime - 3.0, 1e-12);
        }
    }
}

TEST_F(ProfileTable, CnsRowsMatchTheDocumentsClock)
{
    AddTrimix79m();
    m_doc->Recalculate();
    const CPlanItem item = Build();
    std::size_t i = 0;
    for (const CDescentData* level : m_doc->m_Levels)
        EXPECT_EQ(item.m_Rows[i++].m_dCns, m_doc->ComputeCnsToLevel(level)) << i;
    EXPECT_EQ(item.m_dCns, item.m_Rows.back().m_dCns);
    EXPECT_GT(item.m_dCns, 10.0);
}

TEST_F(ProfileTable, GasRecordsOutliveThePlan)
{
    AddTrimix79m();
    m_doc->Recalculate();
    const CPlanItem item = Build();
    // Clearing the document must leave the item's records intact: the trimix bottom gas (helium
    // 0.45) first and oxygen last.
    m_doc->DeleteContents();
    const CGasUsageList& gases = *item.GetDiveGasUsage(0);
    ASSERT_EQ(gases.GetCount(), 3);
    EXPECT_EQ(gases.GetHead()->m_Gas.m_dFraction[2], 0.45);
    EXPECT_EQ(gases.GetTail()->m_Gas.m_dFraction[0], 1.0);
}

TEST_F(ProfileTable, DiveTimeLeavesOutEverySurfaceStayOnce)
{
    UseRoundGasFigures();
    // Stays 10 + 20 + 45 + 10 + 0 and four 1-minute travels make 89 minutes. The run drops the
    // 10-minute wait, giving 79, and the dive time also drops the 45-minute interval, giving 34.
    AddHandLevel(0, 10);  // a wait before the dive: the run starts at its end
    AddHandLevel(30, 20, 1);
    AddHandLevel(0, 45, 1);  // a surface interval
    AddHandLevel(30, 10, 1);
    AddHandLevel(0, 0, 1);
    const CPlanItem item = Build();
    EXPECT_EQ(item.m_Rows.back().m_dRunTime, 89.0 - 10.0);
    EXPECT_EQ(item.m_dDiveTime, 89.0 - 10.0 - 45.0);
}

TEST_F(ProfileTable, AWorkloadPastTheTablesIsTheHardest)
{
    UseRoundGasFigures();
    // Workload 9 lies past the table and is treated as index 5, Extreme. Its modifier of 0.1 makes
    // the 10 minutes cost 10 × 5 × 1.1.
    m_doc->m_Template.m_RmvDefaults.m_dWorkModifier[5] = 0.1;
    AddHandLevel(0, 10)->m_wOptions[0] = 9;
    const CPlanItem item = Build();
    EXPECT_EQ(item.m_Rows[0].m_strWorkload, "Extreme   ");
    EXPECT_EQ(item.m_nHardestWorkload, 5);
    EXPECT_EQ(item.m_strHardestWorkload, "Extreme   ");
    EXPECT_DOUBLE_EQ(item.m_Rows[0].m_dGasUsed, 10.0 * 5.0 * 1.1);
}

TEST_F(ProfileTable, ADamagedTravelCannotStallTheSum)
{
    // Depths only a damaged file holds: past 9e13 ft a step of 0.01 ft no
    // longer moves the depth at all. The sum ends (the test's time limit
    // would catch it otherwise); what it adds up to means nothing.
    UseRoundGasFigures();
    CDescentData from;
    CDescentData to;
    to.m_dTravelTime = 10.0;
    from.m_Rate = CLength(60.0, 0);
    // Each huge depth is tried both descending and, after the swap, ascending, and the start depth
    // is reset before the next case. The only demand is that the result is not NaN.
    for (double feet : {1e15, 1e300, -1e300}) {
        SCOPED_TRACE(feet);
        to.m_Depth = CLength(feet, 0);
        EXPECT_FALSE(std::isnan(GetTravelPressureMinutes(*m_doc, from, to)));
        std::swap(from.m_Depth, to.m_Depth);
        EXPECT_FALSE(std::isnan(GetTravelPressureMinutes(*m_doc, from, to)));
        from.m_Depth = CLength();
    }
    // A NaN or infinite target depth gives no travel gas at all.
    to.m_Depth = CLength(std::numeric_limits<double>::quiet_NaN(), 0);
    EXPECT_EQ(GetTravelPressureMinutes(*m_doc, from, to), 0.0);
    to.m_Depth = CLength(std::numeric_limits<double>::infinity(), 0);
    EXPECT_EQ(GetTravelPressureMinutes(*m_doc, from, to), 0.0);
}

TEST_F(ProfileTable, SummaryOfTheRunAndItsSettings)
{
    AddTrimix79m();
    m_doc->Recalculate();
    const CPlanItem item = Build(true);
    const CTemplateData& t = m_doc->m_Template;
    // Deco time is the sum of the stays of deco and deep stops only.
    double decoTime = 0.0;
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelDecoStop || level->m_wKind == kLevelDeepStop)
            decoTime += level->m_dStayTime;
    EXPECT_EQ(item.m_dDecoTime, decoTime);
    EXPECT_EQ(item.m_dDiveTime, m_doc->m_Levels.GetTail()->m_dRunTime);
    // OTU is read from work slot 2 of the last level. Thermal physiology is reported as (1 -
    // score) × 100, while personal physiology is taken as is.
    EXPECT_EQ(item.m_dOtu, m_doc->m_Levels.GetTail()->m_dWork[2]);
    EXPECT_FALSE(item.m_bHypoxicGas);
    EXPECT_FALSE(item.m_bNeonOrArgon);
    EXPECT_TRUE(item.m_bDecoGases);
    EXPECT_FALSE(item.m_bCustomABValues);
    EXPECT_EQ(item.m_StopInterval, t.m_DecoDefaults.m_StopInterval);
    EXPECT_EQ(item.m_dThermalPhysiology, (1.0 - t.m_ThermalDefaults.GetPhysiologyScore()) * 100.0);
    EXPECT_EQ(item.m_dPersonalPhysiology, t.m_PersonalDefaults.GetPhysiologyScore());
    EXPECT_EQ(item.m_dWorkloadFactor[3], 3.0);
    EXPECT_EQ(item.m_strHardestWorkload, "Resting   ");
    EXPECT_NEAR(InUnitsOf(item.m_DeepestDepth, 1), 79.0, 1e-12);

    // A 10 % mix is hypoxic; neon or argon in any level is flagged.
    m_doc->m_Levels.GetHead()->m_dFraction[0] = 0.10;
    m_doc->m_Levels.GetTail()->m_dFraction[5] = 0.01;
    const CPlanItem flagged = Build(true);
    EXPECT_TRUE(flagged.m_bHypoxicGas);
    EXPECT_TRUE(flagged.m_bNeonOrArgon);
}
