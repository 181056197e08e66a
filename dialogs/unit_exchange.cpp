/*
 * Moves dialog values between controls and the base units they are held in. Each DDX_ kind picks a
 * display format with PickFormat and a pair of conversions by m_bMetric, then hands both to
 * ExchangeConverted, or to ExchangeLength for CLength, and these call DDX_Double. On saving, a
 * held value is left untouched when its control still shows the text loading would have written,
 * so a round trip through rounding never drifts. The DDV_ checks run only when saving and report
 * failures through the exchange in the shown unit. m_bMetric is read on every call, so SetUnits
 * between exchanges changes both the conversions and the formats.
 */
#include "dialogs/unit_exchange.h"

#include "dialogs/unit_label_controls.h"
#include "model/unit_labels.h"

#include <string>

namespace {

// The identity conversion, used for whichever unit system shows the held unit unchanged.
double Same(double x) { return x; }
double FractionToPercentTenth(double x) { return RoundPercent(x * 10.0) / 10.0; }
double FractionToPercentHundredth(double x) { return RoundPercent(x * 100.0) / 100.0; }
double PercentToFraction(double x) { return x / 100.0; }

// "%.<n>lf" for the default formats that follow the window's decimals.
const char* DecimalsFormat(int n)
{
    // Indexed by the decimal count, so n must lie in 0 to 9; DDX_Weight and DDX_Pressure check
    // their counts before calling.
    static const char* const kFormats[] = {"%.0lf", "%.1lf", "%.2lf", "%.3lf", "%.4lf",
                                           "%.5lf", "%.6lf", "%.7lf", "%.8lf", "%.9lf"};
    return kFormats[n];
}

}  // namespace

// The caller's format for the window's system wins, and a null one falls back to that system's
// default; for example, DDX_LengthFine in a metric window with no formats gets "%.2lf".
const char* CUnitDataExchange::PickFormat(const char* fmtImperial, const char* fmtMetric, const char* defImperial,
                                          const char* defMetric) const
{
    if (m_bMetric)
        return fmtMetric ? fmtMetric : defMetric;
    return fmtImperial ? fmtImperial : defImperial;
}

void CUnitDataExchange::ExchangeConverted(CDataExchange& dx, int id, double& held, Conversion toShown,
                                          Conversion fromShown, const char* format) const
{
    // Example: 10 ft held in a metric window with "%.0lf" loads as "3" (3.048 m). Saving the
    // unchanged "3" keeps 10 ft, while converting 3 m back would store about 9.84 ft.
    if (dx.IsSaving()) {
        // Converting the shown number back would not give the held value
        // exactly: text left as shown keeps it.
        if (ShowsValue(dx.Controls(), id, toShown(held), format)) {
            dx.PrepareEditCtrl(id);
            return;
        }
        // Only changed text is read, converted back and stored; the format applies only to
        // loading, hence nullptr.
        double shown = 0.0;
        DDX_Double(dx, id, shown, nullptr);
        held = fromShown(shown);
    } else {
        double shown = toShown(held);
        DDX_Double(dx, id, shown, format);
    }
}

void CUnitDataExchange::ExchangeLength(CDataExchange& dx, int id, CLength& value, const char* format) const
{
    if (dx.IsSaving()) {
        // The test measures a copy, so the bound length changes only when new text is read.
        CLength held(value);
        if (ShowsValue(dx.Controls(), id, held.GetValueIn(GetUnits()), format)) {
            dx.PrepareEditCtrl(id);
            return;
        }
        double shown = 0.0;
        DDX_Double(dx, id, shown, nullptr);
        // The stored length takes the window's unit code, whatever unit it held before.
        value = CLength(shown, GetUnits());
    } else {
        double shown = value.GetValueIn(GetUnits());
        DDX_Double(dx, id, shown, format);
    }
}

void CUnitDataExchange::DDX_Length(CDataExchange& dx, int id, CLength& value, const char* fmtImperial,
                                   const char* fmtMetric) const
{
    ExchangeLength(dx, id, value, PickFormat(fmtImperial, fmtMetric, "%.0lf", "%.0lf"));
}

void CUnitDataExchange::DDX_LengthFine(CDataExchange& dx, int id, CLength& value, const char* fmtImperial,
                                       const char* fmtMetric) const
{
    ExchangeLength(dx, id, value, PickFormat(fmtImperial, fmtMetric, "%.1lf", "%.2lf"));
}

void CUnitDataExchange::DDX_Distance(CDataExchange& dx, int id, double& feet, const char* fmtImperial,
                                     const char* fmtMetric) const
{
    ExchangeConverted(dx, id, feet, m_bMetric ? FeetToMetres : Same, m_bMetric ? MetresToFeet : Same,
                      PickFormat(fmtImperial, fmtMetric, "%.0lf", "%.0lf"));
}

void CUnitDataExchange::DDX_Weight(CDataExchange& dx, int id, double& pounds, const char* fmtImperial,
                                   const char* fmtMetric) const
{
    // Counts 0 to 8 replace both defaults, with one more decimal in metric: 2 gives "%.2lf" for
    // pounds and "%.3lf" for kilograms. The upper bound keeps n + 1 inside DecimalsFormat's table,
    // and any other count keeps "%.0lf" / "%.1lf".
    const int n = m_nWeightDecimals;
    const bool custom = n >= 0 && n <= 8;
    ExchangeConverted(dx, id, pounds, m_bMetric ? PoundsToKilograms : Same, m_bMetric ? KilogramsToPounds : Same,
                      PickFormat(fmtImperial, fmtMetric, custom ? DecimalsFormat(n) : "%.0lf",
                                 custom ? DecimalsFormat(n + 1) : "%.1lf"));
}

