/*
 * Tests CUnitValue and its length subclass CLength: the free conversion functions, reads that
 * convert the object itself, comparisons and arithmetic mixing feet and metres, truncation and
 * rounding to steps, the program-wide default unit, and the archive layout. For CLength unit code
 * 1 is metres and every other code is feet; a plain CUnitValue converts nothing. Because reading a
 * value in a unit can change the object, checks go through RawValue and EXPECT_LENGTH, which read
 * each value in its current unit.
 */
#include "model/units.h"

#include "platform/archive.h"
#include "tests/model/record_bytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Absolute tolerance for results that are not exact in binary, such as 10 ft giving 3.048 m.
constexpr double kTol = 1e-9;

// Value and unit code without disturbing the length.
double RawValue(const CUnitValue& v)
{
    // GetValueIn may convert the object it is called on, so the read goes through a copy; asking
    // for the copy's own unit returns the stored number.
    CUnitValue copy(v);
    return copy.GetValueIn(copy.GetUnits());
}

// Checks the stored number and the unit code together; the do-while makes the macro a single
// statement.
#define EXPECT_LENGTH(length, value, units)            \
    do {                                               \
        EXPECT_NEAR(RawValue(length), (value), kTol); \
        EXPECT_EQ((length).GetUnits(), (units));       \
    } while (0)

// ---- free conversions ----

struct ConversionCase {
    const char* name;
    // to maps in onto out and back must map out onto in, so each row checks both directions.
    double (*to)(double);
    double (*back)(double);
    double in;
    double out;
};

TEST(UnitConversions, KnownValuesAndRoundTrips)
{
    // The expected outputs pin the factors: 100 lb giving 45.4 kg means 0.454 per pound, 2 atm
    // giving 2.026494 means 1.013247 bar per atm, and 80 cubic feet giving 2265.28 litres means
    // 28.316 per cubic foot.
    const ConversionCase cases[] = {
        {"feet/metres", FeetToMetres, MetresToFeet, 10.0, 3.048},
        {"pounds/kilograms", PoundsToKilograms, KilogramsToPounds, 100.0, 45.4},
        {"atm/bar", AtmToBar, BarToAtm, 2.0, 2.026494},
        {"psi/bar", PsiToBar, BarToPsi, 3000.0, 206.85},
        {"fahrenheit/celsius", FahrenheitToCelsius, CelsiusToFahrenheit, 212.0, 100.0},
        {"fahrenheit/celsius at freezing", FahrenheitToCelsius, CelsiusToFahrenheit, 32.0, 0.0},
        {"fahrenheit/celsius below zero", FahrenheitToCelsius, CelsiusToFahrenheit, -40.0, -40.0},
        {"cubic feet/litres", CubicFeetToLitres, LitresToCubicFeet, 80.0, 2265.28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.to(c.in), c.out, kTol);
        EXPECT_NEAR(c.back(c.out), c.in, kTol);
    }
    // Exact equality: the constant must be the literal 0.3048, not the result of a calculation.
    EXPECT_EQ(kMetresPerFoot, 0.3048);
    EXPECT_EQ(kMetreFactor, 1.0);
}

// ---- conversion reads change the object ----

TEST(UnitValue, ReadingInAUnitLeavesTheObjectInThatUnit)
{
    // Reading in metres converts in place: afterwards the length holds 30.48 with unit code 1.
    CLength depth(100.0, 0);
    EXPECT_NEAR(depth.GetValueIn(1), 30.48, kTol);
    EXPECT_LENGTH(depth, 30.48, 1);

    CLength metres(30.48, 1);
    // GetBaseValue reads in feet, code 0, and also leaves the length there.
    EXPECT_NEAR(metres.GetBaseValue(), 100.0, kTol);
    EXPECT_LENGTH(metres, 100.0, 0);
    EXPECT_EQ(metres.GetBaseUnits(), 0);
}

TEST(UnitValue, BaseClassConvertsNothing)
{
    CUnitValue v(10.0, 0);
    // A plain unit value accepts only its current code, and asking for another code returns the
    // stored number unchanged.
    EXPECT_FALSE(v.SetUnits(1));
    EXPECT_TRUE(v.SetUnits(0));
    EXPECT_EQ(v.GetValueIn(1), 10.0);
    EXPECT_EQ(v.GetUnits(), 0);
    EXPECT_EQ(v.Truncate(0, 0.5), 10.0);
    EXPECT_EQ(v.GetBaseUnits(), 0);
}

