#pragma once
// A printed report laid out once as a flat list of positioned items (lines
// of text, rules and filled boxes) on one long sheet, drawn whole on screen
// or one page band at a time on paper.
//
// Units are twips (1/1440 inch). Report coordinates: x from the page's left
// margin, y 0 at the top of the report and negative downward; an item's top
// is its y and its bottom its y less its height. A page band of usable height
// (page height less both margins less the inch held back under each band, so
// 13680 on an 11-inch page) holds the items whose TOP lies in it: nothing is
// clipped at a band's bottom, and an item is printed on the page of its top
// alone. A report printed shrunk (its width does not fit the paper) takes
// bands of its usable height divided by the print scale, so that each page,
// shrunk, is filled to its foot.
//
// Drawing goes through an ICanvas in twips with y growing DOWNWARD from the
// corner of the page (the printable area on paper, or the window): an item
// lands at
//     x = left margin + item left - band.offsetX
//     y = top margin - item top + band.offsetY
// so the top of a printed band lands on the page's top margin. The window
// or printout scales twips to its device (with the print fit of
// reports/print_fit.h on paper). Rules are DrawLine calls one twip wide: a
// canvas that scales twips down must still draw them at least one device
// pixel wide, as a default pen does.
//
// Text is measured through the ITextMeasure the page holds (in twips: a
// font's negative height is its character height in twips), never through a
// window, so layouts and page counts are the same on every display and on
// paper. Text with per-character runs is drawn a character at a time,
// advancing by the canvas's own widths.
//
// Failures: a page made without a measure throws std::invalid_argument. A
// font index outside the page's fonts draws and measures in font 0 (or a
// default font when the page has none); a page too short to hold a band
// prints everything on one page. Nothing else fails.

#include "draw/canvas.h"
#include "draw/geometry.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

class CReportPage;

// The report fonts by index, in the order the page receives them
// (AddReportFonts). All are swiss with default pitch.
inline constexpr int g_nFontNormal = 0;       // "Arial" 10 pt
inline constexpr int g_nFontTitle = 1;        // "Bahamas" 20 pt
inline constexpr int g_nFontTitleBold = 2;    // "Bahamas" 20 pt bold
inline constexpr int g_nFontSmall = 3;        // "Arial" 7 pt
inline constexpr int g_nFontSmallItalic = 4;  // "Arial" 7 pt italic
inline constexpr int g_nFontBold = 5;         // "Arial" 10 pt bold
inline constexpr int g_nFontBoldItalic = 6;   // "Arial" 10 pt bold italic
inline constexpr int g_nFontItalic = 7;       // "Arial" 10 pt italic
inline constexpr int g_nFontCompact = 8;      // "Arial" 8 pt
inline constexpr int g_nFontLargeBold = 9;    // "Arial" 12 pt bold
inline constexpr int kReportFontCount = 10;

// The entry of report font 0-9 (heights in twips, negative: the characters'
// height). The face is stored as named; the canvas draws it in its stand-in
// (GetStandInFace: "Bahamas" is drawn in the sans face).
LOGFONT GetReportFont(int index);
// Adds the ten report fonts in index order.
void AddReportFonts(CReportPage& page);

// The report colours.
inline constexpr COLORREF kReportBlack = 0x000000;
inline constexpr COLORREF kReportBlue = 0xC80000;
inline constexpr COLORREF kReportRed = 0x0000C8;
inline constexpr COLORREF kReportGreen = 0x14A014;
inline constexpr COLORREF kReportShade = 0xD7D7D7;
// In a run array: no change at that character.
inline constexpr int kNoFontChange = -1;
inline constexpr COLORREF kNoColourChange = 0xFFFFFFFF;

// The items drawn and where they land (see the file's head).
struct CReportBand {
    int top = 0;     // items whose top is at most this ...
    int bottom = 0;  // ... and greater than this are drawn
    int offsetX = 0;
    int offsetY = 0;
    // The canvas rows that show (twips, downward as the canvas's y): items
    // that reach no row within an inch of them are left out, so a window
    // that shows a screenful of a long report draws that screenful. The
    // inch covers text drawn taller than its measured line.
    int shownTop = std::numeric_limits<int>::min();
    int shownBottom = std::numeric_limits<int>::max();
};

