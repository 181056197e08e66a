/*
 * The sheet's model is a sparse map of cells keyed by address, with a default format standing in
 * for every cell that has no entry, plus merged blocks, column widths and row heights. Writers
 * call CheckArea, then TouchCell finds or creates an entry carrying the default format, apply
 * their change, and Prune erases the entry again when it ends up like an absent cell. Changes to
 * the whole sheet alter the default format instead of visiting every address. A cell's text
 * carries font runs in position order, which Cover fills out with empty pieces and Normalise
 * compacts. TouchCell remembers the entry it last returned, and every erase that could remove that
 * entry clears the memory first.
 */
#include "workbook/worksheet.h"

#include "workbook/sheet_range.h"
#include "workbook/sheet_text.h"
#include "workbook/sheet_value.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Counted in characters by SheetTextLength, not in bytes.
constexpr std::size_t kSheetNameMax = 31;

// A cell's runs as pieces covering its whole text, gaps included.
std::vector<CSheetRunChange> Cover(const std::vector<CSheetRunChange>& runs, std::size_t length)
{
    // Example: one bold run {2, 3} over a text of length 8 gives {0, 2, no change}, {2, 3, bold}
    // and {5, 3, no change}. The runs must come in position order without overlapping, or the gap
    // pieces come out wrong.
    std::vector<CSheetRunChange> pieces;
    std::size_t at = 0;
    for (const CSheetRunChange& run : runs) {
        if (run.first > at)
            pieces.push_back({at, run.first - at, {}});
        pieces.push_back(run);
        at = run.first + run.count;
    }
    if (at < length)
        pieces.push_back({at, length - at, {}});
    return pieces;
}

// Drops empty changes and joins neighbours that change the same.
std::vector<CSheetRunChange> Normalise(const std::vector<CSheetRunChange>& pieces)
{
    // Example: {0, 2, bold} followed by {2, 3, bold} becomes {0, 5, bold}. Pieces with no change
    // are dropped, so the gaps Cover added never become stored runs.
    std::vector<CSheetRunChange> runs;
    for (const CSheetRunChange& piece : pieces) {
        if (piece.count == 0 || piece.change.IsEmpty())
            continue;
        if (!runs.empty() && runs.back().first + runs.back().count == piece.first && runs.back().change == piece.change)
            runs.back().count += piece.count;
        else
            runs.push_back(piece);
    }
    return runs;
}

}  // namespace

void CWorksheet::SetName(std::string_view name)
{
    // The checks run on the stored form of the name, and any throw leaves the old name in place.
    std::string stored = SheetText(name);
    if (stored.empty())
        throw CSheetError("a sheet needs a name");
    if (SheetTextLength(stored) > kSheetNameMax)
        throw CSheetError("sheet name \"" + stored + "\" is longer than 31 characters");
    if (stored.find_first_of("[]:*?/\\") != std::string::npos || stored.front() == '\'' || stored.back() == '\'')
        throw CSheetError("sheet name \"" + stored + "\" holds a character no spreadsheet accepts there");
    m_name = std::move(stored);
}

// The whole-sheet area, which ChangeCells and ClearArea handle without visiting each cell.
CSheetRange CWorksheet::Cells() { return CSheetRange(*this, CSheetArea::WholeSheet()); }

CSheetRange CWorksheet::Range(std::string_view cells)
{
    // Without a colon, substr(0, npos) is the whole text and the range is one cell. With a colon
    // the corners are put in order, so "C3:A1" covers rows 1 to 3 and columns 1 to 3.
    const std::size_t colon = cells.find(':');
    const auto first = ParseSheetAddress(cells.substr(0, colon));
    const auto last = colon == std::string_view::npos ? first : ParseSheetAddress(cells.substr(colon + 1));
    if (!first || !last)
        throw CSheetError("\"" + std::string(cells) + "\" names no cells of the sheet");
    return CSheetRange(*this, {std::min(first->row, last->row), std::min(first->column, last->column),
                               std::max(first->row, last->row), std::max(first->column, last->column)});
}

