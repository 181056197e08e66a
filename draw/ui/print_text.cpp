/*
 * Prints plain text pages through wxWidgets. CTextPrinter::Print shows the print dialog, seeded
 * with the program's print data, and hands a CTextPrintout the pages. The framework calls
 * OnPreparePrinting before anything else: it sets up the device, wraps each text page's lines to
 * the text width and cuts them into sheets. GetPageInfo and HasPage then report that sheet count,
 * and OnPrintPage draws one sheet's lines. GetTextPrinter gives the installed printer, or the
 * program's own when none is installed.
 */
#include "draw/ui/print_text.h"

#include "dialogs/ui/wx_string.h"
#include "draw/ui/print_data.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/printdlg.h>
#include <wx/tokenzr.h>

namespace {

CTextPrinter g_programPrinter;
CTextPrinter* g_printer = nullptr;

// Three quarters of an inch at the screen's 96 dots per inch, which
// MapScreenSizeToPage makes the drawing unit.
constexpr int kMargin = 72;

// The words of `line` in lines no wider than `width`; a word wider than the
// line is broken where it must be.
void WrapLine(wxDC& dc, const wxString& line, int width, std::vector<wxString>& out)
{
    // An empty source line still gives one empty line, so a blank line keeps its height on the
    // sheet.
    if (line.empty()) {
        out.push_back(wxString());
        return;
    }
    wxString current;
    // Empty tokens are kept, so a run of spaces adds a space per extra token and the spacing
    // survives.
    wxStringTokenizer words(line, " ", wxTOKEN_RET_EMPTY_ALL);
    while (words.HasMoreTokens()) {
        wxString word = words.GetNextToken();
        wxString candidate = current.empty() ? word : current + " " + word;
        if (dc.GetTextExtent(candidate).x <= width) {
            current = candidate;
            continue;
        }
        if (!current.empty())
            out.push_back(current);
        current.clear();
        // Each piece of an overwide word takes as many characters as fit, but at least one, so the
        // loop ends even when one character is wider than the line.
        while (!word.empty() && dc.GetTextExtent(word).x > width) {
            size_t fit = 1;
            while (fit < word.length() && dc.GetTextExtent(word.Left(fit + 1)).x <= width)
                ++fit;
            out.push_back(word.Left(fit));
            word = word.Mid(fit);
        }
        // What is left of the word fits and starts the next line.
        current = word;
    }
    out.push_back(current);
}

}  // namespace

CTextPrintout::CTextPrintout(const wxString& title, std::vector<std::string> pages)
    : wxPrintout(title), m_pages(std::move(pages))
{
}

void CTextPrintout::SetUpDC(wxDC& dc)
{
    // With one logical unit made one screen pixel, the font and kMargin measure the same on any
    // printer.
    MapScreenSizeToPage();
    dc.SetFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void CTextPrintout::OnPreparePrinting()
{
    m_sheets.clear();
    wxDC* dc = GetDC();
    if (!dc)
        return;
    SetUpDC(*dc);
    m_text = GetLogicalPageRect().Deflate(kMargin);
    // Clamping to 1 keeps the division below from dividing by zero and gives at least one line per
    // sheet; with a text height of 900 and lines of 15, a sheet holds 60 lines.
    m_nLineHeight = std::max(1, dc->GetCharHeight());
    const int linesPerSheet = std::max(1, m_text.height / m_nLineHeight);

    for (const std::string& text : m_pages) {
        std::vector<wxString> lines;
        wxStringTokenizer source(ToWx(text), "\n", wxTOKEN_RET_EMPTY_ALL);
        while (source.HasMoreTokens())
            WrapLine(*dc, source.GetNextToken(), m_text.width, lines);
        // An empty text page still takes its sheet, as it does on screen.
        std::size_t first = 0;
        do {
            // For example, 130 lines at 60 a sheet give sheets of 60, 60 and 10.
            const std::size_t count = std::min(lines.size() - first, static_cast<std::size_t>(linesPerSheet));
            m_sheets.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                  lines.begin() + static_cast<std::ptrdiff_t>(first + count));
            first += count;
        } while (first < lines.size());
    }
}

bool CTextPrintout::HasPage(int page) { return page >= 1 && page <= GetPrintedPageCount(); }

void CTextPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = GetPrintedPageCount();
}

bool CTextPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page))
        return false;
    // The same font and mapping that OnPreparePrinting measured with, so lines land as the sheets
    // were cut.
    SetUpDC(*dc);
    int y = m_text.y;
    for (const wxString& line : m_sheets[static_cast<std::size_t>(page - 1)]) {
        dc->DrawText(line, m_text.x, y);
        y += m_nLineHeight;
    }
    return true;
}

bool CTextPrinter::Print(wxWindow* parent, const wxString& title, const std::vector<std::string>& pages)
{
    wxPrintDialogData data(GetProgramPrintData());
    wxPrinter printer(&data);
    CTextPrintout printout(title, pages);
    if (printer.Print(parent, &printout, true)) {
        // Settings chosen in the dialog are kept only after a print that went through.
        GetProgramPrintData() = printer.GetPrintDialogData().GetPrintData();
        return true;
    }
    // A cancel counts as success; any other error returns false.
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
}

CTextPrinter& GetTextPrinter() { return g_printer ? *g_printer : g_programPrinter; }

void SetTextPrinter(CTextPrinter* printer) { g_printer = printer; }
