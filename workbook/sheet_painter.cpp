/*
 * Renders a worksheet onto an ISheetCanvas in device units scaled by unitsPerPoint. CSheetLayout
 * adds up column widths and row heights once into running edge positions, reaching the last used
 * or explicitly sized row and column and extending them with default sizes beyond. It answers both
 * "where does index i start" and "which index holds position p". CSheetPainter builds this layout
 * when it is constructed, and Paint uses it to turn a scroll offset into visible rows and columns.
 * Paint then draws in layers: headings, background, gridlines, cell fills, merged blocks and
 * borders, and texts last; texts are measured earlier, so an unwrapped text can run on across
 * empty neighbours.
 */
#include "workbook/sheet_painter.h"

#include "workbook/sheet_address.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

constexpr CColour kBlack{0, 0, 0};
constexpr CColour kWhite{255, 255, 255};
constexpr CColour kGridline{212, 212, 212};
constexpr CColour kHeadingFill{240, 240, 240};
constexpr CColour kHeadingLine{160, 160, 160};

// A pixel of a 96-dpi screen, where a spreadsheet's sizes are counted.
constexpr double kPointsPerPixel = 0.75;
// LOGFONT weights for normal and bold text.
constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;

// Rounds a length in points to whole device units, so 10 points at 1.5 units a point gives 15.
int Units(double points, double unitsPerPoint) { return static_cast<int>(std::lround(points * unitsPerPoint)); }

// A spreadsheet's column width at 96 dpi: 7 pixels a character and 5 of
// padding; below one character, 12 pixels a character and no padding.
double ColumnPixels(double characters)
{
    // The default of 8.43 characters gives floor(59.51) + 5 = 64 pixels, which is 48 points; half
    // a character gives 6 pixels.
    return characters < 1.0 ? std::floor(characters * 12.0 + 0.5) : std::floor(characters * 7.0 + 0.5) + 5.0;
}