void CUnitDataExchange::DDX_Pressure(CDataExchange& dx, int id, double& bar, const char* fmtImperial,
                                     const char* fmtMetric) const
{
    const int n = m_nPressureDecimals;
    // One count serves both systems; outside 0 to 9 it falls back to "%.2lf", the same as the
    // default count of 2.
    const char* def = n >= 0 && n <= 9 ? DecimalsFormat(n) : "%.2lf";
    ExchangeConverted(dx, id, bar, m_bMetric ? Same : BarToAtm, m_bMetric ? Same : AtmToBar,
                      PickFormat(fmtImperial, fmtMetric, def, def));
}

void CUnitDataExchange::DDX_GaugePressure(CDataExchange& dx, int id, double& bar, const char* fmtImperial,
                                          const char* fmtMetric) const
{
    ExchangeConverted(dx, id, bar, m_bMetric ? Same : BarToPsi, m_bMetric ? Same : PsiToBar,
                      PickFormat(fmtImperial, fmtMetric, "%.0lf", "%.2lf"));
}

void CUnitDataExchange::DDX_Temperature(CDataExchange& dx, int id, double& degreesF, const char* fmtImperial,
                                        const char* fmtMetric) const
{
    ExchangeConverted(dx, id, degreesF, m_bMetric ? FahrenheitToCelsius : Same,
                      m_bMetric ? CelsiusToFahrenheit : Same, PickFormat(fmtImperial, fmtMetric, "%.0lf", "%.1lf"));
}

void CUnitDataExchange::DDX_Volume(CDataExchange& dx, int id, double& cubicFeet, const char* fmtImperial,
                                   const char* fmtMetric) const
{
    ExchangeConverted(dx, id, cubicFeet, m_bMetric ? CubicFeetToLitres : Same,
                      m_bMetric ? LitresToCubicFeet : Same, PickFormat(fmtImperial, fmtMetric, "%.2lf", "%.2lf"));
}

void CUnitDataExchange::DDX_Percent(CDataExchange& dx, int id, double& fraction, const char* format) const
{
    // Without a format, the shown number is printed with no decimals.
    ExchangeConverted(dx, id, fraction, FractionToPercentTenth, PercentToFraction, format ? format : "%.0f");
}

void CUnitDataExchange::DDX_PercentFine(CDataExchange& dx, int id, double& fraction, const char* fmtImperial,
                                        const char* fmtMetric) const
{
    // A read-out: reading its rounded text back would change the fraction.
    if (dx.IsSaving())
        return;
    double shown = FractionToPercentHundredth(fraction);
    DDX_Double(dx, id, shown, PickFormat(fmtImperial, fmtMetric, "%.2lf", "%.2lf"));
}

void CUnitDataExchange::CheckLengthRange(CDataExchange& dx, const CLength& value, const CLength& min,
                                         const CLength& max) const
{
    if (value >= min && value <= max)
        return;
    // The failure names the limits in the window's unit, converted from copies of them.
    CLength shownMin(min);
    CLength shownMax(max);
    dx.FailNumberRange(shownMin.GetValueIn(GetUnits()), shownMax.GetValueIn(GetUnits()));
}

void CUnitDataExchange::DDV_LengthRange(CDataExchange& dx, const CLength& value, const CLength& min,
                                        const CLength& max) const
{
    if (dx.IsSaving() && min <= max)
        CheckLengthRange(dx, value, min, max);
}

void CUnitDataExchange::DDV_LengthRangeAlways(CDataExchange& dx, const CLength& value, const CLength& min,
                                              const CLength& max) const
{
    if (dx.IsSaving())
        CheckLengthRange(dx, value, min, max);
}

void CUnitDataExchange::DDV_PercentRange(CDataExchange& dx, double fraction, int minPercent, int maxPercent) const
{
    if (!dx.IsSaving())
        return;
    // The fraction itself is held to the range: rounded first, a balancing
    // gas left at -0.4 % would pass as 0 % and the mix hold more than the
    // whole. The tolerance only absorbs the arithmetic of percents.
    constexpr double kTolerance = 1e-9;
    // Example: 0.3 * 100 gives 30.000000000000004, which passes a maximum of 30 only through the
    // tolerance; 0.304 (30.4 %) still fails.
    const double percent = fraction * 100.0;
    if (!(percent >= minPercent - kTolerance && percent <= maxPercent + kTolerance))
        dx.FailIntegerRange(minPercent, maxPercent);
}

void CUnitDataExchange::DDV_TemperatureRange(CDataExchange& dx, double degreesF, double minF, double maxF) const
{
    // Loading checks nothing, and a value equal to either limit passes.
    if (!dx.IsSaving() || (degreesF >= minF && degreesF <= maxF))
        return;
    if (m_bMetric)
        dx.FailNumberRange(FahrenheitToCelsius(minF), FahrenheitToCelsius(maxF));
    dx.FailNumberRange(minF, maxF);
}

void CUnitDataExchange::DDV_GaugePressureRange(CDataExchange& dx, double bar, double minBar, double maxBar) const
{
    if (!dx.IsSaving() || (bar >= minBar && bar <= maxBar))
        return;
    if (m_bMetric)
        dx.FailNumberRange(minBar, maxBar);
    dx.FailNumberRange(BarToPsi(minBar), BarToPsi(maxBar));
}

// The scope operator calls the free function from unit_label_controls rather than this member of
// the same name.
void CUnitDataExchange::SetUnitLabels(IControlAccess& controls) const { ::SetUnitLabels(controls, m_bMetric); }
