#include "settings/unit_conversions.h"

#include "tests/settings/read_out_extremes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using U = CUnitsConversionLogic;
using V = CVolumesLogic;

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
    EXPECT_DOUBLE_EQ(kUnitConstants[kUcBarPerFoot], kUnitConstants[kUcBarPerAtm] / kUnitConstants[kUcFeetPerAtm]);
    EXPECT_EQ(kUnitConstants[kUcFeetPerBar + kFreshWaterIndex], 33.456);
    EXPECT_EQ(kUnitConstants[kUcAtmPerPsi], 0.06805);
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        U logic;
        logic.OnInitDialog();
        logic.OnEditChanged(c.id, c.typed);
        EXPECT_EQ(logic.GetText(U::kIdcFeet), c.feet);
        EXPECT_EQ(logic.GetText(U::kIdcMetres), c.metres);
        EXPECT_EQ(logic.GetText(U::kIdcDepthAtm), c.atm);
        EXPECT_EQ(logic.GetText(U::kIdcDepthBar), c.bar);
        EXPECT_EQ(logic.GetText(U::kIdcDepthPsi), c.psi);
        ExpectWithinExtremes(logic);
    }
}

TEST(UnitsConversion, FreshWaterTurnsTheDepthAndRecomputes)
{
    U logic;
    logic.OnInitDialog();
    EXPECT_EQ(logic.GetWaterIndex(), kSeaWaterIndex);
    logic.OnEditChanged(U::kIdcFeet, "33.08");

    logic.OnClicked(U::kIdcFreshWater);
    EXPECT_EQ(logic.GetWaterIndex(), kFreshWaterIndex);
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "33.9004");
    EXPECT_EQ(logic.GetText(U::kIdcMetres), "10.3362");
    EXPECT_EQ(logic.GetText(U::kIdcDepthAtm), "1.0001");
    EXPECT_EQ(logic.GetText(U::kIdcDepthBar), "1.0133");
    EXPECT_EQ(logic.GetText(U::kIdcDepthPsi), "14.6968");

    const CCalcUpdate again = logic.OnClicked(U::kIdcFreshWater);
    EXPECT_TRUE(again.texts.empty());

    logic.OnClicked(U::kIdcSeaWater);
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "33.0800");  // 33.9004 x 0.9758
    EXPECT_EQ(logic.GetText(U::kIdcDepthAtm), "1.0000");

    // In fresh water the same typed feet use the fresh factors.
    logic.OnClicked(U::kIdcFreshWater);
    logic.OnEditChanged(U::kIdcFeet, "33.456");
    EXPECT_EQ(logic.GetText(U::kIdcDepthBar), "1.0000");

    // The deepest depth of sea water is deeper in fresh water, and turns
    // back.
    logic.OnClicked(U::kIdcSeaWater);
    logic.OnEditChanged(U::kIdcFeet, "1000");
    logic.OnClicked(U::kIdcFreshWater);
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "1024.8000");
    EXPECT_EQ(logic.GetText(U::kIdcMetres), "312.4615");
    ExpectWithinExtremes(logic);
    logic.OnClicked(U::kIdcSeaWater);
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "999.9998");
}

TEST(UnitsConversion, GasPressuresTemperaturesAndWeights)
{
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
        logic.OnEditChanged(c.id, c.typed);
        EXPECT_EQ(logic.GetText(c.otherId), c.other);
        EXPECT_EQ(logic.GetText(c.id), c.typed);
    }
}

