/*
 * Implements the scalar unit conversions, a unit value that never converts itself, and a length
 * that converts between feet and metres in place. Every CLength operator with a length operand
 * reads that operand through a copy converted into this object's unit, then works on the raw
 * numbers; division instead moves this object into the divisor's unit. The archive operators write
 * a schema word, the number and the unit code, and a length puts its own schema word in front,
 * which reading skips.
 */
#include "model/units.h"

#include "platform/archive.h"

#include <cmath>
#include <cstdint>

double FeetToMetres(double x) { return x * kMetresPerFoot; }
double MetresToFeet(double x) { return x / kMetresPerFoot; }
double PoundsToKilograms(double x) { return x * 0.454; }
double KilogramsToPounds(double x) { return x / 0.454; }
double AtmToBar(double x) { return x * 1.013247; }
double BarToAtm(double x) { return x / 1.013247; }
double PsiToBar(double x) { return x * 0.06895; }
double BarToPsi(double x) { return x / 0.06895; }
double FahrenheitToCelsius(double x) { return (x - 32.0) * 0.5555555555555556; }
double CelsiusToFahrenheit(double x) { return x / 0.5555555555555556 + 32.0; }
double CubicFeetToLitres(double x) { return x * 28.316; }
double LitresToCubicFeet(double x) { return x / 28.316; }

namespace {

constexpr WORD kUnitValueSchema = 2;
constexpr WORD kLengthSchema = 2;

// The other operand converted on a copy the way that operand itself converts,
// so a length reached through a base reference is still converted.
double CopyValueIn(const CUnitValue& other, int units)
{
    if (const auto* length = dynamic_cast<const CLength*>(&other)) {
        CLength copy(*length);
        return copy.GetValueIn(units);
    }
    // A plain CUnitValue in another unit yields its number unconverted, since its SetUnits changes
    // nothing.
    CUnitValue copy(other);
    return copy.GetValueIn(units);
}

}  // namespace

// ---- CUnitValue ----

bool CUnitValue::SetUnits(int units) { return units == m_nUnits; }

double CUnitValue::GetValueIn(int units)
{
    // The result of SetUnits is ignored: in a class that cannot convert, the number comes back in
    // the object's own unit whatever `units` asks.
    SetUnits(units);
    return m_dValue;
}

double CUnitValue::Truncate(int units, double /*add*/) { return GetValueIn(units); }

int CUnitValue::GetBaseUnits() const { return 0; }

double CUnitValue::GetBaseValue()
{
    // Virtual, so on a CLength this converts the object itself to feet.
    SetUnits(GetBaseUnits());
    return m_dValue;
}

CUnitValue& CUnitValue::operator=(double value)
{
    m_dValue = value;
    return *this;
}

bool CUnitValue::operator!=(const CUnitValue& other) const
{
    return m_dValue != CopyValueIn(other, m_nUnits);
}

bool CUnitValue::operator<(const CUnitValue& other) const
{
    return m_dValue < CopyValueIn(other, m_nUnits);
}

bool CUnitValue::operator<(double value) const { return m_dValue < value; }

CUnitValue& CUnitValue::operator+=(const CUnitValue& other)
{
    m_dValue += CopyValueIn(other, m_nUnits);
    return *this;
}

CUnitValue& CUnitValue::operator+=(double value)
{
    m_dValue += value;
    return *this;
}

CUnitValue& CUnitValue::operator-=(const CUnitValue& other)
{
    m_dValue -= CopyValueIn(other, m_nUnits);
    return *this;
}

CUnitValue& CUnitValue::operator-=(double value)
{
    m_dValue -= value;
    return *this;
}

CUnitValue& CUnitValue::operator*=(const CUnitValue& other)
{
    m_dValue *= CopyValueIn(other, m_nUnits);
    return *this;
}

CUnitValue& CUnitValue::operator*=(double value)
{
    m_dValue *= value;
    return *this;
}

CUnitValue& CUnitValue::operator/=(const CUnitValue& other)
{
    const double divisor = CopyValueIn(other, m_nUnits);
    // A zero divisor, as in the double form below, leaves the value as it was rather than making
    // it infinite.
    if (divisor != 0.0)
        m_dValue /= divisor;
    return *this;
}

CUnitValue& CUnitValue::operator/=(double value)
{
    if (value != 0.0)
        m_dValue /= value;
    return *this;
}

CUnitValue& CUnitValue::Add(const CUnitValue& other) { return *this += other; }

// ---- CLength ----

int CLength::s_nDefaultUnits = 0;

void CLength::SetDefaultUnits(int units) { s_nDefaultUnits = units; }
int CLength::GetDefaultUnits() { return s_nDefaultUnits; }

bool CLength::SetUnits(int units)
{
    if (units == m_nUnits)
        return true;
    // Every code but 1 means feet, so only a change between metres and a
    // feet code converts; between two feet codes only the code changes.
    const bool toMetres = units == 1;
    // 10 m asked for in code 0 becomes 10 / 0.3048 = 32.81 ft; 10 ft asked for in code 2 stays 10
    // with code 2.
    const bool fromMetres = m_nUnits == 1;
    if (toMetres && !fromMetres)
        m_dValue = FeetToMetres(m_dValue);
    else if (fromMetres && !toMetres)
        m_dValue = MetresToFeet(m_dValue);
    m_nUnits = units;
    return true;
}

