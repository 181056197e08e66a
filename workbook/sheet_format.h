#pragma once
// What a worksheet cell looks like: colours, fonts, borders, fill, alignment
// and number format, and the page set-up of the sheet.
//
// Colours are RGB values in the layout 0x00BBGGRR (red in the low byte, the
// layout of the printed reports), or automatic: the spreadsheet's default,
// black text and no fill. The writers name colours by palette index: 0 is the
// default colour, 3 red, 5 blue, 10 green, 15 grey; any other index is
// refused with CSheetError. Font sizes and row heights are in points, column
// widths in characters of the default font's digits. Every cell uses one face,
// kSheetFontFace, at kSheetFontSize points unless it was given another size.

#include "workbook/sheet_address.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr const char* kSheetFontFace = "Arial";
inline constexpr double kSheetFontSize = 10.0;
inline constexpr double kSheetFontSizeMax = 409.0;
inline constexpr double kSheetColumnWidth = 8.43;
inline constexpr double kSheetColumnWidthMax = 255.0;
inline constexpr double kSheetRowHeightMax = 409.0;

// Palette indexes the writers use.
inline constexpr int kSheetColourDefault = 0;
inline constexpr int kSheetRed = 3;
inline constexpr int kSheetBlue = 5;
inline constexpr int kSheetGreen = 10;
inline constexpr int kSheetGrey = 15;

class CSheetColour {
public:
    CSheetColour() = default;  // automatic

    // 0x00BBGGRR; a value with bits above the low 24 is refused.
    static CSheetColour FromRgb(std::uint32_t bgr);
    // A palette index of the list above.
    static CSheetColour FromIndex(int index);

    bool IsAutomatic() const { return m_automatic; }
    // 0x00BBGGRR; 0 (black) when automatic.
    std::uint32_t Rgb() const { return m_bgr; }

    auto operator<=>(const CSheetColour&) const = default;

private:
    bool m_automatic = true;
    std::uint32_t m_bgr = 0;
};

struct CSheetFont {
    double size = kSheetFontSize;
    bool bold = false;
    bool italic = false;
    CSheetColour colour;

    auto operator<=>(const CSheetFont&) const = default;
};

// The font attributes a run of characters sets on top of its cell's font.
// Unset fields follow the cell.
struct CSheetFontChange {
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<CSheetColour> colour;

    bool IsEmpty() const { return !size && !bold && !italic && !colour; }
    CSheetFont AppliedTo(CSheetFont font) const;
    // Takes the fields `newer` sets.
    void Merge(const CSheetFontChange& newer);
    // Forgets the fields `fields` sets: the cell's font now decides them.
    void Forget(const CSheetFontChange& fields);

    bool operator==(const CSheetFontChange&) const = default;
};

enum class ESheetEdge { Left, Top, Bottom, Right };
enum class ESheetLineStyle { None, Continuous };
enum class ESheetBorderWeight { Thin, Medium };
// What a cell shows along one edge.
enum class ESheetLine { None, Thin, Medium };

enum class ESheetHorizontal { General, Left };  // general: numbers right, text left
enum class ESheetVertical { Bottom, Top };

struct CSheetFormat {
    CSheetFont font;
    CSheetColour fill;  // automatic: no fill
    std::array<ESheetLine, 4> borders{};  // indexed by ESheetEdge
    ESheetHorizontal horizontal = ESheetHorizontal::General;
    ESheetVertical vertical = ESheetVertical::Bottom;
    bool wrap = false;
    std::string numberFormat;  // empty: general; else "0", "0.0", "0.00" ...

    ESheetLine Border(ESheetEdge edge) const { return borders[static_cast<std::size_t>(edge)]; }
    auto operator<=>(const CSheetFormat&) const = default;
};

struct CSheetPageSetup {
    bool landscape = true;
    bool fitToPageWidth = true;  // as many pages down as needed, one across

    bool operator==(const CSheetPageSetup&) const = default;
};
