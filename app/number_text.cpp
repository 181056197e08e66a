/*
 * Parses dialog text into a double or an int, and formats one double through a printf-like
 * pattern. Both parsers share ParseNumber, which strips blanks and a single '+', hands the rest to
 * std::from_chars through a lambda, and insists the whole text is used. FormatDouble copies
 * literal text and "%%", reads the pattern's one conversion with ReadConversion, and renders it in
 * Convert with std::to_chars plus sign and padding. A malformed pattern throws
 * std::invalid_argument instead of returning an error. FormatLimit gives a general form with 15
 * significant digits.
 */
#include "app/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The shared frame of both parsers: blanks, an optional '+' (the C library's
// readers took one), the number, blanks, end. A number that comes out zero
// must be written with a leading '0', so a stray sign or point is not
// silently read as zero.
template <typename T, typename Convert>
bool ParseNumber(std::string_view text, T& out, Convert convert)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && IsBlank(*p))
        ++p;
    // The character after the blanks is kept before any '+' is skipped, for the zero check below:
    // ".0" and "+0" are rejected, ".5" is accepted.
    const char first = p != end ? *p : '\0';
    if (first == '+') {
        ++p;
        // from_chars takes no '+', so one is skipped here; "+-5" and "++5" are refused so a sign
        // is never doubled.
        if (p != end && (*p == '-' || *p == '+'))
            return false;
    }
    T value{};
    // An empty or all-blank text fails here, since from_chars finds no digits; an out-of-range
    // value fails too.
    const auto [ptr, ec] = convert(p, end, value);
    if (ec != std::errc())
        return false;
    p = ptr;
    while (p != end && IsBlank(*p))
        ++p;
    // Trailing text other than blanks rejects the whole input, e.g. "12abc".
    if (p != end)
        return false;
    if (value == T{} && first != '0')
        return false;
    // `out` is written only on success and is left as it was on any failure.
    out = value;
    return true;
}

[[noreturn]] void BadFormat(std::string_view format, const char* why)
{
    throw std::invalid_argument("number format \"" + std::string(format) + "\": " + why);
}

// One parsed %-conversion; precision 6 and type 'f' are printf's defaults when the pattern gives
// none.
struct Conversion {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
    int precision = 6;
    char type = 'f';
};

// Reads one conversion starting just after its '%'; `i` is left after it.
Conversion ReadConversion(std::string_view format, std::size_t& i)
{
    Conversion c;
    // Flags may come in any order and may repeat.
    for (; i < format.size(); ++i) {
        const char f = format[i];
        if (f == '-')
            c.left = true;
        else if (f == '+')
            c.plus = true;
        else if (f == ' ')
            c.space = true;
        else if (f == '0')
            c.zero = true;
        else
            break;
    }
    // Reads decimal digits and throws once the count passes 100, so "%101f" throws; no digits
    // gives 0, so "%.f" means precision 0.
    auto readCount = [&] {
        int n = 0;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
            n = n * 10 + (format[i] - '0');
            if (n > 100)
                BadFormat(format, "width or precision above 100");
            ++i;
        }
        return n;
    };
    c.width = readCount();
    if (i < format.size() && format[i] == '.') {
        ++i;
        c.precision = readCount();
    }
    // An 'l' length modifier is accepted and ignored, so "%lf" acts as "%f".
    if (i < format.size() && format[i] == 'l')
        ++i;
    if (i >= format.size())
        BadFormat(format, "conversion without a type");
    c.type = format[i++];
    if (std::string_view("fFeEgG").find(c.type) == std::string_view::npos)
        BadFormat(format, "only f, e and g conversions of one double are allowed");
    return c;
}

std::string Convert(const Conversion& c, double value)
{
    std::chars_format style = std::chars_format::fixed;
    // An upper-case type uses the same style, and the whole result is upper-cased below, e.g.
    // "1e+05" becomes "1E+05".
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c.type)));
    if (lower == 'e')
        style = std::chars_format::scientific;
    else if (lower == 'g')
        style = std::chars_format::general;
    // Room for the widest fixed form of a double plus the precision.
    std::vector<char> buffer(330 + static_cast<std::size_t>(c.precision));
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, c.precision);
    std::string body(buffer.data(), result.ptr);
    if (c.type != lower)
        std::transform(body.begin(), body.end(), body.begin(),
                       [](char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); });

    // The sign is split off so that zero padding goes between sign and digits: "%08.2f" of -3.5
    // gives body "3.50", length 5 and pad 3, so the result is "-0003.50".
    std::string sign;
    if (!body.empty() && body.front() == '-') {
        sign = "-";
        body.erase(0, 1);
    } else if (c.plus) {
        sign = "+";
    } else if (c.space) {
        sign = " ";
    }
    const std::size_t length = sign.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(c.width);
    // A width that is too small never truncates; the text is returned whole.
    if (length >= width)
        return sign + body;
    const std::size_t pad = width - length;
    // The '-' flag wins over '0'.
    if (c.left)
        return sign + body + std::string(pad, ' ');
    // Infinite or NaN values are padded with spaces even under the '0' flag.
    if (c.zero && std::isfinite(value))
        return sign + std::string(pad, '0') + body;
    return std::string(pad, ' ') + sign + body;
}

}  // namespace

bool ParseDouble(std::string_view text, double& out)
{
    return ParseNumber(text, out, [](const char* first, const char* last, double& value) {
        // The general style accepts both fixed and scientific text, e.g. "1.5e3".
        auto result = std::from_chars(first, last, value, std::chars_format::general);
        // "inf" and "nan" are read by from_chars; a dialog value must be a number.
        if (result.ec == std::errc() && !std::isfinite(value))
            result.ec = std::errc::invalid_argument;
        return result;
    });
}

bool ParseInteger(std::string_view text, int& out)
{
    return ParseNumber(text, out, [](const char* first, const char* last, int& value) {
        // Base 10 only; "1.5" fails because ".5" is left over, and overflow fails with
        // result_out_of_range.
        return std::from_chars(first, last, value, 10);
    });
}

// Example: "Depth %5.1f%%" with 12.34 gives "Depth  12.3%". A '%' at the very end throws
// "conversion without a type".
std::string FormatDouble(std::string_view format, double value)
{
    std::string out;
    bool converted = false;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // A second conversion throws even if the first one was valid.
        if (converted)
            BadFormat(format, "more than one conversion");
        out += Convert(ReadConversion(format, i), value);
        converted = true;
    }
    // A pattern without a conversion throws, so any returned text shows the value.
    if (!converted)
        BadFormat(format, "no conversion");
    return out;
}

std::string FormatLimit(double value)
{
    char buffer[64];
    // Works like printf's %.15g: 0.1 gives "0.1" and 100 gives "100".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}
