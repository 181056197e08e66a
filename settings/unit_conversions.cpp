/*
 * Rules for two calculators that keep each edit field's neighbours in step. The unit calculator
 * sorts its fields into four groups (depth, gas pressure, temperature, weight). A typed value is
 * turned into its group's common unit (feet of the chosen water, atm, Fahrenheit, pounds), checked
 * against the range the calculator takes, and written into every other field of the group, or
 * "N/A" if it is out of range. The volume calculator converts between three volume units and
 * evaluates three gas laws from their inputs. Its English/metric switch converts every law's
 * figures and recomputes them. ReadOutExtremes lists each field's texts at the ends of its ranges,
 * and "N/A".
 */
#include "settings/unit_conversions.h"

#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>

namespace {

[[noreturn]] void UnknownButton(int id)
{
    throw std::out_of_range("the calculator has no button " + std::to_string(id));
}

}  // namespace

// ---- CUnitsConversionLogic ----

namespace {

using U = CUnitsConversionLogic;
using V = CVolumesLogic;

// The first field of each group is its common unit, which ToCommon and FromCommon pass through
// unchanged, and which ReadOutExtremes reaches with group.front().
constexpr int kDepthFields[] = {U::kIdcFeet, U::kIdcMetres, U::kIdcDepthAtm, U::kIdcDepthBar, U::kIdcDepthPsi};
constexpr int kGasFields[] = {U::kIdcGasAtm, U::kIdcGasBar, U::kIdcGasPsi};
constexpr int kTemperatureFields[] = {U::kIdcFahrenheit, U::kIdcCelsius};
constexpr int kWeightFields[] = {U::kIdcPounds, U::kIdcKilograms};
// A group is later identified by comparing span data pointers with these arrays, not by comparing
// contents.
constexpr std::span<const int> kGroups[] = {kDepthFields, kGasFields, kTemperatureFields, kWeightFields};

std::span<const int> GroupOf(int id)
{
    // The search is linear, and an id in no group throws.
    for (std::span<const int> group : kGroups)
        if (std::find(group.begin(), group.end(), id) != group.end())
            return group;
    throw std::out_of_range("the calculator has no control " + std::to_string(id));
}

// Water-dependent factors are looked up at entry + water index, so a sea and a fresh factor sit at
// the entries those indices select.
double T(int entry) { return kUnitConstants[entry]; }

// A value at the end of its range, converted and read back, may come out a
// hair beyond it.
bool IsWithin(double value, double least, double most)
{
    // The slack is relative: for a range of 0 to 1000 it is 1e-6, so 1000.0000005 still counts as
    // within.
    const double slack = 1e-9 * std::max(std::fabs(least), std::fabs(most));
    return value >= least - slack && value <= most + slack;
}

}  // namespace

CUnitsConversionLogic::CUnitsConversionLogic()
{
    for (std::span<const int> group : kGroups)
        for (int id : group)
            AddField(id);
}

CCalcUpdate CUnitsConversionLogic::OnInitDialog() { return InitialUpdate(); }

void CUnitsConversionLogic::Write(int id, double value) { Show(id, FormatNumber(kConversionFormat, value)); }

double CUnitsConversionLogic::ToCommon(int id, double x, int water)
{
    switch (id) {
    case kIdcMetres:
        return x * T(kUcFeetPerMetre + water);
    case kIdcDepthAtm:
        return x * T(kUcFeetPerAtm + water);
    case kIdcDepthBar:
        return x * T(kUcFeetPerBar + water);
    case kIdcDepthPsi:
        return x * T(kUcFeetPerPsi + water);
    case kIdcGasBar:
        return x * T(kUcAtmPerBar);
    case kIdcGasPsi:
        return x * T(kUcAtmPerPsi);
    case kIdcCelsius:
        return CelsiusToFahrenheit(x);
    case kIdcKilograms:
        return KilogramsToPounds(x);
    default:
        return x;
    }
}

