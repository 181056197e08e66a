/*
 * Keeps two global label sets, one per unit system, whose texts start from consecutive
 * string-table entries and are overridden from the user's profile on Load; Save writes the
 * non-empty ones back under the same section and keys. The Get...UnitLabel functions all pass
 * through LabelOf to pick the set by the metric flag. The number helpers round fractions to
 * percentages, format and round through locale-independent to_chars text, and split a writable
 * buffer into whitespace tokens.
 */
#include "model/unit_labels.h"

#include "platform/profile.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <charconv>
#include <cmath>
#include <limits>

CUnitLabels g_MetricUnitLabels(true);
CUnitLabels g_ImperialUnitLabels(false);

namespace {

// Indexed by CUnitLabels::Label, so a new label needs its key added here at the same position.
constexpr const char* kLabelKeys[CUnitLabels::LabelCount] = {
    "Distance", "Rate",   "Pressure",      "GaugePressure",  "Temperature",
    "Volume",   "Weight", "SmallDistance", "AirConsumption", "RespVolume",
};

const char* Section(int metric) { return metric ? "MetricUnits" : "ImperialUnits"; }

const std::string& LabelOf(bool metric, CUnitLabels::Label label)
{
    return (metric ? g_MetricUnitLabels : g_ImperialUnitLabels).GetLabel(label);
}

// The cast to int is undefined outside int's range; such numbers are no
// percentage anyway, so they are held at the range's ends (NaN gives 0).
int TruncateToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

// The C library's isspace in the "C" locale, which a desktop locale must not
// widen.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

void CUnitLabels::Load()
{
    // Label i is read from id firstId + i, so the table's label ids must run consecutively in enum
    // order.
    const unsigned firstId = m_bMetric ? IDS_METRE_LABEL : IDS_FEET_LABEL;
    for (int i = 0; i < LabelCount; ++i) {
        m_strLabel[i] = LoadResourceString(firstId + static_cast<unsigned>(i));
        // The table text is passed as the default, so a missing profile entry keeps it.
        m_strLabel[i] = GetProfileString(Section(m_bMetric), kLabelKeys[i], m_strLabel[i]);
    }
}

void CUnitLabels::Save() const
{
    for (int i = 0; i < LabelCount; ++i) {
        if (!m_strLabel[i].empty())
            WriteProfileString(Section(m_bMetric), kLabelKeys[i], m_strLabel[i]);
    }
}

const std::string& GetDistanceUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::Distance); }
const std::string& GetRateUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::Rate); }
const std::string& GetPressureUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::Pressure); }
const std::string& GetGaugePressureUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::GaugePressure); }
const std::string& GetTemperatureUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::Temperature); }
const std::string& GetVolumeUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::Volume); }
const std::string& GetWeightUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::Weight); }
const std::string& GetSmallDistanceUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::SmallDistance); }
const std::string& GetAirConsumptionUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::AirConsumption); }
const std::string& GetRespVolumeUnitLabel(bool metric) { return LabelOf(metric, CUnitLabels::RespVolume); }

int RoundPercent(double x)
{
    // Adding ±0.5 before truncating towards zero rounds half away from zero: 0.125 gives 12.5 +
    // 0.5 = 13, and -0.125 gives -13.
    return x >= 0.0 ? TruncateToInt(x * 100.0 + 0.5) : TruncateToInt(x * 100.0 - 0.5);
}

double RoundPercentTenth(double x)
{
    // 0.12345 gives 123.45 + 0.5 = 123.95, truncated to 123 and returned as 12.3.
    const int n = x >= 0.0 ? TruncateToInt(x * 1000.0 + 0.5) : TruncateToInt(x * 1000.0 - 0.5);
    return n / 10.0;
}

std::string FormatPercentTenth(double x)
{
    // The value is at most int's range divided by ten, so its fixed text with one decimal fits
    // easily.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, RoundPercentTenth(x),
                                      std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

double RoundToHundredths(double x)
{
    // Room for the largest double written out in full with two decimals.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
    double rounded = x;
    // Reading the text back turns 2.675, held as slightly less than 2.675, into 2.67; if parsing
    // fails, from_chars leaves `rounded` at x.
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

char* NextToken(char*& p)
{
    while (*p != '\0' && IsSpace(*p))
        ++p;
    // At the end of the text the token is the terminating NUL itself, and further calls keep
    // returning it.
    char* token = p;
    while (*p != '\0' && !IsSpace(*p))
        ++p;
    if (*p != '\0') {
        *p = '\0';
        ++p;
    }
    return token;
}