// Decimal digits of a non-negative count: 0 to 9 give 1, and 950 gives 3.
int Digits(int n)
{
    int digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

// A sheet a million rows long at printer resolution is longer than an int
// counts: its far end is drawn as far away as an int goes.
int Clamped(long long units) { return static_cast<int>(std::clamp<long long>(units, INT_MIN, INT_MAX)); }

CRect Intersect(const CRect& a, const CRect& b)
{
    // When the rectangles do not overlap, the result is empty or inverted, which callers test with
    // IsEmpty.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// A cell counts as holding a value only if it is stored and its kind is not Empty.
bool HasValue(const CSheetCell* cell) { return cell && cell->Kind() != ESheetValue::Empty; }

}  // namespace

LOGFONT MakeSheetFont(const CSheetFont& font, double unitsPerPoint)
{
    LOGFONT entry;
    // LOGFONT reads a negative height as the character height; the height is kept at least 1 unit,
    // so tiny scales still get a font.
    entry.lfHeight = -std::max(1, Units(font.size, unitsPerPoint));
    entry.lfWeight = font.bold ? kWeightBold : kWeightNormal;
    entry.lfItalic = font.italic ? 1 : 0;
    SetFaceName(entry, kSheetFontFace);
    return entry;
}

CColour MakeCanvasColour(const CSheetColour& colour)
{
    // Unpacks 0x00BBGGRR from the low byte up into red, green and blue; an automatic colour has
    // Rgb 0 and so comes out black.
    const std::uint32_t bgr = colour.Rgb();
    return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

// ---- layout ----

CSheetLayout::CSheetLayout(const CWorksheet& sheet, const ITextMeasure& measure, const CSheetPaintStyle& style)
{
    // Any scale not above zero, NaN included, falls back to 1 unit a point.
    const double upp = style.unitsPerPoint > 0.0 ? style.unitsPerPoint : 1.0;
    // One screen pixel in device units, never less than 1; gridlines, borders and text padding are
    // this thick.
    m_nLine = std::max(1, Units(kPointsPerPixel, upp));
    // Row height depends only on size, bold and italic, so each combination is measured once: the
    // height of "0" plus one line of padding above and below.
    std::map<std::tuple<double, bool, bool>, int> fontHeights;
    const auto fontHeight = [&](const CSheetFont& font) {
        const auto key = std::make_tuple(font.size, font.bold, font.italic);
        auto found = fontHeights.find(key);
        if (found == fontHeights.end())
            found = fontHeights.emplace(key, measure.MeasureText("0", MakeSheetFont(font, upp)).cy + 2 * m_nLine).first;
        return found->second;
    };

    const CSheetFont& defaultFont = sheet.DefaultFormat().font;
    const bool fixedRows = sheet.DefaultRowHeight().has_value();
    // A sheet-wide default row height replaces the font-based height of every row that has no
    // height of its own.
    m_nDefaultHeight = fixedRows ? Units(*sheet.DefaultRowHeight(), upp) : fontHeight(defaultFont);
    m_nDefaultWidth = Units(ColumnPixels(sheet.DefaultColumnWidth()) * kPointsPerPixel, upp);

    const std::optional<CSheetArea> used = sheet.UsedArea();
    // The tables reach the last used cell, or further if a row height or column width is set
    // beyond it; positions past that are extrapolated from the defaults.
    int lastRow = used ? used->lastRow : 0;
    int lastColumn = used ? used->lastColumn : 0;
    if (!sheet.RowHeights().empty())
        lastRow = std::max(lastRow, sheet.RowHeights().rbegin()->first);
    if (!sheet.ColumnWidths().empty())
        lastColumn = std::max(lastColumn, sheet.ColumnWidths().rbegin()->first);

    // Entry c is the right edge of column c, which is the left edge of column c + 1, and entry 0
    // is 0. The sums are clamped, so a huge sheet stops at INT_MAX instead of overflowing.
    m_columnLefts.assign(static_cast<std::size_t>(lastColumn) + 1, 0);
    for (int c = 1; c <= lastColumn; ++c)
        m_columnLefts[static_cast<std::size_t>(c)] =
            Clamped(static_cast<long long>(m_columnLefts[static_cast<std::size_t>(c) - 1]) +
                    Units(ColumnPixels(sheet.ColumnWidth(c)) * kPointsPerPixel, upp));

    std::vector<int> heights(static_cast<std::size_t>(lastRow) + 1, m_nDefaultHeight);
    // Without a fixed default, each row grows to its tallest cell font, rich-text runs included;
    // explicit row heights are applied afterwards, so they win.
    if (!fixedRows) {
        for (const auto& [address, cell] : sheet.StoredCells()) {
            int& height = heights[static_cast<std::size_t>(address.row)];
            height = std::max(height, fontHeight(cell.Format().font));
            for (const CSheetRunChange& run : cell.RunChanges())
                height = std::max(height, fontHeight(run.change.AppliedTo(cell.Format().font)));
        }
    }
    for (const auto& [row, points] : sheet.RowHeights())
        heights[static_cast<std::size_t>(row)] = Units(points, upp);
    m_rowTops.assign(static_cast<std::size_t>(lastRow) + 1, 0);
    for (int r = 1; r <= lastRow; ++r)
        m_rowTops[static_cast<std::size_t>(r)] =
            Clamped(static_cast<long long>(m_rowTops[static_cast<std::size_t>(r) - 1]) +
                    heights[static_cast<std::size_t>(r)]);

    if (style.headings) {
        CSheetFont headingFont;
        // The number column fits at least three digits, or more when the last row plus 100 needs
        // them: lastRow 950 gives 1050 and four '0's. A margin of six lines is added.
        const std::string widest(static_cast<std::size_t>(std::max(3, Digits(lastRow + 100))), '0');
        m_nHeadingWidth = measure.MeasureText(widest, MakeSheetFont(headingFont, upp)).cx + 6 * m_nLine;
        m_nHeadingHeight = m_nDefaultHeight;
    }
    // The extent is the far corner of the used area plus the headings; rows and columns that are
    // sized but unused do not enlarge it.
    m_extent = {m_nHeadingWidth + (used ? ColumnLeft(used->lastColumn + 1) : 0),
                m_nHeadingHeight + (used ? RowTop(used->lastRow + 1) : 0)};
}

int CSheetLayout::ColumnLeft(int column) const
{
    // Beyond the table, each extra column adds the default width: if the edges reach column 3,
    // column 6 starts two default widths right of column 4's left edge.
    const auto last = static_cast<long long>(m_columnLefts.size()) - 1;
    const long long i = std::clamp<long long>(column, 1, kSheetColumns + 1) - 1;
    if (i <= last)
        return m_columnLefts[static_cast<std::size_t>(i)];
    return Clamped(m_columnLefts.back() + (i - last) * m_nDefaultWidth);
}

int CSheetLayout::RowTop(int row) const
{
    // Works exactly as ColumnLeft does, using the row tops and the default row height.
    const auto last = static_cast<long long>(m_rowTops.size()) - 1;
    const long long i = std::clamp<long long>(row, 1, kSheetRows + 1) - 1;
    if (i <= last)
        return m_rowTops[static_cast<std::size_t>(i)];
    return Clamped(m_rowTops.back() + (i - last) * m_nDefaultHeight);
}

namespace {

// The 1-based index holding `at` among edges that start at 0: the last
// edge not beyond it; past the explicit edges, steps of `step`.
int IndexAt(const std::vector<int>& edges, int step, int at, int count)
{
    // A negative position maps to index 1. Inside the table, upper_bound finds the first edge
    // right of `at`, and that edge's position in the list is the index: edges {0, 64, 128} with at
    // 70 give 2. Past the table, whole steps from the last edge are added, capped at count.
    if (at < 0)
        return 1;
    if (at < edges.back()) {
        const auto above = std::upper_bound(edges.begin(), edges.end(), at);
        return static_cast<int>(above - edges.begin());
    }
    const long long beyond = step > 0 ? (static_cast<long long>(at) - edges.back()) / step : 0;
    return static_cast<int>(std::min<long long>(static_cast<long long>(edges.size()) + beyond, count));
}

}  // namespace

int CSheetLayout::ColumnAt(int x) const { return IndexAt(m_columnLefts, m_nDefaultWidth, x, kSheetColumns); }

int CSheetLayout::RowAt(int y) const { return IndexAt(m_rowTops, m_nDefaultHeight, y, kSheetRows); }

// ---- painting ----

CSheetPainter::CSheetPainter(const CWorksheet& sheet, const ITextMeasure& measure, const CSheetPaintStyle& style)
    : m_sheet(sheet), m_style(style), m_layout(sheet, measure, style)
{
    // The painter keeps its own copy of the style, with the same scale fallback the layout applied
    // for itself.
    if (!(m_style.unitsPerPoint > 0.0))
        m_style.unitsPerPoint = 1.0;
}

CRect CSheetPainter::CellRect(const CRect& cells, CPoint scroll, const CSheetArea& area) const
{
    // Right and bottom come from the next column's and row's edges, so a column or row of no size
    // gives an empty rectangle.
    return {cells.left + m_layout.ColumnLeft(area.firstColumn) - scroll.x,
            cells.top + m_layout.RowTop(area.firstRow) - scroll.y,
            cells.left + m_layout.ColumnLeft(area.lastColumn + 1) - scroll.x,
            cells.top + m_layout.RowTop(area.lastRow + 1) - scroll.y};
}

void CSheetPainter::PaintHeadings(ISheetCanvas& canvas, const CRect& target, const CRect& cells, CPoint scroll,
                                  int c0, int c1, int r0, int r1) const
{
    const int line = m_layout.LineWidth();
    canvas.SetFont(MakeSheetFont(CSheetFont(), m_style.unitsPerPoint));
    canvas.SetTextColour(kBlack);

    // The corner left of the letters and above the numbers only gets the heading fill.
    const CRect corner{target.left, target.top, cells.left, cells.top};
    canvas.FillRect(corner, kHeadingFill);

    const CRect letters = Intersect({cells.left, target.top, target.right, cells.top}, target);
    if (!letters.IsEmpty() && c0 <= c1) {
        canvas.SetClip(letters);
        canvas.FillRect(letters, kHeadingFill);
        for (int c = c0; c <= c1; ++c) {
            const CRect cell = CellRect(cells, scroll, {1, c, 1, c});
            // A column of no width draws no letter and no separator; rows are treated the same way
            // below.
            if (cell.Width() <= 0)
                continue;
            canvas.DrawText({cell.left, letters.top, cell.right, letters.bottom}, SheetColumnName(c),
                            TextAlign::CentreMiddle);
            canvas.FillRect({cell.right - line, letters.top, cell.right, letters.bottom}, kHeadingLine);
        }
    }
    const CRect numbers = Intersect({target.left, cells.top, cells.left, target.bottom}, target);
    if (!numbers.IsEmpty() && r0 <= r1) {
        canvas.SetClip(numbers);
        canvas.FillRect(numbers, kHeadingFill);
        for (int r = r0; r <= r1; ++r) {
            const CRect cell = CellRect(cells, scroll, {r, 1, r, 1});
            if (cell.Height() <= 0)
                continue;
            canvas.DrawText({numbers.left, cell.top, numbers.right, cell.bottom}, std::to_string(r),
                            TextAlign::CentreMiddle);
            canvas.FillRect({numbers.left, cell.bottom - line, numbers.right, cell.bottom}, kHeadingLine);
        }
    }
    canvas.ResetClip();
    // Once the clip is lifted, a line along the inner edge of each heading strip separates the
    // headings from the cells.
    canvas.FillRect(Intersect({target.left, cells.top - line, target.right, cells.top}, target), kHeadingLine);
    canvas.FillRect(Intersect({cells.left - line, target.top, cells.left, target.bottom}, target), kHeadingLine);
}

namespace {

struct Piece {
    std::string text;
    LOGFONT font;
    CColour colour;
    CSize size;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int height = 0;
};

// The face is never compared, because every piece uses kSheetFontFace.
bool SameLook(const Piece& a, const Piece& b)
{
    return a.font.lfHeight == b.font.lfHeight && a.font.lfWeight == b.font.lfWeight &&
           a.font.lfItalic == b.font.lfItalic && a.colour == b.colour;
}

// Neighbours in one font and colour are drawn as one.
void AddPiece(Line& line, Piece piece)
{
    // Width always adds up and height takes the tallest piece, whether or not the piece merges
    // with the last one.
    line.width += piece.size.cx;
    line.height = std::max(line.height, piece.size.cy);
    if (!line.pieces.empty() && SameLook(line.pieces.back(), piece)) {
        Piece& last = line.pieces.back();
        last.text += piece.text;
        last.size.cx += piece.size.cx;
        last.size.cy = std::max(last.size.cy, piece.size.cy);
        return;
    }
    line.pieces.push_back(std::move(piece));
}

// Words with the blanks after them, and line breaks on their own.
std::vector<std::string> Words(const std::string& text)
{
    // Each word keeps the blanks after it, and a run of blanks ends only before a non-blank or at
    // the end: "ab  cd\nx" gives "ab  ", "cd", "\n" and "x".
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            if (!word.empty())
                words.push_back(word);
            words.emplace_back("\n");
            word.clear();
            continue;
        }
        word += c;
        if (c == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

}  // namespace

void CSheetPainter::PaintText(ISheetCanvas& canvas, const CRect& clip, const CRect& box, CSheetAddress address,
                              bool mayClip, bool merged) const
{
    const CSheetCell* cell = m_sheet.FindCell(address);
    if (!HasValue(cell))
        return;
    const CSheetFormat& format = cell->Format();
    const int pad = m_layout.LineWidth();
    const double upp = m_style.unitsPerPoint;
    // The width left for text after one line of padding on each side.
    const int room = box.Width() - 2 * pad;
    const bool number = cell->Kind() == ESheetValue::Number;
    // Numbers never wrap, whatever the format says.
    const bool wrap = format.wrap && !number;

    std::vector<Line> lines(1);
    const auto piece = [&](const std::string& text, const CSheetFont& font) {
        const LOGFONT entry = MakeSheetFont(font, upp);
        return Piece{text, entry, MakeCanvasColour(font.colour), canvas.MeasureText(text, entry)};
    };
    for (const CSheetTextRun& run : m_sheet.TextRuns(address)) {
        // Unwrapped, each run stays one piece on a single line, however wide it is.
        if (!wrap) {
            AddPiece(lines.back(), piece(run.text, run.font));
            continue;
        }
        for (const std::string& word : Words(run.text)) {
            if (word == "\n") {
                lines.emplace_back();
                continue;
            }
            Piece next = piece(word, run.font);
            // A blank at the end of a line takes no room.
            std::string shown = word;
            while (!shown.empty() && shown.back() == ' ')
                shown.pop_back();
            // The fit test uses the word without its trailing blanks, but the line's width grows
            // by the whole piece, blanks included.
            const int needed = shown.size() == word.size() ? next.size.cx : canvas.MeasureText(shown, next.font).cx;
            // A new line starts only when the current one already holds something, so a word wider
            // than room sits alone on its own line.
            if (!lines.back().pieces.empty() && lines.back().width + needed > room)
                lines.emplace_back();
            AddPiece(lines.back(), std::move(next));
        }
    }
    if (number && lines.front().width > room) {
        // A number cut short would read as another number.
        const CSheetFont& font = format.font;
        // The width of '#' is kept at least 1, so the division cannot be by zero: room 50 with a
        // 7-unit '#' shows seven hashes, and room 0 or less shows none.
        const int hash = std::max(1, piece("#", font).size.cx);
        lines.front() = Line();
        AddPiece(lines.front(), piece(std::string(static_cast<std::size_t>(std::max(0, room / hash)), '#'), font));
    }

    int total = 0;
    for (const Line& line : lines)
        total += std::max(line.height, 0);
    // Bottom alignment ends the last line one pad above the box bottom; a text taller than the box
    // then starts above it, and the clip below cuts it.
    int y = format.vertical == ESheetVertical::Top ? box.top + pad : box.bottom - pad - total;
    // Only numbers in General alignment go to the right; everything else starts at the left pad.
    const bool right = number && format.horizontal == ESheetHorizontal::General;

    // A clip to the box is set only when the text may leave it; otherwise only the caller's clip
    // applies.
    const bool clipped = mayClip || wrap || merged || total > box.Height();
    if (clipped)
        canvas.SetClip(Intersect(box, clip));
    for (const Line& line : lines) {
        int x = right ? box.right - pad - line.width : box.left + pad;
        for (const Piece& p : line.pieces) {
            canvas.SetFont(p.font);
            canvas.SetTextColour(p.colour);
            // The pieces of one line share a bottom edge: each is moved down by the line height
            // less its own height.
            canvas.TextOut({x, y + line.height - p.size.cy}, p.text);
            x += p.size.cx;
        }
        y += line.height;
    }
    if (clipped)
        canvas.SetClip(clip);
}

void CSheetPainter::Paint(ISheetCanvas& canvas, const CRect& target, CPoint scroll) const
{
    if (target.IsEmpty())
        return;
    const int line = m_layout.LineWidth();
    const CRect cells{target.left + m_layout.HeadingWidth(), target.top + m_layout.HeadingHeight(), target.right,
                      target.bottom};
    const int c0 = m_layout.ColumnAt(scroll.x);
    // Visible columns and rows run from the scroll offset across the cells area; the max counts at
    // least one pixel even when the area is empty.
    const int c1 = m_layout.ColumnAt(scroll.x + std::max(cells.Width(), 1) - 1);
    const int r0 = m_layout.RowAt(scroll.y);
    const int r1 = m_layout.RowAt(scroll.y + std::max(cells.Height(), 1) - 1);
    if (m_style.headings)
        PaintHeadings(canvas, target, cells, scroll, c0, c1, r0, r1);
    if (cells.IsEmpty())
        return;

    const CSheetArea visible{r0, c0, r1, c1};
    const auto rect = [&](const CSheetArea& area) { return CellRect(cells, scroll, area); };
    const auto cellRect = [&](CSheetAddress a) { return rect({a.row, a.column, a.row, a.column}); };
    const CSheetFormat& defaults = m_sheet.DefaultFormat();
    // Cells without their own fill show the sheet's default fill, or white when that is automatic
    // too.
    const CColour background = defaults.fill.IsAutomatic() ? kWhite : MakeCanvasColour(defaults.fill);
    const auto fillOf = [&](const CSheetFormat& format) {
        return format.fill.IsAutomatic() ? background : MakeCanvasColour(format.fill);
    };

    // The first row's and column's borders lie on the headings' edge.
    const CRect clip = Intersect({cells.left - line, cells.top - line, cells.right, cells.bottom}, target);
    canvas.SetClip(clip);
    canvas.FillRect(cells, background);

    std::vector<CSheetArea> merges;
    // Only merged areas that touch the visible range are kept, and every later lookup scans this
    // short list.
    for (const CSheetArea& area : m_sheet.MergedAreas())
        if (area.Intersects(visible))
            merges.push_back(area);
    const auto mergeAt = [&](CSheetAddress a) -> const CSheetArea* {
        for (const CSheetArea& area : merges)
            if (area.Contains(a))
                return &area;
        return nullptr;
    };
    // StoredCells is ordered row by row and then by column, so one row's cells between two columns
    // form a single iterator range.
    const auto visibleCells = [&](int row, int first, int last) {
        const auto& stored = m_sheet.StoredCells();
        return std::make_pair(stored.lower_bound({row, first}), stored.upper_bound({row, last}));
    };

    // Each gridline lies inside the cell it closes, along the column's right edge or the row's
    // bottom edge; fills painted later cover it.
    if (m_style.gridlines) {
        const CRect area = rect(visible);
        for (int c = c0; c <= c1; ++c) {
            const CRect column = rect({r0, c, r1, c});
            if (column.Width() > 0)
                canvas.FillRect({column.right - line, area.top, column.right, area.bottom}, kGridline);
        }
        for (int r = r0; r <= r1; ++r) {
            const CRect row = rect({r, c0, r, c1});
            if (row.Height() > 0)
                canvas.FillRect({area.left, row.bottom - line, area.right, row.bottom}, kGridline);
        }
    }

    // A cell with its own fill paints over its gridlines; cells inside a merged area are left to
    // the next loop.
    for (int r = r0; r <= r1; ++r) {
        const auto [begin, end] = visibleCells(r, c0, c1);
        for (auto it = begin; it != end; ++it)
            if (!it->second.Format().fill.IsAutomatic() && !mergeAt(it->first))
                canvas.FillRect(cellRect(it->first), fillOf(it->second.Format()));
    }
    for (const CSheetArea& area : merges) {
        const CRect block = rect(area);
        const CSheetFormat& format = m_sheet.FormatAt(area.TopLeft());
        // An unfilled merged block is blanked short of its right and bottom line, so the inner
        // gridlines vanish and the outer ones stay.
        if (format.fill.IsAutomatic())
            canvas.FillRect({block.left, block.top, block.right - line, block.bottom - line}, background);
        else
            canvas.FillRect(block, fillOf(format));
    }

    // Texts, from every cell of a visible row that can reach the visible
    // columns: a left-aligned text starting left of them may run on into
    // them over empty cells.
    struct Text {
        CSheetAddress address;
        CRect box;
        bool cut;
    };
    std::vector<Text> texts;
    const auto emptyAt = [&](CSheetAddress a) {
        return !HasValue(m_sheet.FindCell(a)) && !m_sheet.MergedAreaAt(a).has_value();
    };
    for (int r = r0; r <= r1; ++r) {
        const auto& stored = m_sheet.StoredCells();
        auto [begin, end] = visibleCells(r, c0, c1);
        // Steps back from the first visible stored cell to the nearest cell in the row that holds
        // a value, so a text starting left of c0 can run on into view; that nearer value would
        // stop any text further left.
        for (auto before = begin; before != stored.begin();) {
            --before;
            if (before->first.row != r)
                break;
            if (HasValue(&before->second)) {
                begin = before;
                break;
            }
        }
        for (auto it = begin; it != end; ++it) {
            const CSheetCell& cell = it->second;
            const CSheetAddress a = it->first;
            // Merged cells are skipped here and painted afterwards as whole blocks.
            if (!HasValue(&cell) || m_sheet.MergedAreaAt(a))
                continue;
            CRect box = cellRect(a);
            bool cut = false;
            // Only unwrapped text runs on. The box grows one cell at a time while the text plus
            // padding does not fit and the next cell is empty and unmerged, so 150 units of text
            // over 64-unit cells take three cells.
            if (cell.Kind() == ESheetValue::Text && !cell.Format().wrap) {
                int needed = 2 * line;
                for (const CSheetTextRun& run : m_sheet.TextRuns(a))
                    needed += canvas.MeasureText(run.text, MakeSheetFont(run.font, m_style.unitsPerPoint)).cx;
                int last = a.column;
                while (box.Width() < needed && last < kSheetColumns && emptyAt({r, last + 1})) {
                    ++last;
                    box.right = rect({r, last, r, last}).right;
                }
                // If the empty cells run out first, the text is marked to be clipped to its
                // widened box.
                cut = box.Width() < needed;
                if (m_style.gridlines)
                    for (int c = a.column; c < last; ++c) {
                        const CRect under = rect({r, c, r, c});
                        canvas.FillRect({under.right - line, under.top, under.right, under.bottom - line},
                                        fillOf(m_sheet.FormatAt({r, c})));
                    }
            }
            // A text is kept when its box reaches into the cells area and it starts at or before
            // the last visible column.
            if (box.right > cells.left && a.column <= c1)
                texts.push_back({a, box, cut});
        }
    }

    // When the default format has borders, every visible cell is checked through FormatAt;
    // otherwise only stored cells can carry borders.
    const bool defaultBorders = std::any_of(defaults.borders.begin(), defaults.borders.end(),
                                            [](ESheetLine l) { return l != ESheetLine::None; });
    // In a merged area only the outer edges are drawn. A thin line covers the one-line seam on its
    // edge and a medium line adds one more line outward; each starts one line before the left or
    // top, so corners meet the neighbours' lines.
    const auto drawBorders = [&](CSheetAddress a, const CSheetFormat& format) {
        const CSheetArea* block = mergeAt(a);
        const CRect box = cellRect(a);
        for (const ESheetEdge edge : {ESheetEdge::Left, ESheetEdge::Top, ESheetEdge::Bottom, ESheetEdge::Right}) {
            const ESheetLine drawn = format.Border(edge);
            if (drawn == ESheetLine::None)
                continue;
            const int beyond = drawn == ESheetLine::Medium ? line : 0;
            switch (edge) {
            case ESheetEdge::Left:
                if (!block || a.column == block->firstColumn)
                    canvas.FillRect({box.left - line, box.top - line, box.left + beyond, box.bottom}, kBlack);
                break;
            case ESheetEdge::Right:
                if (!block || a.column == block->lastColumn)
                    canvas.FillRect({box.right - line, box.top - line, box.right + beyond, box.bottom}, kBlack);
                break;
            case ESheetEdge::Top:
                if (!block || a.row == block->firstRow)
                    canvas.FillRect({box.left - line, box.top - line, box.right, box.top + beyond}, kBlack);
                break;
            case ESheetEdge::Bottom:
                if (!block || a.row == block->lastRow)
                    canvas.FillRect({box.left - line, box.bottom - line, box.right, box.bottom + beyond}, kBlack);
                break;
            }
        }
    };
    for (int r = r0; r <= r1; ++r) {
        if (defaultBorders) {
            for (int c = c0; c <= c1; ++c)
                drawBorders({r, c}, m_sheet.FormatAt({r, c}));
            continue;
        }
        const auto [begin, end] = visibleCells(r, c0, c1);
        for (auto it = begin; it != end; ++it)
            drawBorders(it->first, it->second.Format());
    }

    // Texts stay inside the cells, off the headings' edge.
    const CRect inside = Intersect(cells, target);
    canvas.SetClip(inside);
    // Texts are painted after the fills and borders so they lie on top; merged blocks are always
    // clipped to their block.
    for (const Text& text : texts)
        PaintText(canvas, inside, text.box, text.address, text.cut, false);
    for (const CSheetArea& area : merges)
        PaintText(canvas, inside, rect(area), area.TopLeft(), true, true);
    canvas.ResetClip();
}
