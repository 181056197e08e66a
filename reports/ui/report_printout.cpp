/*
 * Draws a report onto printer and preview device contexts and sends printing through a replaceable
 * printer. MeasurePrintedPage turns the printout's page and device sizes into twips and a
 * device-units-per-twip scale. GetPageInfo and OnPrintPage both start from that measurement;
 * OnPrintPage then scales and places the report's print extent on the printable area before
 * drawing one page. PrintOnProgramPaper and ShowPrintPreview wrap the toolkit's printer and
 * preview, tell the person of failures, and keep the program's print data in step with the dialog.
 */
#include "reports/ui/report_printout.h"

#include "draw/ui/print_data.h"
#include "draw/ui/print_margins.h"
#include "draw/ui/preview_frame.h"
#include "platform/ui.h"
#include "reports/print_fit.h"
#include "reports/report_page.h"
#include "reports/report_view_logic.h"
#include "reports/ui/report_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

CReportPrinter g_programPrinter;
// The installed printer, or null while the program's own is used; it is not owned here.
CReportPrinter* g_printer = nullptr;

}  // namespace

CReportPrintout::CReportPrintout(std::shared_ptr<CReportViewLogic> report, std::shared_ptr<const ITextMeasure> layout,
                                 const wxString& title)
    : wxPrintout(title), m_pReport(std::move(report)), m_pLayout(std::move(layout))
{
}

std::optional<CPrintedPage> MeasurePrintedPage(const wxPrintout& printout)
{
    int ppiX = 0, ppiY = 0;
    printout.GetPPIPrinter(&ppiX, &ppiY);
    int pageWidth = 0, pageHeight = 0;  // the printable area in printer dots
    printout.GetPageSizePixels(&pageWidth, &pageHeight);
    // A printer that reports no resolution or no page size gives no page, and OnPrintPage then
    // prints nothing.
    if (ppiX <= 0 || ppiY <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return std::nullopt;
    // The device may be smaller than the printer's page: a preview's is.
    int dcWidth = 0, dcHeight = 0;
    if (wxDC* dc = printout.GetDC())
        dc->GetSize(&dcWidth, &dcHeight);
    if (dcWidth <= 0 || dcHeight <= 0) {
        dcWidth = pageWidth;
        dcHeight = pageHeight;
    }
    // Printer dots per twip, shrunk by the device's share of the page: at 600 ppi on a full-size
    // device this is 600 / 1440 ≈ 0.417, and a preview device half the page's width gives about
    // 0.208 across.
    const double perTwipX = ppiX / static_cast<double>(kTwipsPerInch) * dcWidth / pageWidth;
    const double perTwipY = ppiY / static_cast<double>(kTwipsPerInch) * dcHeight / pageHeight;
    // GTK hands over the whole sheet as the page, drawn from its corner.
    const CSize paper{static_cast<int>(std::lround(pageWidth * static_cast<double>(kTwipsPerInch) / ppiX)),
                      static_cast<int>(std::lround(pageHeight * static_cast<double>(kTwipsPerInch) / ppiY))};
    const CPaperArea area = GetPaperArea(printout, paper);
    // The smaller of the two scales is used on both axes, so the report keeps its proportions on a
    // device stretched unevenly.
    return CPrintedPage{area.sheet, area.printable, std::min(perTwipX, perTwipY)};
}

CPoint CPrintedPage::ToDevice(double x, double y) const
{
    return {static_cast<int>(std::lround(x * unitsPerTwip)), static_cast<int>(std::lround(y * unitsPerTwip))};
}

bool CReportPrintout::HasPage(int page) { return page >= 1 && page <= m_pReport->GetPageCount(); }

void CReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    // The report page's print fit is set from the printable size before the page count is read;
    // when no page can be measured, the fit is left as it was.
    if (const std::optional<CPrintedPage> printed = MeasurePrintedPage(*this))
        FitPrintScale(m_pReport->GetPage(), printed->PrintableSize());
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = m_pReport->GetPageCount();
}

bool CReportPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page))
        return false;
    const std::optional<CPrintedPage> printed = MeasurePrintedPage(*this);
    if (!printed)
        return false;
    // The region the pages draw is scaled to fit the printable area and placed on it. The final
    // device units per twip are the placement's scale times the device scale; for example, 0.417 ×
    // 0.9 ≈ 0.375.
    const CRect extent = GetPrintExtent(m_pReport->GetPage());
    const CPrintPlacement place = PlaceOnPrintable(
        extent, printed->printable,
        GetPrintFitScale({extent.Width(), extent.Height()}, printed->PrintableSize()));
    m_dLastScale = printed->unitsPerTwip * place.scale;

    CReportDcCanvas canvas(*dc, m_dLastScale, printed->ToDevice(place.originX, place.originY), *m_pLayout);
    m_pReport->DrawPrintPage(canvas.Get(), page);
    return true;
}

bool CReportPrinter::Print(wxWindow* parent, wxPrintout& printout, wxPrintData& data, bool prompt)
{
    wxPrintDialogData dialogData(data);
    wxPrinter printer(&dialogData);
    if (printer.Print(parent, &printout, prompt)) {
        data = printer.GetPrintDialogData().GetPrintData();
        return true;
    }
    // A cancelled print counts as success, so the caller reports no failure.
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
}

CReportPrinter& GetReportPrinter() { return g_printer ? *g_printer : g_programPrinter; }

void SetReportPrinter(CReportPrinter* printer) { g_printer = printer; }

bool PrintOnProgramPaper(wxWindow* parent, wxPrintout& printout, std::optional<wxPrintOrientation> orientation,
                         bool prompt, const char* failure)
{
    wxPrintData data(GetProgramPrintData());
    if (orientation)
        data.SetOrientation(*orientation);
    if (!GetReportPrinter().Print(parent, printout, data, prompt)) {
        GetUI().MessageBox(failure, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    // The chosen printer and paper become the program's, but an orientation forced for this page
    // is undone, so the next printout starts from the program's own.
    const wxPrintOrientation programs = GetProgramPrintData().GetOrientation();
    GetProgramPrintData() = data;
    if (orientation)
        GetProgramPrintData().SetOrientation(programs);
    return true;
}

wxPrintPreview* ShowPrintPreview(wxPrintout* shown, wxPrintout* printed, const wxPrintData& data, wxWindow* owner,
                                 const wxString& title, const char* failure)
{
    wxPrintDialogData dialogData(data);
    auto* preview = new wxPrintPreview(shown, printed, &dialogData);
    // Deleting the failed preview also frees both printouts it owns.
    if (!preview->IsOk()) {
        delete preview;
        GetUI().MessageBox(failure, MsgButtons::OK, MsgIcon::Exclamation);
        return nullptr;
    }
    ShowPreviewFrame(preview, owner, title);
    return preview;
}
