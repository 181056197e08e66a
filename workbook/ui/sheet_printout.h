#pragma once
// A worksheet on paper, page by page, for printing and the print preview:
// the cells without row numbers, column letters or gridlines, laid out in
// twips with the report windows' text measure and drawn through the
// program's canvas, each page from the corner of the printable area. Which
// cells go on which page and how far the sheet is shrunk follow the sheet's
// page set-up (workbook/sheet_print.h).
//
// The printout holds its own copy of the sheet, so a preview left open keeps
// what it showed when a rebuild or a closed window changes the original.
// OnPrintPage answers false for a page the sheet does not have or a device
// that gives no page size.

#include "workbook/sheet_painter.h"
#include "workbook/sheet_print.h"
#include "workbook/worksheet.h"

#include <wx/print.h>

#include <memory>

class CSheetPrintout : public wxPrintout {
public:
    CSheetPrintout(std::shared_ptr<const CWorksheet> sheet, std::shared_ptr<const ITextMeasure> layout,
                   const wxString& title);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // The pages for the printer and paper in use; none before the printer
    // gives its page size.
    std::optional<CSheetPrintPlan> MakePlan();
    // Device units per twip of the last page printed, the fit included; 0
    // before the first.
    double GetLastScale() const { return m_dLastScale; }

private:
    std::shared_ptr<const CWorksheet> m_pSheet;
    std::shared_ptr<const ITextMeasure> m_pLayout;
    CSheetPainter m_painter;
    // The copy never changes: its used area is found once.
    std::optional<CSheetArea> m_used;
    double m_dLastScale = 0.0;
};

// Twips for every layout of a sheet on paper and in its window.
CSheetPaintStyle SheetTwipsStyle(bool window);