double CUnitsConversionLogic::FromCommon(int id, double common, int water)
{
    switch (id) {
    case kIdcMetres:
        return common * T(kUcMetresPerFoot + water);
    case kIdcDepthAtm:
        return common * T(kUcAtmPerFoot + water);
    case kIdcDepthBar:
        return common * T(kUcBarPerFoot + water);
    case kIdcDepthPsi:
        return common * T(kUcPsiPerFoot + water);
    case kIdcGasBar:
        return common * T(kUcBarPerAtm);
    case kIdcGasPsi:
        return common * T(kUcPsiPerAtm);
    case kIdcCelsius:
        return FahrenheitToCelsius(common);
    case kIdcKilograms:
        return PoundsToKilograms(common);
    default:
        return common;
    }
}

std::pair<double, double> CUnitsConversionLogic::CommonRange(int id, int water)
{
    const std::span<const int> group = GroupOf(id);
    // Depth limits are in feet of the current water; for fresh water the sea maximum is scaled by
    // the sea-to-fresh factor, so the same greatest pressure is allowed in either water.
    if (group.data() == kDepthFields)
        // Down to the pressure of the deepest depth of sea water, in feet of
        // this water: a change of water keeps a depth within it.
        return {0.0, kCalcMaxDepthFeet * (water == kFreshWaterIndex ? T(kUcSeaToFreshFeet) : 1.0)};
    if (group.data() == kGasFields)
        return {0.0, kCalcMaxPressurePsi * T(kUcAtmPerPsi)};
    if (group.data() == kTemperatureFields)
        return {kCalcMinFahrenheit, kCalcMaxFahrenheit};
    return {0.0, kCalcMaxPounds};
}

std::pair<double, double> CUnitsConversionLogic::TakenRange(int id, int water)
{
    // The table's factors into a unit and back are not each other's
    // inverses: 307.05 m, which 1000 ft of sea water show, make 1000.0004 ft.
    // A ten-thousandth of the range more is taken.
    const auto [least, most] = CommonRange(id, water);
    // For a range of 0 to 1000 the slack is 0.1, giving 0 to 1000.1; a least of exactly 0 gets no
    // slack, so negative values stay refused.
    const double slack = 1e-4 * std::max(std::fabs(least), std::fabs(most));
    return {least == 0.0 ? 0.0 : least - slack, most + slack};
}

bool CUnitsConversionLogic::IsTaken(int id, double x, int water)
{
    const double common = ToCommon(id, x, water);
    const auto [least, most] = TakenRange(id, water);
    return common >= least && common <= most;
}

void CUnitsConversionLogic::WriteGroup(int id, double common, int except)
{
    // The typed field is skipped so the user's own text is not rewritten; OnClicked passes 0 so
    // that feet are rewritten too.
    for (int other : GroupOf(id))
        if (other != except)
            Write(other, FromCommon(other, common, m_nWater));
}

void CUnitsConversionLogic::RefuseGroup(int id)
{
    for (int other : GroupOf(id))
        if (other != id)
            Show(other, NotApplicable());
}

CCalcUpdate CUnitsConversionLogic::OnEditChanged(int id, const std::string& text)
{
    double x = 0.0;
    // Text the field refuses, or that does not read as a number, leaves the other fields as they
    // were.
    if (!Accept(id, text) || !ReadsAsNumber(text, x))
        return TakeUpdate();
    if (IsTaken(id, x, m_nWater))
        WriteGroup(id, ToCommon(id, x, m_nWater), id);
    else
        RefuseGroup(id);
    return TakeUpdate();
}

CCalcUpdate CUnitsConversionLogic::OnClicked(int id, bool checked)
{
    if (id != kIdcSeaWater && id != kIdcFreshWater)
        UnknownButton(id);
    const int water = id == kIdcFreshWater ? kFreshWaterIndex : kSeaWaterIndex;
    // Unchecking a radio, or checking the water already in use, changes nothing.
    if (!checked || water == m_nWater)
        return TakeUpdate();
    const double factor = water == kFreshWaterIndex ? T(kUcSeaToFreshFeet) : T(kUcFreshToSeaFeet);
    double feet = 0.0;
    // Feet are read and checked against the old water's range before m_nWater changes; the order
    // matters because IsTaken uses the water it is given.
    const bool turn = ReadsAsNumber(GetText(kIdcFeet), feet) && IsTaken(kIdcFeet, feet, m_nWater);
    m_nWater = water;
    // feet * factor is the same pressure expressed in feet of the new water; if feet were
    // unreadable or out of range, the other fields keep their text.
    if (turn)
        WriteGroup(kIdcFeet, feet * factor, 0);
    return TakeUpdate();
}