TEST(UnitValue, DefaultAndAssignment)
{
    CLength fresh;
    EXPECT_LENGTH(fresh, 0.0, 0);

    CLength length(5.0, 1);
    // Assigning a double replaces the number but keeps unit code 1.
    length = 7.5;
    EXPECT_LENGTH(length, 7.5, 1);
    length = CLength(3.0, 0);
    EXPECT_LENGTH(length, 3.0, 0);

    // Built from a base value, the length keeps its number and code as they are.
    CUnitValue base(2.0, 1);
    CLength fromBase(base);
    EXPECT_LENGTH(fromBase, 2.0, 1);
}

struct SetUnitsCase {
    double value;
    int from;
    int to;
    double expected;
};

TEST(Length, SetUnitsConvertsOnlyBetweenMetresAndFeet)
{
    // Because every code but 1 is feet, going between 0 and 2 changes only the code, while 1 and 2
    // convert.
    const SetUnitsCase cases[] = {
        {10.0, 0, 0, 10.0},
        {10.0, 0, 1, 3.048},
        {3.048, 1, 0, 10.0},
        {3.048, 1, 2, 10.0},  // any code but 1 is feet
        {10.0, 2, 1, 3.048},
        {10.0, 0, 2, 10.0},   // feet to feet: only the code changes
        {10.0, 2, 0, 10.0},
        {3.048, 1, 1, 3.048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " from " << c.from << " to " << c.to);
        CLength length(c.value, c.from);
        EXPECT_TRUE(length.SetUnits(c.to));
        EXPECT_LENGTH(length, c.expected, c.to);
    }
}

// ---- comparisons ----

TEST(Length, ComparisonsConvertACopyOfTheOtherOperand)
{
    // A comparison converts a copy of the right operand into the left's unit, so both objects keep
    // their units afterwards.
    CLength feet(10.0, 0);
    CLength metres(3.048, 1);
    EXPECT_TRUE(feet == metres);
    EXPECT_LENGTH(metres, 3.048, 1);
    EXPECT_LENGTH(feet, 10.0, 0);
    EXPECT_TRUE(metres == feet);
    EXPECT_FALSE(feet != metres);

    // 9 ft is 2.7432 m and 3 m is 9.8425 ft, so each comparison holds whichever unit is used.
    const CLength shallow(9.0, 0);  // 2.7432 m
    const CLength deep(3.0, 1);     // 9.8425 ft
    EXPECT_TRUE(shallow < deep);
    EXPECT_TRUE(deep > shallow);
    EXPECT_TRUE(shallow <= deep);
    EXPECT_TRUE(deep >= shallow);
    EXPECT_FALSE(deep < shallow);
    EXPECT_FALSE(shallow > deep);
    EXPECT_TRUE(feet <= metres);
    EXPECT_TRUE(feet >= metres);
    EXPECT_LENGTH(deep, 3.0, 1);
    EXPECT_LENGTH(shallow, 9.0, 0);
}

TEST(UnitValue, BaseComparisonsConvertALengthSeenThroughItsBase)
{
    const CUnitValue feet(10.0, 0);
    const CLength metres(3.0, 1);  // 9.8425 ft
    const CUnitValue& asBase = metres;
    // Seen through a base reference the length is still converted: 3 m is 9.8425 ft, which is not
    // below 10 ft.
    EXPECT_FALSE(feet < asBase);
    EXPECT_TRUE(feet != asBase);
    // A double operand is compared with the stored number as it stands.
    EXPECT_TRUE(feet < 10.5);
    EXPECT_FALSE(feet < 10.0);
    EXPECT_LENGTH(metres, 3.0, 1);

    // Two plain unit values know no conversion.
    EXPECT_FALSE(CUnitValue(5.0, 0) < CUnitValue(3.0, 1));
}

// ---- arithmetic ----

TEST(Length, ArithmeticKeepsThisOperandsUnit)
{
    // Compound operators keep the left operand's unit: 10 ft + 1 m is 13.2808 ft, and 0.6096 m is
    // 2 ft, so *= doubles 10 to 20; then (20 + 1 - 3) * 0.5 = 9.
    const CLength metre(1.0, 1);
    CLength a(10.0, 0);
    a += metre;
    EXPECT_LENGTH(a, 10.0 + 1.0 / 0.3048, 0);
    a -= metre;
    EXPECT_LENGTH(a, 10.0, 0);
    a *= CLength(0.6096, 1);
    EXPECT_LENGTH(a, 20.0, 0);
    a += 1.0;
    a -= 3.0;
    a *= 0.5;
    EXPECT_LENGTH(a, 9.0, 0);
    a /= 3.0;
    EXPECT_LENGTH(a, 3.0, 0);
    EXPECT_LENGTH(metre, 1.0, 1);

    const CLength ten(10.0, 0);
    EXPECT_LENGTH(ten + metre, 10.0 + 1.0 / 0.3048, 0);
    EXPECT_LENGTH(ten - metre, 10.0 - 1.0 / 0.3048, 0);
    EXPECT_LENGTH(ten * CLength(0.6096, 1), 20.0, 0);
    // With a metre value on the left the sum stays in metres: 1 + 3.048 = 4.048.
    EXPECT_LENGTH(metre + ten, 4.048, 1);
    EXPECT_LENGTH(ten, 10.0, 0);
}

