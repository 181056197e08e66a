/*
 * Tests CUnitDataExchange, which moves values between edits and variables held in one fixed unit.
 * It shows and reads them in imperial or metric units as the window's unit code asks, and checks
 * ranges with messages in the units shown. Run passes an exchange function to UpdateData over the
 * in-memory edit: saving true reads text into variables, false writes them out. The last tests
 * cover the unit-label statics, whose text comes from the global metric and imperial label sets as
 * loaded from the profile.
 */
#include "dialogs/unit_exchange.h"

#include "dialogs/memory_controls.h"
#include "dialogs/unit_label_controls.h"
#include "model/unit_labels.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int kImperial = 0;
constexpr int kMetric = 1;
constexpr int kEdit = 1;

class UnitExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&m_ui);
        m_controls.AddEdit(kEdit);
    }
    void TearDown() override { SetUI(nullptr); }

    bool Run(bool save, const std::function<void(CDataExchange&)>& exchange)
    {
        return UpdateData(m_controls, save, exchange);
    }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
};

using Exchange = void (CUnitDataExchange::*)(CDataExchange&, int, double&, const char*, const char*) const;

struct KindCase {
    const char* name;
    // Points at one of the DDX members that take an imperial and a metric format, so one table can
    // drive every kind.
    Exchange exchange;
    int units;
    double held;
    const char* shown;
    const char* typed;
    double stored;
};

TEST_F(UnitExchangeTest, EachKindShowsAndReadsInTheWindowsUnits)
{
    // Values are held in feet, pounds, bar, Fahrenheit and cubic feet; imperial pressure shows in
    // atm and gauge pressure in psi. Metric examples: 100 ft is 30.48 m, shown "30"; 72 F is 22.2
    // C; 80 cuft times 28.316 is 2265.28 litres. Typed text converts the other way: 2 atm is
    // 2.026494 bar, 3000 psi is 206.85 bar and 10 C is 50 F.
    const KindCase cases[] = {
        {"distance ft", &CUnitDataExchange::DDX_Distance, kImperial, 100.4, "100", "33", 33.0},
        {"distance m", &CUnitDataExchange::DDX_Distance, kMetric, 100.0, "30", "10", 10 / 0.3048},
        {"weight lbs", &CUnitDataExchange::DDX_Weight, kImperial, 150.4, "150", "20", 20.0},
        {"weight kg", &CUnitDataExchange::DDX_Weight, kMetric, 100.0, "45.4", "50", 50 / 0.454},
        {"pressure atm", &CUnitDataExchange::DDX_Pressure, kImperial, 1.013247, "1.00", "2", 2.026494},
        {"pressure bar", &CUnitDataExchange::DDX_Pressure, kMetric, 2.5, "2.50", "1.5", 1.5},
        {"gauge psi", &CUnitDataExchange::DDX_GaugePressure, kImperial, 200.0, "2901", "3000", 206.85},
        {"gauge bar", &CUnitDataExchange::DDX_GaugePressure, kMetric, 200.0, "200.00", "232", 232.0},
        {"temperature F", &CUnitDataExchange::DDX_Temperature, kImperial, 72.0, "72", "50", 50.0},
        {"temperature C", &CUnitDataExchange::DDX_Temperature, kMetric, 72.0, "22.2", "10", 50.0},
        {"volume cuft", &CUnitDataExchange::DDX_Volume, kImperial, 80.0, "80.00", "71.2", 71.2},
        {"volume l", &CUnitDataExchange::DDX_Volume, kMetric, 80.0, "2265.28", "10", 10 / 28.316},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CUnitDataExchange units(c.units);
        double value = c.held;
        // Loading, with saving false, only writes the edit; the held value must come out
        // unchanged, as checked below.
        ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { (units.*c.exchange)(dx, kEdit, value, nullptr, nullptr); }));
        EXPECT_EQ(m_controls.GetText(kEdit), c.shown);
        EXPECT_EQ(value, c.held) << "loading leaves the held value alone";
        m_controls.SetText(kEdit, c.typed);
        ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { (units.*c.exchange)(dx, kEdit, value, nullptr, nullptr); }));
        EXPECT_DOUBLE_EQ(value, c.stored);
    }
}

