/*
 * Checks the template records against their factory values and the calculations built on them. The
 * record types cover gas options, deco, limits, ascent/descent rates, physiology, RMV, altitude,
 * gas lists and half-times. The TemplateRecords fixture snapshots the global g_DefaultTemplate and
 * the global default length unit in SetUp and puts both back in TearDown, because IsCustom
 * compares against that global and ResetToDefaults and ApplyUnitSystem set the unit. The helpers
 * compare a CLength by its stored number and unit code, not by converted length. A value held in
 * metres therefore fails a feet expectation even when the two are the same length.
 */
#include "model/physics.h"
#include "model/template_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

// A length's own value and unit code, as stored, without converting it.
void ExpectLength(const CLength& length, double value, int units, const std::string& what)
{
    // The read goes through a copy, so the record being checked is never touched by GetValueIn.
    CLength copy(length);
    EXPECT_EQ(copy.GetUnits(), units) << what;
    // Reading a length in its own unit returns the stored number, which is why an exact EXPECT_EQ
    // is used rather than a tolerance.
    EXPECT_EQ(copy.GetValueIn(copy.GetUnits()), value) << what;
}

// Throughout these tests unit code 0 is used as feet and 1 as metres.
CLength Ft(double v) { return CLength(v, 0); }
CLength M(double v) { return CLength(v, 1); }

// Records compare against g_DefaultTemplate and the unit system is global:
// every test leaves both as it found them.
class TemplateRecords : public testing::Test {
protected:
    // Runs before each test, so every test starts from whatever the global template and unit held
    // beforehand.
    void SetUp() override
    {
        // Copy transfers the records but not the m_bModified and m_bReadHeader flags (see
        // CopyTakesEveryRecordButNotTheFlags), so those two flags are not restored.
        m_saved.Copy(g_DefaultTemplate);
        m_units = CLength::GetDefaultUnits();
    }
    void TearDown() override
    {
        // Without this restore, the edit to g_DefaultTemplate in
        // IsCustomComparesWithTheDefaultTemplate and the unit changes made by ResetToDefaults and
        // ApplyUnitSystem would leak into later tests.
        g_DefaultTemplate.Copy(m_saved);
        CLength::SetDefaultUnits(m_units);
    }

    CTemplateData m_saved;
    int m_units = 0;
};

// Each row of expected holds from-depth, to-depth and rate in that order, all in the same unit
// code. Every row must also be disabled, which is the factory state.
void ExpectRates(const CRateRow (&rows)[CAscDescDefaults::kRows], const double (&expected)[5][3], int units,
                 const char* what)
{
    for (int i = 0; i < CAscDescDefaults::kRows; ++i) {
        const std::string row = std::string(what) + " row " + std::to_string(i + 1);
        EXPECT_EQ(rows[i].m_bEnabled, 0) << row;
        ExpectLength(rows[i].m_From, expected[i][0], units, row + " from");
        ExpectLength(rows[i].m_To, expected[i][1], units, row + " to");
        ExpectLength(rows[i].m_Rate, expected[i][2], units, row + " rate");
    }
}

// The three row values (caution, warning, stop) apply to every phase alike. Each workload entry
// applies to one workload level.
void ExpectLimits(const CLimitDefaults& r, const double (&row)[3], const double (&workload)[6], int units,
                  const char* what)
{
    for (int p = 0; p < kPhases; ++p) {
        const std::string phase = std::string(what) + " phase " + std::to_string(p);
        ExpectLength(r.m_Phase[p].m_Caution, row[0], units, phase + " caution");
        ExpectLength(r.m_Phase[p].m_Warning, row[1], units, phase + " warning");
        ExpectLength(r.m_Phase[p].m_Stop, row[2], units, phase + " stop");
    }
    for (int i = 0; i < kWorkloadLevels; ++i)
        ExpectLength(r.m_Workload[i], workload[i], units, std::string(what) + " workload " + std::to_string(i));
}

// The metric flag doubles as the unit code. Air-break length and interval are plain integers, so
// only their numbers switch: 1 and 5 imperial, 5 and 25 metric. Only deco gas rows 1 to 3 have
// factory depths checked here.
void ExpectDecoDepths(const CDecoDefaults& d, int metric)
{
    const int u = metric;
    ExpectLength(d.m_StopInterval, metric ? 3 : 10, u, "stop interval");
    ExpectLength(d.m_LastStop, metric ? 3 : 10, u, "last stop");
    EXPECT_EQ(d.m_nAirBreakLength, metric ? 5 : 1);
    EXPECT_EQ(d.m_nAirBreakInterval, metric ? 25 : 5);
    ExpectLength(d.m_DeepStopLength, metric ? 9 : 30, u, "deep-stop length");
    // Each pair is the switch depth followed by the end depth, for gas rows 1, 2 and 3.
    const double feet[3][2] = {{20, 0}, {70, 20}, {110, 70}};
    const double metres[3][2] = {{6, 0}, {21, 6}, {33, 21}};
    for (int r = 0; r < 3; ++r) {
        const auto& depths = metric ? metres[r] : feet[r];
        ExpectLength(d.m_Gas[r].m_SwitchDepth, depths[0], u, "row " + std::to_string(r + 1) + " switch");
        ExpectLength(d.m_Gas[r].m_EndDepth, depths[1], u, "row " + std::to_string(r + 1) + " end");
    }
}

// Columns are from-depth, to-depth and rate. Descent bands run shallow to deep, while ascent bands
// run from the deeper bound to the shallower one, and row 5 covers the deepest band.
constexpr double kDescentFeet[5][3] = {{0, 60, 150}, {60, 120, 150}, {120, 180, 150}, {180, 240, 150}, {240, 300, 150}};
constexpr double kAscentFeet[5][3] = {{20, 0, 60}, {60, 20, 60}, {90, 60, 60}, {180, 90, 60}, {300, 180, 60}};
// The metric tables hold their own rounded figures, not conversions: 150 ft/min becomes 46 m/min,
// 60 becomes 18.
constexpr double kDescentMetres[5][3] = {{0, 20, 46}, {20, 35, 46}, {35, 55, 46}, {55, 75, 46}, {75, 95, 46}};
constexpr double kAscentMetres[5][3] = {{6, 0, 18}, {20, 6, 18}, {30, 20, 18}, {55, 30, 18}, {95, 55, 18}};

}  // namespace

