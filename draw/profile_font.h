#pragma once
// A font choice kept as one profile entry, "height,weight,italic,underline:face",
// and the table font the printed tables use.

#include "platform/types.h"

#include <cstdint>
#include <string>
#include <string_view>

// The fields of a font description; only height, weight, italic,
// underline and face name are ever stored.
struct LOGFONT {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

inline constexpr std::size_t kMaxFaceNameLength = sizeof(LOGFONT::lfFaceName) - 1;

// The face name, cut to the 31 characters the field holds.
void SetFaceName(LOGFONT& font, std::string_view name);
std::string GetFaceName(const LOGFONT& font);

// Takes height, weight, italic, underline and, after the first ':', the
// face name from the entry, but only when all four numbers read; otherwise
// `font` (the caller's default) stays as it was. A missing entry changes
// nothing.
void ReadFontFromProfile(const std::string& section, const std::string& key, LOGFONT& font);
void WriteFontToProfile(const std::string& section, const std::string& key, const LOGFONT& font);

// The entry's text for a font, and the reading of one, without the profile.
std::string FormatFontEntry(const LOGFONT& font);
bool ParseFontEntry(std::string_view entry, LOGFONT& font);

// The installed face that stands in for the font's: the metric-compatible
// Liberation faces for "Arial", "Courier New" and "Times New Roman" (names
// compared without regard to case), and for a font without a face the one of
// its family (FF_ROMAN serif, FF_MODERN mono, else sans). Any other face is
// drawn in the sans face, so a layout never depends on what happens to be
// installed.
std::string GetStandInFace(const LOGFONT& font);

// The font of the printed tables: every field 0 until LoadTableFont.
extern LOGFONT g_lfTableFont;
// "Courier New", weight 400, height -13, then profile "Table"/"TableFont".
void LoadTableFont();
void SaveTableFont();