CSheetRange CWorksheet::Range(const CSheetRange& first, const CSheetRange& last)
{
    // The result is the smallest block holding both ranges, and both must belong to this sheet.
    if (&first.Sheet() != this || &last.Sheet() != this)
        throw CSheetError("a range of another sheet");
    const CSheetArea& a = first.Area();
    const CSheetArea& b = last.Area();
    return CSheetRange(*this, {std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
                               std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)});
}

const CSheetCell* CWorksheet::FindCell(CSheetAddress address) const
{
    const auto it = m_cells.find(address);
    return it == m_cells.end() ? nullptr : &it->second;
}

const CSheetFormat& CWorksheet::FormatAt(CSheetAddress address) const
{
    const CSheetCell* cell = FindCell(address);
    // A cell without an entry reports the default format, which whole-sheet changes keep current.
    return cell ? cell->m_format : m_defaultFormat;
}

const std::string& CWorksheet::DisplayText(CSheetAddress address) const
{
    // A static, so the returned reference stays valid after the call for cells that have no text.
    static const std::string empty;
    const CSheetCell* cell = FindCell(address);
    return cell ? cell->m_text : empty;
}

// Builds the runs from the resolved font of each covered piece, so a change that repeats the
// cell's own format joins its neighbours. Example: in a bold cell, a run setting bold on
// characters 0 to 2 yields a single run over the whole text.
std::vector<CSheetTextRun> CWorksheet::TextRuns(CSheetAddress address) const
{
    std::vector<CSheetTextRun> runs;
    const CSheetCell* cell = FindCell(address);
    if (!cell || cell->m_kind == ESheetValue::Empty)
        return runs;
    for (const CSheetRunChange& piece : Cover(cell->m_runs, cell->m_length)) {
        const CSheetFont font = piece.change.AppliedTo(cell->m_format.font);
        // Changes that leave the font as it was make no run of their own.
        if (!runs.empty() && runs.back().font == font) {
            runs.back().count += piece.count;
            continue;
        }
        runs.push_back({piece.first, piece.count, {}, font});
    }
    // The slices are taken only after joining, because joining changes the counts.
    for (CSheetTextRun& run : runs)
        run.text = SheetTextSlice(cell->m_text, run.first, run.count);
    return runs;
}

std::optional<CSheetArea> CWorksheet::MergedAreaAt(CSheetAddress address) const
{
    // At most one block can match, because MergeArea absorbs any block that overlaps a new one.
    for (const CSheetArea& area : m_merges)
        if (area.Contains(address))
            return area;
    return std::nullopt;
}

double CWorksheet::ColumnWidth(int column) const
{
    const auto it = m_columnWidths.find(column);
    return it == m_columnWidths.end() ? m_defaultColumnWidth : it->second;
}

std::optional<double> CWorksheet::RowHeight(int row) const
{
    const auto it = m_rowHeights.find(row);
    return it == m_rowHeights.end() ? m_defaultRowHeight : it->second;
}

// The bounding box of the stored cells and merged blocks, or nullopt for an empty sheet. Cells
// stored only for a format of their own count too, but the default format does not.
std::optional<CSheetArea> CWorksheet::UsedArea() const
{
    std::optional<CSheetArea> used;
    const auto take = [&](const CSheetArea& area) {
        if (!used) {
            used = area;
            return;
        }
        used->firstRow = std::min(used->firstRow, area.firstRow);
        used->firstColumn = std::min(used->firstColumn, area.firstColumn);
        used->lastRow = std::max(used->lastRow, area.lastRow);
        used->lastColumn = std::max(used->lastColumn, area.lastColumn);
    };
    for (const auto& [address, cell] : m_cells)
        take({address.row, address.column, address.row, address.column});
    for (const CSheetArea& area : m_merges)
        take(area);
    return used;
}

void CWorksheet::CheckArea(const CSheetArea& area) const
{
    // Every writer calls this first, so an area off the sheet throws before anything changes.
    if (!area.IsOnSheet())
        throw CSheetError("cells " + std::to_string(area.firstRow) + "," + std::to_string(area.firstColumn) + " to " +
                          std::to_string(area.lastRow) + "," + std::to_string(area.lastColumn) +
                          " lie outside the sheet");
}

