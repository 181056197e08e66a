#include "app/ui/profile_printout.h"

#include "app/profile_paint.h"
#include "app/profile_print.h"
#include "app/ui/duvra_document.h"
#include "draw/ui/wx_canvas.h"
#include "model/duvra_doc.h"
#include "reports/ui/report_canvas.h"
#include "reports/ui/report_printout.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

// The resolution the picture is laid out at when the printout was not told
// the screen's.
constexpr int kLayoutPixelsPerInch = 96;

}  // namespace

CProfilePrintout::CProfilePrintout(CDuvraDocument& document, const CProfileScale& scale, const LOGFONT& labelFont,
                                   const LOGFONT& scaleFont, int gray, const wxString& title)
    : wxPrintout(title), m_pDocument(&document), m_scale(scale), m_lfLabel(labelFont), m_lfScale(scaleFont),
      m_nGray(gray)
{
}

void CProfilePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool CProfilePrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    const std::optional<CPrintedPage> printed = MeasurePrintedPage(*this);
    if (!dc || page != 1 || !printed || !m_pDocument)
        return false;
    const CDuvraDoc& doc = m_pDocument->GetDoc();
    if (doc.m_bRecalcPending)
        return true;

    // Laid out in the screen's pixels with the window's fonts, as the window
    // lays the graph out; the printer draws it at its own resolution.
    int ppiX = 0, ppi = 0;
    GetPPIScreen(&ppiX, &ppi);
    if (ppi <= 0)
        ppi = kLayoutPixelsPerInch;
    wxBitmap bitmap(8, 8);
    wxMemoryDC measureDc(bitmap);
    const CWxCanvas layout(measureDc, ppi);
    const CRect area = GetCentredPrintArea(printed->printable, printed->sheet);
    CProfilePrint print = BuildProfilePrint(doc, m_scale, {area.Width(), area.Height()}, ppi, m_nGray, layout,
                                            m_lfLabel, m_lfScale);
    const CProfilePlacement place = PlaceProfilePrint(print.size, area);
    m_dLastScale = place.twipsPerPixel * printed->unitsPerTwip;
    CReportDcCanvas canvas(*dc, m_dLastScale, printed->ToDevice(place.left, place.top), layout);
    // The window cuts the grid and the scale numbers at its edges; so does
    // the paper at the picture's.
    canvas.Get().SetClip({0, 0, print.size.cx, print.size.cy});
    PaintProfilePicture(print.picture, m_lfLabel, m_lfScale, canvas.Get());
    m_lastPicture = std::move(print.picture);
    return true;
}