TEST_F(UnitExchangeTest, ExplicitFormatsFollowTheUnitSystem)
{
    double feet = 100.0;
    for (int u : {kImperial, kMetric}) {
        const CUnitDataExchange units(u);
        // With explicit formats, the first is used in an imperial window and the second in a
        // metric one, applied to the converted value: 100 ft gives "30.480 m".
        ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { units.DDX_Distance(dx, kEdit, feet, "%.1f ft", "%.3f m"); }));
        EXPECT_EQ(m_controls.GetText(kEdit), u == kMetric ? "30.480 m" : "100.0 ft");
    }
}

TEST_F(UnitExchangeTest, AMetricWindowConvertsTheBoundLengthAndStoresMetres)
{
    const CUnitDataExchange metric(kMetric);
    CLength depth(100.0, 0);
    // Loading in a metric window also switches the CLength to units code 1, holding 30.48, and
    // saving then stores what was typed in metres.
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { metric.DDX_Length(dx, kEdit, depth); }));
    EXPECT_EQ(m_controls.GetText(kEdit), "30");
    EXPECT_EQ(depth.GetUnits(), 1);
    EXPECT_DOUBLE_EQ(depth.GetValueIn(1), 30.48);

    m_controls.SetText(kEdit, "31");
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { metric.DDX_Length(dx, kEdit, depth); }));
    EXPECT_EQ(depth.GetUnits(), 1);
    EXPECT_EQ(depth.GetValueIn(1), 31.0);

    CLength rate(60.0, 0);
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { metric.DDX_LengthFine(dx, kEdit, rate); }));
    // The fine length shows two decimals in metres and one in feet: 60 ft is 18.288 m, shown
    // "18.29". An imperial load leaves the length in feet.
    EXPECT_EQ(m_controls.GetText(kEdit), "18.29");
    const CUnitDataExchange imperial(kImperial);
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { imperial.DDX_LengthFine(dx, kEdit, rate); }));
    EXPECT_EQ(m_controls.GetText(kEdit), "60.0");
    EXPECT_EQ(rate.GetUnits(), 0);
}

TEST_F(UnitExchangeTest, AUnitCodeOtherThanMetricIsImperialForValuesAndLabelsAlike)
{
    SetProfile(nullptr);
    g_ImperialUnitLabels.Load();
    m_controls.AddStatic(6300);
    // Unit code 2 is neither 0 nor 1, yet the value shows in feet and the label reads "ft".
    const CUnitDataExchange units(2);
    CLength depth(100.0, 0);
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { units.DDX_Length(dx, kEdit, depth); }));
    units.SetUnitLabels(m_controls);
    EXPECT_EQ(m_controls.GetText(kEdit), "100");
    EXPECT_EQ(m_controls.GetText(6300), "ft");
}

TEST_F(UnitExchangeTest, PercentShowsTenthsRoundedAndStoresAFraction)
{
    const CUnitDataExchange units(kMetric);
    double fraction = 0.2095;
    // 0.2095 is 20.95 %, shown rounded to "21".
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { units.DDX_Percent(dx, kEdit, fraction); }));
    EXPECT_EQ(m_controls.GetText(kEdit), "21");
    fraction = 0.3;  // no longer what "21" shows: the text is read
    // The held 0.3 no longer matches the "21" on show, so the text is read and 21 % is stored as
    // 0.21.
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { units.DDX_Percent(dx, kEdit, fraction); }));
    EXPECT_DOUBLE_EQ(fraction, 0.21);

    fraction = 0.32;
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { units.DDX_Percent(dx, kEdit, fraction, "%.1f"); }));
    EXPECT_EQ(m_controls.GetText(kEdit), "32.0");
}

