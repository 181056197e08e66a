#include "workbook/ui/sheet_printout.h"

#include "reports/report_page.h"
#include "reports/ui/report_canvas.h"
#include "reports/ui/report_printout.h"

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

std::optional<CSheetPrintPlan> CSheetPrintout::MakePlan()
{
    const std::optional<CPrintedPage> printed = MeasurePrintedPage(*this);
    if (!printed)
        return std::nullopt;
    return CSheetPrintPlan(m_painter.Layout(), m_used, printed->PrintableSize(), m_pSheet->PageSetup());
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
    const std::optional<CPrintedPage> printed = MeasurePrintedPage(*this);
    if (!dc || !printed)
        return false;
    const CSheetPrintPlan plan(m_painter.Layout(), m_used, printed->PrintableSize(), m_pSheet->PageSetup());
    if (page < 1 || page > plan.GetPageCount())
        return false;
    m_dLastScale = printed->unitsPerTwip * plan.GetScale();

    // The borders on the sheet's top and left edges lie just outside the
    // first row and column: a page that starts there takes them in.
    const CSheetPrintPage& cells = plan.GetPage(page);
    const int line = m_painter.Layout().LineWidth();
    const int left = cells.corner.x == 0 ? line : 0;
    const int top = cells.corner.y == 0 ? line : 0;
    // Nothing goes beyond the printable area: not those borders on a page
    // filled to its edge, not the part of a row or column too large for a
    // page.
    const CSize printable = printed->PrintableSize();
    const int wide = static_cast<int>(std::floor(printable.cx / plan.GetScale()));
    const int high = static_cast<int>(std::floor(printable.cy / plan.GetScale()));
    CReportDcCanvas canvas(*dc, m_dLastScale,
                           printed->ToDevice(printed->printable.left, printed->printable.top), *m_pLayout);
    m_painter.Paint(canvas.Get(), {0, 0, std::min(cells.size.cx + left, wide), std::min(cells.size.cy + top, high)},
                    {cells.corner.x - left, cells.corner.y - top});
    return true;
}
