/*
 * Pins down the text conversions the dialogs use for numbers. ParseDouble and ParseInteger read a
 * whole string or refuse it, FormatDouble writes one double through a printf-style format, and
 * FormatLimit writes a limit for a range message. All of them are checked to behave as in the C
 * locale, whatever locale the process has set.
 */
#include "dialogs/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>

namespace {

struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

TEST(ParseDouble, AcceptsPlainNumbersAndRefusesEverythingElse)
{
    // Surrounding spaces and tabs are allowed, but a leading newline is not. Signs, a missing
    // leading or trailing digit and exponents read. Any spelling of zero without a leading 0 is
    // refused, as are nan, infinity, hex forms and values that overflow a double, such as 1e400.
    const ParseCase cases[] = {
        {"12.5", true, 12.5},
        {"  12.5\t ", true, 12.5},
        {"0", true, 0.0},
        {" 0.5 ", true, 0.5},
        {".5", true, 0.5},
        {"-.5", true, -0.5},
        {"007", true, 7.0},
        {"1.", true, 1.0},
        {"+5", true, 5.0},
        {"1e3", true, 1000.0},
        {"0e999", true, 0.0},
        {"-12.25", true, -12.25},
        // Zero must be written with a leading 0.
        {"-0", false, 0},
        {"-0.0", false, 0},
        {"+0", false, 0},
        {".0", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"12,5", false, 0},
        {"12 5", false, 0},
        {"12abc", false, 0},
        {"abc", false, 0},
        {"1e", false, 0},
        {"+-5", false, 0},
        {"--5", false, 0},
        {"\n12", false, 0},
        // Never a number of a dive plan.
        {"nan", false, 0},
        {"NAN", false, 0},
        {"inf", false, 0},
        {"-infinity", false, 0},
        {"0x1A", false, 0},
        {"0x1p3", false, 0},
        {"1e400", false, 0},
        {"-1e400", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // -99 is a marker that a refused text must leave untouched.
        double out = -99.0;
        EXPECT_EQ(ParseDouble(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.value : -99.0) << "a refused text leaves the value alone";
    }
}

TEST(ParseDouble, TextWithAnEmbeddedNulIsRefused)
{
    double out = 0.0;
    // The length 4 keeps the NUL inside the string, so the parser sees "12", NUL, "5" and must
    // refuse it rather than stop at the NUL and accept "12".
    EXPECT_FALSE(ParseDouble(std::string("12\0" "5", 4), out));
}

TEST(ParseInteger, AcceptsWholeNumbersWithinIntRange)
{
    // Reads only within int: both ends of the range are taken and one past either is refused. "-0"
    // and anything with a point, an exponent or a hex prefix are also refused. -2147483647 - 1
    // writes the least int without overflowing a literal.
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},
        {" -7\t", true, -7},
        {"+3", true, 3},
        {"0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"-0", false, 0},
        {"12.0", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"12a", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int out = -99;
        EXPECT_EQ(ParseInteger(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.value : -99);
    }
}

TEST(FormatDouble, WritesAsPrintfDoesInTheCLocale)
{
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.0lf", 4571.6, "4572"},
        {"%.0f", 21.0, "21"},
        {"%.1f", 20.95, "20.9"},  // 20.95 is held just below .95
        {"%.2lf", 1.0, "1.00"},
        {"%.2lf", -0.004, "-0.00"},
        {"%.1f%%", 0.5, "0.5%"},
        {"%.0f %%", 12.0, "12 %"},
        {"Total %.1f%%", 99.96, "Total 100.0%"},
        {"%5.1f", 3.14159, "  3.1"},
        {"%-6.1f|", 3.14159, "3.1   |"},
        {"%06.2f", -3.14159, "-03.14"},
        {"%+.1f", 2.0, "+2.0"},
        {"% .1f", 2.0, " 2.0"},
        {"%f", 1.5, "1.500000"},
        {"%.3e", 12345.678, "1.235e+04"},
        {"%E", 0.5, "5.000000E-01"},
        {"%g", 0.0001, "0.0001"},
        {"%G", 1e-5, "1E-05"},
    };
    // Literal text and %% around the single conversion are copied, and flags, widths and the e, E,
    // g and G conversions work as in printf.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDouble(c.format, c.value), c.text);
    }
    // 1e308 printed with no decimals has 309 digits, one for each power of ten from 10^0 to
    // 10^308.
    EXPECT_EQ(FormatDouble("%.0lf", 1e308).size(), 309u) << "the widest double fits";
}

TEST(FormatDouble, RefusesFormatsThatDoNotTakeOneDouble)
{
    // A format is refused with std::invalid_argument unless it holds exactly one conversion that
    // takes a plain double. The # flag, a * width, the L length, a bare or unfinished % and a
    // precision of 500 are all refused.
    for (const char* format : {"%d", "%s", "%x", "%.1f %.1f", "no conversion", "%%", "%", "%.1", "%#f", "%*f",
                               "%Lf", "%.500f"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(FormatDouble(format, 1.0), std::invalid_argument);
    }
}

TEST(FormatLimit, ShowsFifteenSignificantDigitsWithoutTrailingZeros)
{
    // 15000 ft times 0.3048 is 4572 m, and rounding to fifteen significant digits removes any tiny
    // error the product carries. The last case is 130 F in Celsius, which has more digits than
    // that and so is cut to 54.4444444444444.
    EXPECT_EQ(FormatLimit(15000 * 0.3048), "4572");
    EXPECT_EQ(FormatLimit(60000.0), "60000");
    EXPECT_EQ(FormatLimit(0.0), "0");
    EXPECT_EQ(FormatLimit(-2.5), "-2.5");
    EXPECT_EQ(FormatLimit((130.0 - 32.0) * 0.5555555555555556), "54.4444444444444");
}

// Only meaningful where a comma-decimal locale is installed; the text
// conversions take no locale, so they must not follow one.
TEST(NumberText, IgnoresTheProcessLocale)
{
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    if (!found)
        GTEST_SKIP() << "no comma-decimal locale installed";
    double value = 0.0;
    const bool parsed = ParseDouble("12.5", value);
    const std::string shown = FormatDouble("%.1f", 12.5);
    const std::string limit = FormatLimit(12.5);
    // The C locale is restored before any check, so the rest of the test run reads and writes
    // numbers as before.
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(shown, "12.5");
    EXPECT_EQ(limit, "12.5");
}

}  // namespace