class CReportItem {
public:
    CReportItem(int top, int left) : m_nTop(top), m_nLeft(left) {}
    virtual ~CReportItem() = default;
    CReportItem(const CReportItem&) = delete;
    CReportItem& operator=(const CReportItem&) = delete;

    int GetTop() const { return m_nTop; }
    int GetLeft() const { return m_nLeft; }
    void SetTop(int top) { m_nTop = top; }
    void SetLeft(int left) { m_nLeft = left; }

    virtual void Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const = 0;
    virtual int GetWidth(const CReportPage& page) const = 0;
    virtual int GetHeight(const CReportPage& page) const = 0;

private:
    int m_nTop;
    int m_nLeft;
};

// One line of text. Runs change the font or colour from a character on
// (characters counted as UTF-8 code points) until a later run changes it
// again; the item's size is that of the whole text in the item's own font.
class CReportText : public CReportItem {
public:
    CReportText(std::string text, int top, int left, COLORREF colour, int font);
    // The string-table text of `id` (std::out_of_range for an unknown id).
    CReportText(unsigned id, int top, int left, COLORREF colour, int font);

    // A negative position changes nothing.
    void SetColumnFont(int position, int font);
    void SetColumnColour(int position, COLORREF colour);
    bool HasColumnFonts() const { return !m_Fonts.empty(); }
    bool HasColumnColours() const { return !m_Colours.empty(); }

    const std::string& GetText() const { return m_strText; }
    COLORREF GetColour() const { return m_Colour; }
    int GetFontIndex() const { return m_nFont; }
    // The run arrays, kNoFontChange / kNoColourChange where nothing changes.
    const std::vector<int>& GetColumnFonts() const { return m_Fonts; }
    const std::vector<COLORREF>& GetColumnColours() const { return m_Colours; }

    void Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const override;
    int GetWidth(const CReportPage& page) const override;
    int GetHeight(const CReportPage& page) const override;
    // The room the text takes as drawn: with runs, each character in its
    // own font, which may be wider or taller than the item's size.
    CSize GetDrawnSize(const CReportPage& page) const;

private:
    std::string m_strText;
    COLORREF m_Colour;
    int m_nFont;
    std::vector<int> m_Fonts;
    std::vector<COLORREF> m_Colours;
};

// A black rule to the right; its thickness only counts as its height.
class CReportHLine : public CReportItem {
public:
    CReportHLine(int length, int top, int left, int thickness);
    int GetLength() const { return m_nLength; }
    void Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const override;
    int GetWidth(const CReportPage&) const override { return m_nLength; }
    int GetHeight(const CReportPage&) const override { return m_nThickness; }

private:
    int m_nLength;
    int m_nThickness;
};

// A black rule downward from its top; a negative length rises.
class CReportVLine : public CReportItem {
public:
    CReportVLine(int length, int top, int left, int thickness);
    int GetLength() const { return m_nLength; }
    void Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const override;
    int GetWidth(const CReportPage&) const override { return m_nThickness; }
    int GetHeight(const CReportPage&) const override { return m_nLength; }

private:
    int m_nLength;
    int m_nThickness;
};

// A filled rectangle without an outline.
class CReportBox : public CReportItem {
public:
    CReportBox(int width, int height, int top, int left, COLORREF colour);
    COLORREF GetColour() const { return m_Colour; }
    void Draw(ICanvas& canvas, const CReportPage& page, const CReportBand& band) const override;
    int GetWidth(const CReportPage&) const override { return m_nWidth; }
    int GetHeight(const CReportPage&) const override { return m_nHeight; }

private:
    int m_nWidth;
    int m_nHeight;
    COLORREF m_Colour;
};

