#pragma once
// A block of cells of a CWorksheet, passed by value the way the worksheet
// writers pass a spreadsheet range: each writer gets its own copy of the cell
// where its section begins, moves it with Offset, widens it with Resize and
// formats what it covers. A range refers to its sheet, which must outlive it.
//
// Rows and columns count from 1; character positions for Characters count
// from 1, in characters (code points), clipped to the cell's text. Every
// operation on the range's cells applies to each cell it covers, except:
// SetValue on a merged block writes its top-left cell only (the other cells
// of a merged block hold nothing); Characters works on the range's top-left
// cell and only while it holds a string (a number or an empty cell has no
// characters to style, and a new value drops the runs); Borders draws the
// outline of the range, CellBorders the given edge of every cell.
//
// Failure: an Offset or Resize that leaves the sheet, a Resize to no rows or
// columns, and every refusal of worksheet.h throw CSheetError.

#include "workbook/worksheet.h"

#include <cstdint>
#include <optional>
#include <string_view>

class CSheetFontTarget {
public:
    void SetBold(bool bold) const;
    void SetItalic(bool italic) const;
    void SetSize(double points) const;    // 1 to 409
    void SetColorIndex(int index) const;  // palette: 0, 3, 5, 10, 15
    void SetColor(std::uint32_t bgr) const;  // 0x00BBGGRR

private:
    friend class CSheetRange;
    friend class CSheetCharacters;
    CSheetFontTarget(CWorksheet& sheet, const CSheetArea& area, bool run, int start, int length)
        : m_sheet(&sheet), m_area(area), m_run(run), m_start(start), m_length(length)
    {
    }
    void Apply(const CSheetFontChange& change) const;

    CWorksheet* m_sheet;
    CSheetArea m_area;
    bool m_run;    // a run of characters rather than the whole cells
    int m_start;   // first character, from 1
    int m_length;
};

class CSheetCharacters {
public:
    CSheetFontTarget Font() const { return {*m_sheet, m_area, true, m_start, m_length}; }

private:
    friend class CSheetRange;
    CSheetCharacters(CWorksheet& sheet, const CSheetArea& area, int start, int length)
        : m_sheet(&sheet), m_area(area), m_start(start), m_length(length)
    {
    }

    CWorksheet* m_sheet;
    CSheetArea m_area;
    int m_start;
    int m_length;
};

class CSheetInterior {
public:
    void SetColorIndex(int index) const;  // palette: 0 (no fill), 3, 5, 10, 15

private:
    friend class CSheetRange;
    CSheetInterior(CWorksheet& sheet, const CSheetArea& area) : m_sheet(&sheet), m_area(area) {}

    CWorksheet* m_sheet;
    CSheetArea m_area;
};

class CSheetBorderTarget {
public:
    // Continuous draws a thin line, or keeps a medium one; None removes it.
    void SetLineStyle(ESheetLineStyle style) const;
    // Draws the line in that weight.
    void SetWeight(ESheetBorderWeight weight) const;

private:
    friend class CSheetRange;
    CSheetBorderTarget(CWorksheet& sheet, const CSheetArea& area, ESheetEdge edge, bool eachCell)
        : m_sheet(&sheet), m_area(area), m_edge(edge), m_eachCell(eachCell)
    {
    }

    CWorksheet* m_sheet;
    CSheetArea m_area;
    ESheetEdge m_edge;
    bool m_eachCell;
};

class CSheetRange {
public:
    // Throws CSheetError when `area` does not lie on the sheet.
    CSheetRange(CWorksheet& sheet, const CSheetArea& area);

    CWorksheet& Sheet() const { return *m_sheet; }
    const CSheetArea& Area() const { return m_area; }
    int Row() const { return m_area.firstRow; }
    int Column() const { return m_area.firstColumn; }
    int RowCount() const { return m_area.RowCount(); }
    int ColumnCount() const { return m_area.ColumnCount(); }

    // The same size, moved; the same top-left cell, resized.
    CSheetRange Offset(int rows, int columns) const;
    CSheetRange Resize(int rows, int columns) const;

    void SetValue(std::string_view text) const;
    // Values, formats and runs of the covered cells, and every merged block
    // that touches them; widths and heights stay.
    void Clear() const;
    // The width shared by every column of the range; none when they differ.
    std::optional<double> ColumnWidth() const;
    void SetColumnWidth(double characters) const;  // 0 to 255
    void SetRowHeight(double points) const;        // 0 to 409
    void SetHorizontalAlignment(ESheetHorizontal alignment) const;
    void SetVerticalAlignment(ESheetVertical alignment) const;
    void SetWrapText(bool wrap) const;
    // One merged block over the range, taking in any block it touches; the
    // values of all but the top-left cell are dropped.
    void Merge() const;

    CSheetFontTarget Font() const { return {*m_sheet, m_area, false, 0, 0}; }
    CSheetCharacters Characters(int start, int length) const;
    CSheetInterior Interior() const { return {*m_sheet, m_area}; }
    CSheetBorderTarget Borders(ESheetEdge edge) const { return {*m_sheet, m_area, edge, false}; }
    CSheetBorderTarget CellBorders(ESheetEdge edge) const { return {*m_sheet, m_area, edge, true}; }

private:
    CWorksheet* m_sheet;
    CSheetArea m_area;
};
