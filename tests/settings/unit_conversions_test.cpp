/*
 * Checks the unit-conversion calculator and the volumes calculator by driving them as a dialog
 * would. Each test builds a fresh logic object, usually calls OnInitDialog, feeds typed text
 * through OnEditChanged and radio clicks through OnClicked, and reads each field back with GetText
 * as the four-decimal text the calculator writes. The returned CCalcUpdate is inspected where it
 * matters: its texts list shows which fields a step rewrote, and unitsChanged shows a switch of
 * system. Cases cover the worked factors, the fresh and sea water switch, text that is no number,
 * values beyond what a field takes ("N/A"), and the three gas laws in English and metric units.
 */
#include "settings/unit_conversions.h"

#include "tests/settings/read_out_extremes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using U = CUnitsConversionLogic;
using V = CVolumesLogic;

// Snapshots GetText for each id into a map keyed by id, so two snapshots compare with one
// EXPECT_EQ and a failure prints the field that differs; a repeated id keeps a single entry.
std::map<int, std::string> Texts(const CCalculatorFields& logic, std::initializer_list<int> ids)
{
    std::map<int, std::string> texts;
    for (int id : ids)
        texts[id] = logic.GetText(id);
    return texts;
}

// ---- Units conversion ----

TEST(UnitsConversion, TheSeaWaterTableAgreesWithItself)
{
    // Bar per foot and feet per bar follow from the table's own feet per
    // atmosphere and bar per atmosphere.
    EXPECT_DOUBLE_EQ(kUnitConstants[kUcBarPerFoot] * kUnitConstants[kUcFeetPerBar], 1.0);
    // Derives bar per foot from bar per atmosphere over feet per atmosphere, so a change to any
    // one of these entries must keep the others consistent.
    EXPECT_DOUBLE_EQ(kUnitConstants[kUcBarPerFoot], kUnitConstants[kUcBarPerAtm] / kUnitConstants[kUcFeetPerAtm]);
    // Rows of kUnitConstants are indexed by a base constant plus the water index, so adding
    // kFreshWaterIndex reads the fresh-water entry of the feet-per-bar row.
    EXPECT_EQ(kUnitConstants[kUcFeetPerBar + kFreshWaterIndex], 33.456);
    // The same atm-per-psi figure gives 100 psi as 6.8050 atm in the gas-pressure test.
    EXPECT_EQ(kUnitConstants[kUcAtmPerPsi], 0.06805);
}

// One row per depth typed into one field: `typed` goes into field `id`, and each other member is
// the text expected in that field afterwards.
struct HydrostaticCase {
    int id;
    const char* typed;
    const char* feet;
    const char* metres;
    const char* atm;
    const char* bar;
    const char* psi;
};

TEST(UnitsConversion, HydrostaticEquivalentsInSeaWater)
{
    // The metre column shows 0.30705 m per sea-water foot (1000 ft reads 307.0500) and the psi
    // column 0.4442 psi per foot (33.08 ft reads 14.6941), so one atmosphere of depth reads
    // slightly under the 14.6959 psi of one gas atmosphere.
    const HydrostaticCase cases[] = {
        // One atmosphere of sea water reads 1.0132 bar, as 1 atm does below;
        // the old factor 0.03004 showed 0.9937.
        {U::kIdcFeet, "33.08", "33.08", "10.1572", "1.0000", "1.0132", "14.6941"},
        {U::kIdcDepthBar, "1", "32.6475", "10.0244", "0.9869", "1", "14.5020"},
        {U::kIdcDepthAtm, "1", "33.0800", "10.1572", "1", "1.0132", "14.6941"},
        {U::kIdcMetres, "10", "32.5680", "10", "0.9845", "0.9976", "14.4667"},
        {U::kIdcDepthPsi, "14.7", "33.0897", "10.1602", "1.0003", "1.0135", "14.7"},
        // The deepest the calculators take, typed in feet and in metres.
        {U::kIdcFeet, "1000", "1000", "307.0500", "30.2300", "30.6302", "444.2000"},
        {U::kIdcMetres, "307.05", "1000.0004", "307.05", "30.2300", "30.6302", "444.2002"},
    };
    // A new logic object per case keeps figures from an earlier case out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        U logic;
        logic.OnInitDialog();
        logic.OnEditChanged(c.id, c.typed);
        // The field that was typed keeps its text as typed ("33.08", not "33.0800"), while every
        // other field is rewritten to four decimals.
        EXPECT_EQ(logic.GetText(U::kIdcFeet), c.feet);
        EXPECT_EQ(logic.GetText(U::kIdcMetres), c.metres);
        EXPECT_EQ(logic.GetText(U::kIdcDepthAtm), c.atm);
        EXPECT_EQ(logic.GetText(U::kIdcDepthBar), c.bar);
        EXPECT_EQ(logic.GetText(U::kIdcDepthPsi), c.psi);
        // The shared extremes check runs after each case, including the 1000 ft and 307.05 m rows,
        // the deepest depths the calculator takes.
        ExpectWithinExtremes(logic);
    }
}

