/*
 * Stores a font's height, weight, italic, underline and face name as one text entry in the program
 * profile, reads it back, and keeps the table font. ScanInt reads each number for ParseFontEntry,
 * which fills a copy and hands it to the caller only when four numbers read. FormatFontEntry
 * writes the same layout back. LoadTableFont must run before g_lfTableFont holds anything but
 * zeros: it sets defaults, which a readable profile entry then overrides.
 */
#include "draw/profile_font.h"

#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

LOGFONT g_lfTableFont;

namespace {

// One "%d" as the C library scans it: blanks skipped, an optional sign,
// decimal digits; the value wraps to 32 bits as the scan's result would.
bool ScanInt(std::string_view text, std::size_t& pos, std::int32_t& value)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t digits = pos;
    std::uint32_t magnitude = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(text[pos] - '0');
        ++pos;
    }
    // No digit after the blanks and sign means the scan fails, so an entry of "" or "+" stops
    // ParseFontEntry.
    if (pos == digits)
        return false;
    // The negation is done in unsigned arithmetic: "-13" gives 0u - 13, which converts back to
    // -13, and "4294967295" converts to -1.
    value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
    return true;
}

}  // namespace

void SetFaceName(LOGFONT& font, std::string_view name)
{
    const std::size_t length = std::min(name.size(), kMaxFaceNameLength);
    // Clearing the whole field first keeps its last byte zero, because at most kMaxFaceNameLength
    // bytes are copied.
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::memcpy(font.lfFaceName, name.data(), length);
}

std::string GetFaceName(const LOGFONT& font)
{
    // strnlen stops at the field's end, so a face that fills all 32 bytes with no terminator still
    // reads as 32 characters.
    return std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof(font.lfFaceName)));
}

bool ParseFontEntry(std::string_view entry, LOGFONT& font)
{
    // Working on a copy leaves the caller's font as it was when fewer than four numbers read.
    LOGFONT copy = font;
    std::int32_t numbers[4] = {};
    std::size_t pos = 0;
    int read = 0;
    while (read < 4 && ScanInt(entry, pos, numbers[read])) {
        ++read;
        if (read < 4) {
            // Each number but the last must be followed directly by a comma, so "12 ,400" stops
            // after one number while "12, 400" reads two.
            if (pos >= entry.size() || entry[pos] != ',')
                break;
            ++pos;
        }
    }
    if (read < 4)
        return false;
    copy.lfHeight = numbers[0];
    copy.lfWeight = numbers[1];
    copy.lfItalic = static_cast<BYTE>(numbers[2]);
    copy.lfUnderline = static_cast<BYTE>(numbers[3]);
    // The face is everything after the first colon. With no colon, the face stays as it was. For
    // example, "-13,700,1,0:Arial" gives height -13, weight 700, italic 1 and face Arial.
    if (const std::size_t colon = entry.find(':'); colon != std::string_view::npos)
        SetFaceName(copy, entry.substr(colon + 1));
    font = copy;
    return true;
}

std::string FormatFontEntry(const LOGFONT& font)
{
    // The text has the layout ParseFontEntry reads: the table font's defaults give
    // "-13,400,0,0:Courier New".
    return std::to_string(font.lfHeight) + "," + std::to_string(font.lfWeight) + "," +
           std::to_string(unsigned{font.lfItalic}) + "," + std::to_string(unsigned{font.lfUnderline}) + ":" +
           GetFaceName(font);
}

std::string GetStandInFace(const LOGFONT& font)
{
    constexpr char kSans[] = "Liberation Sans";
    constexpr char kSerif[] = "Liberation Serif";
    constexpr char kMono[] = "Liberation Mono";
    constexpr BYTE kFamilyMask = 0xF0;
    constexpr BYTE kRoman = 0x10;
    constexpr BYTE kModern = 0x30;

    std::string face = GetFaceName(font);
    for (char& c : face)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (face == "courier new")
        return kMono;
    if (face == "times new roman")
        return kSerif;
    // Only a font with no face name falls back to the family bits, so any named face other than
    // the two above gets sans.
    if (face.empty()) {
        const BYTE family = font.lfPitchAndFamily & kFamilyMask;
        if (family == kRoman)
            return kSerif;
        if (family == kModern)
            return kMono;
    }
    return kSans;
}

void ReadFontFromProfile(const std::string& section, const std::string& key, LOGFONT& font)
{
    const std::string entry = GetProfileString(section, key, "");
    // A malformed entry makes ParseFontEntry fail, and the font keeps its defaults.
    if (!entry.empty())
        ParseFontEntry(entry, font);
}

void WriteFontToProfile(const std::string& section, const std::string& key, const LOGFONT& font)
{
    WriteProfileString(section, key, FormatFontEntry(font));
}

void LoadTableFont()
{
    // The defaults are set before the profile is read, so a missing or unreadable entry leaves
    // them in place.
    SetFaceName(g_lfTableFont, "Courier New");
    g_lfTableFont.lfWeight = 400;
    g_lfTableFont.lfHeight = -13;
    ReadFontFromProfile("Table", "TableFont", g_lfTableFont);
}

void SaveTableFont() { WriteFontToProfile("Table", "TableFont", g_lfTableFont); }