double CLength::Truncate(int units, double add)
{
    // Works on a copy in `units`: floored, `add` added, floored again, then converted back to this
    // object's unit; 13.1 ft truncated in metres with add 0.5 reads 3.99 m, floors to 3, gives
    // 3.5, floors to 3 and comes back as 9.84 ft.
    CLength copy(*this);
    double v = copy.GetValueIn(units);
    v = std::floor(v);
    v = v + add;
    v = std::floor(v);
    // Assigning a double keeps the copy's unit, which is `units` after GetValueIn.
    copy = v;
    copy.SetUnits(m_nUnits);
    *this = copy;
    return m_dValue;
}

int CLength::GetBaseUnits() const { return 0; }

CLength& CLength::operator=(double value)
{
    m_dValue = value;
    return *this;
}

double CLength::OtherInMyUnits(const CLength& other) const
{
    CLength copy(other);
    return copy.GetValueIn(m_nUnits);
}

bool CLength::operator==(const CLength& other) const { return m_dValue == OtherInMyUnits(other); }
bool CLength::operator!=(const CLength& other) const { return m_dValue != OtherInMyUnits(other); }
bool CLength::operator<(const CLength& other) const { return m_dValue < OtherInMyUnits(other); }
bool CLength::operator>(const CLength& other) const { return m_dValue > OtherInMyUnits(other); }
bool CLength::operator<=(const CLength& other) const { return m_dValue <= OtherInMyUnits(other); }
bool CLength::operator>=(const CLength& other) const { return m_dValue >= OtherInMyUnits(other); }

CLength& CLength::operator+=(const CLength& other)
{
    m_dValue += OtherInMyUnits(other);
    return *this;
}

CLength& CLength::operator+=(double value)
{
    m_dValue += value;
    return *this;
}

CLength& CLength::operator-=(const CLength& other)
{
    m_dValue -= OtherInMyUnits(other);
    return *this;
}

CLength& CLength::operator-=(double value)
{
    m_dValue -= value;
    return *this;
}

CLength& CLength::operator*=(const CLength& other)
{
    m_dValue *= OtherInMyUnits(other);
    return *this;
}

CLength& CLength::operator*=(double value)
{
    m_dValue *= value;
    return *this;
}

CLength& CLength::operator/=(const CLength& other)
{
    // A zero divisor leaves the dividend exactly as it was, unit included.
    if (other.m_dValue == 0.0)
        return *this;
    // 30 m divided by 60 ft/min becomes 98.43 ft / 60 = 1.64, held with code 0.
    SetUnits(other.m_nUnits);
    m_dValue /= other.m_dValue;
    return *this;
}

CLength& CLength::operator/=(double value)
{
    if (value != 0.0)
        m_dValue /= value;
    return *this;
}

CLength CLength::operator+(const CLength& other) const
{
    return CLength(m_dValue + OtherInMyUnits(other), m_nUnits);
}

CLength CLength::operator-(const CLength& other) const
{
    return CLength(m_dValue - OtherInMyUnits(other), m_nUnits);
}

CLength CLength::operator*(const CLength& other) const
{
    return CLength(m_dValue * OtherInMyUnits(other), m_nUnits);
}

CLength CLength::operator/(const CLength& other)
{
    // Unlike /=, this converts the object into the divisor's unit before the zero check, so even a
    // zero divisor, which gives 0, leaves it converted.
    SetUnits(other.m_nUnits);
    if (other.m_dValue == 0.0)
        return CLength(0.0, m_nUnits);
    return CLength(m_dValue / other.m_dValue, m_nUnits);
}

CLength& CLength::RoundToMultiple(const CLength& step, int units)
{
    *this /= step;
    // The ratio is held in the step's unit here. 47 ft by a 10 ft step: 4.7 exceeds 1, so 5.2,
    // truncated to 5, times 10 gives 50 ft; a ratio of 0.7 floors to 0.
    if (*this > CLength(1.0, units))
        *this += CLength(0.5, units);
    Truncate(units, 0.5);
    *this *= step;
    return *this;
}

// ---- archive forms ----

CArchive& operator<<(CArchive& ar, CUnitValue value)
{
    const int units = value.GetUnits();
    // The value is a copy, and reading it in its own unit converts nothing.
    ar << kUnitValueSchema << value.GetValueIn(units) << static_cast<std::int32_t>(units);
    return ar;
}

CArchive& operator>>(CArchive& ar, CUnitValue& value)
{
    WORD schema = 0;
    double v = 0.0;
    ar >> schema >> v;
    int units = value.GetUnits();
    // Schema 1 stored no unit code: the object keeps the one it has.
    if (schema >= 2) {
        std::int32_t stored = 0;
        ar >> stored;
        units = stored;
    }
    // Assigns through the base, so a length read here takes the number and code as stored, with no
    // conversion.
    value = CUnitValue(v, units);
    return ar;
}

CArchive& operator<<(CArchive& ar, CLength value)
{
    ar << kLengthSchema;
    return ar << static_cast<const CUnitValue&>(value);
}

CArchive& operator>>(CArchive& ar, CLength& value)
{
    WORD schema = 0;
    ar >> schema;
    // The length's own schema word is read and discarded before the unit value form, matching the
    // order it is written in.
    return ar >> static_cast<CUnitValue&>(value);
}
