#pragma once
// The unit labels every shown or printed quantity carries, one set per unit
// system, and the small number helpers the dialogs and tables share.

#include <array>
#include <cstddef>
#include <string>
#include <utility>

class CUnitLabels {
public:
    // In the order of the string table ids and of the profile keys.
    enum Label {
        Distance,
        Rate,
        Pressure,
        GaugePressure,
        Temperature,
        Volume,
        Weight,
        SmallDistance,
        AirConsumption,
        RespVolume,
        LabelCount
    };

    explicit CUnitLabels(bool metric) : m_bMetric(metric ? 1 : 0) {}
    CUnitLabels(const CUnitLabels&) = delete;
    CUnitLabels& operator=(const CUnitLabels&) = delete;

    // Texts from the string table, each overridden by the user's profile entry.
    void Load();
    // Writes back every label that is not empty.
    void Save() const;

    const std::string& GetLabel(Label label) const { return m_strLabel[label]; }
    void SetLabel(Label label, std::string text) { m_strLabel[label] = std::move(text); }

private:
    int m_bMetric;
    std::array<std::string, LabelCount> m_strLabel;
};

extern CUnitLabels g_MetricUnitLabels;
extern CUnitLabels g_ImperialUnitLabels;

// Each reads the metric set when `metric` is true, else the imperial set.
const std::string& GetDistanceUnitLabel(bool metric);
const std::string& GetRateUnitLabel(bool metric);
const std::string& GetPressureUnitLabel(bool metric);
const std::string& GetGaugePressureUnitLabel(bool metric);
const std::string& GetTemperatureUnitLabel(bool metric);
const std::string& GetVolumeUnitLabel(bool metric);
const std::string& GetWeightUnitLabel(bool metric);
const std::string& GetSmallDistanceUnitLabel(bool metric);
const std::string& GetAirConsumptionUnitLabel(bool metric);
const std::string& GetRespVolumeUnitLabel(bool metric);

// A fraction as a whole percent, rounded half away from zero.
int RoundPercent(double x);
// A fraction as a percentage rounded half away from zero to one decimal.
double RoundPercentTenth(double x);
// RoundPercentTenth as text with one decimal, whatever the locale.
std::string FormatPercentTenth(double x);
// Rounded to two decimals through the decimal text, as the value is shown.
double RoundToHundredths(double x);
// Splits the text at `p` in place: skips white space, ends the token at the
// next white space with a NUL, and leaves `p` just past it (or at the end).
// Returns the token, empty at the end of the text.
char* NextToken(char*& p);
