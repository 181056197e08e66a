#pragma once
// The worksheet: our own in-memory spreadsheet page that the worksheet writers
// fill and that the view paints, the printout prints and the .xlsx writer
// saves. Writers change it only through CSheetRange (sheet_range.h), whose
// operations are those of a spreadsheet's range: values, fonts, character
// runs, fill, borders, merges, column widths, row heights, alignment, wrap.
//
// Values. A text put into a cell follows the value rule of sheet_value.h: a
// plain decimal number is stored as that number with a number format of its
// decimals, everything else as a string, never a formula. Every text is
// stored as SheetText makes it (valid UTF-8, characters XML forbids replaced
// by U+FFFD, cut at 32,767); character positions count code points.
//
// Reading, cell by cell (for a painter that needs no toolkit):
// - FormatAt(address): the cell's whole format (font, fill, the four edges,
//   alignment, wrap, number format); a cell never touched has DefaultFormat().
// - FindCell(address): the stored cell, or null when it holds nothing and
//   looks like DefaultFormat(); StoredCells() lists every stored cell in row
//   order (lower_bound on an address finds the first cell of a row).
// - DisplayText(address): the characters the cell shows, a number exactly as
//   it was put ("20.0").
// - TextRuns(address): the shown text cut into runs, each with the font its
//   characters are drawn in (the cell's font with the run's own changes).
// - MergedAreaAt(address) / MergedAreas(): merged blocks; a block shows the
//   value and runs of its top-left cell across the whole block, and edges
//   that lie inside a block are not drawn.
// - ColumnWidth(column) in characters, RowHeight(row) in points (none: as tall
//   as the row's largest font), Name(), PageSetup(), UsedArea().
//
// Failure: an address or area off the sheet, an unknown palette index, a size,
// width or height out of range, an unusable sheet name, or a formatting
// request over more than kSheetFormatCellsMax cells other than the whole sheet
// throws CSheetError and changes nothing of that request.

#include "workbook/sheet_address.h"
#include "workbook/sheet_format.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSheetRange;

inline constexpr long long kSheetFormatCellsMax = 1 << 20;

enum class ESheetValue { Empty, Number, Text };

// Characters [first, first + count) of a cell's text (counted from 0) with
// the font changes they carry over the cell's font.
struct CSheetRunChange {
    std::size_t first = 0;
    std::size_t count = 0;
    CSheetFontChange change;

    bool operator==(const CSheetRunChange&) const = default;
};

// A piece of a cell's shown text in one font, for painting and saving.
struct CSheetTextRun {
    std::size_t first = 0;  // characters, from 0
    std::size_t count = 0;
    std::string text;       // those characters, UTF-8
    CSheetFont font;        // effective: the cell's font with the run's changes
};

class CSheetCell {
public:
    explicit CSheetCell(const CSheetFormat& format) : m_format(format) {}

    ESheetValue Kind() const { return m_kind; }
    // The text as stored, for a number exactly the text that was put.
    const std::string& Text() const { return m_text; }
    double Number() const { return m_number; }
    const CSheetFormat& Format() const { return m_format; }
    // Sorted, not overlapping, none empty; empty when the text has one font.
    const std::vector<CSheetRunChange>& RunChanges() const { return m_runs; }

private:
    friend class CWorksheet;

    ESheetValue m_kind = ESheetValue::Empty;
    std::string m_text;
    std::size_t m_length = 0;  // characters of m_text
    double m_number = 0.0;
    CSheetFormat m_format;
    std::vector<CSheetRunChange> m_runs;
};

class CWorksheet {
public:
    CWorksheet() = default;

    // Operations of the sheet itself.
    const std::string& Name() const { return m_name; }
    // Stored as SheetText makes it; refused when empty, longer than 31
    // characters, holding one of []:*?/\ or starting or ending with an
    // apostrophe: no spreadsheet would open the file.
    void SetName(std::string_view name);
    CSheetRange Cells();
    // "A1" or "A1:C3".
    CSheetRange Range(std::string_view cells);
    // The smallest block holding both ranges.
    CSheetRange Range(const CSheetRange& first, const CSheetRange& last);
    const CSheetPageSetup& PageSetup() const { return m_pageSetup; }
    void SetPageSetup(const CSheetPageSetup& setup) { m_pageSetup = setup; }

