#pragma once
// The rules of the units conversion and volumes calculators of the Tools
// menu. "TOOLS: Units Conversions" (CUnitsConversionDlg) turns a depth of
// sea or fresh water into metres, atmospheres, bar and psi and back, gas
// pressures between atmospheres, bar and psi, temperatures between degrees
// Fahrenheit and Celsius, and weights between pounds and kilograms.
// "TOOLS: Volumes Calculator" (CVolumesDlg) converts cubic feet, gallons and
// litres and applies the gas laws: a pressure at constant volume and a volume
// at constant pressure after a change of temperature, and a volume after a
// change of depth, in English (psi, degrees F, cubic feet, feet) or metric
// (bar, degrees C, litres, metres) units.
//
// Each class holds its dialog's texts (see calculator_fields.h for how a
// window drives it); every field is typed by the diver and written by the
// calculator, always with four decimals. A change recomputes only when its
// text reads as a number: other text leaves every other field as it was. A
// number beyond what the calculators take has no answer, and every figure
// worked out from it (the other fields of its group, the other volumes, its
// gas law's result) reads "N/A" until a value within is typed, so that no
// figure stands beside a value it was not worked out from. The calculators
// take depths from the surface (above it the volume after a change of depth
// has no answer) to 1000 feet of sea water, gas pressures up to 5000 psi,
// temperatures from -40 to 212 F (-40 to 100 C; the gas laws have no answer
// at absolute zero), weights up to 1000 lb and volumes up to 10000 cubic
// feet, none below zero but a temperature (the units conversion takes a
// ten-thousandth more, which its table's factors need). So every figure
// stays within the room its field has. Nothing is stored anywhere.

#include "settings/calculator_fields.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// The unit constants table. Entries 0 to 15 come in pairs, sea water first,
// fresh water second: add the water index (0 sea, 1 fresh) to the pair's
// first entry.
inline constexpr int kUcMetresPerFoot = 0;
inline constexpr int kUcAtmPerFoot = 2;
inline constexpr int kUcBarPerFoot = 4;
inline constexpr int kUcPsiPerFoot = 6;
inline constexpr int kUcFeetPerMetre = 8;
inline constexpr int kUcFeetPerAtm = 10;
inline constexpr int kUcFeetPerBar = 12;
inline constexpr int kUcFeetPerPsi = 14;
inline constexpr int kUcFreshToSeaFeet = 16;
inline constexpr int kUcSeaToFreshFeet = 17;
inline constexpr int kUcBarPerAtm = 18;
inline constexpr int kUcPsiPerAtm = 19;
inline constexpr int kUcAtmPerBar = 20;
inline constexpr int kUcAtmPerPsi = 21;
inline constexpr int kUnitConstantCount = 22;

inline constexpr int kSeaWaterIndex = 0;
inline constexpr int kFreshWaterIndex = 1;

// Sea water's bar per foot and feet per bar follow from its 33.08 feet per
// atmosphere and 1.013247 bar per atmosphere, as fresh water's pair does
// from its own figures, so that a depth shows the same pressure in
// atmospheres and in bar.
inline constexpr std::array<double, kUnitConstantCount> kUnitConstants = {
    0.30705,           0.3049,    // metres per foot of water
    0.03023,           0.0295,    // atmospheres per foot
    1.013247 / 33.08,  0.02989,   // bar per foot
    0.4442,            0.43353,   // psi per foot
    3.2568,            3.2798,    // feet per metre
    33.08,             33.900384, // feet per atmosphere
    33.08 / 1.013247,  33.456,    // feet per bar
    2.251,             2.3066,    // feet per psi
    0.9758,                       // fresh-water feet to sea-water feet
    1.0248,                       // sea-water feet to fresh-water feet
    1.013247,                     // bar per atmosphere
    14.6959,                      // psi per atmosphere
    0.9869,                       // atmospheres per bar
    0.06805,                      // atmospheres per psi
};

// How every value of the two calculators is written.
inline constexpr const char* kConversionFormat = "%.4lf";

class CUnitsConversionLogic : public CCalculatorFields {
public:
    // Hydrostatic equivalents of a depth of water.
    static constexpr int kIdcFeet = 2909;
    static constexpr int kIdcMetres = 2910;
    static constexpr int kIdcDepthAtm = 2911;
    static constexpr int kIdcDepthBar = 2912;
    static constexpr int kIdcDepthPsi = 2913;
    // Gas pressures.
    static constexpr int kIdcGasAtm = 2906;
    static constexpr int kIdcGasBar = 2907;
    static constexpr int kIdcGasPsi = 2908;
    static constexpr int kIdcFahrenheit = 2917;
    static constexpr int kIdcCelsius = 2918;
    static constexpr int kIdcPounds = 2920;
    static constexpr int kIdcKilograms = 2921;
    // Water radios; sea water is chosen at first.
    static constexpr int kIdcSeaWater = 2915;
    static constexpr int kIdcFreshWater = 2919;

    CUnitsConversionLogic();

