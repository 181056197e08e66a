/*
 * Keeps a report as a flat list of owned items, with each item's height cached when it is added,
 * and carries the ten report fonts, text measurement through the page's measure, and lazy
 * pagination into page bands. Builders add items, and each AddItem can lower the lowest y that
 * pagination reads. Fonts may be added before or after items, because AddFont measures every item
 * again. Drawing walks the items once per band and skips those whose top falls outside the band or
 * whose span misses the rows shown. Text with per-character font or colour runs is measured and
 * drawn one UTF-8 character at a time. Adding an item or changing the page height or print scale
 * marks pagination out of date, so the next GetPageCount recomputes it.
 */
#include "reports/report_page.h"

#include "resources/string_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The swiss family with default pitch, written into the pitch-and-family byte of every report
// font.
constexpr BYTE kSwissDefaultPitch = 32;

struct ReportFontSpec {
    const char* face;
    int height;
    int weight;
    bool italic;
};

// Indexed by the g_nFont constants; heights are negative twips, so -200 means 10 pt characters
// (200 / 20).
constexpr ReportFontSpec kReportFonts[kReportFontCount] = {
    {"Arial", -200, 400, false},   {"Bahamas", -400, 400, false}, {"Bahamas", -400, 700, false},
    {"Arial", -140, 400, false},   {"Arial", -140, 400, true},    {"Arial", -200, 700, false},
    {"Arial", -200, 700, true},    {"Arial", -200, 400, true},    {"Arial", -160, 400, false},
    {"Arial", -240, 700, false},
};

// Hands `each` the code points of UTF-8 text in turn, each as the bytes that
// make it: a run position counts characters, and a character is never drawn
// in halves. A window paints every line at every paint, so the characters
// pass through one buffer and no list of them is made.
template <class Each>
void ForEachCharacter(const std::string& text, Each each)
{
    std::string character;
    const std::size_t length = text.size();
    for (std::size_t from = 0; from < length;) {
        std::size_t to = from + 1;
        // Bytes of the form 10xxxxxx continue the current code point; the first byte is always
        // taken, so even a stray continuation byte moves the loop on.
        while (to < length && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80)
            ++to;
        character.assign(text, from, to - from);
        each(character);
        from = to;
    }
}

// Grows the run array with `none` up to the position, so earlier characters keep "no change":
// position 3 on an empty array gives [none, none, none, value].
template <class T>
void SetRun(std::vector<T>& runs, int position, T value, T none)
{
    if (position < 0)
        return;
    const std::size_t at = static_cast<std::size_t>(position);
    if (runs.size() <= at)
        runs.resize(at + 1, none);
    runs[at] = value;
}

}  // namespace

LOGFONT GetReportFont(int index)
{
    // An index outside 0-9 uses the normal font's entry instead of reading past the table.
    const ReportFontSpec& spec = kReportFonts[index >= 0 && index < kReportFontCount ? index : 0];
    LOGFONT font;
    font.lfHeight = spec.height;
    font.lfWeight = spec.weight;
    font.lfItalic = spec.italic ? 1 : 0;
    font.lfPitchAndFamily = kSwissDefaultPitch;
    SetFaceName(font, spec.face);
    return font;
}

void AddReportFonts(CReportPage& page)
{
    for (int i = 0; i < kReportFontCount; ++i)
        page.AddFont(GetReportFont(i));
}

// ---- text ----

CReportText::CReportText(std::string text, int top, int left, COLORREF colour, int font)
    : CReportItem(top, left), m_strText(std::move(text)), m_Colour(colour), m_nFont(font)
{
}

CReportText::CReportText(unsigned id, int top, int left, COLORREF colour, int font)
    : CReportText(LoadResourceString(id), top, left, colour, font)
{
}

void CReportText::SetColumnFont(int position, int font) { SetRun(m_Fonts, position, font, kNoFontChange); }

void CReportText::SetColumnColour(int position, COLORREF colour)
{
    SetRun(m_Colours, position, colour, kNoColourChange);
}

int CReportText::GetWidth(const CReportPage& page) const { return page.MeasureText(m_strText, m_nFont).cx; }

int CReportText::GetHeight(const CReportPage& page) const { return page.MeasureText(m_strText, m_nFont).cy; }

