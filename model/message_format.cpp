/*
 * Formats printf-style messages with std::to_chars instead of the C library, so the decimal point
 * never depends on the locale. FormatMessageText walks the format, hands each conversion to
 * ReadConversion, checks the argument's kind and formats it. ConvertNumber and Pad then place the
 * sign and the width padding as printf would. Every mismatch between format and arguments throws
 * through BadFormat.
 */
#include "model/message_format.h"

#include "platform/ui.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void BadFormat(std::string_view format, const char* why)
{
    throw std::invalid_argument("format \"" + std::string(format) + "\": " + why);
}

struct Conversion {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
    // Six digits, as printf uses when no precision is given.
    int precision = 6;
    char type = 'f';
};

// Reads one conversion starting just after its '%'; `i` is left after it.
Conversion ReadConversion(std::string_view format, std::size_t& i)
{
    Conversion c;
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
    auto readCount = [&] {
        int n = 0;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
            n = n * 10 + (format[i] - '0');
            // Checked while reading, so 100 is accepted and 101 throws before further digits can
            // overflow n.
            if (n > 100)
                BadFormat(format, "width or precision above 100");
            ++i;
        }
        return n;
    };
    c.width = readCount();
    if (i < format.size() && format[i] == '.') {
        ++i;
        // A '.' with no digits gives precision 0, so %.f prints no decimals.
        c.precision = readCount();
    }
    // The 'l' of %lf is skipped; it changes nothing here.
    if (i < format.size() && format[i] == 'l')
        ++i;
    if (i >= format.size())
        BadFormat(format, "conversion without a type");
    c.type = format[i++];
    if (std::string_view("fFeEgGds").find(c.type) == std::string_view::npos)
        BadFormat(format, "only f, e, g, d and s conversions are understood");
    return c;
}

// The sign and the padding of the width, as printf places them.
std::string Pad(const Conversion& c, std::string sign, const std::string& body, bool zeroAllowed)
{
    const std::size_t length = sign.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(c.width);
    if (length >= width)
        return sign + body;
    const std::size_t pad = width - length;
    if (c.left)
        return sign + body + std::string(pad, ' ');
    // Zeros go between the sign and the digits: width 6 with '0' turns -1.5 into -001.5. The '-'
    // flag wins over '0'.
    if (c.zero && zeroAllowed)
        return sign + std::string(pad, '0') + body;
    return std::string(pad, ' ') + sign + body;
}

std::string ConvertNumber(const Conversion& c, std::string body, bool zeroAllowed)
{
    std::string sign;
    // A minus from the digits moves into the sign so padding can go after it; '+' is used over ' '
    // when both are given.
    if (!body.empty() && body.front() == '-') {
        sign = "-";
        body.erase(0, 1);
    } else if (c.plus) {
        sign = "+";
    } else if (c.space) {
        sign = " ";
    }
    return Pad(c, sign, body, zeroAllowed);
}

std::string ConvertDouble(const Conversion& c, double value)
{
    std::chars_format style = std::chars_format::fixed;
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c.type)));
    if (lower == 'e')
        style = std::chars_format::scientific;
    else if (lower == 'g')
        style = std::chars_format::general;
    // Room for the widest fixed form of a double plus the precision.
    std::vector<char> buffer(330 + static_cast<std::size_t>(c.precision));
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, c.precision);
    std::string body(buffer.data(), result.ptr);
    // F, E and G write the same digits upper-cased, so inf becomes INF.
    if (c.type != lower)
        std::transform(body.begin(), body.end(), body.begin(),
                       [](char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); });
    // Infinities and NaN get space padding, never zeros.
    return ConvertNumber(c, body, std::isfinite(value));
}

}  // namespace

std::string FormatMessageText(std::string_view format, std::initializer_list<CMessageArg> args)
{
    std::string out;
    const CMessageArg* arg = args.begin();
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        ++i;
        // %% is handled before ReadConversion, which would reject it.
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        const Conversion c = ReadConversion(format, i);
        // A format with more placeholders than arguments throws here, and the text built so far is
        // discarded.
        if (arg == args.end())
            BadFormat(format, "more conversions than arguments");
        if (c.type == 'd') {
            // %d takes only an int; a double argument throws rather than being converted.
            if (!std::holds_alternative<int>(*arg))
                BadFormat(format, "%d without a whole number");
            out += ConvertNumber(c, std::to_string(std::get<int>(*arg)), true);
        } else if (c.type == 's') {
            if (!std::holds_alternative<std::string_view>(*arg))
                BadFormat(format, "%s without a text");
            // Text gets width padding but no sign, and the '0' flag is ignored.
            out += Pad(c, {}, std::string(std::get<std::string_view>(*arg)), false);
        } else {
            if (!std::holds_alternative<double>(*arg))
                BadFormat(format, "a number conversion without a number");
            out += ConvertDouble(c, std::get<double>(*arg));
        }
        ++arg;
    }
    // Unused arguments also throw.
    if (arg != args.end())
        BadFormat(format, "more arguments than conversions");
    return out;
}

void ShowError(unsigned id) { GetUI().MessageBox(LoadResourceString(id), MsgButtons::OK, MsgIcon::Exclamation); }
