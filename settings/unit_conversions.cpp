#include "settings/unit_conversions.h"

#include "model/units.h"

#include <stdexcept>
#include <utility>

namespace {

[[noreturn]] void UnknownButton(int id)
{
    throw std::out_of_range("the calculator has no button " + std::to_string(id));
}

}  // namespace

// ---- CUnitsConversionLogic ----

CUnitsConversionLogic::CUnitsConversionLogic()
{
    for (int id : {kIdcFeet, kIdcMetres, kIdcDepthAtm, kIdcDepthBar, kIdcDepthPsi, kIdcGasAtm, kIdcGasBar, kIdcGasPsi,
                   kIdcFahrenheit, kIdcCelsius, kIdcPounds, kIdcKilograms})
        AddField(id);
}

CCalcUpdate CUnitsConversionLogic::OnInitDialog() { return InitialUpdate(); }

void CUnitsConversionLogic::Write(int id, double value) { Show(id, FormatNumber(kConversionFormat, value)); }

void CUnitsConversionLogic::FromFeet(double feet, int except)
{
    const std::pair<int, double> fields[] = {
        {kIdcFeet, feet},
        {kIdcMetres, feet * W(kUcMetresPerFoot)},
        {kIdcDepthAtm, feet * W(kUcAtmPerFoot)},
        {kIdcDepthBar, feet * W(kUcBarPerFoot)},
        {kIdcDepthPsi, feet * W(kUcPsiPerFoot)},
    };
    for (const auto& [id, value] : fields)
        if (id != except)
            Write(id, value);
}

CCalcUpdate CUnitsConversionLogic::OnEditChanged(int id, const std::string& text)
{
    double x = 0.0;
    if (!Accept(id, text) || !ReadsAsNumber(text, x))
        return TakeUpdate();
    switch (id) {
    case kIdcFeet:
        FromFeet(x, id);
        break;
    case kIdcMetres:
        FromFeet(x * W(kUcFeetPerMetre), id);
        break;
    case kIdcDepthAtm:
        FromFeet(x * W(kUcFeetPerAtm), id);
        break;
    case kIdcDepthBar:
        FromFeet(x * W(kUcFeetPerBar), id);
        break;
    case kIdcDepthPsi:
        FromFeet(x * W(kUcFeetPerPsi), id);
        break;
    case kIdcGasAtm:
        Write(kIdcGasBar, x * T(kUcBarPerAtm));
        Write(kIdcGasPsi, x * T(kUcPsiPerAtm));
        break;
    case kIdcGasBar: {
        const double atm = x * T(kUcAtmPerBar);
        Write(kIdcGasAtm, atm);
        Write(kIdcGasPsi, atm * T(kUcPsiPerAtm));
        break;
    }
    case kIdcGasPsi: {
        const double atm = x * T(kUcAtmPerPsi);
        Write(kIdcGasAtm, atm);
        Write(kIdcGasBar, atm * T(kUcBarPerAtm));
        break;
    }
    case kIdcFahrenheit:
        Write(kIdcCelsius, FahrenheitToCelsius(x));
        break;
    case kIdcCelsius:
        Write(kIdcFahrenheit, CelsiusToFahrenheit(x));
        break;
    case kIdcPounds:
        Write(kIdcKilograms, PoundsToKilograms(x));
        break;
    case kIdcKilograms:
        Write(kIdcPounds, KilogramsToPounds(x));
        break;
    }
    return TakeUpdate();
}

CCalcUpdate CUnitsConversionLogic::OnClicked(int id, bool checked)
{
    if (id != kIdcSeaWater && id != kIdcFreshWater)
        UnknownButton(id);
    const int water = id == kIdcFreshWater ? kFreshWaterIndex : kSeaWaterIndex;
    if (!checked || water == m_nWater)
        return TakeUpdate();
    const double factor = water == kFreshWaterIndex ? T(kUcSeaToFreshFeet) : T(kUcFreshToSeaFeet);
    m_nWater = water;
    double feet = 0.0;
    if (ReadsAsNumber(GetText(kIdcFeet), feet))
        FromFeet(feet * factor, 0);
    return TakeUpdate();
}

// ---- CVolumesLogic ----

CVolumesLogic::CVolumesLogic(bool metric) : m_bMetric(metric)
{
    for (int id : {kIdcCubicFeet, kIdcGallons, kIdcLitres, kIdcCvPressure, kIdcCvStartTemperature,
                   kIdcCvEndTemperature, kIdcCvResult, kIdcCpVolume, kIdcCpStartTemperature, kIdcCpEndTemperature,
                   kIdcCpResult, kIdcDcVolume, kIdcDcStartDepth, kIdcDcEndDepth, kIdcDcResult})
        AddField(id);
}

CCalcUpdate CVolumesLogic::OnInitDialog() { return InitialUpdate(); }

void CVolumesLogic::Write(int id, double value) { Show(id, FormatNumber(kConversionFormat, value)); }

double CVolumesLogic::Absolute(double temperature) const
{
    return m_bMetric ? temperature + 273.0 : temperature + 460.0;
}