// OK on a dialog nobody touched must not store the rounded read-outs: 15.105
// minutes shown "15.11" (or "15.10") stays 15.105, 1770.49 ft shown "1770"
// stays 1770.49 ft. Text the person changed is read as typed.
TEST_F(UnitExchangeTest, TextStillAsShownKeepsTheHeldValueExactly)
{
    const CUnitDataExchange imperial(kImperial);
    const CUnitDataExchange metric(kMetric);
    double minutes = 15.105;
    // Each save below comes straight after a load, with the text exactly as that load wrote it.
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { DDX_Number(dx, kEdit, minutes, "%.2f"); }));
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { DDX_Number(dx, kEdit, minutes, "%.2f"); }));
    EXPECT_EQ(minutes, 15.105);

    CLength altitude(1770.49, 0);
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { imperial.DDX_Length(dx, kEdit, altitude); }));
    EXPECT_EQ(m_controls.GetText(kEdit), "1770");
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { imperial.DDX_Length(dx, kEdit, altitude); }));
    EXPECT_EQ(altitude.GetUnits(), 0);
    EXPECT_EQ(altitude.GetValueIn(0), 1770.49);

    double fraction = 0.2095;
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { metric.DDX_Percent(dx, kEdit, fraction); }));
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { metric.DDX_Percent(dx, kEdit, fraction); }));
    EXPECT_EQ(fraction, 0.2095);

    double feet = 100.0;
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { metric.DDX_Distance(dx, kEdit, feet); }));
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { metric.DDX_Distance(dx, kEdit, feet); }));
    EXPECT_EQ(feet, 100.0);
    // Once the text differs from what the load wrote, it is read. "30.0" is not the "30" the load
    // showed, so it becomes 30/0.3048 ft.
    m_controls.SetText(kEdit, "30.0");
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { metric.DDX_Distance(dx, kEdit, feet); }));
    EXPECT_DOUBLE_EQ(feet, 30.0 / 0.3048) << "text typed differently is read as typed";

    minutes = 15.105;
    m_controls.SetText(kEdit, "15.2");
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { DDX_Number(dx, kEdit, minutes, "%.2f"); }));
    EXPECT_EQ(minutes, 15.2);
}

TEST_F(UnitExchangeTest, PercentFineIsAReadOutThatSavingLeavesAlone)
{
    const CUnitDataExchange units(kImperial);
    double fraction = 0.209549;
    // 0.209549 is 20.9549 %, shown to two decimals as "20.95". Saving does not read it back, so
    // the fraction keeps all its digits.
    ASSERT_TRUE(Run(false, [&](CDataExchange& dx) { units.DDX_PercentFine(dx, kEdit, fraction); }));
    EXPECT_EQ(m_controls.GetText(kEdit), "20.95");
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { units.DDX_PercentFine(dx, kEdit, fraction); }));
    EXPECT_EQ(fraction, 0.209549);
}

// Sets the protected decimal counts that the default pressure and weight formats use.
class DecimalsExchange : public CUnitDataExchange {
public:
    DecimalsExchange(int units, int pressureDecimals, int weightDecimals) : CUnitDataExchange(units)
    {
        m_nPressureDecimals = pressureDecimals;
        m_nWeightDecimals = weightDecimals;
    }
};