std::vector<CFieldText> CUnitsConversionLogic::ReadOutExtremes() const
{
    // Every field's figure grows with its group's common value: the figures
    // at the ends of what the calculator takes, and of feet at those ends
    // turned into the other water.
    std::vector<CFieldText> texts;
    auto writeGroup = [&texts](std::span<const int> group, double common, int water) {
        for (int id : group)
            texts.push_back({id, FormatNumber(kConversionFormat, FromCommon(id, common, water))});
    };
    // Each field first gets "N/A", which it shows whenever a value is refused.
    for (std::span<const int> group : kGroups)
        for (int id : group)
            texts.push_back({id, NotApplicable()});
    for (int water : {kSeaWaterIndex, kFreshWaterIndex}) {
        const int other = water == kFreshWaterIndex ? kSeaWaterIndex : kFreshWaterIndex;
        // turn goes from this water into the other one: fresh water uses the fresh-to-sea factor.
        const double turn = water == kFreshWaterIndex ? T(kUcFreshToSeaFeet) : T(kUcSeaToFreshFeet);
        for (std::span<const int> group : kGroups) {
            const auto [least, most] = TakenRange(group.front(), water);
            for (double common : {least, most}) {
                writeGroup(group, common, water);
                // Depths are also listed as OnClicked writes them after a change of water.
                if (group.data() == kDepthFields)
                    writeGroup(group, common * turn, other);
            }
        }
    }
    return texts;
}

// ---- CVolumesLogic ----

namespace {

constexpr int kVolumeFields[] = {V::kIdcCubicFeet, V::kIdcGallons, V::kIdcLitres};

}  // namespace

// Each law names its three input fields in the order its result function takes them, then its
// result field and that function.
const CVolumesLogic::CGasLaw CVolumesLogic::kGasLaws[3] = {
    {{kIdcCvPressure, kIdcCvStartTemperature, kIdcCvEndTemperature}, kIdcCvResult, AfterTemperatureChange},
    {{kIdcCpVolume, kIdcCpStartTemperature, kIdcCpEndTemperature}, kIdcCpResult, AfterTemperatureChange},
    {{kIdcDcVolume, kIdcDcStartDepth, kIdcDcEndDepth}, kIdcDcResult, AfterDepthChange},
};

CVolumesLogic::CVolumesLogic(bool metric) : m_bMetric(metric)
{
    for (int id : kVolumeFields)
        AddField(id);
    for (const CGasLaw& law : kGasLaws) {
        for (int id : law.inputs)
            AddField(id);
        AddField(law.resultId);
    }
}

CCalcUpdate CVolumesLogic::OnInitDialog() { return InitialUpdate(); }

void CVolumesLogic::Write(int id, double value) { Show(id, FormatNumber(kConversionFormat, value)); }

double CVolumesLogic::Absolute(double temperature, bool metric)
{
    // The shifts are the rounded Kelvin (273) and Rankine (460) offsets; for example, 20 °C
    // becomes 293.
    return metric ? temperature + 273.0 : temperature + 460.0;
}

double CVolumesLogic::ToCubicFeet(int id, double x)
{
    // Gallons are divided by gallons per cubic foot, while litres use the shared converter.
    if (id == kIdcGallons)
        return x / kGallonsPerCubicFoot;
    if (id == kIdcLitres)
        return LitresToCubicFeet(x);
    return x;
}

double CVolumesLogic::FromCubicFeet(int id, double cubicFeet)
{
    if (id == kIdcGallons)
        return cubicFeet * kGallonsPerCubicFoot;
    if (id == kIdcLitres)
        return CubicFeetToLitres(cubicFeet);
    return cubicFeet;
}