CWorksheet::CellMap::iterator CWorksheet::TouchCell(CSheetAddress address)
{
    // Fast paths for writes in address order, such as A1, B1, C1. The same entry is returned
    // again, or the next one, or a new entry is placed with an exact hint between the remembered
    // entry and its successor.
    if (m_touched.valid) {
        const auto last = m_touched.it;
        if (last->first == address)
            return last;
        const auto next = std::next(last);
        if (next != m_cells.end() && next->first == address)
            return m_touched.it = next;
        if (last->first < address && (next == m_cells.end() || address < next->first)) {
            m_touched.it = m_cells.emplace_hint(next, std::piecewise_construct, std::forward_as_tuple(address),
                                                std::forward_as_tuple(m_defaultFormat));
            return m_touched.it;
        }
    }
    // The general case finds an existing entry or creates one with the default format.
    m_touched.it = m_cells.try_emplace(address, m_defaultFormat).first;
    m_touched.valid = true;
    return m_touched.it;
}

void CWorksheet::Prune(CellMap::iterator it)
{
    const CSheetCell& cell = it->second;
    // An entry stays while it holds a value, runs or a format of its own.
    if (cell.m_kind != ESheetValue::Empty || !cell.m_runs.empty() || cell.m_format != m_defaultFormat)
        return;
    // Clears the remembered entry before erasing it, so TouchCell never follows a dangling
    // iterator.
    if (m_touched.valid && m_touched.it == it)
        m_touched.valid = false;
    m_cells.erase(it);
}

void CWorksheet::Prune(CSheetAddress address)
{
    const auto it = m_cells.find(address);
    if (it != m_cells.end())
        Prune(it);
}

void CWorksheet::ChangeCells(const CSheetArea& area, const CellChange& change)
{
    CheckArea(area);
    // The change is applied to a scratch cell carrying the default format to get the new default,
    // then to every stored cell. Cells that now match the new default are dropped.
    if (area.IsWholeSheet()) {
        CSheetCell scratch(m_defaultFormat);
        change(scratch);
        m_defaultFormat = scratch.m_format;
        for (auto& [address, cell] : m_cells)
            change(cell);
        // erase_if below may remove the remembered entry.
        m_touched.valid = false;
        std::erase_if(m_cells, [&](const auto& entry) {
            const CSheetCell& cell = entry.second;
            return cell.m_kind == ESheetValue::Empty && cell.m_runs.empty() && cell.m_format == m_defaultFormat;
        });
        return;
    }
    // The product is taken in long long so a huge area cannot overflow int before the limit check.
    if (static_cast<long long>(area.RowCount()) * area.ColumnCount() > kSheetFormatCellsMax)
        throw CSheetError("too many cells to format one by one");
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
            const auto it = TouchCell({row, column});
            change(it->second);
            Prune(it);
        }
    }
}

void CWorksheet::ChangeFormat(const CSheetArea& area, const std::function<void(CSheetFormat&)>& change)
{
    ChangeCells(area, [&](CSheetCell& cell) { change(cell.m_format); });
}

void CWorksheet::PutValue(const CSheetArea& area, std::string_view text)
{
    CheckArea(area);
    if (static_cast<long long>(area.RowCount()) * area.ColumnCount() > kSheetFormatCellsMax)
        throw CSheetError("too many cells to fill one by one");
    // The text is converted and read as a number once for the whole area. A number keeps its value
    // and gets a number format built from its decimals; anything else clears the number format.
    const std::string stored = SheetText(text);
    const std::size_t length = SheetTextLength(stored);
    const std::optional<CSheetNumber> number = ReadSheetNumber(stored);
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
            const CSheetAddress address{row, column};
            const std::optional<CSheetArea> merged = MergedAreaAt(address);
            // Cells covered by a merged block, other than its top-left, stay empty as MergeArea
            // left them.
            if (merged && merged->TopLeft() != address)
                continue;
            const auto it = TouchCell(address);
            CSheetCell& cell = it->second;
            cell.m_runs.clear();
            cell.m_text = stored;
            cell.m_length = length;
            cell.m_number = number ? number->value : 0.0;
            cell.m_format.numberFormat = number ? SheetNumberFormat(number->decimals) : std::string();
            // Empty text makes the cell Empty, so Prune can drop a cell cleared back to its
            // default state.
            cell.m_kind = stored.empty() ? ESheetValue::Empty : number ? ESheetValue::Number : ESheetValue::Text;
            Prune(it);
        }
    }
}

