/*
 * Tests the metric and imperial unit label sets and a few number and text helpers. SetUp installs
 * an in-memory profile, so each Load and Save of a label set reads and writes that profile's
 * "MetricUnits" or "ImperialUnits" section. An entry in a section replaces the string-table text
 * for its key, and Save writes back only non-empty labels. The global sets outlive each test, so
 * TearDown removes the profile and reloads them. The helper tests pin down RoundPercent,
 * RoundPercentTenth, FormatPercentTenth, RoundToHundredths and the in-place splitting done by
 * NextToken.
 */
#include "model/unit_labels.h"

#include "platform/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Getter = const std::string& (*)(bool);

// One row per label: its profile key, the getter (true asks for the metric set), and the
// string-table texts expected for each set.
struct LabelCase {
    const char* key;
    Getter get;
    const char* metric;
    const char* imperial;
};

// Ten keys, so a full Save of both sets writes 20 entries; adding a row means updating that count
// in SaveWritesEveryLabelUnderItsSetsSection.
const LabelCase kLabels[] = {
    {"Distance", GetDistanceUnitLabel, "m", "ft"},
    {"Rate", GetRateUnitLabel, "m/min", "ft/min"},
    {"Pressure", GetPressureUnitLabel, "BAR", "ATM"},
    {"GaugePressure", GetGaugePressureUnitLabel, "BAR", "PSI"},
    {"Temperature", GetTemperatureUnitLabel, "C", "F"},
    {"Volume", GetVolumeUnitLabel, "liters", "CuFt"},
    {"Weight", GetWeightUnitLabel, "Kg", "lbs"},
    {"SmallDistance", GetSmallDistanceUnitLabel, "cm", "inches"},
    {"AirConsumption", GetAirConsumptionUnitLabel, "BAR/min", "PSI/min"},
    {"RespVolume", GetRespVolumeUnitLabel, "Litres/min", "CuFt/min"},
};

class UnitLabelsTest : public testing::Test {
protected:
    // Installed before any Load in the test body, so the sets read only entries the test itself
    // writes.
    void SetUp() override { SetProfile(&m_profile); }
    void TearDown() override
    {
        // The profile is removed before the globals reload, so this test's entries do not reach
        // them.
        SetProfile(nullptr);
        // The global sets outlive the test: leave them as start-up would.
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }

    CMemoryProfile m_profile;
};

TEST_F(UnitLabelsTest, WithoutProfileEntriesTheStringTableTextsApply)
{
    // The profile is still empty here, so each set falls back to the texts listed in kLabels.
    g_MetricUnitLabels.Load();
    g_ImperialUnitLabels.Load();
    for (const auto& c : kLabels) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(true), c.metric);
        EXPECT_EQ(c.get(false), c.imperial);
    }
}

TEST_F(UnitLabelsTest, ProfileEntryOverridesItsOwnSetOnly)
{
    // Each set reads only its own section: the metric Distance entry must leave imperial Distance
    // as "ft", and the imperial RespVolume entry must leave the metric one alone.
    m_profile.WriteProfileString("MetricUnits", "Distance", "metres");
    m_profile.WriteProfileString("ImperialUnits", "RespVolume", "cf/min");
    g_MetricUnitLabels.Load();
    g_ImperialUnitLabels.Load();
    EXPECT_EQ(GetDistanceUnitLabel(true), "metres");
    EXPECT_EQ(GetDistanceUnitLabel(false), "ft");
    EXPECT_EQ(GetRespVolumeUnitLabel(false), "cf/min");
    EXPECT_EQ(GetRespVolumeUnitLabel(true), "Litres/min");
}

TEST_F(UnitLabelsTest, SaveWritesEveryLabelUnderItsSetsSection)
{
    // Local sets rather than the globals, so the count below depends only on what these two Save.
    CUnitLabels metric(true);
    CUnitLabels imperial(false);
    metric.Load();
    imperial.Load();
    metric.Save();
    imperial.Save();
    // Ten keys in each of the two sections, written into a profile that started empty.
    EXPECT_EQ(m_profile.Entries().size(), 20u);
    for (const auto& c : kLabels) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(m_profile.GetProfileString("MetricUnits", c.key), c.metric);
        EXPECT_EQ(m_profile.GetProfileString("ImperialUnits", c.key), c.imperial);
    }
}

