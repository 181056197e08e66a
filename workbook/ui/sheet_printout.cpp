#include "workbook/ui/sheet_printout.h"

#include "reports/report_page.h"
#include "reports/ui/report_canvas.h"

#include <algorithm>
#include <cmath>

CSheetPaintStyle SheetTwipsStyle(bool window)
{
    CSheetPaintStyle style;
    style.unitsPerPoint = kTwipsPerInch / 72.0;
    style.headings = window;
    style.gridlines = window;
    return style;
}

CSheetPrintout::CSheetPrintout(std::shared_ptr<const CWorksheet> sheet, std::shared_ptr<const ITextMeasure> layout,
                               const wxString& title)
    : wxPrintout(title),
      m_pSheet(std::move(sheet)),
      m_pLayout(std::move(layout)),
      m_painter(*m_pSheet, *m_pLayout, SheetTwipsStyle(false)),
      m_used(m_pSheet->UsedArea())
{
}

std::optional<CSize> CSheetPrintout::PrintableTwips()
{
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    int pageWidth = 0, pageHeight = 0;  // the printable area in printer dots
    GetPageSizePixels(&pageWidth, &pageHeight);
    if (ppiX <= 0 || ppiY <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return std::nullopt;
    return CSize{static_cast<int>(std::lround(pageWidth * static_cast<double>(kTwipsPerInch) / ppiX)),
                 static_cast<int>(std::lround(pageHeight * static_cast<double>(kTwipsPerInch) / ppiY))};
}

std::optional<CSheetPrintPlan> CSheetPrintout::MakePlan()
{
    const std::optional<CSize> printable = PrintableTwips();
    if (!printable)
        return std::nullopt;
    return CSheetPrintPlan(m_painter.Layout(), m_used, *printable, m_pSheet->PageSetup());
}

bool CSheetPrintout::HasPage(int page)
{
    const std::optional<CSheetPrintPlan> plan = MakePlan();
    return page >= 1 && page <= (plan ? plan->GetPageCount() : 1);
}

void CSheetPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    const std::optional<CSheetPrintPlan> plan = MakePlan();
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = plan ? plan->GetPageCount() : 1;
}

bool CSheetPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    const std::optional<CSheetPrintPlan> plan = MakePlan();
    if (!dc || !plan || page < 1 || page > plan->GetPageCount())
        return false;
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    // The device may be smaller than the printer's page: a preview's is.
    int dcWidth = 0, dcHeight = 0;
    dc->GetSize(&dcWidth, &dcHeight);
    if (dcWidth <= 0 || dcHeight <= 0) {
        dcWidth = pageWidth;
        dcHeight = pageHeight;
    }
    const double perTwipX = ppiX / static_cast<double>(kTwipsPerInch) * dcWidth / pageWidth;
    const double perTwipY = ppiY / static_cast<double>(kTwipsPerInch) * dcHeight / pageHeight;
    m_dLastScale = std::min(perTwipX, perTwipY) * plan->GetScale();

    // The borders on the sheet's top and left edges lie just outside the
    // first row and column: a page that starts there takes them in.
    const CSheetPrintPage& cells = plan->GetPage(page);
    const int line = m_painter.Layout().LineWidth();
    const int left = cells.corner.x == 0 ? line : 0;
    const int top = cells.corner.y == 0 ? line : 0;
    CReportDcCanvas canvas(*dc, m_dLastScale, {0, 0}, *m_pLayout);
    m_painter.Paint(canvas.Get(), {0, 0, cells.size.cx + left, cells.size.cy + top},
                    {cells.corner.x - left, cells.corner.y - top});
    return true;
}
