#include "dialogs/number_text.h"

#include "model/message_format.h"

#include <charconv>
#include <cmath>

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
    const char first = p != end ? *p : '\0';
    if (first == '+') {
        ++p;
        if (p != end && (*p == '-' || *p == '+'))
            return false;
    }
    T value{};
    const auto [ptr, ec] = convert(p, end, value);
    if (ec != std::errc())
        return false;
    p = ptr;
    while (p != end && IsBlank(*p))
        ++p;
    if (p != end)
        return false;
    if (value == T{} && first != '0')
        return false;
    out = value;
    return true;
}

}  // namespace

bool ParseDouble(std::string_view text, double& out)
{
    return ParseNumber(text, out, [](const char* first, const char* last, double& value) {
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
        return std::from_chars(first, last, value, 10);
    });
}

std::string FormatDouble(std::string_view format, double value)
{
    // One engine writes numbers for dialogs and messages alike; with a single
    // argument it refuses any format that does not take exactly one double.
    return FormatMessageText(format, {value});
}

std::string FormatLimit(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}