TEST(UnitsConversion, TextThatIsNoNumberOrBeyondWhatTheCalculatorTakesLeavesEveryOtherField)
{
    U logic;
    logic.OnEditChanged(U::kIdcFeet, "33.08");
    logic.OnEditChanged(U::kIdcFahrenheit, "212");
    const auto before = Texts(logic, {U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi, U::kIdcCelsius});
    for (int id : {U::kIdcFeet, U::kIdcFahrenheit}) {
        for (const char* text : {"", "-", "33,08", "abc"}) {
            const CCalcUpdate update = logic.OnEditChanged(id, text);
            EXPECT_TRUE(update.texts.empty()) << text;
        }
    }

    EXPECT_EQ(Texts(logic, {U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi, U::kIdcCelsius}),
              before);
    // With no depth to turn, a water radio only changes the water; nor does
    // it turn one beyond what the calculator takes.
    logic.OnClicked(U::kIdcFreshWater);
    EXPECT_EQ(logic.GetWaterIndex(), kFreshWaterIndex);
    EXPECT_EQ(logic.GetText(U::kIdcMetres), before.at(U::kIdcMetres));
    logic.OnEditChanged(U::kIdcFeet, "1025");
    logic.OnClicked(U::kIdcSeaWater);
    EXPECT_EQ(logic.GetWaterIndex(), kSeaWaterIndex);
    EXPECT_EQ(logic.GetText(U::kIdcFeet), "1025");
    EXPECT_EQ(logic.GetText(U::kIdcMetres), before.at(U::kIdcMetres));

    // Beyond the depths, pressures, temperatures and weights it takes, the
    // calculator has no answer.
    U fresh;
    for (const auto& [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {U::kIdcFeet, "1000.2"},
             {U::kIdcFeet, "-1"},
             {U::kIdcMetres, "307.1"},
             {U::kIdcDepthPsi, "1e300"},
             {U::kIdcGasPsi, "5001"},
             {U::kIdcGasAtm, "-1"},
             {U::kIdcFahrenheit, "212.1"},
             {U::kIdcCelsius, "-40.1"},
             {U::kIdcPounds, "1000.2"},
             {U::kIdcKilograms, "454.1"}}) {
        SCOPED_TRACE(text);
        const CCalcUpdate update = fresh.OnEditChanged(id, text);
        EXPECT_TRUE(update.texts.empty()) << id;
    }
}

// ---- Volumes ----

TEST(Volumes, CubicFeetGallonsAndLitres)
{
    V logic(false);
    logic.OnInitDialog();
    logic.OnEditChanged(V::kIdcCubicFeet, "1");
    EXPECT_EQ(logic.GetText(V::kIdcGallons), "6.2850");  // this calculator's own factor, not 7.48
    EXPECT_EQ(logic.GetText(V::kIdcLitres), "28.3160");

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
    for (const char* text : {"283160.1", "-1"})
        EXPECT_TRUE(logic.OnEditChanged(V::kIdcLitres, text).texts.empty()) << text;
}

struct GasLawCase {
    const char* name;
    bool metric;
    int ids[3];
    const char* typed[3];
    int resultId;
    const char* result;  // nullptr: nothing written
};