TEST(UnitsConversion, FreshWaterTurnsTheDepthAndRecomputes)
{
    U logic;
    logic.OnInitDialog();
    // OnInitDialog starts in sea water.
    EXPECT_EQ(logic.GetWaterIndex(), kSeaWaterIndex);
    logic.OnEditChanged(U::kIdcFeet, "33.08");

    // Switching water turns the shown depth by the fresh to sea ratio: 33.08 ft of sea water reads
    // 33.9004 ft of fresh, a factor of 1.0248, and the pressures stay nearly the same.
    logic.OnClicked(U::kIdcFreshWater);
    EXPECT_EQ(logic.GetWaterIndex(), kFreshWaterIndex);
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "33.9004");
    EXPECT_EQ(logic.GetText(U::kIdcMetres), "10.3362");
    EXPECT_EQ(logic.GetText(U::kIdcDepthAtm), "1.0001");
    EXPECT_EQ(logic.GetText(U::kIdcDepthBar), "1.0133");
    EXPECT_EQ(logic.GetText(U::kIdcDepthPsi), "14.6968");

    // Clicking the radio that is already selected writes nothing, so the depth is not turned
    // twice.
    const CCalcUpdate again = logic.OnClicked(U::kIdcFreshWater);
    EXPECT_TRUE(again.texts.empty());

    logic.OnClicked(U::kIdcSeaWater);
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "33.0800");  // 33.9004 x 0.9758
    EXPECT_EQ(logic.GetText(U::kIdcDepthAtm), "1.0000");

    // In fresh water the same typed feet use the fresh factors.
    logic.OnClicked(U::kIdcFreshWater);
    // In fresh water 33.456 ft is the table's feet per bar, so the bar field reads exactly 1.0000.
    logic.OnEditChanged(U::kIdcFeet, "33.456");
    EXPECT_EQ(logic.GetText(U::kIdcDepthBar), "1.0000");

    // The deepest depth of sea water is deeper in fresh water, and turns
    // back.
    logic.OnClicked(U::kIdcSeaWater);
    logic.OnEditChanged(U::kIdcFeet, "1000");
    logic.OnClicked(U::kIdcFreshWater);
    // 1000 ft of sea water becomes 1024.8 ft of fresh, past the 1000 ft limit for typing, yet the
    // turned value is still shown rather than "N/A".
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "1024.8000");
    EXPECT_EQ(logic.GetText(U::kIdcMetres), "312.4615");
    ExpectWithinExtremes(logic);
    logic.OnClicked(U::kIdcSeaWater);
    // The round trip loses a little to rounding: 1024.8 x 0.9758 gives 999.9998, not 1000.
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "999.9998");
}