void CWorksheet::ClearArea(const CSheetArea& area)
{
    CheckArea(area);
    m_touched.valid = false;
    // A whole-sheet clear also resets the default format and drops every merge. Column widths, row
    // heights and the name are kept.
    if (area.IsWholeSheet()) {
        m_cells.clear();
        m_merges.clear();
        m_defaultFormat = CSheetFormat();
        return;
    }
    std::erase_if(m_cells, [&](const auto& entry) { return area.Contains(entry.first); });
    // A merged block is dropped if it touches the area at all, even partly.
    std::erase_if(m_merges, [&](const CSheetArea& merged) { return merged.Intersects(area); });
}

void CWorksheet::MergeArea(const CSheetArea& area)
{
    CheckArea(area);
    if (area.IsSingleCell())
        return;
    // A block that overlaps an older one takes it in whole.
    CSheetArea block = area;
    for (bool grown = true; grown;) {
        grown = false;
        for (const CSheetArea& merged : m_merges) {
            if (!merged.Intersects(block))
                continue;
            const CSheetArea wider{std::min(block.firstRow, merged.firstRow), std::min(block.firstColumn, merged.firstColumn),
                                   std::max(block.lastRow, merged.lastRow), std::max(block.lastColumn, merged.lastColumn)};
            if (wider != block) {
                block = wider;
                grown = true;
            }
        }
    }
    std::erase_if(m_merges, [&](const CSheetArea& merged) { return merged.Intersects(block); });
    m_merges.push_back(block);

    m_touched.valid = false;
    std::vector<CSheetAddress> emptied;
    // The scan starts at the top-left in address order and stops past the block's last row. Cells
    // in those rows but outside the block's columns are skipped by Contains.
    for (auto it = m_cells.lower_bound(block.TopLeft()); it != m_cells.end() && it->first.row <= block.lastRow; ++it) {
        if (!block.Contains(it->first) || it->first == block.TopLeft())
            continue;
        // Covered cells lose their value, runs and number format but keep the rest of their
        // format.
        CSheetCell& cell = it->second;
        cell.m_kind = ESheetValue::Empty;
        cell.m_text.clear();
        cell.m_length = 0;
        cell.m_number = 0.0;
        cell.m_runs.clear();
        cell.m_format.numberFormat.clear();
        emptied.push_back(it->first);
    }
    // Pruning waits until after the scan, because erasing during it would invalidate the loop
    // iterator.
    for (const CSheetAddress& address : emptied)
        Prune(address);
}

void CWorksheet::ChangeFont(const CSheetArea& area, const CSheetFontChange& change)
{
    ChangeCells(area, [&](CSheetCell& cell) {
        // Attributes set on the whole cell are removed from its runs by Forget, and Normalise then
        // drops runs left with no change.
        cell.m_format.font = change.AppliedTo(cell.m_format.font);
        // A font set on the whole cell overrides what its runs said about
        // the same attributes.
        for (CSheetRunChange& run : cell.m_runs)
            run.change.Forget(change);
        cell.m_runs = Normalise(cell.m_runs);
    });
}