TEST_F(UnitExchangeTest, DecimalsChangeOnlyTheDefaultFormats)
{
    // 150.4 lbs is about 68.28 kg. Counts the exchange does not accept, such as 10 and 9 or -1,
    // give the same text as the default formats: "1.01" bar and "68.3" kg in metric, "1.00" atm
    // and "150" lbs in imperial.
    const struct {
        const char* name;
        int units;
        int pressureDecimals;
        int weightDecimals;
        const char* pressure;
        const char* weight;
    } cases[] = {
        {"imperial 2", kImperial, 0, 2, "1", "150.40"},
        {"metric 2", kMetric, 3, 2, "1.013", "68.282"},
        {"outside the range", kMetric, 10, 9, "1.01", "68.3"},
        {"negative", kImperial, -1, -1, "1.00", "150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecimalsExchange units(c.units, c.pressureDecimals, c.weightDecimals);
        double bar = 1.013247, pounds = 150.4;
        // Fresh controls for each case, so edits 1 to 3 keep no text from an earlier case.
        m_controls = CMemoryControls();
        m_controls.AddEdit(1);
        m_controls.AddEdit(2);
        m_controls.AddEdit(3);
        ASSERT_TRUE(Run(false, [&](CDataExchange& dx) {
            units.DDX_Pressure(dx, 1, bar);
            units.DDX_Weight(dx, 2, pounds);
            units.DDX_Weight(dx, 3, pounds, "%.0lf", "%.0lf");
        }));
        EXPECT_EQ(m_controls.GetText(1), c.pressure);
        EXPECT_EQ(m_controls.GetText(2), c.weight);
        EXPECT_EQ(m_controls.GetText(3), c.units == kMetric ? "68" : "150") << "explicit formats are never changed";
    }
}

TEST_F(UnitExchangeTest, NumbersAreReadWithoutTheLocaleAndBadTextIsRefused)
{
    const CUnitDataExchange units(kMetric);
    CLength depth(10.0, 1);
    m_controls.SetText(kEdit, "  12.5 ");
    ASSERT_TRUE(Run(true, [&](CDataExchange& dx) { units.DDX_Length(dx, kEdit, depth); }));
    EXPECT_EQ(depth.GetValueIn(1), 12.5);
    // A comma decimal, negative zero, nan, infinity, hex and an overflowing exponent are each
    // refused with the number message. Each leaves the length at the 12.5 read before and moves
    // the focus to the edit.
    for (const char* bad : {"12,5", "-0", "nan", "inf", "0x1A", "1e999"}) {
        SCOPED_TRACE(bad);
        m_ui.Clear();
        m_controls.SetText(kEdit, bad);
        EXPECT_FALSE(Run(true, [&](CDataExchange& dx) { units.DDX_Length(dx, kEdit, depth); }));
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter a number."});
        EXPECT_EQ(depth.GetValueIn(1), 12.5);
        EXPECT_EQ(m_controls.GetFocus(), kEdit);
    }
}

// Reads the edit as a length and checks it against the limits, as a dialog does.
bool SaveLengthChecked(CMemoryControls& controls, const CUnitDataExchange& units, const char* typed, CLength min,
                       CLength max, bool always)
{
    controls.SetText(kEdit, typed);
    // Starts default-built; the DDX read fills it before the range check runs.
    CLength value;
    return UpdateData(controls, true, [&](CDataExchange& dx) {
        units.DDX_Length(dx, kEdit, value);
        // always picks DDV_LengthRangeAlways, which differs only when the minimum is above the
        // maximum.
        if (always)
            units.DDV_LengthRangeAlways(dx, value, min, max);
        else
            units.DDV_LengthRange(dx, value, min, max);
    });
}

TEST_F(UnitExchangeTest, LengthRangeShowsItsLimitsInTheWindowsUnits)
{
    const CUnitDataExchange metric(kMetric);
    const CLength zero(0.0, 0), deepest(15000.0, 0);
    // The 15000 ft maximum is 4572 m in a metric window, so 4572 is taken and 4573 refused. The
    // message shows the limit as FormatLimit writes it.
    EXPECT_TRUE(SaveLengthChecked(m_controls, metric, "4572", zero, deepest, false));
    EXPECT_TRUE(SaveLengthChecked(m_controls, metric, "0", zero, deepest, false));
    EXPECT_TRUE(m_ui.Messages().empty());
    EXPECT_FALSE(SaveLengthChecked(m_controls, metric, "4573", zero, deepest, false));
    EXPECT_FALSE(SaveLengthChecked(m_controls, metric, "-1", zero, deepest, false));
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>(2, "Please enter a number between 0 and 4572.")));
    // Range refusals show with the exclamation icon.
    EXPECT_EQ(m_ui.Calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_controls.GetFocus(), kEdit);

    m_ui.Clear();
    const CUnitDataExchange imperial(kImperial);
    EXPECT_FALSE(SaveLengthChecked(m_controls, imperial, "15001", zero, deepest, false));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter a number between 0 and 15000."});
}

