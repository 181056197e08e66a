#pragma once
// The program's print path for plain text: each text page starts a printed
// page, lines are wrapped to the paper's width, and a text page longer than
// a sheet goes on over the next.

#include <wx/print.h>

#include <string>
#include <vector>

class CTextPrintout : public wxPrintout {
public:
    CTextPrintout(const wxString& title, std::vector<std::string> pages);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    int GetPrintedPageCount() const { return static_cast<int>(m_sheets.size()); }

private:
    void SetUpDC(wxDC& dc);

    std::vector<std::string> m_pages;
    // The lines of each printed sheet.
    std::vector<std::vector<wxString>> m_sheets;
    int m_nLineHeight = 0;
    wxRect m_text;
};

// Where text goes to be printed. The program's own asks the person with the
// print dialog; tests install one that records.
class CTextPrinter {
public:
    virtual ~CTextPrinter() = default;
    // False when printing failed; a person who cancels is no failure.
    virtual bool Print(wxWindow* parent, const wxString& title, const std::vector<std::string>& pages);
};

CTextPrinter& GetTextPrinter();
void SetTextPrinter(CTextPrinter* printer);  // null restores the program's own