class CReportPage {
public:
    explicit CReportPage(std::shared_ptr<const ITextMeasure> measure);
    CReportPage(const CReportPage&) = delete;
    CReportPage& operator=(const CReportPage&) = delete;

    // The page owns the item from now on; the lowest y follows its bottom.
    void AddItem(std::unique_ptr<CReportItem> item);
    // Centred on the whole page width (so an item wider than the page gets
    // a negative left), then added.
    void AddItemCentred(std::unique_ptr<CReportItem> item);
    // Every item goes; the lowest y and the page count stay as they were.
    void DeleteAllItems();
    const std::vector<std::unique_ptr<CReportItem>>& GetItems() const { return m_Items; }

    // The lowest item bottom so far, 0 or negative: the builders' cursor.
    int GetLowestY() const { return m_nLowestY; }
    // The rightmost item edge from the left margin (0 for an empty page).
    int GetRightmostX() const;

    int AddFont(const LOGFONT& font);
    const LOGFONT& GetFont(int index) const;
    int GetFontCount() const { return static_cast<int>(m_Fonts.size()); }
    // One line of `text` in the font at `index`, in twips.
    CSize MeasureText(const std::string& text, int font) const;

    void SetPageWidth(int width) { m_nPageWidth = width; }
    void SetPageHeight(int height);
    int GetPageWidth() const { return m_nPageWidth; }
    int GetPageHeight() const { return m_nPageHeight; }
    void SetLeftMargin(int margin) { m_nLeftMargin = margin; }
    int GetLeftMargin() const { return m_nLeftMargin; }
    int GetRightMargin() const { return m_nRightMargin; }
    int GetTopMargin() const { return m_nTopMargin; }
    int GetBottomMargin() const { return m_nBottomMargin; }
    // Page height less both margins less the inch under each band.
    int GetUsableHeight() const;
    // The scale the pages are printed at (above 0, at most 1; 1 when the
    // report's width fits the paper), and the height of a printed band at
    // it: the usable height divided by the scale.
    void SetPrintScale(double scale);
    double GetPrintScale() const { return m_dPrintScale; }
    int GetBandHeight() const;
    int GetUsableWidth() const { return m_nPageWidth - m_nRightMargin - m_nLeftMargin; }

    // Pagination is lazy: adding marks it out of date, and the page count
    // brings it up to date.
    void Paginate();
    int GetPageCount();
    // Out of 1 .. page count: ignored.
    void SetCurrentPage(int page);
    int GetCurrentPage() const { return m_nCurrentPage; }

    // The whole report on screen, scrolled by (scrollX, scrollY) twips right
    // and down (0 or more): items with a positive top are never drawn. Given
    // the canvas rows shownTop to shownBottom (twips), only what reaches them.
    CReportBand GetScreenBand(int scrollX, int scrollY, int shownTop = std::numeric_limits<int>::min(),
                              int shownBottom = std::numeric_limits<int>::max()) const;
    // Printed page `page` (1-based), its band's top on the top margin.
    CReportBand GetPrintBand(int page) const;
    // The items of the band, in the order they were added.
    void Draw(ICanvas& canvas, const CReportBand& band) const;

    // Where the item's top-left corner lands on the canvas.
    CPoint GetCanvasPoint(const CReportItem& item, const CReportBand& band) const;

private:
    std::shared_ptr<const ITextMeasure> m_pMeasure;
    std::vector<std::unique_ptr<CReportItem>> m_Items;
    // Each item's height as it was added (as measured with the page's fonts),
    // so that a paint can tell what reaches the rows shown without measuring.
    std::vector<int> m_Heights;
    std::vector<LOGFONT> m_Fonts;
    int m_nCurrentPage = 1;
    bool m_bStale = false;
    int m_nPageCount = 1;
    int m_nPageWidth = 12240;
    int m_nPageHeight = 15840;
    double m_dPrintScale = 1.0;
    int m_nLeftMargin = 180;
    int m_nRightMargin = 540;
    int m_nTopMargin = 360;
    int m_nBottomMargin = 360;
    int m_nLowestY = 0;
};