    // Reading (see above).
    const CSheetFormat& DefaultFormat() const { return m_defaultFormat; }
    const CSheetCell* FindCell(CSheetAddress address) const;
    const CSheetFormat& FormatAt(CSheetAddress address) const;
    const std::string& DisplayText(CSheetAddress address) const;
    std::vector<CSheetTextRun> TextRuns(CSheetAddress address) const;
    const std::map<CSheetAddress, CSheetCell>& StoredCells() const { return m_cells; }
    std::optional<CSheetArea> MergedAreaAt(CSheetAddress address) const;
    const std::vector<CSheetArea>& MergedAreas() const { return m_merges; }
    double DefaultColumnWidth() const { return m_defaultColumnWidth; }
    double ColumnWidth(int column) const;
    // Columns whose width differs from the default's, by column.
    const std::map<int, double>& ColumnWidths() const { return m_columnWidths; }
    std::optional<double> DefaultRowHeight() const { return m_defaultRowHeight; }
    std::optional<double> RowHeight(int row) const;
    const std::map<int, double>& RowHeights() const { return m_rowHeights; }
    // The smallest area holding every stored cell and merged block; none for
    // an empty sheet.
    std::optional<CSheetArea> UsedArea() const;

private:
    friend class CSheetRange;
    friend class CSheetFontTarget;
    friend class CSheetInterior;
    friend class CSheetBorderTarget;

    using CellChange = std::function<void(CSheetCell&)>;
    using CellMap = std::map<CSheetAddress, CSheetCell>;

    // The cell last written. Writers go along a row cell by cell, so the
    // next cell is this one or the one after: found or placed without a
    // search. A copy of the sheet starts without one.
    struct CTouchedCell {
        CTouchedCell() = default;
        CTouchedCell(const CTouchedCell&) {}
        CTouchedCell& operator=(const CTouchedCell&)
        {
            valid = false;
            return *this;
        }
        CellMap::iterator it;
        bool valid = false;
    };

    void CheckArea(const CSheetArea& area) const;
    // Applies `change` to every cell of `area`, the whole sheet through its
    // default format, and drops cells that end up like the default.
    void ChangeCells(const CSheetArea& area, const CellChange& change);
    void ChangeFormat(const CSheetArea& area, const std::function<void(CSheetFormat&)>& change);
    // The stored cell at `address`, made with the default format if need be.
    CellMap::iterator TouchCell(CSheetAddress address);
    // Drops the cell when it holds nothing and looks like the default.
    void Prune(CellMap::iterator it);
    void Prune(CSheetAddress address);
    void PutValue(const CSheetArea& area, std::string_view text);
    void ClearArea(const CSheetArea& area);
    void MergeArea(const CSheetArea& area);
    void ChangeFont(const CSheetArea& area, const CSheetFontChange& change);
    void ChangeRun(const CSheetArea& area, int start, int length, const CSheetFontChange& change);
    void ChangeBorder(const CSheetArea& area, ESheetEdge edge, bool eachCell, const std::function<ESheetLine(ESheetLine)>& line);
    std::optional<double> ColumnWidthOf(const CSheetArea& area) const;
    void SetColumnWidths(const CSheetArea& area, double width);
    void SetRowHeights(const CSheetArea& area, double points);

    std::string m_name = "Sheet1";
    CellMap m_cells;
    CTouchedCell m_touched;
    CSheetFormat m_defaultFormat;
    std::vector<CSheetArea> m_merges;
    double m_defaultColumnWidth = kSheetColumnWidth;
    std::map<int, double> m_columnWidths;
    std::optional<double> m_defaultRowHeight;
    std::map<int, double> m_rowHeights;
    CSheetPageSetup m_pageSetup;
};