TEST_F(UnitExchangeTest, LengthRangeWithMinAboveMaxIsOffButTheAlwaysVariantRefusesAll)
{
    const CUnitDataExchange units(kImperial);
    const CLength min(100.0, 0), max(50.0, 0);
    for (const char* typed : {"0", "75", "1000"}) {
        SCOPED_TRACE(typed);
        // With a 100 ft minimum above a 50 ft maximum, the plain check lets every value through
        // and the Always variant refuses every one.
        EXPECT_TRUE(SaveLengthChecked(m_controls, units, typed, min, max, false));
        EXPECT_FALSE(SaveLengthChecked(m_controls, units, typed, min, max, true));
    }
}

// The fraction itself, not its rounded percent: a balancing gas at -0.4 %
// is no gas a mix can hold.
TEST_F(UnitExchangeTest, PercentRangeHoldsTheFractionItself)
{
    const CUnitDataExchange units(kImperial);
    // The fraction itself is checked, allowing only a tiny excess: 1 + 1e-13 and -1e-13 pass.
    // 1.004 and -0.004 fail, even though they would show as 100 and -0 percent.
    const struct {
        double fraction;
        bool ok;
    } cases[] = {{0.004, true}, {0.0, true}, {1.0, true}, {1.0 + 1e-13, true}, {-1e-13, true},
                 {1.004, false}, {-0.004, false}, {1.006, false}, {-0.006, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        m_ui.Clear();
        EXPECT_EQ(Run(true, [&](CDataExchange& dx) {
                      // No DDX call runs first in this exchange, so the edit is prepared directly
                      // before the check.
                      dx.PrepareEditCtrl(kEdit);
                      units.DDV_PercentRange(dx, c.fraction, 0, 100);
                  }),
                  c.ok);
        EXPECT_EQ(m_ui.Messages(), c.ok ? std::vector<std::string>{}
                                        : std::vector<std::string>{"Please enter an integer between 0 and 100."});
    }
    // 5.0 is far outside 0..100 % as a fraction, yet loading skips the check.
    EXPECT_TRUE(Run(false, [&](CDataExchange& dx) { units.DDV_PercentRange(dx, 5.0, 0, 100); }))
        << "loading checks nothing";
}

TEST_F(UnitExchangeTest, TemperatureAndGaugePressureRangesShowTheControlsUnit)
{
    // Limits are given in Fahrenheit and bar and shown in the window's units, each written to
    // fifteen significant digits. 28 F and 120 F are -2.22222222222222 C and 48.8888888888889 C,
    // and 300 bar is 4350.97897026831 psi. The value checked is in held units, so 27.9 F is
    // refused in a metric window too.
    const struct {
        const char* name;
        int units;
        bool temperature;
        double value;
        bool ok;
        const char* message;
    } cases[] = {
        {"F inside", kImperial, true, 120.0, true, ""},
        {"F outside", kImperial, true, 130.0, false, "Please enter a number between 28 and 120."},
        {"C outside", kMetric, true, 27.9, false,
         "Please enter a number between -2.22222222222222 and 48.8888888888889."},
        {"bar inside", kMetric, false, 0.0, true, ""},
        {"bar outside", kMetric, false, 301.0, false, "Please enter a number between 0 and 300."},
        {"psi outside", kImperial, false, 301.0, false, "Please enter a number between 0 and 4350.97897026831."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.Clear();
        const CUnitDataExchange units(c.units);
        EXPECT_EQ(Run(true, [&](CDataExchange& dx) {
                      dx.PrepareEditCtrl(kEdit);
                      if (c.temperature)
                          units.DDV_TemperatureRange(dx, c.value, 28.0, 120.0);
                      else
                          units.DDV_GaugePressureRange(dx, c.value, 0.0, 300.0);
                  }),
                  c.ok);
        EXPECT_EQ(m_ui.Messages(), c.ok ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

class UnitLabelControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The label sets are loaded with the test's in-memory profile installed, so a test that
        // writes to the profile must load the set again.
        SetProfile(&m_profile);
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }
    void TearDown() override
    {
        SetProfile(nullptr);
        // The global sets outlive the test: leave them as start-up would.
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }

    CMemoryProfile m_profile;
};

TEST_F(UnitLabelControlsTest, EveryLabelControlShowsTheLabelOfItsGroup)
{
    // Each row is a run of static ids that all show one label, 57 ids in all between 6299 and
    // 6358.
    const struct {
        int first;
        int last;
        const char* imperial;
    } groups[] = {
        {6300, 6300, "ft"},     {6302, 6302, "ft"},     {6304, 6304, "ft"},       {6314, 6326, "ft"},
        {6349, 6353, "ft"},     {6301, 6301, "ft/min"}, {6339, 6348, "ft/min"},   {6303, 6303, "ATM"},
        {6306, 6306, "ATM"},    {6354, 6357, "ATM"},    {6305, 6305, "PSI"},      {6308, 6308, "PSI"},
        {6327, 6328, "PSI"},    {6307, 6307, "F"},      {6334, 6338, "F"},        {6309, 6309, "CuFt"},
        {6329, 6333, "CuFt"},   {6310, 6310, "lbs"},    {6311, 6311, "inches"},   {6312, 6312, "CuFt/min"},
    };
    CMemoryControls controls;
    // Every id from 6299 to 6358 gets a static with placeholder text, so the ids outside every
    // group can be seen to keep it.
    for (int id = 6299; id <= 6358; ++id)
        controls.AddStatic(id, "as laid out");
    // The second argument picks the metric labels when true, as the later call shows.
    SetUnitLabels(controls, false);

    int labelled = 0;
    for (const auto& g : groups) {
        for (int id = g.first; id <= g.last; ++id, ++labelled) {
            SCOPED_TRACE(id);
            EXPECT_EQ(controls.GetText(id), g.imperial);
        }
    }
    EXPECT_EQ(labelled, 57);
    // 6299 and 6358 sit just outside the run and 6313 is a gap inside it, so none of them gets a
    // label.
    for (int id : {6299, 6313, 6358})
        EXPECT_EQ(controls.GetText(id), "as laid out") << id;

    SetUnitLabels(controls, true);
    EXPECT_EQ(controls.GetText(6320), "m");
    EXPECT_EQ(controls.GetText(6340), "m/min");
    EXPECT_EQ(controls.GetText(6330), "liters");
    EXPECT_EQ(controls.GetText(6312), "Litres/min");
}

TEST_F(UnitLabelControlsTest, LabelsFollowTheUsersProfileAndSkipMissingControls)
{
    // Writes a metric distance label into the MetricUnits section, then reloads the set so it
    // takes effect.
    m_profile.WriteProfileString("MetricUnits", "Distance", "metres");
    g_MetricUnitLabels.Load();
    CMemoryControls controls;
    controls.AddStatic(6300);
    // Only 6300 exists, so every other label id is skipped without failing.
    SetUnitLabels(controls, true);
    EXPECT_EQ(controls.GetText(6300), "metres");
}

}  // namespace
