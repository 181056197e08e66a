#include "workbook/sheet_text.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one character at `text[pos]`, advancing `pos` past it. An invalid
// sequence yields U+FFFD and advances past its maximal invalid subpart, as
// the Unicode standard recommends, so one broken character is one
// replacement however many bytes it lost.
char32_t DecodeOne(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        ++pos;
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kReplacement;
        }
        const std::uint8_t b = byte(i);
        const std::uint8_t lo = k == 1 ? low : 0x80;
        const std::uint8_t hi = k == 1 ? high : 0xBF;
        if (b < lo || b > hi) {
            pos = i;
            return kReplacement;
        }
        value = (value << 6) | (b & 0x3F);
    }
    pos = i;
    return value;
}

bool AllowedInXml(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Walks the characters the sheet keeps of `raw`, calling `take` with each,
// and stops where the next one would pass the cell's limit.
template <typename Take>
void ForEachSheetCharacter(std::string_view raw, Take take)
{
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < raw.size();) {
        char32_t c = DecodeOne(raw, pos);
        if (!AllowedInXml(c))
            c = kReplacement;
        units += c >= 0x10000 ? 2 : 1;
        if (units > kSheetTextMax)
            return;
        take(c);
    }
}

}  // namespace

std::string SheetText(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    ForEachSheetCharacter(raw, [&](char32_t c) { AppendUtf8(out, c); });
    return out;
}

std::size_t SheetTextLength(std::string_view raw)
{
    std::size_t count = 0;
    ForEachSheetCharacter(raw, [&](char32_t) { ++count; });
    return count;
}

std::string_view SheetTextSlice(std::string_view text, std::size_t first, std::size_t count)
{
    // The text is valid UTF-8, so a character starts at every byte that is
    // not a continuation byte.
    const auto advance = [&](std::size_t pos, std::size_t characters) {
        while (pos < text.size() && characters > 0) {
            ++pos;
            while (pos < text.size() && (static_cast<std::uint8_t>(text[pos]) & 0xC0) == 0x80)
                ++pos;
            --characters;
        }
        return pos;
    };
    const std::size_t begin = advance(0, first);
    const std::size_t end = advance(begin, count);
    return text.substr(begin, end - begin);
}
