#pragma once
// Cell addresses and rectangular areas of a worksheet, and the "A1" notation
// the writers name cells with. Rows and columns count from 1, as a
// spreadsheet shows them; a sheet has kSheetRows rows and kSheetColumns
// columns, the most an .xlsx file can hold.
//
// An address or area outside the sheet is refused: the model throws
// CSheetError, so a builder stops at the first cell it cannot place instead of
// writing somewhere else.

#include <compare>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr int kSheetRows = 1048576;
inline constexpr int kSheetColumns = 16384;

// A request the worksheet refuses: a cell outside the sheet, an unknown
// palette index, a size out of range, a name no spreadsheet accepts.
class CSheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CSheetAddress {
    int row = 1;
    int column = 1;
    auto operator<=>(const CSheetAddress&) const = default;  // row by row
};

struct CSheetArea {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    static CSheetArea WholeSheet() { return {1, 1, kSheetRows, kSheetColumns}; }

    int RowCount() const { return lastRow - firstRow + 1; }
    int ColumnCount() const { return lastColumn - firstColumn + 1; }
    CSheetAddress TopLeft() const { return {firstRow, firstColumn}; }
    bool IsWholeSheet() const { return *this == WholeSheet(); }
    bool IsSingleCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    bool Contains(CSheetAddress a) const
    {
        return a.row >= firstRow && a.row <= lastRow && a.column >= firstColumn && a.column <= lastColumn;
    }
    bool Intersects(const CSheetArea& o) const
    {
        return firstRow <= o.lastRow && o.firstRow <= lastRow && firstColumn <= o.lastColumn &&
               o.firstColumn <= lastColumn;
    }
    // Whether every corner lies on the sheet and the first corner is the
    // top-left one.
    bool IsOnSheet() const
    {
        return firstRow >= 1 && firstColumn >= 1 && lastRow <= kSheetRows && lastColumn <= kSheetColumns &&
               firstRow <= lastRow && firstColumn <= lastColumn;
    }
    bool operator==(const CSheetArea&) const = default;
};

// "A" for 1 up to "XFD" for kSheetColumns; throws CSheetError outside.
std::string SheetColumnName(int column);

// "C7" for row 7, column 3.
std::string SheetCellName(CSheetAddress address);

// "B3" or "b3"; none for anything else, including an address off the sheet.
std::optional<CSheetAddress> ParseSheetAddress(std::string_view text);