TEST(UnitsConversion, GasPressuresTemperaturesAndWeights)
{
    // Each row types one value and checks a single other field in the same group.
    struct Case {
        int id;
        const char* typed;
        int otherId;
        const char* other;
    };
    const Case cases[] = {
        {U::kIdcGasAtm, "1", U::kIdcGasBar, "1.0132"},   {U::kIdcGasAtm, "1", U::kIdcGasPsi, "14.6959"},
        {U::kIdcGasBar, "1", U::kIdcGasAtm, "0.9869"},   {U::kIdcGasBar, "1", U::kIdcGasPsi, "14.5034"},
        {U::kIdcGasPsi, "100", U::kIdcGasAtm, "6.8050"}, {U::kIdcGasPsi, "100", U::kIdcGasBar, "6.8951"},
        {U::kIdcFahrenheit, "212", U::kIdcCelsius, "100.0000"},
        {U::kIdcCelsius, "-40", U::kIdcFahrenheit, "-40.0000"},
        {U::kIdcPounds, "10", U::kIdcKilograms, "4.5400"},
        {U::kIdcKilograms, "4.54", U::kIdcPounds, "10.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.typed);
        U logic;
        // No OnInitDialog here: these groups convert without it, and the typed field keeps its
        // exact text.
        logic.OnEditChanged(c.id, c.typed);
        EXPECT_EQ(logic.GetText(c.otherId), c.other);
        EXPECT_EQ(logic.GetText(c.id), c.typed);
    }
}

// A snapshot is taken first so the test can show that input which fails to parse leaves every
// other field as it was.
TEST(UnitsConversion, TextThatIsNoNumberLeavesEveryOtherField)
{
    U logic;
    logic.OnEditChanged(U::kIdcFeet, "33.08");
    logic.OnEditChanged(U::kIdcFahrenheit, "212");
    const auto before = Texts(logic, {U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi, U::kIdcCelsius});
    for (int id : {U::kIdcFeet, U::kIdcFahrenheit}) {
        // Empty text, a lone minus sign, a comma decimal and letters all fail to parse, and each
        // returns an update with nothing to write.
        for (const char* text : {"", "-", "33,08", "abc"}) {
            const CCalcUpdate update = logic.OnEditChanged(id, text);
            EXPECT_TRUE(update.texts.empty()) << text;
        }
    }

    EXPECT_EQ(Texts(logic, {U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi, U::kIdcCelsius}),
              before);
    // With no depth to turn, a water radio only changes the water.
    logic.OnClicked(U::kIdcFreshWater);
    EXPECT_EQ(logic.GetWaterIndex(), kFreshWaterIndex);
    EXPECT_EQ(logic.GetText(U::kIdcMetres), before.at(U::kIdcMetres));
}

TEST(UnitsConversion, AValueBeyondWhatTheCalculatorTakesReadsNotApplicableInItsGroup)
{
    // Each row types a value within range, then one beyond it, then the first again, checking that
    // the group goes to "N/A" and comes back.
    struct Case {
        int id;
        const char* within;  // typed first, and again after `beyond`
        const char* beyond;
        std::vector<int> others;  // the rest of the group
        const char* figure;       // the first of them from `within`
    };
    const std::vector<int> depthButFeet = {U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi};
    // The limits shown are 1000 ft, 307.05 m, 5000 psi of gas, 212 F, -40 C, 1000 lb and 454 kg,
    // with negative values also refused; 1e300 psi shows a huge value is refused rather than
    // overflowing.
    const Case cases[] = {
        {U::kIdcFeet, "500", "2000", depthButFeet, "153.5250"},
        {U::kIdcFeet, "500", "1000.2", depthButFeet, "153.5250"},
        {U::kIdcFeet, "500", "-1", depthButFeet, "153.5250"},
        {U::kIdcMetres, "10", "307.1", {U::kIdcFeet, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi}, "32.5680"},
        {U::kIdcDepthPsi, "14.7", "1e300", {U::kIdcFeet, U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar}, "33.0897"},
        {U::kIdcGasPsi, "100", "5001", {U::kIdcGasAtm, U::kIdcGasBar}, "6.8050"},
        {U::kIdcGasAtm, "1", "-1", {U::kIdcGasBar, U::kIdcGasPsi}, "1.0132"},
        {U::kIdcFahrenheit, "212", "212.1", {U::kIdcCelsius}, "100.0000"},
        {U::kIdcCelsius, "-40", "-40.1", {U::kIdcFahrenheit}, "-40.0000"},
        {U::kIdcPounds, "10", "1000.2", {U::kIdcKilograms}, "4.5400"},
        {U::kIdcKilograms, "4.54", "454.1", {U::kIdcPounds}, "10.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.beyond);
        U logic;
        logic.OnInitDialog();
        logic.OnEditChanged(c.id, c.within);
        // ASSERT stops this case if the within-range figure is wrong, since the later checks
        // compare against it.
        ASSERT_EQ(logic.GetText(c.others.front()), c.figure);

        const CCalcUpdate update = logic.OnEditChanged(c.id, c.beyond);
        // The typed field is not rewritten, so the update holds exactly one text per other field
        // in the group, and fields outside the group are untouched.
        EXPECT_EQ(update.texts.size(), c.others.size()) << "only the group's other fields are written";
        for (int other : c.others)
            EXPECT_EQ(logic.GetText(other), "N/A") << other;
        EXPECT_EQ(logic.GetText(c.id), c.beyond);
        ExpectWithinExtremes(logic);
        // "N/A" edited is no number either.
        EXPECT_TRUE(logic.OnEditChanged(c.others.front(), "N/A1").texts.empty());

        // Typing the in-range value again restores every field of the group.
        logic.OnEditChanged(c.id, c.within);
        EXPECT_EQ(logic.GetText(c.others.front()), c.figure);
        for (int other : c.others)
            EXPECT_NE(logic.GetText(other), "N/A") << other;
    }
}

TEST(UnitsConversion, AWaterRadioTurnsNoDepthBeyondWhatTheCalculatorTakes)
{
    // 1025 ft of fresh water is deeper than 1000 ft of sea water; "N/A" in
    // feet, after metres beyond it, is no depth at all.
    const std::pair<int, const char*> cases[] = {{U::kIdcFeet, "1025"}, {U::kIdcMetres, "400"}};
    for (const auto& [id, text] : cases) {
        SCOPED_TRACE(text);
        U logic;
        logic.OnClicked(U::kIdcFreshWater);
        // Typing 33.456 ft first fills every depth field with a number, so the refused step is
        // what sets them to "N/A".
        logic.OnEditChanged(U::kIdcFeet, "33.456");
        logic.OnEditChanged(id, text);
        // The lambda snapshots all five depth fields, for comparison before and after the radio
        // click.
        const auto depth = [&logic] {
            return Texts(logic, {U::kIdcFeet, U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi});
        };
        const auto refused = depth();
        EXPECT_EQ(refused.at(U::kIdcDepthAtm), "N/A");

        // Switching water still changes the water index, but it writes no text while the depth is
        // refused.
        EXPECT_TRUE(logic.OnClicked(U::kIdcSeaWater).texts.empty());
        EXPECT_EQ(logic.GetWaterIndex(), kSeaWaterIndex);
        EXPECT_EQ(depth(), refused);
    }
}

// ---- Volumes ----

TEST(Volumes, CubicFeetGallonsAndLitres)
{
    // The constructor argument picks the unit system; false starts in English units, matching the
    // GasLaws cases built with their `metric` flag.
    V logic(false);
    logic.OnInitDialog();
    logic.OnEditChanged(V::kIdcCubicFeet, "1");
    EXPECT_EQ(logic.GetText(V::kIdcGallons), "6.2850");  // this calculator's own factor, not 7.48
    EXPECT_EQ(logic.GetText(V::kIdcLitres), "28.3160");

    // 62.8496 gallons is ten times the 6.2850-gallon factor to four places, so cubic feet reads
    // exactly 10.0000.
    logic.OnEditChanged(V::kIdcGallons, "62.8496");
    EXPECT_EQ(logic.GetText(V::kIdcCubicFeet), "10.0000");
    EXPECT_EQ(logic.GetText(V::kIdcLitres), "283.1600");

    logic.OnEditChanged(V::kIdcLitres, "28.316");
    EXPECT_EQ(logic.GetText(V::kIdcCubicFeet), "1.0000");
    EXPECT_EQ(logic.GetText(V::kIdcGallons), "6.2850");

    // 10000 cubic feet at most.
    logic.OnEditChanged(V::kIdcLitres, "283160");
    EXPECT_EQ(logic.GetText(V::kIdcCubicFeet), "10000.0000");
    EXPECT_EQ(logic.GetText(V::kIdcGallons), "62849.6000");
    ExpectWithinExtremes(logic);
}

TEST(Volumes, AVolumeBeyondWhatTheCalculatorTakesReadsNotApplicable)
{
    const std::pair<int, const char*> cases[] = {
        {V::kIdcCubicFeet, "20000"}, {V::kIdcLitres, "283160.1"}, {V::kIdcGallons, "-1"}};
    for (const auto& [id, text] : cases) {
        SCOPED_TRACE(text);
        V logic(false);
        // Both earlier edits leave numbers in all three fields, so the later "N/A" checks show the
        // beyond value replacing them.
        logic.OnEditChanged(V::kIdcCubicFeet, "1");
        logic.OnEditChanged(V::kIdcLitres, "28.316");
        logic.OnEditChanged(id, text);
        for (int other : {V::kIdcCubicFeet, V::kIdcGallons, V::kIdcLitres})
            EXPECT_EQ(logic.GetText(other), other == id ? text : "N/A") << other;
        ExpectWithinExtremes(logic);

        // Typing a value within range in any field brings every field back from "N/A".
        logic.OnEditChanged(V::kIdcGallons, "6.28496");
        EXPECT_EQ(logic.GetText(V::kIdcCubicFeet), "1.0000");
        EXPECT_EQ(logic.GetText(V::kIdcLitres), "28.3160");
    }
}

// Three inputs typed in the order given, then the expected text in the result field.
struct GasLawCase {
    const char* name;
    bool metric;
    int ids[3];
    const char* typed[3];
    int resultId;
    // Reordering `ids` lets a case type the refused value last, so the result is worked out, or
    // refused, at that step.
    const char* result;  // nullptr: nothing written
};

constexpr const char* kNotApplicable = "N/A";

TEST(Volumes, GasLaws)
{
    // The temperature laws add 460 in F and 273 in C: 3000 x (100+460)/(70+460) = 3169.8113 and
    // 200 x (253/293) = 172.6962. The depth law adds 33 ft or 10.06 m: 1 x (99+33)/(0+33) = 4.0000
    // and 10 x 40.06/10.06 = 39.8211.
    const GasLawCase cases[] = {
        {"constant volume, English", false, {V::kIdcCvPressure, V::kIdcCvStartTemperature, V::kIdcCvEndTemperature},
         {"3000", "70", "100"}, V::kIdcCvResult, "3169.8113"},
        {"constant volume, metric", true, {V::kIdcCvPressure, V::kIdcCvStartTemperature, V::kIdcCvEndTemperature},
         {"200", "20", "-20"}, V::kIdcCvResult, "172.6962"},
        {"constant pressure, English", false, {V::kIdcCpVolume, V::kIdcCpStartTemperature, V::kIdcCpEndTemperature},
         {"80", "90", "40"}, V::kIdcCpResult, "72.7273"},
        {"depth change, English", false, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"1", "99", "0"}, V::kIdcDcResult, "4.0000"},
        {"depth change, metric", true, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"10", "30", "0"}, V::kIdcDcResult, "39.8211"},
        // No answer: absolute zero by the 273 offset, below it, depths above
        // the surface (at -33 ft the volume divided by zero); an input that
        // is no number leaves the result as it was.
        {"starting at -273 C", true, {V::kIdcCvPressure, V::kIdcCvEndTemperature, V::kIdcCvStartTemperature},
         {"200", "20", "-273"}, V::kIdcCvResult, kNotApplicable},
        {"ending at -300 C", true, {V::kIdcCpVolume, V::kIdcCpStartTemperature, V::kIdcCpEndTemperature},
         {"10", "20", "-300"}, V::kIdcCpResult, kNotApplicable},
        {"starting at -460 F", false, {V::kIdcCpVolume, V::kIdcCpEndTemperature, V::kIdcCpStartTemperature},
         {"10", "20", "-460"}, V::kIdcCpResult, kNotApplicable},
        {"ending at -33 ft", false, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"1", "99", "-33"}, V::kIdcDcResult, kNotApplicable},
        {"ending at -10.06 m", true, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"1", "30", "-10.06"}, V::kIdcDcResult, kNotApplicable},
        {"ending at -50 ft", false, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"1", "99", "-50"}, V::kIdcDcResult, kNotApplicable},
        {"starting at -1 ft", false, {V::kIdcDcVolume, V::kIdcDcEndDepth, V::kIdcDcStartDepth},
         {"1", "0", "-1"}, V::kIdcDcResult, kNotApplicable},
        {"an input that is no number", false, {V::kIdcDcVolume, V::kIdcDcEndDepth, V::kIdcDcStartDepth},
         {"1", "", "99"}, V::kIdcDcResult, nullptr},
        // The largest results, and none beyond what the calculator takes.
        {"the fullest cylinder warmed the most", false,
         {V::kIdcCvPressure, V::kIdcCvStartTemperature, V::kIdcCvEndTemperature}, {"5000", "-40", "212"},
         V::kIdcCvResult, "8000.0000"},
        {"the most gas from the deepest, English", false, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"10000", "1000", "0"}, V::kIdcDcResult, "313030.3030"},
        {"the most gas from the deepest, metric", true, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"283160", "304.8", "0"}, V::kIdcDcResult, "8862401.3519"},
        {"above 5000 psi", false, {V::kIdcCvStartTemperature, V::kIdcCvEndTemperature, V::kIdcCvPressure},
         {"70", "100", "5000.1"}, V::kIdcCvResult, kNotApplicable},
        {"colder than -40 F", false, {V::kIdcCpVolume, V::kIdcCpEndTemperature, V::kIdcCpStartTemperature},
         {"10", "20", "-40.1"}, V::kIdcCpResult, kNotApplicable},
        {"hotter than 100 C", true, {V::kIdcCpVolume, V::kIdcCpStartTemperature, V::kIdcCpEndTemperature},
         {"10", "20", "100.1"}, V::kIdcCpResult, kNotApplicable},
        {"above 10000 cubic feet", false, {V::kIdcCpStartTemperature, V::kIdcCpEndTemperature, V::kIdcCpVolume},
         {"70", "100", "10000.1"}, V::kIdcCpResult, kNotApplicable},
        {"below 304.8 m", true, {V::kIdcDcVolume, V::kIdcDcEndDepth, V::kIdcDcStartDepth}, {"1", "0", "304.9"},
         V::kIdcDcResult, kNotApplicable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in its own system, so the typed values are read in that system's units.
        V logic(c.metric);
        logic.OnInitDialog();
        for (int i = 0; i < 3; ++i)
            logic.OnEditChanged(c.ids[i], c.typed[i]);
        // A result that is never written stays as the empty text OnInitDialog leaves.
        EXPECT_EQ(logic.GetText(c.resultId), c.result ? c.result : "");
        // The values a figure is worked out from, and the figure, fit their
        // fields in either system.
        if (c.result && std::string(c.result) != kNotApplicable) {
            ExpectWithinExtremes(logic);
            logic.OnClicked(c.metric ? V::kIdcEnglish : V::kIdcMetric);
            ExpectWithinExtremes(logic);
        }
    }
}