// Without font runs the whole string is measured at once; with them, each character is measured in
// the font in force (a run's font lasts until a later run changes it), the widths are summed and
// the tallest height is kept.
CSize CReportText::GetDrawnSize(const CReportPage& page) const
{
    if (m_Fonts.empty())
        return page.MeasureText(m_strText, m_nFont);
    CSize size;
    int font = m_nFont;
    std::size_t i = 0;
    ForEachCharacter(m_strText, [&](const std::string& character) {
        if (i < m_Fonts.size() && m_Fonts[i] != kNoFontChange)
            font = m_Fonts[i];
        const CSize extent = page.MeasureText(character, font);
        size.cx += extent.cx;
        size.cy = std::max(size.cy, extent.cy);
        ++i;
    });
    return size;
}

void CReportText::Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const
{
    const CPoint at = page.GetCanvasPoint(*this, band);
    if (m_Fonts.empty() && m_Colours.empty()) {
        canvas.SetFont(page.GetFont(m_nFont));
        canvas.SetTextColour(FromColorRef(m_Colour));
        canvas.TextOut(at, m_strText);
        return;
    }
    // The LOGFONT is looked up again only when a run switches to a different font; a colour or
    // font set by a run carries on to later characters.
    int font = m_nFont;
    const LOGFONT* logfont = &page.GetFont(font);
    COLORREF colour = m_Colour;
    int x = at.x;
    std::size_t i = 0;
    ForEachCharacter(m_strText, [&](const std::string& character) {
        if (i < m_Colours.size() && m_Colours[i] != kNoColourChange)
            colour = m_Colours[i];
        if (i < m_Fonts.size() && m_Fonts[i] != kNoFontChange && m_Fonts[i] != font) {
            font = m_Fonts[i];
            logfont = &page.GetFont(font);
        }
        canvas.SetFont(*logfont);
        canvas.SetTextColour(FromColorRef(colour));
        canvas.TextOut({x, at.y}, character);
        x += canvas.MeasureText(character, *logfont).cx;
        ++i;
    });
}

// ---- rules and boxes ----

CReportHLine::CReportHLine(int length, int top, int left, int thickness)
    : CReportItem(top, left), m_nLength(length), m_nThickness(thickness)
{
}

void CReportHLine::Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const
{
    const CPoint at = page.GetCanvasPoint(*this, band);
    canvas.DrawLine(at, {at.x + m_nLength, at.y}, FromColorRef(kReportBlack));
}

CReportVLine::CReportVLine(int length, int top, int left, int thickness)
    : CReportItem(top, left), m_nLength(length), m_nThickness(thickness)
{
}

void CReportVLine::Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const
{
    const CPoint at = page.GetCanvasPoint(*this, band);
    canvas.DrawLine(at, {at.x, at.y + m_nLength}, FromColorRef(kReportBlack));
}

CReportBox::CReportBox(int width, int height, int top, int left, COLORREF colour)
    : CReportItem(top, left), m_nWidth(width), m_nHeight(height), m_Colour(colour)
{
}

void CReportBox::Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const
{
    const CPoint at = page.GetCanvasPoint(*this, band);
    canvas.FillRect({at.x, at.y, at.x + m_nWidth, at.y + m_nHeight}, FromColorRef(m_Colour));
}

// ---- page ----

CReportPage::CReportPage(std::shared_ptr<const ITextMeasure> measure) : m_pMeasure(std::move(measure))
{
    // Every measurement goes through m_pMeasure without a check, so a null measure is refused
    // here.
    if (!m_pMeasure)
        throw std::invalid_argument("a report page needs a text measure");
}

void CReportPage::AddItem(std::unique_ptr<CReportItem> item)
{
    // The height is measured now, with whatever fonts the page has, and cached for Draw's
    // visibility test; the bottom (top less height) can only lower the lowest y that Paginate
    // reads.
    const int height = item->GetHeight(*this);
    const int bottom = item->GetTop() - height;
    m_Items.push_back(std::move(item));
    m_Heights.push_back(height);
    m_bStale = true;
    m_nLowestY = std::min(m_nLowestY, bottom);
}

void CReportPage::AddItemCentred(std::unique_ptr<CReportItem> item)
{
    // Left is counted from the left margin, so the margin comes off the page-centred position: a
    // page of 12240 and an item of 2240 give (12240 - 2240) / 2 - 180 = 4820.
    item->SetLeft((m_nPageWidth - item->GetWidth(*this)) / 2 - m_nLeftMargin);
    AddItem(std::move(item));
}

void CReportPage::DeleteAllItems()
{
    m_Items.clear();
    m_Heights.clear();
}

int CReportPage::GetRightmostX() const
{
    int right = 0;
    for (const auto& item : m_Items)
        right = std::max(right, item->GetLeft() + item->GetWidth(*this));
    return right;
}