TEST(Volumes, GasLaws)
{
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
        // the surface (at -33 ft the volume divided by zero).
        {"starting at -273 C", true, {V::kIdcCvPressure, V::kIdcCvEndTemperature, V::kIdcCvStartTemperature},
         {"200", "20", "-273"}, V::kIdcCvResult, nullptr},
        {"ending at -300 C", true, {V::kIdcCpVolume, V::kIdcCpStartTemperature, V::kIdcCpEndTemperature},
         {"10", "20", "-300"}, V::kIdcCpResult, nullptr},
        {"starting at -460 F", false, {V::kIdcCpVolume, V::kIdcCpEndTemperature, V::kIdcCpStartTemperature},
         {"10", "20", "-460"}, V::kIdcCpResult, nullptr},
        {"ending at -33 ft", false, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"1", "99", "-33"}, V::kIdcDcResult, nullptr},
        {"ending at -10.06 m", true, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"1", "30", "-10.06"}, V::kIdcDcResult, nullptr},
        {"ending at -50 ft", false, {V::kIdcDcVolume, V::kIdcDcStartDepth, V::kIdcDcEndDepth},
         {"1", "99", "-50"}, V::kIdcDcResult, nullptr},
        {"starting at -1 ft", false, {V::kIdcDcVolume, V::kIdcDcEndDepth, V::kIdcDcStartDepth},
         {"1", "0", "-1"}, V::kIdcDcResult, nullptr},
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
         {"70", "100", "5000.1"}, V::kIdcCvResult, nullptr},
        {"colder than -40 F", false, {V::kIdcCpVolume, V::kIdcCpEndTemperature, V::kIdcCpStartTemperature},
         {"10", "20", "-40.1"}, V::kIdcCpResult, nullptr},
        {"hotter than 100 C", true, {V::kIdcCpVolume, V::kIdcCpStartTemperature, V::kIdcCpEndTemperature},
         {"10", "20", "100.1"}, V::kIdcCpResult, nullptr},
        {"above 10000 cubic feet", false, {V::kIdcCpStartTemperature, V::kIdcCpEndTemperature, V::kIdcCpVolume},
         {"70", "100", "10000.1"}, V::kIdcCpResult, nullptr},
        {"below 304.8 m", true, {V::kIdcDcVolume, V::kIdcDcEndDepth, V::kIdcDcStartDepth}, {"1", "0", "304.9"},
         V::kIdcDcResult, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        V logic(c.metric);
        logic.OnInitDialog();
        for (int i = 0; i < 3; ++i)
            logic.OnEditChanged(c.ids[i], c.typed[i]);
        EXPECT_EQ(logic.GetText(c.resultId), c.result ? c.result : "");
        // A value the calculator takes no figure from is no figure of its
        // own, in either system.
        if (c.result) {
            ExpectWithinExtremes(logic);
            logic.OnClicked(c.metric ? V::kIdcEnglish : V::kIdcMetric);
            ExpectWithinExtremes(logic);
        }
    }
}

TEST(Volumes, ANewInputWithNoAnswerLeavesTheLastResult)
{
    V logic(false);
    logic.OnEditChanged(V::kIdcDcVolume, "1");
    logic.OnEditChanged(V::kIdcDcStartDepth, "99");
    logic.OnEditChanged(V::kIdcDcEndDepth, "0");
    const CCalcUpdate update = logic.OnEditChanged(V::kIdcDcEndDepth, "-33");
    EXPECT_TRUE(update.texts.empty());
    EXPECT_EQ(logic.GetText(V::kIdcDcResult), "4.0000");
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

    const CCalcUpdate update = logic.OnClicked(V::kIdcMetric);
    EXPECT_TRUE(update.unitsChanged);
    EXPECT_TRUE(logic.IsMetric());
    EXPECT_EQ(logic.GetText(V::kIdcCvPressure), "206.8500");
    EXPECT_EQ(logic.GetText(V::kIdcCvStartTemperature), "21.1111");
    EXPECT_EQ(logic.GetText(V::kIdcCvEndTemperature), "37.7778");
    EXPECT_EQ(logic.GetText(V::kIdcCvResult), "218.5718");  // bar, by the metric offset
    EXPECT_EQ(logic.GetText(V::kIdcCpVolume), "2265.2800");
    EXPECT_EQ(logic.GetText(V::kIdcCpStartTemperature), "");  // never typed
    EXPECT_EQ(logic.GetText(V::kIdcDcVolume), "28.3160");
    EXPECT_EQ(logic.GetText(V::kIdcDcStartDepth), "30.1752");
    EXPECT_EQ(logic.GetText(V::kIdcDcEndDepth), "0.0000");
    EXPECT_EQ(logic.GetText(V::kIdcDcResult), "113.2505");  // litres
    EXPECT_EQ(logic.GetText(V::kIdcCubicFeet), "1");        // no unit system of its own

    EXPECT_TRUE(logic.OnClicked(V::kIdcMetric).texts.empty());
    logic.OnClicked(V::kIdcEnglish);
    EXPECT_EQ(logic.GetText(V::kIdcCvPressure), "3000.0000");
    EXPECT_EQ(logic.GetText(V::kIdcCvStartTemperature), "70.0000");
    EXPECT_EQ(logic.GetText(V::kIdcDcStartDepth), "99.0000");
}

}  // namespace
