#include "model/message_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

[[noreturn]] void Mismatch(std::string_view format)
{
    throw std::invalid_argument("message \"" + std::string(format) + "\" does not match its arguments");
}

void AppendFixed(std::string& out, double value, int precision)
{
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
        return;
    }
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    out.append(buffer, result.ptr);
}

}  // namespace

std::string FormatMessageText(std::string_view format, std::initializer_list<CMessageArg> args)
{
    std::string out;
    const CMessageArg* arg = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= format.size())
            Mismatch(format);
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        int precision = 6;
        if (format[i] == '.') {
            precision = 0;
            while (++i < format.size() && format[i] >= '0' && format[i] <= '9')
                precision = precision * 10 + (format[i] - '0');
        }
        if (i < format.size() && format[i] == 'l')
            ++i;
        if (i >= format.size() || arg == args.end())
            Mismatch(format);
        switch (format[i]) {
        case 'f':
            if (!std::holds_alternative<double>(*arg))
                Mismatch(format);
            AppendFixed(out, std::get<double>(*arg), precision);
            break;
        case 'd':
            if (!std::holds_alternative<int>(*arg))
                Mismatch(format);
            out += std::to_string(std::get<int>(*arg));
            break;
        case 's':
            if (!std::holds_alternative<std::string_view>(*arg))
                Mismatch(format);
            out += std::get<std::string_view>(*arg);
            break;
        default:
            Mismatch(format);
        }
        ++arg;
    }
    if (arg != args.end())
        Mismatch(format);
    return out;
}