TEST_F(UnitLabelsTest, SaveSkipsEmptyLabels)
{
    m_profile.WriteProfileString("ImperialUnits", "Weight", "pounds");
    CUnitLabels imperial(false);
    imperial.Load();
    // An empty label is skipped by Save, so the stored "pounds" survives even though the loaded
    // label was cleared; the changed Temperature label is written.
    imperial.SetLabel(CUnitLabels::Weight, "");
    imperial.SetLabel(CUnitLabels::Temperature, "deg F");
    imperial.Save();
    EXPECT_EQ(m_profile.GetProfileString("ImperialUnits", "Weight"), "pounds");
    EXPECT_EQ(m_profile.GetProfileString("ImperialUnits", "Temperature"), "deg F");
    // Saving the imperial set writes nothing under the metric section.
    EXPECT_FALSE(m_profile.Has("MetricUnits", "Weight"));

    // A set that was never loaded holds no labels, so its Save writes no entries.
    CUnitLabels unloaded(true);
    unloaded.Save();
    EXPECT_FALSE(m_profile.Has("MetricUnits", "Distance"));
}

// ---- number helpers ----

TEST(PercentRounding, WholePercentHalfAwayFromZero)
{
    // x is a fraction: 0.325 is 32.5 percent and becomes 33, and -0.325 becomes -33, so halves go
    // away from zero; 0.3249 stays at 32.
    const struct {
        double x;
        int expected;
    } cases[] = {
        {0.325, 33}, {-0.325, -33}, {0.0, 0},   {0.004, 0}, {-0.004, 0},
        {0.21, 21},  {1.0, 100},    {0.999, 100}, {-0.21, -21}, {0.3249, 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundPercent(c.x), c.expected) << c.x;
}

TEST(PercentRounding, TenthOfAPercent)
{
    // 0.32149 gives 32.149 and rounds to 32.1; -0.00004 must print as "0.0" with no minus sign,
    // and 0.0005 (0.05 percent) rounds up to 0.1.
    const struct {
        double x;
        double expected;
        const char* text;
    } cases[] = {
        {0.3214, 32.1, "32.1"}, {0.21, 21.0, "21.0"},   {0.32149, 32.1, "32.1"},
        {0.32151, 32.2, "32.2"}, {-0.3216, -32.2, "-32.2"}, {0.0, 0.0, "0.0"},
        {1.0, 100.0, "100.0"},   {-0.00004, 0.0, "0.0"},   {0.0005, 0.1, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RoundPercentTenth(c.x), c.expected);
        EXPECT_EQ(FormatPercentTenth(c.x), c.text);
    }
}

TEST(PercentRounding, OutOfRangeInputDoesNotWrap)
{
    // 1e12 as a fraction is 1e14 percent, far past the int range; the result must keep the input's
    // sign.
    EXPECT_GT(RoundPercent(1e12), 0);
    EXPECT_LT(RoundPercent(-1e12), 0);
    EXPECT_GT(RoundPercentTenth(1e12), 0.0);
}

TEST(RoundToHundredths, RoundsLikeTheShownText)
{
    const struct {
        double x;
        double expected;
    } cases[] = {
        {12.345678, 12.35}, {1.005, 1.0},   // 1.005 is stored just below the half
        {2.675, 2.67},      {0.125, 0.12},  // an exact half goes to the even digit
        {-1.006, -1.01},    {100.0, 100.0}, {0.004, 0.0}, {1234567.891, 1234567.89},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToHundredths(c.x), c.expected) << c.x;
}

TEST(NextToken, SplitsInPlaceAtWhiteSpace)
{
    // The token is cut off by writing a terminator over the first blank after it, and p is left
    // just past that: here the terminator goes at offset 6 and p ends at offset 7.
    char text[] = "  12.5  ft";
    char* p = text;
    EXPECT_STREQ(NextToken(p), "12.5");
    EXPECT_EQ(p, text + 7);  // the blank before "ft"
    EXPECT_STREQ(NextToken(p), "ft");
    EXPECT_EQ(*p, '\0');
    // At the end of the text each further call returns an empty token.
    EXPECT_STREQ(NextToken(p), "");
    EXPECT_STREQ(NextToken(p), "");
}

TEST(NextToken, EveryKindOfWhiteSpaceSeparates)
{
    // Space, tab, newline, vertical tab, form feed and carriage return all count as separators.
    char text[] = "\ta\nb\vc\fd\re f";
    char* p = text;
    for (const char* expected : {"a", "b", "c", "d", "e", "f", ""})
        EXPECT_STREQ(NextToken(p), expected);

    // A buffer of only white space yields an empty token.
    char blanks[] = " \t ";
    p = blanks;
    EXPECT_STREQ(NextToken(p), "");
}

}  // namespace