int CReportPage::AddFont(const LOGFONT& font)
{
    m_Fonts.push_back(font);
    // An item added before its font was measured in font 0.
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        m_Heights[i] = m_Items[i]->GetHeight(*this);
    return static_cast<int>(m_Fonts.size()) - 1;
}

const LOGFONT& CReportPage::GetFont(int index) const
{
    // Built once from font 0's entry so that a page with no fonts still measures and draws;
    // otherwise an out-of-range index falls back to the page's first font.
    static const LOGFONT fallback = GetReportFont(g_nFontNormal);
    if (m_Fonts.empty())
        return fallback;
    return m_Fonts[index >= 0 && index < GetFontCount() ? index : 0];
}

CSize CReportPage::MeasureText(const std::string& text, int font) const
{
    return m_pMeasure->MeasureText(text, GetFont(font));
}

void CReportPage::SetPageHeight(int height)
{
    m_nPageHeight = height;
    m_bStale = true;
}

int CReportPage::GetUsableHeight() const
{
    return m_nPageHeight - m_nTopMargin - m_nBottomMargin - kTwipsPerInch;
}

void CReportPage::SetPrintScale(double scale)
{
    // Any scale outside (0, 1), including 0 and negative values, means full size; an unchanged
    // scale leaves pagination as it is.
    const double kept = scale > 0.0 && scale < 1.0 ? scale : 1.0;
    if (kept == m_dPrintScale)
        return;
    m_dPrintScale = kept;
    m_bStale = true;
}

int CReportPage::GetBandHeight() const
{
    const int usable = GetUsableHeight();
    // Usable 13680 at scale 0.8 gives bands of 17100 twips of report, which shrink back to 13680
    // on paper.
    return m_dPrintScale < 1.0 ? static_cast<int>(usable / m_dPrintScale) : usable;
}

void CReportPage::Paginate()
{
    const int usable = GetBandHeight();
    // Counts whole bands down to the lowest item bottom: a lowest y of -20000 with bands of 13680
    // gives 20000 / 13680 + 1 = 2 pages; a band height of 0 or less gives one page.
    m_nPageCount = usable > 0 ? -m_nLowestY / usable + 1 : 1;
    m_bStale = false;
}

int CReportPage::GetPageCount()
{
    if (m_bStale)
        Paginate();
    return m_nPageCount;
}

void CReportPage::SetCurrentPage(int page)
{
    if (page >= 1 && page <= GetPageCount())
        m_nCurrentPage = page;
}

CReportBand CReportPage::GetScreenBand(int scrollX, int scrollY, int shownTop, int shownBottom) const
{
    // The band runs from 0 to below the lowest y, so every item with a top at or below 0 is a
    // candidate; scrolling down by scrollY moves the items up by that much.
    return {0, m_nLowestY - 1, scrollX, -scrollY, shownTop, shownBottom};
}

CReportBand CReportPage::GetPrintBand(int page) const
{
    const int usable = GetBandHeight();
    // A page too short for a band gets one unshifted band holding everything, matching Paginate's
    // single page.
    if (usable <= 0)
        return {0, m_nLowestY - 1, 0, 0};
    // Page 2 with bands of 13680 gives top -13680, bottom -27360 and offsetY -13680, so an item
    // whose top is -13680 lands at y = 360 + 13680 - 13680, the top margin.
    const int top = (1 - page) * usable;
    return {top, -page * usable, 0, top};
}

void CReportPage::Draw(ICanvas& canvas, const CReportBand& band) const
{
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const CReportItem& item = *m_Items[i];
        const int top = item.GetTop();
        // Keeps only tops in the half-open range (bottom, top]; because neighbouring bands share
        // an edge, an item on that edge belongs to exactly one page.
        if (band.bottom >= top || top > band.top)
            continue;
        // An item runs down its height from its top (up, for a rising rule).
        const int y = m_nTopMargin - top + band.offsetY;
        // A rising rule has a negative height, so the two ends of the span are ordered before the
        // test against the shown rows, which is widened by an inch on each side.
        const int from = std::min(y, y + m_Heights[i]);
        const int to = std::max(y, y + m_Heights[i]);
        if (to + kTwipsPerInch < band.shownTop || from - kTwipsPerInch > band.shownBottom)
            continue;
        item.Draw(canvas, *this, band);
    }
}

CPoint CReportPage::GetCanvasPoint(const CReportItem& item, const CReportBand& band) const
{
    return {m_nLeftMargin + item.GetLeft() - band.offsetX, m_nTopMargin - item.GetTop() + band.offsetY};
}