    CCalcUpdate OnInitDialog();
    CCalcUpdate OnEditChanged(int id, const std::string& text);
    // A water radio: the depth in feet becomes the same pressure's depth of
    // the other water, and the other hydrostatic fields follow it; while the
    // feet hold no depth the calculator takes ("N/A" among them), every
    // field stays as it is. Choosing the water already chosen does nothing.
    CCalcUpdate OnClicked(int id, bool checked = true);

    int GetWaterIndex() const { return m_nWater; }
    // Every field at either end of its range, in either water, and "N/A".
    std::vector<CFieldText> ReadOutExtremes() const override;

private:
    // Each group of fields shows one quantity, worked out from a common
    // value: the depth in feet of the chosen water, the gas pressure in
    // atmospheres, the temperature in degrees Fahrenheit, the weight in
    // pounds. A field's value to its group's common value and back:
    static double ToCommon(int id, double x, int water);
    static double FromCommon(int id, double common, int water);
    // The common values the calculator takes, from first to second.
    static std::pair<double, double> CommonRange(int id, int water);
    // The same with the slack the table's factors need.
    static std::pair<double, double> TakenRange(int id, int water);
    // Whether the calculator takes `x` typed into field `id`.
    static bool IsTaken(int id, double x, int water);
    void Write(int id, double value);
    // Every field of `id`'s group but `except` from its common value.
    void WriteGroup(int id, double common, int except);
    // "N/A" in every field of `id`'s group but `id` itself.
    void RefuseGroup(int id);

    int m_nWater = kSeaWaterIndex;
};

class CVolumesLogic : public CCalculatorFields {
public:
    static constexpr int kIdcEnglish = 6008;  // unit radios
    static constexpr int kIdcMetric = 6009;
    static constexpr int kIdcCubicFeet = 3001;
    static constexpr int kIdcGallons = 3002;
    static constexpr int kIdcLitres = 3003;
    // Constant volume: a pressure after a change of temperature.
    static constexpr int kIdcCvPressure = 3004;
    static constexpr int kIdcCvStartTemperature = 3005;
    static constexpr int kIdcCvEndTemperature = 3006;
    static constexpr int kIdcCvResult = 3007;
    // Constant pressure: a volume after a change of temperature.
    static constexpr int kIdcCpVolume = 3008;
    static constexpr int kIdcCpStartTemperature = 3009;
    static constexpr int kIdcCpEndTemperature = 3010;
    static constexpr int kIdcCpResult = 3011;
    // A volume after a change of depth.
    static constexpr int kIdcDcVolume = 3012;
    static constexpr int kIdcDcStartDepth = 3013;
    static constexpr int kIdcDcEndDepth = 3015;
    static constexpr int kIdcDcResult = 3014;

    // Gallons per cubic foot as this calculator has always counted them.
    static constexpr double kGallonsPerCubicFoot = 6.28496;

    // `metric`: the default template's unit flag.
    explicit CVolumesLogic(bool metric);

    CCalcUpdate OnInitDialog();
    CCalcUpdate OnEditChanged(int id, const std::string& text);
    // A unit radio: the gas-law values standing in the fields are converted
    // to the other system and the three results recomputed in it. Choosing
    // the system already chosen does nothing.
    CCalcUpdate OnClicked(int id, bool checked = true);

    bool IsMetric() const { return m_bMetric; }
    // Every field at either end of its range, the results at the ends of
    // theirs, in either unit system; "N/A" in the volumes and the results.
    std::vector<CFieldText> ReadOutExtremes() const override;

private:
    enum class Quantity { Volume, Pressure, Temperature, Depth };
    enum class Input { NoNumber, Beyond, Taken };
    // A gas law: its three inputs, its result, and the result from the
    // inputs in a unit system.
    struct CGasLaw {
        int inputs[3];
        int resultId;
        double (*result)(double, double, double, bool metric);
    };
    static const CGasLaw kGasLaws[3];

    void Write(int id, double value);
    static double ToCubicFeet(int id, double x);
    static double FromCubicFeet(int id, double cubicFeet);
    // What a gas-law field holds, and a value of it into the other system.
    static Quantity QuantityOf(int id);
    static double Convert(Quantity quantity, double value, bool toMetric);
    // The values a gas-law input takes in a unit system, from first to second.
    static std::pair<double, double> Range(Quantity quantity, bool metric);
    // An input of a gas law: whether it reads as a number (then in `value`)
    // and whether that lies within its range.
    Input ReadInput(int id, double& value) const;
    // Degrees above absolute zero in a unit system.
    static double Absolute(double temperature, bool metric);
    // A pressure at constant volume, or a volume at constant pressure, after
    // a change of temperature; a volume after a change of depth.
    static double AfterTemperatureChange(double value, double t1, double t2, bool metric);
    static double AfterDepthChange(double volume, double d1, double d2, bool metric);
    // A law's result from its inputs: "N/A" while one is a number beyond its
    // range, whatever the others hold; the figure once all three are within;
    // as it was while one is no number.
    void Recompute(const CGasLaw& law);
    void SwitchUnits(bool metric);

    bool m_bMetric;
};
