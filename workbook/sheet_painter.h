#pragma once
// Draws a worksheet as a spreadsheet shows it, through the drawing canvas,
// for the workbook window and its printout alike: column letters and row
// numbers (window only), gridlines (window only), fills, thin and medium
// borders, merged blocks, every font of every run in its colour, numbers
// right-aligned unless the cell says left, text that runs on over the empty
// cells to its right, wrapped text, and row heights and column widths as the
// sheet gives them. Only what falls inside the target rectangle is drawn,
// so a screenful costs the same however long the sheet is.
//
// Read-only: the painter never changes the sheet. A number too wide for its
// cell shows as "#" marks, never cut, so no digit can go missing unseen.
//
// Units: the canvas's own. The style says how many make a point (4/3 on a
// 96-dpi screen); a column width in characters becomes the pixels a
// spreadsheet gives it at 96 dpi (7 per character and 5 of padding), scaled
// to points; a row without a height of its own is as tall as the largest
// font among its cells (the sheet's default font at least). Fonts are font
// entries of the sheet's face, their height the size in canvas units.
//
// Nothing fails: what cannot be drawn is left out.

#include "draw/canvas.h"
#include "workbook/worksheet.h"

#include <vector>

// The painter draws on any canvas: the window's and the printout's are the
// program's canvas on a device context.
using ISheetCanvas = ICanvas;

struct CSheetPaintStyle {
    double unitsPerPoint = 96.0 / 72.0;
    bool headings = true;   // column letters and row numbers
    bool gridlines = true;  // the light lines between cells
};

// The canvas font of a cell font.
LOGFONT MakeSheetFont(const CSheetFont& font, double unitsPerPoint);
// 0x00BBGGRR as a canvas colour; automatic is black.
CColour MakeCanvasColour(const CSheetColour& colour);

// Where the rows and columns lie, in canvas units from the top-left corner
// of cell A1. Made once for a sheet as it stands: a sheet that changes needs
// a new layout.
class CSheetLayout {
public:
    CSheetLayout(const CWorksheet& sheet, const ITextMeasure& measure, const CSheetPaintStyle& style);

    // Column 1 .. kSheetColumns + 1 (the right edge of the last column).
    int ColumnLeft(int column) const;
    int ColumnWidth(int column) const { return ColumnLeft(column + 1) - ColumnLeft(column); }
    int RowTop(int row) const;
    int RowHeight(int row) const { return RowTop(row + 1) - RowTop(row); }
    // The column or row that holds a distance from A1's corner, clamped to
    // the sheet.
    int ColumnAt(int x) const;
    int RowAt(int y) const;

    // The strips of row numbers and column letters; 0 without headings.
    int HeadingWidth() const { return m_nHeadingWidth; }
    int HeadingHeight() const { return m_nHeadingHeight; }
    // Headings and every used row and column.
    CSize Extent() const { return m_extent; }
    // One line's width: thin borders and gridlines; medium borders are two.
    int LineWidth() const { return m_nLine; }

private:
    // Explicit edges up to the last row and column anything sets; the rest
    // have the default size.
    std::vector<int> m_columnLefts;  // [0] is column 1
    std::vector<int> m_rowTops;
    int m_nDefaultWidth = 0;
    int m_nDefaultHeight = 0;
    int m_nHeadingWidth = 0;
    int m_nHeadingHeight = 0;
    int m_nLine = 1;
    CSize m_extent;
};

class CSheetPainter {
public:
    // Measures the rows with `measure`, which should measure as the canvas
    // painted on will.
    CSheetPainter(const CWorksheet& sheet, const ITextMeasure& measure, const CSheetPaintStyle& style = {});

    const CSheetLayout& Layout() const { return m_layout; }

    // Paints into `target` the part of the sheet whose corner, counted from
    // A1's, is `scroll`: headings along the target's top and left edges
    // (when the style has them), cells in the rest.
    void Paint(ISheetCanvas& canvas, const CRect& target, CPoint scroll) const;

private:
    void PaintHeadings(ISheetCanvas& canvas, const CRect& target, const CRect& cells, CPoint scroll, int c0, int c1,
                       int r0, int r1) const;
    CRect CellRect(const CRect& cells, CPoint scroll, const CSheetArea& area) const;
    void PaintText(ISheetCanvas& canvas, const CRect& clip, const CRect& box, CSheetAddress address, bool mayClip,
                   bool merged) const;

    const CWorksheet& m_sheet;
    CSheetPaintStyle m_style;
    CSheetLayout m_layout;
};