TEST(Volumes, AGasLawInputBeyondWhatTheCalculatorTakesReadsNotApplicableUntilOneWithinIsTyped)
{
    // Adds the input that is later typed beyond its range, and the text typed there; the rest
    // matches GasLawCase.
    struct Case {
        const char* name;
        bool metric;
        int ids[3];
        const char* typed[3];
        int resultId;
        const char* result;
        int beyondId;  // one of `ids`, typed beyond, in either system, then typed again as before
        const char* beyond;
    };
    const Case cases[] = {
        {"starting at -273 C", true, {V::kIdcCvPressure, V::kIdcCvStartTemperature, V::kIdcCvEndTemperature},
         {"200", "20", "-20"}, V::kIdcCvResult, "172.6962", V::kIdcCvStartTemperature, "-273"},
        {"above 5000 psi", false, {V::kIdcCvPressure, V::kIdcCvStartTemperature, V::kIdcCvEndTemperature},
         {"3000", "70", "100"}, V::kIdcCvResult, "3169.8113", V::kIdcCvPressure, "5000.1"},
        {"20000 cubic feet", false, {V::kIdcCpVolume, V::kIdcCpStartTemperature, V::kIdcCpEndTemperature},
         {"80", "90", "40"}, V::kIdcCpResult, "72.7273", V::kIdcCpVolume, "20000"},
        {"ending at -33 ft", false, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth}, {"1", "99", "0"},
         V::kIdcDcResult, "4.0000", V::kIdcDcEndDepth, "-33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        V logic(c.metric);
        logic.OnInitDialog();
        for (int i = 0; i < 3; ++i)
            logic.OnEditChanged(c.ids[i], c.typed[i]);
        ASSERT_EQ(logic.GetText(c.resultId), c.result);

        // A refused input writes only the result field, which reads "N/A".
        EXPECT_EQ(logic.OnEditChanged(c.beyondId, c.beyond).texts.size(), 1u);
        EXPECT_EQ(logic.GetText(c.resultId), kNotApplicable);
        ExpectWithinExtremes(logic);
        // Text that is no number, "N/A" edited among it, changes nothing.
        EXPECT_TRUE(logic.OnEditChanged(c.beyondId, "N/A").texts.empty());
        EXPECT_EQ(logic.GetText(c.resultId), kNotApplicable);
        logic.OnEditChanged(c.beyondId, c.beyond);
        // Converted, the value is beyond in the other system too.
        logic.OnClicked(c.metric ? V::kIdcEnglish : V::kIdcMetric);
        EXPECT_EQ(logic.GetText(c.resultId), kNotApplicable);
        logic.OnClicked(c.metric ? V::kIdcMetric : V::kIdcEnglish);
        EXPECT_EQ(logic.GetText(c.resultId), kNotApplicable);

        // Finds where beyondId sits in `ids`, so its original text from `typed` can be typed
        // again.
        const int i = static_cast<int>(std::find(std::begin(c.ids), std::end(c.ids), c.beyondId) - std::begin(c.ids));
        logic.OnEditChanged(c.beyondId, c.typed[i]);
        // After the two switches the other inputs were converted there and back, yet the result
        // matches its first text to four decimals.
        EXPECT_EQ(logic.GetText(c.resultId), c.result);
    }
}

