/*
 * Checks the pressure and oxygen-toxicity helpers of model/physics.h against hand-worked figures.
 * Depth pressures divide feet by 32.646 for salt water or 33.456 for fresh and add the surface
 * pressure. The CNS rate comes from the seventeen-row table CnsPo2Table and is interpolated
 * between rows, with per-row adjustments scaling it.
 */
#include "model/physics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

TEST(Altitude, StandardAtmosphere)
{
    CLength seaLevel(0.0, 1);
    EXPECT_DOUBLE_EQ(AltitudeToPressure(seaLevel), 1.013247);

    CLength metres(1000.0, 1);
    // The lapse of 6.5 per 288000 m gives 0.89870 bar, about 0.8988.
    EXPECT_NEAR(AltitudeToPressure(metres), 0.8987042409636877, 1e-12);

    // The same 1000 m given in feet must give the same pressure, so the helper converts the length
    // to metres before using it.
    CLength feet(1000.0 / 0.3048, 0);
    EXPECT_NEAR(AltitudeToPressure(feet), AltitudeToPressure(metres), 1e-12);
    EXPECT_EQ(feet.GetUnits(), 1);  // read in metres and left so
}

// One row of the table below: depth in the given units (0 feet, 1 metres), surface pressure in
// bar, a water flag, and the expected ambient pressure.
struct DepthCase {
    double depth;
    int units;
    double surface;
    int fresh;
    double pressure;
};

TEST(DepthPressure, AmbientAndPartialPressures)
{
    // Worked row: 65.292 ft / 32.646 = 2, plus 1.013247 surface, gives 3.013247.
    const DepthCase cases[] = {
        {33.456, 0, 1.0, 1, 2.0},
        {32.646, 0, 1.0, 0, 2.0},
        {0.0, 0, 1.013247, 0, 1.013247},
        {65.292, 0, 1.013247, 0, 3.013247},
        {10.0, 1, 1.0, 0, 10.0 / 0.3048 / 32.646 + 1.0},  // metres are read in feet
        {10.0, 1, 1.0, 7, 10.0 / 0.3048 / 33.456 + 1.0},  // any non-zero flag is fresh water
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " in " << c.units << ", fresh " << c.fresh);
        const CLength depth(c.depth, c.units);
        EXPECT_NEAR(DepthToPressure(depth, c.surface, c.fresh), c.pressure, 1e-12);
        EXPECT_NEAR(DepthToPartialPressure(0.32, depth, c.surface, c.fresh), 0.32 * c.pressure, 1e-12);
        EXPECT_NEAR(PartialPressureToFraction(1.4, depth, c.surface, c.fresh), 1.4 / c.pressure, 1e-12);
        // The const length keeps its units, so none of the three calls converts it in place.
        EXPECT_EQ(depth.GetUnits(), c.units);
    }
}

TEST(DepthPressure, DepthForPartialPressure)
{
    // Worked figure: 1.4 / 0.32 = 4.375 bar; minus 1.013247 is 3.361753; times 32.646 is about
    // 109.75 ft.
    const CLength mod = DepthForPartialPressure(1.4, 0.32, 1.013247, 0);
    CLength feet(mod);
    EXPECT_EQ(mod.GetUnits(), 0);
    EXPECT_NEAR(feet.GetValueIn(0), 109.75, 0.005);

    CLength fresh = DepthForPartialPressure(2.0, 1.0, 1.0, 1);
    EXPECT_DOUBLE_EQ(fresh.GetValueIn(0), 33.456);

    // A zero or negative oxygen fraction returns 100000 ft in feet rather than dividing by it.
    for (double fraction : {0.0, -0.1}) {
        CLength never = DepthForPartialPressure(1.4, fraction, 1.013247, 0);
        EXPECT_EQ(never.GetUnits(), 0);
        EXPECT_EQ(never.GetValueIn(0), 100000.0);
    }
}