TEST(Length, DivisionIsHeldInTheDivisorsUnit)
{
    // Division ends in the divisor's unit: 30.48 m becomes 100 ft, and 100 / 20 = 5 is held in
    // feet.
    CLength dividend(30.48, 1);
    dividend /= CLength(20.0, 0);
    EXPECT_LENGTH(dividend, 5.0, 0);

    CLength numerator(6.096, 1);
    // Binary / also converts its left operand in place: 6.096 m is left as 20 ft.
    const CLength quotient = numerator / CLength(4.0, 0);
    EXPECT_LENGTH(quotient, 5.0, 0);
    EXPECT_LENGTH(numerator, 20.0, 0);  // converted into the divisor's unit and left so
}

TEST(Length, DivisionByZero)
{
    // Dividing by zero, whether a length or a double, leaves number and unit untouched, while the
    // binary / gives 0 in the divisor's unit.
    CLength dividend(12.0, 1);
    dividend /= CLength(0.0, 0);
    EXPECT_LENGTH(dividend, 12.0, 1);
    dividend /= 0.0;
    EXPECT_LENGTH(dividend, 12.0, 1);

    CLength numerator(12.0, 0);
    EXPECT_LENGTH(numerator / CLength(0.0, 0), 0.0, 0);
    EXPECT_LENGTH(numerator, 12.0, 0);
}

TEST(UnitValue, BaseArithmeticConvertsALengthOperand)
{
    // Base-class operators convert a CLength operand into feet: 10 + 3.2808 - 3.2808 = 10, minus 2
    // is 8, times 2 ft is 16, divided by 2 ft is 8, then (8 + 2 - 1) * 2 / 3 = 6.
    const CLength metre(1.0, 1);
    CUnitValue v(10.0, 0);
    v += metre;
    EXPECT_NEAR(RawValue(v), 10.0 + 1.0 / 0.3048, kTol);
    v.Add(CLength(-1.0, 1));
    EXPECT_NEAR(RawValue(v), 10.0, kTol);
    v -= CLength(2.0, 0);
    v *= CLength(0.6096, 1);
    EXPECT_NEAR(RawValue(v), 16.0, kTol);
    v /= CLength(0.6096, 1);
    EXPECT_NEAR(RawValue(v), 8.0, kTol);
    v += 2.0;
    v -= 1.0;
    v *= 2.0;
    v /= 3.0;
    EXPECT_NEAR(RawValue(v), 6.0, kTol);
    // Zero divisors leave a base value unchanged as well.
    v /= CUnitValue(0.0, 0);
    v /= 0.0;
    EXPECT_NEAR(RawValue(v), 6.0, kTol);
    EXPECT_EQ(v.GetUnits(), 0);
}

// ---- truncation and rounding to steps ----

struct TruncateCase {
    double value;
    int units;
    int truncateIn;
    double expected;  // in the length's own unit
};

TEST(Length, TruncateFloorsToWholeUnitsOfTheGivenSystem)
{
    // Truncate floors in the given unit system and stores the result back in the length's own
    // unit: -0.2 ft floors to -1, and 10 ft is 3.048 m, which floors to 3 m and is kept as 9.8425
    // ft.
    const TruncateCase cases[] = {
        {3.9, 0, 0, 3.0},
        {-0.2, 0, 0, -1.0},
        {3.0, 0, 0, 3.0},
        {10.0, 0, 1, 3.0 / 0.3048},   // 3.048 m floors to 3 m, kept in feet
        {3.2, 1, 0, 10.0 * 0.3048},   // 10.498 ft floors to 10 ft, kept in metres
        {-0.5, 1, 1, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.units << " truncated in " << c.truncateIn);
        CLength length(c.value, c.units);
        EXPECT_NEAR(length.Truncate(c.truncateIn, 0.5), c.expected, kTol);
        EXPECT_LENGTH(length, c.expected, c.units);
    }
}