void CWorksheet::ChangeRun(const CSheetArea& area, int start, int length, const CSheetFontChange& change)
{
    CheckArea(area);
    // Only the top-left cell is affected. It is never created here, and only a Text cell takes
    // runs.
    const bool touched = m_touched.valid && m_touched.it->first == area.TopLeft();
    const auto it = touched ? m_touched.it : m_cells.find(area.TopLeft());
    if (it == m_cells.end() || it->second.m_kind != ESheetValue::Text || length <= 0)
        return;
    CSheetCell& cell = it->second;
    // start counts from 1 and is clamped to the text, and long long keeps start - 1 + length from
    // overflowing. Example: start 3 and length 4 on a 5-character text give b = 2 and e = 5.
    const long long first = std::max(static_cast<long long>(start) - 1, 0LL);
    const long long end = std::min(static_cast<long long>(start) - 1 + length, static_cast<long long>(cell.m_length));
    if (first >= end)
        return;
    const auto b = static_cast<std::size_t>(first);
    const auto e = static_cast<std::size_t>(end);

    std::vector<CSheetRunChange> pieces;
    // Each covered piece is cut at b and e, and only the middle part takes the change on top of
    // what it already had.
    for (const CSheetRunChange& piece : Cover(cell.m_runs, cell.m_length)) {
        const std::size_t pieceEnd = piece.first + piece.count;
        // The parts before, inside and after [b, e).
        const std::size_t cuts[4] = {piece.first, std::clamp(b, piece.first, pieceEnd), std::clamp(e, piece.first, pieceEnd),
                                     pieceEnd};
        for (int k = 0; k < 3; ++k) {
            if (cuts[k + 1] <= cuts[k])
                continue;
            CSheetRunChange part{cuts[k], cuts[k + 1] - cuts[k], piece.change};
            if (k == 1)
                part.change.Merge(change);
            pieces.push_back(part);
        }
    }
    cell.m_runs = Normalise(pieces);
}

void CWorksheet::ChangeBorder(const CSheetArea& area, ESheetEdge edge, bool eachCell,
                              const std::function<ESheetLine(ESheetLine)>& line)
{
    CheckArea(area);
    CSheetArea cells = area;
    // Without eachCell, only the line of cells along the chosen edge is changed. Example: Bottom
    // on A1:C3 changes A3:C3.
    if (!eachCell) {
        switch (edge) {
        case ESheetEdge::Left:
            cells.lastColumn = area.firstColumn;
            break;
        case ESheetEdge::Right:
            cells.firstColumn = area.lastColumn;
            break;
        case ESheetEdge::Top:
            cells.lastRow = area.firstRow;
            break;
        case ESheetEdge::Bottom:
            cells.firstRow = area.lastRow;
            break;
        }
    }
    const auto index = static_cast<std::size_t>(edge);
    // line maps each cell's current border on that edge to its new one.
    ChangeCells(cells, [&](CSheetCell& cell) { cell.m_format.borders[index] = line(cell.m_format.borders[index]); });
}

std::optional<double> CWorksheet::ColumnWidthOf(const CSheetArea& area) const
{
    CheckArea(area);
    const double first = ColumnWidth(area.firstColumn);
    const auto begin = m_columnWidths.lower_bound(area.firstColumn);
    const auto end = m_columnWidths.upper_bound(area.lastColumn);
    // Columns without an entry of their own have the default width.
    const long long own = std::distance(begin, end);
    if (own < area.ColumnCount() && first != m_defaultColumnWidth)
        return std::nullopt;
    for (auto it = begin; it != end; ++it)
        if (it->second != first)
            return std::nullopt;
    return first;
}

void CWorksheet::SetColumnWidths(const CSheetArea& area, double width)
{
    CheckArea(area);
    if (!std::isfinite(width) || width < 0.0 || width > kSheetColumnWidthMax)
        throw CSheetError("column width " + std::to_string(width) + " is out of range");
    // Setting every column changes the default width and drops the widths of single columns.
    if (area.firstColumn == 1 && area.lastColumn == kSheetColumns) {
        m_defaultColumnWidth = width;
        m_columnWidths.clear();
        return;
    }
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        // An entry is erased when it equals the default, so the map holds only columns that
        // differ.
        if (width == m_defaultColumnWidth)
            m_columnWidths.erase(column);
        else
            m_columnWidths[column] = width;
    }
}

void CWorksheet::SetRowHeights(const CSheetArea& area, double points)
{
    CheckArea(area);
    if (!std::isfinite(points) || points < 0.0 || points > kSheetRowHeightMax)
        throw CSheetError("row height " + std::to_string(points) + " is out of range");
    // Setting every row changes the default height. Otherwise each row in the range gets its own
    // entry.
    if (area.firstRow == 1 && area.lastRow == kSheetRows) {
        m_defaultRowHeight = points;
        m_rowHeights.clear();
        return;
    }
    for (int row = area.firstRow; row <= area.lastRow; ++row)
        m_rowHeights[row] = points;
}
