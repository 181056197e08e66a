#pragma once
// Values that carry their own unit, so a plan entered in feet can be shown in
// metres and back without the caller tracking units. Unit codes: 0 feet
// (imperial, the base unit), 1 metres (metric); any code other than 1 counts
// as feet.
//
// Reading a value in a unit converts the object itself (`GetValueIn` leaves it
// held in the asked unit); callers that must not disturb a stored length read
// it through a copy, as every operator here does with its other operand.

class CArchive;

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetreFactor = 1.0;

double FeetToMetres(double x);
double MetresToFeet(double x);
double PoundsToKilograms(double x);
double KilogramsToPounds(double x);
double AtmToBar(double x);
double BarToAtm(double x);
double PsiToBar(double x);
double BarToPsi(double x);
double FahrenheitToCelsius(double x);
double CelsiusToFahrenheit(double x);
double CubicFeetToLitres(double x);
double LitresToCubicFeet(double x);

class CUnitValue {
public:
    CUnitValue() = default;
    CUnitValue(const CUnitValue& other) = default;
    CUnitValue(double value, int units) : m_dValue(value), m_nUnits(units) {}
    virtual ~CUnitValue() = default;

    // The base class knows no conversion: it succeeds only when already in
    // `units` and otherwise leaves the object as it is.
    virtual bool SetUnits(int units);
    virtual double GetValueIn(int units);
    virtual double Truncate(int units, double add);
    virtual int GetBaseUnits() const;

    int GetUnits() const { return m_nUnits; }
    double GetBaseValue();

    CUnitValue& operator=(const CUnitValue& other) = default;
    CUnitValue& operator=(double value);

    bool operator!=(const CUnitValue& other) const;
    bool operator<(const CUnitValue& other) const;
    bool operator<(double value) const;

    CUnitValue& operator+=(const CUnitValue& other);
    CUnitValue& operator+=(double value);
    CUnitValue& operator-=(const CUnitValue& other);
    CUnitValue& operator-=(double value);
    CUnitValue& operator*=(const CUnitValue& other);
    CUnitValue& operator*=(double value);
    CUnitValue& operator/=(const CUnitValue& other);
    CUnitValue& operator/=(double value);
    CUnitValue& Add(const CUnitValue& other);

protected:
    double m_dValue = 0.0;
    int m_nUnits = 0;
};

class CLength : public CUnitValue {
public:
    CLength() = default;
    CLength(const CLength& other) = default;
    // Implicit: any unit value may stand where a length is wanted.
    CLength(const CUnitValue& other) : CUnitValue(other) {}
    CLength(double value, int units) : CUnitValue(value, units) {}

    bool SetUnits(int units) override;
    double Truncate(int units, double add) override;
    int GetBaseUnits() const override;

    CLength& operator=(const CLength& other) = default;
    CLength& operator=(double value);

    bool operator==(const CLength& other) const;
    bool operator!=(const CLength& other) const;
    bool operator<(const CLength& other) const;
    bool operator>(const CLength& other) const;
    bool operator<=(const CLength& other) const;
    bool operator>=(const CLength& other) const;

    CLength& operator+=(const CLength& other);
    CLength& operator+=(double value);
    CLength& operator-=(const CLength& other);
    CLength& operator-=(double value);
    CLength& operator*=(const CLength& other);
    CLength& operator*=(double value);
    // Division converts this length into the divisor's unit, so the quotient
    // is held in the divisor's unit.
    CLength& operator/=(const CLength& other);
    CLength& operator/=(double value);

    CLength operator+(const CLength& other) const;
    CLength operator-(const CLength& other) const;
    CLength operator*(const CLength& other) const;
    CLength operator/(const CLength& other);

    // Rounds to a whole number of steps: ratios above 1 to the nearest step,
    // ratios up to 1 down (below 1 gives 0). `units` is the system whose
    // whole units the ratio is floored in; callers pass the step's.
    CLength& RoundToMultiple(const CLength& step, int units);

    static void SetDefaultUnits(int units);
    static int GetDefaultUnits();

private:
    double OtherInMyUnits(const CLength& other) const;
    static int s_nDefaultUnits;
};

// A length read in a unit without disturbing it: through a copy, since
// reading it in a unit converts the object itself.
inline double InUnits(const CLength& length, int units)
{
    CLength copy(length);
    return copy.GetValueIn(units);
}

inline double InFeet(const CLength& length) { return InUnits(length, 0); }

// The number the length holds, in whatever unit it holds it.
inline double RawValue(const CLength& length) { return InUnits(length, length.GetUnits()); }

// Archive forms: a unit value is WORD schema 2, double, int32 unit code; a
// length puts its own WORD schema 2 in front. Storing takes a copy so that the
// stored object is never converted.
CArchive& operator<<(CArchive& ar, CUnitValue value);
CArchive& operator>>(CArchive& ar, CUnitValue& value);
CArchive& operator<<(CArchive& ar, CLength value);
CArchive& operator>>(CArchive& ar, CLength& value);