struct RoundCase {
    double value;
    int valueUnits;
    double step;
    int stepUnits;
    double expected;  // in the step's unit
};

TEST(Length, RoundToMultiple)
{
    const RoundCase cases[] = {
        {7.4, 0, 3.0, 0, 6.0},   // ratio 2.47 + 0.5 floors to 2
        {2.0, 0, 3.0, 0, 0.0},   // ratio below 1 floors to 0
        {3.0, 0, 3.0, 0, 3.0},   // ratio exactly 1 stays 1
        {4.6, 0, 3.0, 0, 6.0},   // 1.53 rounds up
        {4.4, 0, 3.0, 0, 3.0},   // 1.47 rounds down
        {10.0, 0, 10.0, 0, 10.0},
        {7.4, 1, 3.0, 1, 6.0},
        {20.0, 0, 3.0, 1, 6.0},  // 6.096 m: ratio 2.03, held in metres afterwards
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " by " << c.step);
        CLength length(c.value, c.valueUnits);
        // The second argument is the code the result is left in; every row passes the step's own
        // code.
        length.RoundToMultiple(CLength(c.step, c.stepUnits), c.stepUnits);
        EXPECT_LENGTH(length, c.expected, c.stepUnits);
    }
}

TEST(Length, DefaultUnitsAreProgramWide)
{
    // The default is shared by every CLength, so it is restored for the tests that follow.
    const int saved = CLength::GetDefaultUnits();
    CLength::SetDefaultUnits(1);
    EXPECT_EQ(CLength::GetDefaultUnits(), 1);
    CLength::SetDefaultUnits(0);
    EXPECT_EQ(CLength::GetDefaultUnits(), 0);
    CLength::SetDefaultUnits(saved);
}

// ---- archive forms ----

TEST(UnitArchive, StoredFormsMatchTheFileLayout)
{
    // A unit value is stored as a schema word of 2, the double and an int32 unit code, 14 bytes; a
    // length puts its own schema word in front, giving 16.
    CArchive out;
    const CUnitValue value(1.5, 1);
    CLength length(-2.25, 0);
    out << value << length;
    const auto expected = CRecordBytes().Word(2).Double(1.5).Int32(1).Length(-2.25, 0).Bytes();
    EXPECT_EQ(out.GetBuffer(), expected);
    EXPECT_EQ(out.GetBuffer().size(), 14u + 16u);
}

TEST(UnitArchive, StoringLeavesTheLengthInItsUnit)
{
    CArchive out;
    CLength metres(3.0, 1);
    const CUnitValue& asBase = metres;
    // Storing writes the number in the object's current unit, so neither form converts the length.
    out << metres << asBase;
    EXPECT_LENGTH(metres, 3.0, 1);
}

TEST(UnitArchive, RoundTrip)
{
    CArchive out;
    // -0.0 must keep its sign bit through the archive.
    out << CLength(30.5, 1) << CLength(-0.0, 0) << CUnitValue(7.0, 1);
    CArchive in(out.GetBuffer());
    CLength a, b;
    CUnitValue c;
    in >> a >> b >> c;
    EXPECT_LENGTH(a, 30.5, 1);
    EXPECT_LENGTH(b, 0.0, 0);
    EXPECT_TRUE(std::signbit(RawValue(b)));
    EXPECT_LENGTH(c, 7.0, 1);
    // Each record must be read to its full length, leaving nothing behind.
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(UnitArchive, SchemaOneKeepsTheObjectsUnitCode)
{
    // Length schema, unit-value schema 1, value; no unit code follows.
    const auto bytes = CRecordBytes().Word(2).Word(1).Double(12.0).Word(0xBEEF).Bytes();
    {
        // Schema 1 carries no unit code, so reading stops after the double, leaving two bytes
        // unread, and the length keeps the code it already had.
        CArchive in(bytes);
        CLength fresh;
        in >> fresh;
        EXPECT_LENGTH(fresh, 12.0, 0);
        EXPECT_EQ(in.GetRemaining(), 2u);
    }
    {
        CArchive in(bytes);
        CLength metres(1.0, 1);
        in >> metres;
        EXPECT_LENGTH(metres, 12.0, 1);
    }
}

TEST(UnitArchive, ShortInputThrows)
{
    // A record one byte short must raise CArchiveException.
    auto bytes = CRecordBytes().Length(4.0, 1).Bytes();
    bytes.pop_back();
    CArchive in(bytes);
    CLength length;
    EXPECT_THROW(in >> length, CArchiveException);
}

}  // namespace
