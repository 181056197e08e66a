/*
 * Splits a sheet's used cells into printed pages. Bands groups row or column indexes into runs
 * that each fit a page length. The plan settles the scale, then bands the columns (a single band
 * when fitted to width) and the rows, and makes one page for each pair, with columns outer so
 * pages run down before across.
 */
#include "workbook/sheet_print.h"

#include <algorithm>
#include <cmath>

namespace {

struct Band {
    int first;
    int last;
};

// Consecutive indexes from 1 to `last`, each band as many as fit into
// `room` (at least one), by the edges `edge(i)` (the start of index i).
template <typename Edge>
std::vector<Band> Bands(int last, long long room, Edge edge)
{
    std::vector<Band> bands;
    for (int first = 1; first <= last;) {
        int end = first;
        // edge(end + 2) is the far edge of index end + 1, so a band grows only while that next
        // index still fits in room, measured from the band's start. For example, edges 0, 10, 20,
        // 30 with room 25 give bands 1–2 and 3. A first index too large on its own still gets a
        // band of its own.
        while (end < last && static_cast<long long>(edge(end + 2)) - edge(first) <= room)
            ++end;
        bands.push_back({first, end});
        first = end + 1;
    }
    return bands;
}

}  // namespace

CSheetPrintPlan::CSheetPrintPlan(const CSheetLayout& layout, const std::optional<CSheetArea>& used, CSize printable,
                                 const CSheetPageSetup& setup)
{
    const int lastRow = used ? used->lastRow : 1;
    const int lastColumn = used ? used->lastColumn : 1;
    const long long width = static_cast<long long>(layout.ColumnLeft(lastColumn + 1)) - layout.ColumnLeft(1);
    const int printableWidth = std::max(1, printable.cx);
    const int printableHeight = std::max(1, printable.cy);
    if (setup.fitToPageWidth && width > printableWidth)
        m_dScale = static_cast<double>(printableWidth) / static_cast<double>(width);

    const auto columnLeft = [&](int c) { return layout.ColumnLeft(c); };
    const auto rowTop = [&](int r) { return layout.RowTop(r); };
    const std::vector<Band> columns =
        setup.fitToPageWidth ? std::vector<Band>{{1, lastColumn}}
                             : Bands(lastColumn, static_cast<long long>(std::floor(printableWidth / m_dScale)), columnLeft);
    const std::vector<Band> rows =
        Bands(lastRow, static_cast<long long>(std::floor(printableHeight / m_dScale)), rowTop);

    for (const Band& c : columns)
        for (const Band& r : rows) {
            CSheetPrintPage page;
            page.corner = {layout.ColumnLeft(c.first), layout.RowTop(r.first)};
            page.size = {layout.ColumnLeft(c.last + 1) - page.corner.x, layout.RowTop(r.last + 1) - page.corner.y};
            page.cells = {r.first, c.first, r.last, c.last};
            m_pages.push_back(page);
        }
}

void CSheetPageSetupFields::DoDataExchange(CDataExchange& dx)
{
    DDX_Radio(dx, kIdcSheetPortrait, m_nOrientation);
    DDX_Check(dx, kIdcSheetFitToWidth, m_bFitToWidth);
}