// Anything not listed, including the volume inputs and the volume results, counts as a volume.
CVolumesLogic::Quantity CVolumesLogic::QuantityOf(int id)
{
    switch (id) {
    case kIdcCvPressure:
    case kIdcCvResult:
        return Quantity::Pressure;
    case kIdcCvStartTemperature:
    case kIdcCvEndTemperature:
    case kIdcCpStartTemperature:
    case kIdcCpEndTemperature:
        return Quantity::Temperature;
    case kIdcDcStartDepth:
    case kIdcDcEndDepth:
        return Quantity::Depth;
    default:
        return Quantity::Volume;
    }
}

double CVolumesLogic::Convert(Quantity quantity, double value, bool toMetric)
{
    switch (quantity) {
    case Quantity::Pressure:
        return toMetric ? PsiToBar(value) : BarToPsi(value);
    case Quantity::Temperature:
        return toMetric ? FahrenheitToCelsius(value) : CelsiusToFahrenheit(value);
    case Quantity::Depth:
        return toMetric ? FeetToMetres(value) : MetresToFeet(value);
    case Quantity::Volume:
        break;
    }
    return toMetric ? CubicFeetToLitres(value) : LitresToCubicFeet(value);
}

std::pair<double, double> CVolumesLogic::Range(Quantity quantity, bool metric)
{
    // Above absolute zero and at or below the surface, where the gas laws
    // have answers, and within what the other calculators take.
    std::pair<double, double> english{0.0, kCalcMaxGasVolume};
    switch (quantity) {
    case Quantity::Pressure:
        english = {0.0, kCalcMaxPressurePsi};
        break;
    case Quantity::Temperature:
        english = {kCalcMinFahrenheit, kCalcMaxFahrenheit};
        break;
    case Quantity::Depth:
        english = {0.0, kCalcMaxDepthFeet};
        break;
    case Quantity::Volume:
        break;
    }
    // Limits are set in English units and converted for metric; each conversion increases with its
    // input, so the lower limit stays first.
    if (!metric)
        return english;
    return {Convert(quantity, english.first, true), Convert(quantity, english.second, true)};
}

CVolumesLogic::Input CVolumesLogic::ReadInput(int id, double& value) const
{
    if (!ReadsAsNumber(GetText(id), value))
        return Input::NoNumber;
    const auto [least, most] = Range(QuantityOf(id), m_bMetric);
    // IsWithin's slack lets a value written by a change of units still count as within its range.
    return IsWithin(value, least, most) ? Input::Taken : Input::Beyond;
}

CCalcUpdate CVolumesLogic::OnEditChanged(int id, const std::string& text)
{
    double x = 0.0;
    if (!Accept(id, text) || !ReadsAsNumber(text, x))
        return TakeUpdate();
    // A volume field is converted through cubic feet; out of range, the other two volume fields
    // show "N/A".
    if (std::find(std::begin(kVolumeFields), std::end(kVolumeFields), id) != std::end(kVolumeFields)) {
        const double cubicFeet = ToCubicFeet(id, x);
        const bool taken = IsWithin(cubicFeet, 0.0, kCalcMaxGasVolume);
        for (int other : kVolumeFields) {
            if (other == id)
                continue;
            if (taken)
                Write(other, FromCubicFeet(other, cubicFeet));
            else
                Show(other, NotApplicable());
        }
        return TakeUpdate();
    }
    // Only the laws that list this field among their inputs are recomputed.
    for (const CGasLaw& law : kGasLaws)
        if (std::find(std::begin(law.inputs), std::end(law.inputs), id) != std::end(law.inputs))
            Recompute(law);
    return TakeUpdate();
}

double CVolumesLogic::AfterTemperatureChange(double value, double t1, double t2, bool metric)
{
    // For example, 200 at 20 °C warmed to 30 °C gives 200 * 303 / 293 ≈ 206.8.
    return value * Absolute(t2, metric) / Absolute(t1, metric);
}

double CVolumesLogic::AfterDepthChange(double volume, double d1, double d2, bool metric)
{
    // k is the depth of one atmosphere of water (10.06 m or 33 ft); for example, 10 at 0 ft taken
    // to 33 ft gives 10 * 33 / 66 = 5.
    const double k = metric ? 10.06 : 33.0;
    return volume * (d1 + k) / (d2 + k);
}