CCalcUpdate CVolumesLogic::OnEditChanged(int id, const std::string& text)
{
    double x = 0.0;
    if (!Accept(id, text) || !ReadsAsNumber(text, x))
        return TakeUpdate();
    switch (id) {
    case kIdcCubicFeet:
        Write(kIdcGallons, x * kGallonsPerCubicFoot);
        Write(kIdcLitres, CubicFeetToLitres(x));
        break;
    case kIdcGallons:
        Write(kIdcCubicFeet, x / kGallonsPerCubicFoot);
        Write(kIdcLitres, CubicFeetToLitres(x / kGallonsPerCubicFoot));
        break;
    case kIdcLitres:
        Write(kIdcCubicFeet, LitresToCubicFeet(x));
        Write(kIdcGallons, LitresToCubicFeet(x) * kGallonsPerCubicFoot);
        break;
    case kIdcCvPressure:
    case kIdcCvStartTemperature:
    case kIdcCvEndTemperature:
        RecomputeConstantVolume();
        break;
    case kIdcCpVolume:
    case kIdcCpStartTemperature:
    case kIdcCpEndTemperature:
        RecomputeConstantPressure();
        break;
    case kIdcDcVolume:
    case kIdcDcStartDepth:
    case kIdcDcEndDepth:
        RecomputeDepthChange();
        break;
    }
    return TakeUpdate();
}

void CVolumesLogic::RecomputeConstantVolume()
{
    double p1 = 0.0;
    double t1 = 0.0;
    double t2 = 0.0;
    if (!ReadsAsNumber(GetText(kIdcCvPressure), p1) || !ReadsAsNumber(GetText(kIdcCvStartTemperature), t1) ||
        !ReadsAsNumber(GetText(kIdcCvEndTemperature), t2))
        return;
    // At or below absolute zero the gas law has no answer.
    if (Absolute(t1) <= 0.0 || Absolute(t2) <= 0.0)
        return;
    Write(kIdcCvResult, p1 * Absolute(t2) / Absolute(t1));
}

void CVolumesLogic::RecomputeConstantPressure()
{
    double v1 = 0.0;
    double t1 = 0.0;
    double t2 = 0.0;
    if (!ReadsAsNumber(GetText(kIdcCpVolume), v1) || !ReadsAsNumber(GetText(kIdcCpStartTemperature), t1) ||
        !ReadsAsNumber(GetText(kIdcCpEndTemperature), t2))
        return;
    if (Absolute(t1) <= 0.0 || Absolute(t2) <= 0.0)
        return;
    Write(kIdcCpResult, v1 * Absolute(t2) / Absolute(t1));
}

void CVolumesLogic::RecomputeDepthChange()
{
    double v1 = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;
    if (!ReadsAsNumber(GetText(kIdcDcVolume), v1) || !ReadsAsNumber(GetText(kIdcDcStartDepth), d1) ||
        !ReadsAsNumber(GetText(kIdcDcEndDepth), d2))
        return;
    // A depth above the surface has no water over it; at one atmosphere of
    // depth above it the volume would divide by zero.
    if (d1 < 0.0 || d2 < 0.0)
        return;
    const double k = m_bMetric ? 10.06 : 33.0;
    Write(kIdcDcResult, v1 * (d1 + k) / (d2 + k));
}

CCalcUpdate CVolumesLogic::OnClicked(int id, bool checked)
{
    if (id != kIdcEnglish && id != kIdcMetric)
        UnknownButton(id);
    const bool metric = id == kIdcMetric;
    if (checked && metric != m_bMetric)
        SwitchUnits(metric);
    return TakeUpdate();
}

void CVolumesLogic::SwitchUnits(bool metric)
{
    using Conversion = double (*)(double);
    const Conversion pressure = metric ? PsiToBar : BarToPsi;
    const Conversion temperature = metric ? FahrenheitToCelsius : CelsiusToFahrenheit;
    const Conversion volume = metric ? CubicFeetToLitres : LitresToCubicFeet;
    const Conversion depth = metric ? FeetToMetres : MetresToFeet;
    // The results are quantities of the old system too; where their inputs
    // do not all read as numbers they are converted, elsewhere recomputed.
    const std::pair<int, Conversion> fields[] = {
        {kIdcCvPressure, pressure},
        {kIdcCvStartTemperature, temperature},
        {kIdcCvEndTemperature, temperature},
        {kIdcCvResult, pressure},
        {kIdcCpVolume, volume},
        {kIdcCpStartTemperature, temperature},
        {kIdcCpEndTemperature, temperature},
        {kIdcCpResult, volume},
        {kIdcDcVolume, volume},
        {kIdcDcStartDepth, depth},
        {kIdcDcEndDepth, depth},
        {kIdcDcResult, volume},
    };
    for (const auto& [id, convert] : fields) {
        double value = 0.0;
        if (ReadsAsNumber(GetText(id), value))
            Write(id, convert(value));
    }
    m_bMetric = metric;
    NoteUnitsChanged();
    RecomputeConstantVolume();
    RecomputeConstantPressure();
    RecomputeDepthChange();
}
