#pragma once
// Texts as a worksheet cell, its sheet name or its runs hold them: valid UTF-8
// that an .xlsx file can carry unchanged, and character positions counted in
// Unicode code points (a unit label "mètres" is six characters, not seven).
//
// Nothing here fails: a byte sequence that is no UTF-8, a surrogate and every
// character XML 1.0 forbids (controls other than tab, line feed and carriage
// return, U+FFFE, U+FFFF) become U+FFFD, one for each maximal invalid
// subsequence; a text longer than a spreadsheet cell holds is cut.

#include <cstddef>
#include <string>
#include <string_view>

// A spreadsheet cell holds at most this many UTF-16 units; a text is cut at a
// whole character so that it fits.
inline constexpr std::size_t kSheetTextMax = 32767;

// The text as the sheet stores it: replacements made, then cut to
// `kSheetTextMax` UTF-16 units.
std::string SheetText(std::string_view raw);

// The number of characters `SheetText(raw)` holds, so a writer can place a run
// behind a text it has not yet stored.
std::size_t SheetTextLength(std::string_view raw);

// The bytes of `count` characters from character `first` (both counted from
// 0) of a text already made by `SheetText`; clipped to the text.
std::string_view SheetTextSlice(std::string_view text, std::size_t first, std::size_t count);