void CVolumesLogic::Recompute(const CGasLaw& law)
{
    double in[3] = {};
    bool taken = true;
    // Any input out of range makes the result "N/A" at once; a missing number leaves the result as
    // it was; only three readable inputs in range write a new result.
    for (int i = 0; i < 3; ++i) {
        switch (ReadInput(law.inputs[i], in[i])) {
        case Input::Beyond:
            Show(law.resultId, NotApplicable());
            return;
        case Input::NoNumber:
            taken = false;
            break;
        case Input::Taken:
            break;
        }
    }
    if (taken)
        Write(law.resultId, law.result(in[0], in[1], in[2], m_bMetric));
}

CCalcUpdate CVolumesLogic::OnClicked(int id, bool checked)
{
    if (id != kIdcEnglish && id != kIdcMetric)
        UnknownButton(id);
    const bool metric = id == kIdcMetric;
    // Unchecking a radio, or choosing the system already in use, changes nothing.
    if (checked && metric != m_bMetric)
        SwitchUnits(metric);
    return TakeUpdate();
}

void CVolumesLogic::SwitchUnits(bool metric)
{
    // The results are quantities of the old system too: a figure is
    // converted, then recomputed where its inputs allow. An input beyond
    // what the calculator takes is converted all the same, is beyond in the
    // new system too, and its result reads "N/A".
    const auto convert = [this, metric](int id) {
        double value = 0.0;
        if (ReadsAsNumber(GetText(id), value))
            Write(id, Convert(QuantityOf(id), value, metric));
    };
    // Inputs and results are converted only where they read as numbers, from the old system to the
    // new.
    for (const CGasLaw& law : kGasLaws) {
        for (int id : law.inputs)
            convert(id);
        convert(law.resultId);
    }
    // The flag changes after converting and before recomputing, so Recompute checks the converted
    // inputs against the new system's ranges.
    m_bMetric = metric;
    NoteUnitsChanged();
    for (const CGasLaw& law : kGasLaws)
        Recompute(law);
}

std::vector<CFieldText> CVolumesLogic::ReadOutExtremes() const
{
    std::vector<CFieldText> texts;
    auto add = [&texts](int id, double value) { texts.push_back({id, FormatNumber(kConversionFormat, value)}); };
    // Each volume field gets its texts at 0 and at the greatest volume, and "N/A".
    for (int id : kVolumeFields) {
        for (double cubicFeet : {0.0, kCalcMaxGasVolume})
            add(id, FromCubicFeet(id, cubicFeet));
        texts.push_back({id, NotApplicable()});
    }
    for (const CGasLaw& law : kGasLaws)
        texts.push_back({law.resultId, NotApplicable()});
    // Both systems are listed, because a switch of units can leave either one showing.
    for (bool metric : {false, true}) {
        for (const CGasLaw& law : kGasLaws) {
            std::pair<double, double> ranges[3];
            for (int i = 0; i < 3; ++i) {
                ranges[i] = Range(QuantityOf(law.inputs[i]), metric);
                // An input as a change of units writes it.
                for (double value : {ranges[i].first, ranges[i].second})
                    add(law.inputs[i], Convert(QuantityOf(law.inputs[i]), value, !metric));
            }
            // Each gas law grows or shrinks with each input: its result is
            // at its ends with each input at one end of its range; a change
            // of units may convert it.
            for (int corner = 0; corner < 8; ++corner) {
                // Bit i of corner puts input i at its upper end; for example, corner 5 (binary
                // 101) puts inputs 0 and 2 high and input 1 low, and the eight corners cover every
                // mix of ends.
                double in[3];
                for (int i = 0; i < 3; ++i)
                    in[i] = (corner >> i) & 1 ? ranges[i].second : ranges[i].first;
                const double result = law.result(in[0], in[1], in[2], metric);
                add(law.resultId, result);
                // The result is also listed converted to the other system, as SwitchUnits would
                // write it before recomputing.
                add(law.resultId, Convert(QuantityOf(law.resultId), result, !metric));
            }
        }
    }
    return texts;
}
