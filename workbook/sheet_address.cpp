/*
 * Converts between 1-based row and column numbers and "A1" cell names, with letters for the column
 * followed by digits for the row.
 */
#include "workbook/sheet_address.h"

std::string SheetColumnName(int column)
{
    if (column < 1 || column > kSheetColumns)
        throw CSheetError("column " + std::to_string(column) + " lies outside the sheet");
    std::string name;
    // Bijective base 26 with no zero digit: 28 gives 'B' from (28 - 1) % 26, then c becomes 1 and
    // adds 'A', so the name is "AB"; kSheetColumns gives "XFD".
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

std::string SheetCellName(CSheetAddress address)
{
    return SheetColumnName(address.column) + std::to_string(address.row);
}

std::optional<CSheetAddress> ParseSheetAddress(std::string_view text)
{
    std::size_t pos = 0;
    long column = 0;
    // Reads at most four letters; a fifth letter stops this scan and then fails the digit test
    // below.
    for (; pos < text.size() && pos < 4; ++pos) {
        char c = text[pos];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + (c - 'A' + 1);
    }
    if (pos == 0 || column > kSheetColumns)
        return std::nullopt;
    const std::size_t digitsBegin = pos;
    long row = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - digitsBegin < 8; ++pos)
        row = row * 10 + (text[pos] - '0');
    // Refuses an address with no digits, with text after them, with a leading zero (so "A0" and
    // "A01"), or with a row past kSheetRows.
    if (pos == digitsBegin || pos != text.size() || text[digitsBegin] == '0' || row > kSheetRows)
        return std::nullopt;
    return CSheetAddress{static_cast<int>(row), static_cast<int>(column)};
}