// ---- factory values ----

TEST_F(TemplateRecords, ImperialFactoryValuesOfEveryRecord)
{
    // A default-constructed template carries the imperial factory values of every record.
    const CTemplateData t;

    for (double adjust : t.m_CnsDefaults.m_dAdjust)
        EXPECT_EQ(adjust, 0.0);
    EXPECT_EQ(t.m_CnsDefaults.m_dHalfTime, 60.0);
    EXPECT_EQ(t.m_CnsDefaults.m_bOxygenNarcotic, 1);

    for (int p = 0; p < kPhases; ++p) {
        const CGasOptDefaults& g = t.m_GasOptDefaults;
        EXPECT_EQ(g.m_Phase[p].m_dDesiredPPO2, 1.45);
        EXPECT_EQ(g.m_Phase[p].m_dMinimumPPO2, 0.9);
        EXPECT_EQ(g.m_Phase[p].m_dMaximumPPO2, 1.6);
        ExpectLength(g.m_End[p].m_DesiredEND, 160, 0, "desired END");
        ExpectLength(g.m_End[p].m_MaximumEND, 180, 0, "maximum END");
        for (int flag : g.m_Usable[p].m_bUsable)
            EXPECT_EQ(flag, 1);
    }

    const CDecoDefaults& d = t.m_DecoDefaults;
    // These are the expected fractions per deco gas row: row 1 has 1.0 in its first slot, row 2
    // has 0.5/0.5, row 3 has 0.36/0.64 and row 4 is all zero. Every row starts disabled.
    const double fractions[4][5] = {{1.0, 0, 0, 0, 0}, {0.5, 0.5, 0, 0, 0}, {0.36, 0.64, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(d.m_Gas[r].m_bEnabled, 0);
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(d.m_Gas[r].m_dFraction[f], fractions[r][f]) << "row " << r + 1 << " fraction " << f;
    }
    // Row 4 gets zero depths in feet, a case ExpectDecoDepths leaves out.
    ExpectLength(d.m_Gas[3].m_SwitchDepth, 0, 0, "row 4 switch");
    ExpectLength(d.m_Gas[3].m_EndDepth, 0, 0, "row 4 end");
    ExpectDecoDepths(d, 0);
    EXPECT_EQ(d.m_nMode, 1);
    EXPECT_EQ(d.m_dAirBreakO2, 0.21);
    EXPECT_EQ(d.m_dAirBreakN2, 0.79);
    EXPECT_EQ(d.m_bDeepStops, 1);
    EXPECT_EQ(d.m_nFirstDeepStopTime, 1);
    EXPECT_EQ(d.m_nOtherDeepStopTime, 1);

    const CPersonalDefaults& p = t.m_PersonalDefaults;
    EXPECT_EQ(p.m_bEnabled, 1);
    // Each entry is the factory index chosen in the matching personal factor table. These eleven
    // choices score 75 in PersonalScore.
    const int personal[11] = {0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(p.m_nChoice[i], personal[i]) << "personal choice " << i + 1;

    ExpectLimits(t.m_EndDefaults, {100, 130, 150}, {140, 130, 120, 110, 90, 80}, 0, "END");
    // PPO2 limits are held in CLength too, with unit code 0, so they read back unconverted like
    // the END depths.
    ExpectLimits(t.m_Ppo2Defaults, {1.5, 1.55, 1.6}, {1.6, 1.5, 1.4, 1.3, 1.2, 1.2}, 0, "PPO2");
    ExpectRates(t.m_AscDescDefaults.m_Descent, kDescentFeet, 0, "descent");
    ExpectRates(t.m_AscDescDefaults.m_Ascent, kAscentFeet, 0, "ascent");

    const CRebreatherDefaults& rb = t.m_RebreatherDefaults;
    for (const CRebreatherRow& row : rb.m_Phase) {
        EXPECT_EQ(row.m_dDesiredPPO2, 1.0);
        EXPECT_EQ(row.m_dVariation, 0.2);
    }
    EXPECT_EQ(rb.m_nType, 0);
    EXPECT_EQ(rb.m_nDecoPurge, 10);
    EXPECT_EQ(rb.m_nSwitchPurge, 5);
    EXPECT_EQ(rb.m_nSwitchPurgeSpan, 15);

    EXPECT_EQ(t.m_RmvDefaults.m_dRmv, 0.5);
    EXPECT_EQ(t.m_RmvDefaults.m_bFullFaceMask, 0);
    EXPECT_EQ(t.m_RmvDefaults.m_bComms, 0);
    for (double modifier : t.m_RmvDefaults.m_dWorkModifier)
        EXPECT_EQ(modifier, 0.0);

    const CContingencyDefaults& c = t.m_ContingencyDefaults;
    EXPECT_EQ(c.m_nMode, 0);
    EXPECT_EQ(c.m_nTimeIncrement, 5);
    ExpectLength(c.m_DepthIncrement, 10, 0, "contingency depth increment");
    EXPECT_EQ(c.m_nIterations, 1);
    EXPECT_EQ(c.m_bPlusMinus, 0);
    EXPECT_EQ(c.m_bShortTable, 0);

    const CThermalDefaults& th = t.m_ThermalDefaults;
    EXPECT_EQ(th.m_bEnabled, 1);
    // These nine factory choices give the thermal score of 0.85 checked in ThermalScoreAndFactor.
    const int thermal[9] = {4, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(th.m_nChoice[i], thermal[i]) << "thermal choice " << i + 1;
    EXPECT_EQ(th.m_dWaterTemperature, 68.0);

    EXPECT_EQ(t.m_WorkloadDefaults.m_bEnabled, 1);
    EXPECT_EQ(t.m_WorkloadDefaults.m_bBoosterEnabled, 1);
    for (int level : t.m_WorkloadDefaults.m_nPhaseLevel)
        EXPECT_EQ(level, 0);

    for (double f : t.m_JFactorDefaults.m_dFactor)
        EXPECT_EQ(f, 0.0);
    ExpectLength(t.m_JFactorDefaults.m_DepthFactor, 0, 0, "J-factor depth");
    EXPECT_EQ(t.m_JFactorDefaults.m_dExtra[0], 0.0);
    EXPECT_EQ(t.m_JFactorDefaults.m_dExtra[1], 0.0);

    const CScalingDefaults& s = t.m_ScalingDefaults;
    EXPECT_EQ(s.m_bAutoScale, 1);
    EXPECT_EQ(s.m_dMinutesPerTick, 2.0);
    ExpectLength(s.m_DepthPerTick, 60, 0, "depth per tick");
    ExpectLength(s.m_CalcInterval, 10, 0, "calculation interval");
    EXPECT_EQ(s.m_bRealTime, 0);
    EXPECT_EQ(s.m_nTissueScale, 30);

    const CAltitudeDefaults& a = t.m_AltitudeDefaults;
    ExpectLength(a.m_InitialAltitude, 0, 0, "initial altitude");
    ExpectLength(a.m_FinalAltitude, 0, 0, "final altitude");
    EXPECT_EQ(a.m_dTravelTime, 0.0);
    // 885 ft is the deep-stops-off figure. The reset tests below show 325 ft once deep stops are
    // taken into account.
    ExpectLength(a.m_AscentAltitude, 885, 0, "post-dive ascent altitude");
    // The standard atmosphere at 8000 ft.
    const double h = 8000 * 0.3048;
    // h is 2438.4 m, so the base is 1 - 15849.6/288000, about 0.94497. Raised to 5.255 this gives
    // about 0.7427, and times the sea-level 1.013247 it comes to about 0.7526. EXPECT_DOUBLE_EQ
    // allows for rounding in pow.
    EXPECT_DOUBLE_EQ(a.m_dCabinPressure, 1.013247 * std::pow(1.0 - h * 6.5 / 288000.0, 5.255));

    const CAlgorithmDefaults& alg = t.m_AlgorithmDefaults;
    EXPECT_EQ(alg.m_nAlgorithm, 0);
    const CRgbmParams& r = alg.m_Rgbm;
    // The eight parameters are gathered into an array so one loop can name the failing one by
    // position. The order must match factory.
    const double rgbm[8] = {r.m_dBFTP, r.m_dBSTP, r.m_dEBV, r.m_dRTNBS, r.m_dFSBTTP, r.m_dHBMR, r.m_dNBMR, r.m_dBFac};
    const double factory[8] = {17.9, 256.9, 7500.0, 692.64, 40.0, 0.7, 0.8, 1.0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rgbm[i], factory[i]) << "RGBM parameter " << i + 1;
}

TEST_F(TemplateRecords, MetricFactoryValues)
{
    // SetMetricDefaults replaces the imperial limits with rounded metric figures in unit code 1,
    // and the replacement covers every phase and workload level.
    CEndDefaults end;
    end.SetMetricDefaults();
    ExpectLimits(end, {30, 39, 45}, {45, 42, 36, 33, 27, 24}, 1, "END");

    CAscDescDefaults rates;
    // A row is enabled first, and ExpectRates then requires it disabled again, proving that
    // SetMetricDefaults also clears the enabled flags.
    rates.m_Descent[2].m_bEnabled = 1;
    rates.SetMetricDefaults();
    ExpectRates(rates.m_Descent, kDescentMetres, 1, "descent");
    ExpectRates(rates.m_Ascent, kAscentMetres, 1, "ascent");

    CRmvDefaults rmv;
    // The work modifier survives SetMetricDefaults, so the reset only covers the RMV and the two
    // equipment flags.
    rmv.m_dWorkModifier[2] = 0.25;
    rmv.SetMetricDefaults();
    // 14 L/min divided by 28.316 litres per cubic foot is about 0.4944, so the RMV stays stored
    // per cubic foot even in metric. Metric defaults also switch the full-face mask and comms
    // flags on.
    EXPECT_EQ(rmv.m_dRmv, 14.0 / 28.316);  // 14 L/min
    EXPECT_EQ(rmv.m_bFullFaceMask, 1);
    EXPECT_EQ(rmv.m_bComms, 1);
    EXPECT_EQ(rmv.m_dWorkModifier[2], 0.25);

    CContingencyDefaults contingency;
    contingency.SetMetricDefaults();
    ExpectLength(contingency.m_DepthIncrement, 3, 1, "contingency depth increment");

    CScalingDefaults scaling;
    scaling.SetMetricDefaults();
    ExpectLength(scaling.m_DepthPerTick, 18, 1, "depth per tick");
    ExpectLength(scaling.m_CalcInterval, 3, 1, "calculation interval");

    CAltitudeDefaults altitude;
    // This sets only the post-dive ascent altitude, to 270 m, the metric counterpart of 885 ft.
    altitude.SetMetricAscentAltitude();
    ExpectLength(altitude.m_AscentAltitude, 270, 1, "post-dive ascent altitude");
}

TEST_F(TemplateRecords, DecoSetDefaultsRestoresGasesAndTimingsButNotTheEnabledRows)
{
    CDecoDefaults d;
    // These edits mark what SetDefaults restores. The enabled flag and row 4's fraction survive,
    // while row 2's fraction, the mode, deep stops, the air-break O2 and the deep-stop time go
    // back to factory.
    d.m_Gas[0].m_bEnabled = 1;
    d.m_Gas[1].m_dFraction[2] = 0.2;
    d.m_Gas[3].m_dFraction[0] = 0.8;
    d.m_nMode = 3;
    d.m_bDeepStops = 0;
    d.m_dAirBreakO2 = 0.3;
    d.m_nOtherDeepStopTime = 2;

    // SetDefaults takes the unit system as its argument, here metric, and lays down metric depths.
    d.SetDefaults(1);
    ExpectDecoDepths(d, 1);
    EXPECT_EQ(d.m_Gas[0].m_bEnabled, 1);
    EXPECT_EQ(d.m_Gas[1].m_dFraction[2], 0.0);
    EXPECT_EQ(d.m_Gas[3].m_dFraction[0], 0.8);
    EXPECT_EQ(d.m_nMode, 1);
    EXPECT_EQ(d.m_bDeepStops, 1);
    EXPECT_EQ(d.m_dAirBreakO2, 0.21);
    EXPECT_EQ(d.m_nOtherDeepStopTime, 1);

    // SetDepths switches only the depth lengths back to feet.
    d.SetDepths(0);
    ExpectDecoDepths(d, 0);
}

TEST_F(TemplateRecords, HasDecoGasWhenAnyRowIsEnabled)
{
    CDecoDefaults d;
    // No row is enabled by default. Enabling row 4 alone, a row with zero depths and fractions, is
    // already enough.
    EXPECT_FALSE(d.HasDecoGas());
    d.m_Gas[3].m_bEnabled = 1;
    EXPECT_TRUE(d.HasDecoGas());
}

// ---- rate look-ups ----

TEST_F(TemplateRecords, WithEveryRowDisabledTheFifthRowsRateAnswers)
{
    CAscDescDefaults imperial;
    CAscDescDefaults metric;
    metric.SetMetricDefaults();
    // Every row is disabled, so the depth never selects a row: 0 ft, 1000 ft and even a metric
    // depth all get row 5's rate, returned in the record's own unit.
    for (const CLength& depth : {Ft(0), Ft(10), Ft(299), Ft(1000), M(50)}) {
        ExpectLength(imperial.GetDescentRate(depth), 150, 0, "imperial descent");
        ExpectLength(imperial.GetAscentRate(depth), 60, 0, "imperial ascent");
        ExpectLength(metric.GetDescentRate(depth), 46, 1, "metric descent");
        ExpectLength(metric.GetAscentRate(depth), 18, 1, "metric ascent");
    }
}

TEST_F(TemplateRecords, EnabledRowsAnswerByTheirDepthBounds)
{
    CAscDescDefaults r;
    // Aggregate order is enabled flag, from-depth, to-depth, rate. Rows left untouched stay
    // disabled with factory values.
    r.m_Descent[0] = {1, Ft(0), Ft(60), Ft(75)};
    r.m_Descent[1] = {1, Ft(60), Ft(120), Ft(100)};
    r.m_Ascent[0] = {1, Ft(20), Ft(0), Ft(30)};
    r.m_Ascent[2] = {1, Ft(90), Ft(60), Ft(45)};

    const struct {
        CLength depth;
        double descent;
        double ascent;
    } cases[] = {
        {Ft(10), 75, 30},
        {Ft(59.9), 75, 45},
        {Ft(60), 100, 45},   // the descent test is strictly below the to-depth
        {Ft(20), 75, 30},    // the ascent test includes the from-depth
        {Ft(20.01), 75, 45},
        {Ft(90), 100, 45},
        {Ft(120), 150, 60},  // past every enabled row: the fifth row
        {M(18), 75, 45},     // 59.06 ft: compared as lengths
        {M(18.3), 100, 45},  // 60.04 ft
    };
    for (const auto& c : cases) {
        CLength depth = c.depth;
        // The case depth is copied because GetValueIn is called on the copy for the trace text.
        SCOPED_TRACE(testing::Message() << "depth " << depth.GetValueIn(0) << " ft");
        ExpectLength(r.GetDescentRate(c.depth), c.descent, 0, "descent");
        ExpectLength(r.GetAscentRate(c.depth), c.ascent, 0, "ascent");
    }
}

// ---- physiology ----

TEST_F(TemplateRecords, PersonalScore)
{
    const struct {
        const char* what;
        int enabled;
        int choice[11];
        double score;
    } cases[] = {
        {"factory", 1, {0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0}, 75},
        {"condition 4", 1, {0, 1, 1, 4, 2, 1, 1, 0, 0, 0, 0}, 95},
        {"sum 132 cut", 1, {0, 1, 1, 4, 2, 3, 4, 0, 3, 2, 4}, 100},
        {"sum -65 cut", 1, {1, 0, 5, 0, 4, 0, 0, 3, 0, 0, 0}, 0},
        {"last entries", 1, {1, 1, 6, 4, 4, 5, 5, 3, 3, 2, 4}, 47},
        {"disabled", 0, {1, 0, 5, 0, 4, 0, 0, 3, 0, 0, 0}, 100},
    };
    for (const auto& c : cases) {
        CPersonalDefaults p;
        p.m_bEnabled = c.enabled;
        std::copy(std::begin(c.choice), std::end(c.choice), p.m_nChoice);
        // The scores are whole numbers, so an exact compare is used.
        EXPECT_EQ(p.GetPhysiologyScore(), c.score) << c.what;
    }
}

TEST_F(TemplateRecords, ThermalScoreAndFactor)
{
    const struct {
        const char* what;
        int enabled;
        int choice[9];
        double score;
    } cases[] = {
        {"factory", 1, {4, 0, 0, 0, 0, 0, 0, 0, 1}, 0.85},
        {"cold diver cut at 1", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1.0},
        {"every loss, cut at 0", 1, {8, 4, 5, 3, 1, 1, 1, 1, 2}, 0.0},
        {"last entries", 1, {10, 4, 5, 3, 0, 0, 0, 0, 1}, 1.0 - 0.2 - 0.4 - 0.08 - 0.08},
        {"disabled", 0, {4, 0, 0, 0, 0, 0, 0, 0, 1}, 0.0},
    };
    for (const auto& c : cases) {
        CThermalDefaults t;
        t.m_bEnabled = c.enabled;
        std::copy(std::begin(c.choice), std::end(c.choice), t.m_nChoice);
        EXPECT_DOUBLE_EQ(t.GetPhysiologyScore(), c.score) << c.what;
    }

    const CThermalDefaults factory;
    EXPECT_EQ(factory.GetPhysiologyScore(), 0.85);
    // The factor is score times (1 - T/80), with T the water temperature in F. At 68 F this is
    // 0.85 × 0.15 = 0.1275.
    EXPECT_DOUBLE_EQ(factory.GetThermalFactor(false, 5, 68.0), 0.85 * (1.0 - 68.0 / 80.0));
    // Boosters 0, 2, 5, 15, 20, 25 F by workload level.
    const double booster[6] = {0, 2, 5, 15, 20, 25};
    for (int level = 0; level < 6; ++level)
        EXPECT_DOUBLE_EQ(factory.GetThermalFactor(true, level, 50.0), 0.85 * (1.0 - (50.0 + booster[level]) / 80.0))
            << "level " << level;
    EXPECT_EQ(factory.GetThermalFactor(true, 3, 68.0), 0.0);  // 83 F: never below 0
    // At exactly 80 F the bracket is zero, so the factor is 0 without any clamping.
    EXPECT_EQ(factory.GetThermalFactor(false, 0, 80.0), 0.0);
}

TEST_F(TemplateRecords, ChoicesOutsideTheirFactorTablesAreRefused)
{
    CPersonalDefaults p;
    EXPECT_TRUE(p.HasChoicesInTables());
    // Choice 4 is still inside the specialty-training table. Gender accepts neither 2 nor -1, and
    // both the score and HasChoicesInTables reject them.
    p.m_nChoice[CPersonalDefaults::kSpecialtyTraining] = 4;
    EXPECT_TRUE(p.HasChoicesInTables());
    p.m_nChoice[CPersonalDefaults::kGender] = 2;
    EXPECT_THROW(p.GetPhysiologyScore(), std::out_of_range);
    EXPECT_FALSE(p.HasChoicesInTables());
    p.m_nChoice[CPersonalDefaults::kGender] = -1;
    EXPECT_THROW(p.GetPhysiologyScore(), std::out_of_range);
    EXPECT_FALSE(p.HasChoicesInTables());
    p.m_bEnabled = 0;
    // A disabled record never reaches the tables, so even an out-of-range choice yields 100 here.
    EXPECT_EQ(p.GetPhysiologyScore(), 100.0);

    CThermalDefaults t;
    EXPECT_TRUE(t.HasChoicesInTables());
    t.m_nChoice[CThermalDefaults::kSuit] = 10;
    EXPECT_TRUE(t.HasChoicesInTables());
    // 10 is the last valid suit choice and 11 is the first invalid one.
    t.m_nChoice[CThermalDefaults::kSuit] = 11;
    EXPECT_THROW(t.GetPhysiologyScore(), std::out_of_range);
    EXPECT_FALSE(t.HasChoicesInTables());

    const CThermalDefaults factory;
    // Booster levels run from 0 to 5. The level is checked only when the booster is used.
    EXPECT_THROW(factory.GetThermalFactor(true, 6, 50.0), std::out_of_range);
    EXPECT_THROW(factory.GetThermalFactor(true, -1, 50.0), std::out_of_range);
    EXPECT_NO_THROW(factory.GetThermalFactor(false, 6, 50.0));  // level unused without the booster
}

TEST_F(TemplateRecords, AdjustedRmv)
{
    CRmvDefaults metric;
    metric.SetMetricDefaults();
    // The metric defaults set both the mask and comms flags, and they add 0.03 each, giving 1.06
    // rather than 1.03 × 1.03. That is about 0.4944 × 1.06 = 0.5241.
    EXPECT_EQ(metric.GetAdjustedRmv(), 14.0 / 28.316 * 1.06);

    CRmvDefaults r;
    EXPECT_EQ(r.GetAdjustedRmv(), 0.5);
    r.m_bComms = 1;
    // Either flag alone multiplies the RMV by 1.03.
    EXPECT_EQ(r.GetAdjustedRmv(), 0.5 * 1.03);
    r.m_bComms = 0;
    r.m_bFullFaceMask = 1;
    EXPECT_EQ(r.GetAdjustedRmv(), 0.5 * 1.03);
}

// ---- post-dive ascent altitude ----

TEST_F(TemplateRecords, ResetAscentAltitude)
{
    const struct {
        int mode, metric, deepStops;
        double value;
        int units;
    } cases[] = {
        {3, 0, 1, 0, 0}, {3, 1, 0, 0, 1}, {1, 0, 1, 325, 0}, {1, 1, 1, 100, 1},
        {1, 0, 0, 885, 0}, {2, 1, 0, 270, 1},
    };
    for (const auto& c : cases) {
        CAltitudeDefaults a;
        // The prior 1234 ft must never survive, whichever case applies.
        a.m_AscentAltitude = Ft(1234);
        a.ResetAscentAltitude(c.mode, c.metric, c.deepStops);
        ExpectLength(a.m_AscentAltitude, c.value, c.units,
                     "mode " + std::to_string(c.mode) + " metric " + std::to_string(c.metric) + " deep " +
                         std::to_string(c.deepStops));
    }
}

TEST_F(TemplateRecords, DeepStopSwitchMovesOnlyTheFactoryAltitudes)
{
    CAltitudeDefaults a;  // 885 ft
    // Starting from the factory 885 ft, switching deep stops on gives 325 ft. Switching off from
    // 325 ft gives 1770.49 ft, not 885 ft, and switching back on returns to 325 ft.
    a.OnDeepStopsChanged(1);
    ExpectLength(a.m_AscentAltitude, 325, 0, "on");
    a.OnDeepStopsChanged(0);
    ExpectLength(a.m_AscentAltitude, 1770.49, 0, "off");
    a.OnDeepStopsChanged(1);
    ExpectLength(a.m_AscentAltitude, 325, 0, "on again");

    // In metres the pair is 270 m and 100 m.
    a.m_AscentAltitude = M(270);
    a.OnDeepStopsChanged(1);
    ExpectLength(a.m_AscentAltitude, 100, 1, "metric on");
    a.OnDeepStopsChanged(0);
    ExpectLength(a.m_AscentAltitude, 270, 1, "metric off");

    // Equality is as lengths: 325 ft held in metres is still 325 ft.
    a.m_AscentAltitude = M(325 * 0.3048);
    a.OnDeepStopsChanged(0);
    ExpectLength(a.m_AscentAltitude, 1770.49, 0, "325 ft held in metres");

    // Values that match no factory figure in their own unit are left unchanged in both value and
    // unit. This includes 270 and 325 written in the other unit.
    for (const CLength& chosen : {Ft(500), M(150), Ft(270), M(325)}) {
        for (int on : {0, 1}) {
            a.m_AscentAltitude = chosen;
            a.OnDeepStopsChanged(on);
            EXPECT_FALSE(a.m_AscentAltitude != chosen);
            EXPECT_EQ(a.m_AscentAltitude.GetUnits(), chosen.GetUnits());
        }
    }
}

TEST_F(TemplateRecords, AscentAltitudePressureLeavesTheStoredAltitudeInItsUnit)
{
    CAltitudeDefaults a;
    CLength altitude = Ft(885);
    // The expected pressure is computed from a separate 885 ft length, and the stored one must
    // still read 885 in feet afterwards.
    EXPECT_EQ(a.GetAscentAltitudePressure(), AltitudeToPressure(altitude));
    ExpectLength(a.m_AscentAltitude, 885, 0, "after the pressure was read");
}

// ---- custom tests against the default template ----

TEST_F(TemplateRecords, IsCustomComparesWithTheDefaultTemplate)
{
    const CTemplateData fresh;
    EXPECT_FALSE(fresh.m_CnsDefaults.IsCustom());
    EXPECT_FALSE(fresh.m_AscDescDefaults.IsCustom());
    EXPECT_FALSE(fresh.m_EndDefaults.IsCustom());
    EXPECT_FALSE(fresh.m_Ppo2Defaults.IsCustom());
    EXPECT_FALSE(fresh.m_WorkloadDefaults.IsCustom());

    CCnsDefaults cns;
    cns.m_dHalfTime = 90;
    cns.m_bOxygenNarcotic = 0;
    // Half-time and the narcotic flag are ignored, and only the adjustments are compared.
    EXPECT_FALSE(cns.IsCustom()) << "only the adjustments count";
    cns.m_dAdjust[16] = 0.1;
    EXPECT_TRUE(cns.IsCustom());

    CAscDescDefaults rates;
    rates.m_Ascent[4].m_bEnabled = 1;
    EXPECT_TRUE(rates.IsCustom());
    // The copy-assignment resets every row back to factory before the unit test below.
    rates = CAscDescDefaults();
    // 91.44 m equals the factory 300 ft, so changing only the unit does not count as custom, but
    // changing the rate to 46 m does.
    rates.m_Descent[4].m_To = M(300 * 0.3048);  // the same length in metres
    EXPECT_FALSE(rates.IsCustom());
    rates.m_Descent[4].m_Rate = M(46);
    EXPECT_TRUE(rates.IsCustom());

    CEndDefaults end;
    end.m_Workload[5] = M(80 * 0.3048);
    EXPECT_FALSE(end.IsCustom());
    // In the metric defaults, lengths that differ as lengths make the record custom.
    end.SetMetricDefaults();  // 30 m is not 100 ft
    EXPECT_TRUE(end.IsCustom());

    CPpo2Defaults ppo2;
    ppo2.m_Phase[3].m_Stop = Ft(1.7);
    EXPECT_TRUE(ppo2.IsCustom());

    CWorkloadDefaults workload;
    workload.m_nPhaseLevel[3] = 2;
    EXPECT_TRUE(workload.IsCustom());

    // The reference is whatever the default template holds now.
    g_DefaultTemplate.m_WorkloadDefaults.m_nPhaseLevel[3] = 2;
    EXPECT_FALSE(workload.IsCustom());
    EXPECT_TRUE(fresh.m_WorkloadDefaults.IsCustom());
}

TEST_F(TemplateRecords, RgbmParamsDifferWhenAnyParameterDoes)
{
    // These are pointers to members, so one loop can nudge each parameter in turn.
    double CRgbmParams::*const members[] = {&CRgbmParams::m_dBFTP,  &CRgbmParams::m_dBSTP,   &CRgbmParams::m_dEBV,
                                            &CRgbmParams::m_dRTNBS, &CRgbmParams::m_dFSBTTP, &CRgbmParams::m_dHBMR,
                                            &CRgbmParams::m_dNBMR,  &CRgbmParams::m_dBFac};
    const CRgbmParams factory;
    EXPECT_FALSE(factory != CRgbmParams());
    for (auto member : members) {
        CRgbmParams changed;
        changed.*member += 0.01;
        // Each comparison is checked in both directions, and SetDefaults must bring back equality
        // with the factory parameters.
        EXPECT_TRUE(changed != factory);
        EXPECT_TRUE(factory != changed);
        changed.SetDefaults();
        EXPECT_FALSE(changed != factory);
    }
}

// ---- gas lists ----

TEST_F(TemplateRecords, FactoryGasLists)
{
    const CTemplateData t;
    const struct {
        const char* name;
        double o2, n2;
    } nitrox[] = {{"EANx 28", 0.28, 0.72}, {"EANx 32", 0.32, 0.68}, {"EANx 36", 0.36, 0.64}, {"EANx 40", 0.40, 0.60}};
    for (int i = 0; i < kNitroxMixes; ++i) {
        EXPECT_EQ(t.m_NitroxMixes[i].GetName(), nitrox[i].name);
        EXPECT_EQ(t.m_NitroxMixes[i].m_dOxygen, nitrox[i].o2);
        EXPECT_EQ(t.m_NitroxMixes[i].m_dNitrogen, nitrox[i].n2);
    }
    const struct {
        const char* name;
        double o2, n2, he;
    } trimix[] = {{"HOTx 30/30", 0.30, 0.40, 0.30},
                  {"HOTx 25/25", 0.25, 0.50, 0.25},
                  {"Tmx 21/35", 0.21, 0.44, 0.35},
                  {"Tmx 18/50", 0.18, 0.32, 0.50},
                  {"Tmx 14/60", 0.14, 0.26, 0.60}};
    for (int i = 0; i < kTrimixMixes; ++i) {
        EXPECT_EQ(t.m_TrimixMixes[i].GetName(), trimix[i].name);
        EXPECT_EQ(t.m_TrimixMixes[i].m_dOxygen, trimix[i].o2);
        EXPECT_EQ(t.m_TrimixMixes[i].m_dNitrogen, trimix[i].n2);
        EXPECT_EQ(t.m_TrimixMixes[i].m_dHelium, trimix[i].he);
    }
    const struct {
        const char* name;
        double o2, he;
    } heliox[] = {{"Hlx 32/68", 0.32, 0.68}, {"Hlx 18/72", 0.18, 0.72}, {"Hlx 13/87", 0.13, 0.87}, {"Hlx 10/90", 0.10, 0.90}};
    for (int i = 0; i < kHelioxMixes; ++i) {
        EXPECT_EQ(t.m_HelioxMixes[i].GetName(), heliox[i].name);
        EXPECT_EQ(t.m_HelioxMixes[i].m_dOxygen, heliox[i].o2);
        EXPECT_EQ(t.m_HelioxMixes[i].m_dHelium, heliox[i].he);
    }
    // Every custom mix table entry starts with an empty name and all fractions zero.
    for (const CCustomGasMix& mix : t.m_GasMixTable.m_Mix) {
        EXPECT_EQ(mix.GetName(), "");
        for (double f : mix.m_dFraction)
            EXPECT_EQ(f, 0.0);
    }

    // Entries as built, before the factory lists overwrite them.
    EXPECT_EQ(CHelioxMix().m_dHelium, 1.0);
    EXPECT_EQ(CTrimixMix().m_dOxygen, 0.21);
    EXPECT_EQ(CTrimixMix().m_dNitrogen, 0.79);
    EXPECT_EQ(CTrimixMix().m_dHelium, 0.0);
}

TEST_F(TemplateRecords, GasNamesHoldAtMostFortyCharacters)
{
    const std::string forty(40, 'x');
    CNitroxMix mix;
    mix.SetName(forty);
    // Forty characters fit exactly, with a terminator written after them. Longer names are cut to
    // forty.
    EXPECT_EQ(mix.GetName(), forty);
    EXPECT_EQ(mix.m_szName[40], '\0');

    mix.SetName(forty + "yz");
    EXPECT_EQ(mix.GetName(), forty);

    // An embedded null ends the name, and SetName clears the rest of the buffer. The earlier forty
    // x's are gone.
    mix.SetName(std::string("EANx\0junk", 9));
    EXPECT_EQ(mix.GetName(), "EANx");
    for (std::size_t i = 4; i <= kGasNameLength; ++i)
        EXPECT_EQ(mix.m_szName[i], '\0') << "nothing of an earlier name stays behind";
}

// ---- the template ----

TEST_F(TemplateRecords, NameAndCompartmentTableOfANewTemplate)
{
    CTemplateData t;
    EXPECT_EQ(t.m_strName, "DEFAULT");
    EXPECT_EQ(t.m_bMetric, 0);
    EXPECT_EQ(t.m_bModified, 0);
    EXPECT_EQ(t.m_bReadHeader, 0);
    EXPECT_FALSE(t.m_CompartmentTable.IsCustomHalfTimes(0));
    EXPECT_FALSE(t.m_CompartmentTable.IsCustomABValues(0));
    // The off-gas entry for compartment 0, gas 0 is its on-gas half-time of 2.65 times 1.5, which
    // is 3.975.
    EXPECT_EQ(t.m_CompartmentTable.m_dOffGas[0][0], 2.65 * 1.5);

    t.m_strName.clear();
    // An empty name reads back as "DEFAULT".
    EXPECT_EQ(t.GetName(), "DEFAULT");
    t.m_strName = "MYDIVE";
    EXPECT_EQ(t.GetName(), "MYDIVE");
}

TEST_F(TemplateRecords, HalfTimesApplyTheWorkloadModifiers)
{
    CTemplateData t;
    const double on[6] = {1.0, 1.0, 0.9, 0.75, 0.62, 0.5};
    const double off[6] = {1.0, 0.95, 1.1, 1.25, 1.38, 1.5};
    for (int m = 0; m < 6; ++m) {
        // Each half-time is the table entry times the modifier's factor. At modifier 5 off-gas,
        // for example, 2.65 × 1.5 × 1.5 = 5.9625. Compartment 31, gas 3 holds 900.
        EXPECT_EQ(t.GetOnGasHalfTime(0, 0, m), 2.65 * on[m]) << "modifier " << m;
        EXPECT_EQ(t.GetOffGasHalfTime(0, 0, m), 2.65 * 1.5 * off[m]) << "modifier " << m;
        EXPECT_EQ(t.GetOnGasHalfTime(31, 3, m), 900 * on[m]) << "modifier " << m;
        EXPECT_EQ(t.GetOffGasHalfTime(31, 3, m), 900 * 1.5 * off[m]) << "modifier " << m;
    }
    EXPECT_DOUBLE_EQ(t.GetOffGasHalfTime(0, 0, 0), 3.975);

    // The tables are read as they stand, edits included.
    t.m_CompartmentTable.m_dOffGas[4][1] = 7.0;
    // The edited 7.0 is used directly, times off[5] = 1.5, so off-gas times are read from the
    // table, not recomputed from on-gas.
    EXPECT_EQ(t.GetOffGasHalfTime(4, 1, 5), 7.0 * 1.5);
    t.m_CompartmentTable.LoadModelTable(1);
    // Loading model table 1 replaces the entries, and compartment 0, gas 0 then reads 4.8 off-gas.
    EXPECT_EQ(t.GetOffGasHalfTime(0, 0, 0), 4.8);

    // The valid ranges are compartment 0–31, gas 0–3 and modifier 0–5. One step past either end of
    // each throws.
    const std::tuple<int, int, int> outside[] = {{32, 0, 0}, {-1, 0, 0}, {0, 4, 0}, {0, -1, 0}, {0, 0, 6}, {0, 0, -1}};
    for (auto [c, g, m] : outside) {
        EXPECT_THROW(t.GetOnGasHalfTime(c, g, m), std::out_of_range) << c << " " << g << " " << m;
        EXPECT_THROW(t.GetOffGasHalfTime(c, g, m), std::out_of_range) << c << " " << g << " " << m;
    }
}

TEST_F(TemplateRecords, CopyTakesEveryRecordButNotTheFlags)
{
    CTemplateData source;
    source.m_strPath = "/tmp/some/where.DPT";
    source.m_strName = "WHERE";
    source.m_bMetric = 1;
    source.m_Length = M(12);
    source.m_bModified = 1;
    // Both flags are set on the source to show that Copy does not take them.
    source.m_bReadHeader = 1;
    source.m_CnsDefaults.m_dAdjust[3] = 0.5;
    source.m_TrimixMixes[4].SetName("Tmx 10/70");
    source.m_GasMixTable.m_Mix[2].m_dFraction[3] = 0.1;
    source.m_DecoDefaults.m_LastStop = M(6);
    source.m_CompartmentTable.m_dTable[31][11] = 1.5;
    source.m_AlgorithmDefaults.m_Rgbm.m_dBFac = 0.5;

    CTemplateData target;
    target.Copy(source);
    EXPECT_EQ(target.m_strPath, source.m_strPath);
    EXPECT_EQ(target.m_strName, "WHERE");
    EXPECT_EQ(target.m_bMetric, 1);
    ExpectLength(target.m_Length, 12, 1, "m_Length");
    // A new target keeps its own zero flags.
    EXPECT_EQ(target.m_bModified, 0);
    EXPECT_EQ(target.m_bReadHeader, 0);
    EXPECT_EQ(target.m_CnsDefaults.m_dAdjust[3], 0.5);
    EXPECT_EQ(target.m_TrimixMixes[4].GetName(), "Tmx 10/70");
    EXPECT_EQ(target.m_GasMixTable.m_Mix[2].m_dFraction[3], 0.1);
    ExpectLength(target.m_DecoDefaults.m_LastStop, 6, 1, "last stop");
    EXPECT_EQ(target.m_CompartmentTable.m_dTable[31][11], 1.5);
    EXPECT_EQ(target.m_AlgorithmDefaults.m_Rgbm.m_dBFac, 0.5);

    // A target already marked modified stays marked after Copy.
    target.m_bModified = 1;
    target.Copy(source);
    EXPECT_EQ(target.m_bModified, 1);
}

TEST_F(TemplateRecords, ResetToDefaultsKeepsAndPublishesTheUnitSystem)
{
    for (int metric : {0, 1}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        // The global unit is set opposite to the template's first, so the check below proves that
        // ResetToDefaults publishes m_bMetric.
        CLength::SetDefaultUnits(1 - metric);
        CTemplateData t;
        t.m_bMetric = metric;
        t.m_strPath = "/x/mydive.DPT";
        t.m_strName = "MYDIVE";
        t.m_bModified = 1;
        t.m_CnsDefaults.m_dAdjust[0] = 0.2;
        t.m_NitroxMixes[0].SetName("EANx 50");
        t.m_AlgorithmDefaults.m_nAlgorithm = 3;
        t.m_CompartmentTable.LoadModelTable(3);
        t.m_Ppo2Defaults.m_Workload[0] = Ft(1.4);
        t.m_ThermalDefaults.m_nChoice[0] = 9;

        // Path, name, records, gas lists, algorithm and compartment table all return to factory,
        // while m_bMetric is kept.
        t.ResetToDefaults();

        EXPECT_EQ(t.m_bMetric, metric);
        EXPECT_EQ(CLength::GetDefaultUnits(), metric);
        EXPECT_EQ(t.m_strPath, "");
        EXPECT_EQ(t.m_strName, "DEFAULT");
        EXPECT_EQ(t.m_CnsDefaults.m_dAdjust[0], 0.0);
        EXPECT_EQ(t.m_NitroxMixes[0].GetName(), "EANx 28");
        EXPECT_EQ(t.m_AlgorithmDefaults.m_nAlgorithm, 0);
        EXPECT_FALSE(t.m_CompartmentTable.IsCustomHalfTimes(0));
        EXPECT_FALSE(t.m_Ppo2Defaults.IsCustom());
        EXPECT_EQ(t.m_ThermalDefaults.m_nChoice[0], 4);

        ExpectDecoDepths(t.m_DecoDefaults, metric);
        if (metric) {
            ExpectLimits(t.m_EndDefaults, {30, 39, 45}, {45, 42, 36, 33, 27, 24}, 1, "END");
            ExpectRates(t.m_AscDescDefaults.m_Descent, kDescentMetres, 1, "descent");
            ExpectRates(t.m_AscDescDefaults.m_Ascent, kAscentMetres, 1, "ascent");
            EXPECT_EQ(t.m_RmvDefaults.m_dRmv, 14.0 / 28.316);
            ExpectLength(t.m_ContingencyDefaults.m_DepthIncrement, 3, 1, "contingency");
            ExpectLength(t.m_ScalingDefaults.m_DepthPerTick, 18, 1, "depth per tick");
            ExpectLength(t.m_ScalingDefaults.m_CalcInterval, 3, 1, "calculation interval");
            // Factory deco has deep stops on, so the reset ascent altitude is the deep-stop
            // figure: 100 m metric, 325 ft imperial.
            ExpectLength(t.m_AltitudeDefaults.m_AscentAltitude, 100, 1, "ascent altitude, deep stops on");
        } else {
            ExpectLimits(t.m_EndDefaults, {100, 130, 150}, {140, 130, 120, 110, 90, 80}, 0, "END");
            ExpectRates(t.m_AscDescDefaults.m_Descent, kDescentFeet, 0, "descent");
            EXPECT_EQ(t.m_RmvDefaults.m_dRmv, 0.5);
            ExpectLength(t.m_ContingencyDefaults.m_DepthIncrement, 10, 0, "contingency");
            ExpectLength(t.m_ScalingDefaults.m_DepthPerTick, 60, 0, "depth per tick");
            ExpectLength(t.m_AltitudeDefaults.m_AscentAltitude, 325, 0, "ascent altitude, deep stops on");
        }
    }
}

TEST_F(TemplateRecords, ApplyUnitSystemSetsMetricDepthsAndConvertsNothing)
{
    CTemplateData t;
    t.m_EndDefaults.m_Phase[0].m_Caution = Ft(111);
    t.m_bMetric = 1;
    // ApplyUnitSystem publishes the unit and lays metric depths over the deco, contingency,
    // scaling and altitude records. The altitude gets 270 m even though deep stops are on. END
    // limits and rates keep their feet.
    t.ApplyUnitSystem();
    EXPECT_EQ(CLength::GetDefaultUnits(), 1);
    ExpectDecoDepths(t.m_DecoDefaults, 1);
    ExpectLength(t.m_ContingencyDefaults.m_DepthIncrement, 3, 1, "contingency");
    ExpectLength(t.m_ScalingDefaults.m_DepthPerTick, 18, 1, "depth per tick");
    ExpectLength(t.m_ScalingDefaults.m_CalcInterval, 3, 1, "calculation interval");
    ExpectLength(t.m_AltitudeDefaults.m_AscentAltitude, 270, 1, "ascent altitude");
    ExpectLength(t.m_EndDefaults.m_Phase[0].m_Caution, 111, 0, "END keeps its feet");
    ExpectLength(t.m_AscDescDefaults.m_Descent[0].m_To, 60, 0, "rates keep their feet");

    // Back to imperial after a metric reset: every length stays in metres.
    t.ResetToDefaults();
    t.m_bMetric = 0;
    t.ApplyUnitSystem();
    EXPECT_EQ(CLength::GetDefaultUnits(), 0);
    ExpectDecoDepths(t.m_DecoDefaults, 1);
    ExpectLength(t.m_AltitudeDefaults.m_AscentAltitude, 100, 1, "ascent altitude");
    ExpectLength(t.m_EndDefaults.m_Workload[0], 45, 1, "END workload");
    ExpectLength(t.m_ScalingDefaults.m_CalcInterval, 3, 1, "calculation interval");
}
