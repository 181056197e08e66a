/*
 * Decides whether a cell's text becomes a number: ReadSheetNumber first checks the text's shape by
 * hand, then refuses texts a number would not show back unchanged, and only then parses it with
 * std::from_chars; SheetNumberFormat turns the counted decimals into the matching number format.
 */
#include "workbook/sheet_value.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t kDigitsMax = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<CSheetNumber> ReadSheetNumber(std::string_view text)
{
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++pos;

    const std::size_t wholeBegin = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    // "0.5" passes with one whole digit; "007" fails, and so do "" and "-" with none.
    const std::size_t wholeDigits = pos - wholeBegin;
    // A leading zero before more whole digits would be dropped on display.
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeBegin] == '0'))
        return std::nullopt;

    int decimals = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const std::size_t fractionBegin = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        decimals = static_cast<int>(pos - fractionBegin);
        // A point with no digit after it, as in "5.", refuses the text.
        if (decimals == 0)
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;

    const std::size_t digits = wholeDigits + static_cast<std::size_t>(decimals);
    if (digits > kDigitsMax)
        return std::nullopt;
    // Only zeros after a minus, as in "-0.00", is a negative zero.
    if (negative && text.find_first_of("123456789") == std::string_view::npos)
        return std::nullopt;

    CSheetNumber number;
    number.decimals = decimals;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number.value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number.value))
        return std::nullopt;
    return number;
}

std::string SheetNumberFormat(int decimals)
{
    // Example: 2 decimals gives "0.00".
    std::string format = "0";
    if (decimals > 0)
        format += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    return format;
}