TEST(CnsTable, HoldsTheSeventeenRows)
{
    const CCnsPo2Row expected[] = {
        {0.6, 720, 0.14}, {0.7, 570, 0.17}, {0.8, 450, 0.22}, {0.9, 360, 0.28}, {1.0, 300, 0.33},
        {1.1, 240, 0.42}, {1.2, 210, 0.48}, {1.3, 180, 0.55}, {1.4, 150, 0.67}, {1.5, 120, 0.83},
        {1.6, 45, 2.22},  {1.7, 35, 2.86},  {1.8, 25, 4.0},   {1.9, 15, 6.67},  {2.0, 10, 10.0},
        {2.1, 5, 20.0},   {2.2, 1, 100.0},
    };
    ASSERT_EQ(CnsPo2Table.size(), std::size(expected));
    for (std::size_t i = 0; i < CnsPo2Table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CnsPo2Table[i].m_dPO2, expected[i].m_dPO2);
        EXPECT_EQ(CnsPo2Table[i].m_nLimit, expected[i].m_nLimit);
        EXPECT_EQ(CnsPo2Table[i].m_dRate, expected[i].m_dRate);
    }
}

// Rates below the first row (0.6) are 0 and rates at or past 2.2 stay at 100. Between rows the
// rate is linear, e.g. 1.45 is halfway from 0.67 to 0.83, giving 0.75, and 2.19 is 20 + 0.9 * 80 =
// 92.
TEST(CnsRate, AtPO2)
{
    const struct {
        double po2;
        double rate;
    } cases[] = {
        {1.45, 0.75},  {0.59, 0.0},  {0.0, 0.0},  {-1.0, 0.0},   {0.6, 0.14},
        {2.2, 100.0},  {3.0, 100.0}, {1.6, 2.22}, {2.15, 60.0},  {0.65, 0.155},
        {1.55, 1.525}, {2.19, 92.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CnsRateAtPO2(c.po2), c.rate, 1e-12) << c.po2;

    // Each row's own pressure gives its rate exactly.
    for (const auto& row : CnsPo2Table)
        EXPECT_EQ(CnsRateAtPO2(row.m_dPO2), row.m_dRate) << row.m_dPO2;

    // NaN matches no range and comes back as NaN.
    EXPECT_TRUE(std::isnan(CnsRateAtPO2(std::nan(""))));
}

TEST(CnsRate, AtDepthWithAdjustments)
{
    // An all-zero adjustment array must reproduce CnsRateAtPO2 exactly. An array of 0.1 multiplies
    // every rate by 1.1.
    const std::array<double, 17> none{};
    std::array<double, 17> tenPercent;
    tenPercent.fill(0.1);

    // Oxygen pressures below, on, between and above the rows.
    for (double feet : {0.0, 33.0, 50.0, 65.292, 80.0, 120.0, 200.0, 300.0}) {
        SCOPED_TRACE(feet);
        const CLength depth(feet, 0);
        // With 0.5 oxygen at a 1.0 bar surface, the depths span below the table (0 ft), exactly on
        // the 1.5 row (65.292 ft) and past its end (300 ft).
        const double plain = CnsRateAtPO2(DepthToPartialPressure(0.5, depth, 1.0, 0));
        EXPECT_DOUBLE_EQ(CnsRateAtDepth(none, 0.5, depth, 1.0, 0), plain);
        EXPECT_NEAR(CnsRateAtDepth(tenPercent, 0.5, depth, 1.0, 0), 1.1 * plain, 1e-12);
    }

    // One row's adjustment reaches only the intervals that end on that row,
    // and the rate above the table uses the last row's.
    std::array<double, 17> one{};
    one[9] = 1.0;  // the 1.5 bar row doubles
    one[16] = 0.5;
    const CLength surface(0.0, 0);
    EXPECT_DOUBLE_EQ(CnsRateAtDepth(one, 1.5, surface, 1.0, 0), 1.66);
    EXPECT_NEAR(CnsRateAtDepth(one, 1.45, surface, 1.0, 0), (0.67 + 1.66) / 2, 1e-12);
    // Between 1.5 and 1.6 the doubled 1.66 is used at the lower end too.
    EXPECT_NEAR(CnsRateAtDepth(one, 1.55, surface, 1.0, 0), (1.66 + 2.22) / 2, 1e-12);
    EXPECT_NEAR(CnsRateAtDepth(one, 1.35, surface, 1.0, 0), (0.55 + 0.67) / 2, 1e-12);
    // Past the table, the last row's 100 is scaled by its 0.5 adjustment to 150.
    EXPECT_DOUBLE_EQ(CnsRateAtDepth(one, 2.5, surface, 1.0, 0), 150.0);
    EXPECT_EQ(CnsRateAtDepth(one, 0.5, surface, 1.0, 0), 0.0);
}

}  // namespace
