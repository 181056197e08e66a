/*
 * Range, font, fill and border objects that turn spreadsheet-style calls into worksheet changes
 * over their stored area. Each setter checks its argument, builds a change or a per-cell edit, and
 * passes it to one worksheet call. Moved and resized ranges go through Moved, which checks the new
 * area against the sheet's size before a range is built; the range's constructor also hands the
 * area to the sheet's CheckArea.
 */
#include "workbook/sheet_range.h"

#include <cmath>

namespace {

// Works in long long so an offset plus a count cannot overflow int before the bounds test. For
// example, an area starting at row 5, offset by -4 with 3 rows, lands on rows 1–3, while an offset
// of -5 would start at row 0 and throw.
CSheetArea Moved(const CSheetArea& area, long long rows, long long columns, long long rowCount, long long columnCount)
{
    const long long firstRow = area.firstRow + rows;
    const long long firstColumn = area.firstColumn + columns;
    const long long lastRow = firstRow + rowCount - 1;
    const long long lastColumn = firstColumn + columnCount - 1;
    if (firstRow < 1 || firstColumn < 1 || lastRow > kSheetRows || lastColumn > kSheetColumns)
        throw CSheetError("a range moved to row " + std::to_string(firstRow) + ", column " + std::to_string(firstColumn) +
                          " with " + std::to_string(rowCount) + " x " + std::to_string(columnCount) +
                          " cells leaves the sheet");
    return {static_cast<int>(firstRow), static_cast<int>(firstColumn), static_cast<int>(lastRow),
            static_cast<int>(lastColumn)};
}

}  // namespace

void CSheetFontTarget::Apply(const CSheetFontChange& change) const
{
    // A target made for a run of characters changes only that run's font; otherwise the cell font
    // of the whole area changes.
    if (m_run)
        m_sheet->ChangeRun(m_area, m_start, m_length, change);
    else
        m_sheet->ChangeFont(m_area, change);
}

void CSheetFontTarget::SetBold(bool bold) const
{
    CSheetFontChange change;
    change.bold = bold;
    Apply(change);
}

void CSheetFontTarget::SetItalic(bool italic) const
{
    CSheetFontChange change;
    change.italic = italic;
    Apply(change);
}

void CSheetFontTarget::SetSize(double points) const
{
    // Rejects NaN, infinities and sizes outside 1 to kSheetFontSizeMax before anything on the
    // sheet changes.
    if (!std::isfinite(points) || points < 1.0 || points > kSheetFontSizeMax)
        throw CSheetError("font size " + std::to_string(points) + " is out of range");
    CSheetFontChange change;
    change.size = points;
    Apply(change);
}

void CSheetFontTarget::SetColorIndex(int index) const
{
    CSheetFontChange change;
    change.colour = CSheetColour::FromIndex(index);
    Apply(change);
}

void CSheetFontTarget::SetColor(std::uint32_t bgr) const
{
    CSheetFontChange change;
    change.colour = CSheetColour::FromRgb(bgr);
    Apply(change);
}

void CSheetInterior::SetColorIndex(int index) const
{
    const CSheetColour fill = CSheetColour::FromIndex(index);
    m_sheet->ChangeFormat(m_area, [&](CSheetFormat& format) { format.fill = fill; });
}

void CSheetBorderTarget::SetLineStyle(ESheetLineStyle style) const
{
    m_sheet->ChangeBorder(m_area, m_edge, m_eachCell, [style](ESheetLine line) {
        // Any style but None keeps the edge's current weight and turns a missing line into a thin
        // one; None removes the line.
        if (style == ESheetLineStyle::None)
            return ESheetLine::None;
        return line == ESheetLine::None ? ESheetLine::Thin : line;
    });
}

void CSheetBorderTarget::SetWeight(ESheetBorderWeight weight) const
{
    const ESheetLine drawn = weight == ESheetBorderWeight::Medium ? ESheetLine::Medium : ESheetLine::Thin;
    // Unlike SetLineStyle, this ignores the current line: every weight but Medium draws Thin, even
    // on an edge that had no line.
    m_sheet->ChangeBorder(m_area, m_edge, m_eachCell, [drawn](ESheetLine) { return drawn; });
}

CSheetRange::CSheetRange(CWorksheet& sheet, const CSheetArea& area) : m_sheet(&sheet), m_area(area)
{
    m_sheet->CheckArea(area);
}

CSheetRange CSheetRange::Offset(int rows, int columns) const
{
    return CSheetRange(*m_sheet, Moved(m_area, rows, columns, RowCount(), ColumnCount()));
}

CSheetRange CSheetRange::Resize(int rows, int columns) const
{
    // Counts below one are refused here because Moved checks only the sheet's bounds, and a zero
    // count would otherwise give a last row or column before the first.
    if (rows < 1 || columns < 1)
        throw CSheetError("a range of " + std::to_string(rows) + " x " + std::to_string(columns) + " cells");
    return CSheetRange(*m_sheet, Moved(m_area, 0, 0, rows, columns));
}

void CSheetRange::SetValue(std::string_view text) const { m_sheet->PutValue(m_area, text); }

void CSheetRange::Clear() const { m_sheet->ClearArea(m_area); }

std::optional<double> CSheetRange::ColumnWidth() const { return m_sheet->ColumnWidthOf(m_area); }

void CSheetRange::SetColumnWidth(double characters) const { m_sheet->SetColumnWidths(m_area, characters); }

void CSheetRange::SetRowHeight(double points) const { m_sheet->SetRowHeights(m_area, points); }

void CSheetRange::SetHorizontalAlignment(ESheetHorizontal alignment) const
{
    m_sheet->ChangeFormat(m_area, [&](CSheetFormat& format) { format.horizontal = alignment; });
}

void CSheetRange::SetVerticalAlignment(ESheetVertical alignment) const
{
    m_sheet->ChangeFormat(m_area, [&](CSheetFormat& format) { format.vertical = alignment; });
}

void CSheetRange::SetWrapText(bool wrap) const
{
    m_sheet->ChangeFormat(m_area, [&](CSheetFormat& format) { format.wrap = wrap; });
}

void CSheetRange::Merge() const { m_sheet->MergeArea(m_area); }

CSheetCharacters CSheetRange::Characters(int start, int length) const
{
    return {*m_sheet, m_area, start, length};
}