TEST(Volumes, SwitchingUnitsConvertsTheValuesAndRecomputes)
{
    V logic(false);
    logic.OnInitDialog();
    for (const auto& [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {V::kIdcCvPressure, "3000"},
             {V::kIdcCvStartTemperature, "70"},
             {V::kIdcCvEndTemperature, "100"},
             {V::kIdcCpVolume, "80"},
             {V::kIdcDcVolume, "1"},
             {V::kIdcDcStartDepth, "99"},
             {V::kIdcDcEndDepth, "0"},
             {V::kIdcCubicFeet, "1"}})
        logic.OnEditChanged(id, text);

    // The metric click converts every typed gas-law input and works each result again, and it
    // reports the switch through unitsChanged.
    const CCalcUpdate update = logic.OnClicked(V::kIdcMetric);
    EXPECT_TRUE(update.unitsChanged);
    EXPECT_TRUE(logic.IsMetric());
    // 3000 psi reads 206.85 bar, 70 F reads 21.1111 C, and 99 ft reads 30.1752 m at 0.3048 m per
    // foot; these volume depths do not use the 0.30705 factor of the sea-water table.
    EXPECT_EQ(logic.GetText(V::kIdcCvPressure), "206.8500");
    EXPECT_EQ(logic.GetText(V::kIdcCvStartTemperature), "21.1111");
    EXPECT_EQ(logic.GetText(V::kIdcCvEndTemperature), "37.7778");
    EXPECT_EQ(logic.GetText(V::kIdcCvResult), "218.5718");  // bar, by the metric offset
    EXPECT_EQ(logic.GetText(V::kIdcCpVolume), "2265.2800");
    EXPECT_EQ(logic.GetText(V::kIdcCpStartTemperature), "");  // never typed
    EXPECT_EQ(logic.GetText(V::kIdcDcVolume), "28.3160");
    EXPECT_EQ(logic.GetText(V::kIdcDcStartDepth), "30.1752");
    EXPECT_EQ(logic.GetText(V::kIdcDcEndDepth), "0.0000");
    // 28.316 x (30.1752+10.06)/10.06 = 113.2505, slightly less than 4 x 28.316 because the depth
    // was converted before the law was applied.
    EXPECT_EQ(logic.GetText(V::kIdcDcResult), "113.2505");  // litres
    EXPECT_EQ(logic.GetText(V::kIdcCubicFeet), "1");        // no unit system of its own

    // Clicking the system already selected writes nothing.
    EXPECT_TRUE(logic.OnClicked(V::kIdcMetric).texts.empty());
    logic.OnClicked(V::kIdcEnglish);
    // Switching back returns the typed values, now written to four decimals.
    EXPECT_EQ(logic.GetText(V::kIdcCvPressure), "3000.0000");
    EXPECT_EQ(logic.GetText(V::kIdcCvStartTemperature), "70.0000");
    EXPECT_EQ(logic.GetText(V::kIdcDcStartDepth), "99.0000");
}

}  // namespace
