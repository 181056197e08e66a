#include "reports/ui/report_view.h"

#include "dialogs/control_ids.h"
#include "draw/ui/preview_frame.h"
#include "draw/ui/print_data.h"
#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "reports/report_view_logic.h"
#include "reports/ui/dive_child_view.h"
#include "reports/ui/report_canvas.h"
#include "reports/ui/report_printout.h"
#include "resources/command_ids.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/dcscreen.h>
#include <wx/docmdi.h>
#include <wx/print.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CReportView, wxView);

namespace {

constexpr char kCannotPrintReport[] = "Could not print the report.";
constexpr char kCannotPreviewReport[] = "Could not show the print preview.";

// Scroll steps of about a hundredth of the report, as the line steps of a
// scroll view's default are.
constexpr int kScrollStepsPerReport = 100;

}  // namespace

// The window the report is painted in. It shares the report with its view,
// so a paint that comes while the frame waits to be destroyed still finds it.
class CReportWindow : public wxScrolledCanvas {
public:
    CReportWindow(wxWindow* parent, std::shared_ptr<const CReportViewLogic> report,
                  std::shared_ptr<const ITextMeasure> measure)
        : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL,
                           "ReportWindow"),
          m_pReport(std::move(report)),
          m_pMeasure(std::move(measure)),
          m_dPixelsPerTwip(wxScreenDC().GetPPI().y / static_cast<double>(kTwipsPerInch))
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        // Every scroll repaints the whole window from the report.
        EnableScrolling(false, false);
        Bind(wxEVT_PAINT, &CReportWindow::OnPaint, this);
    }

    // The report was built: its extent becomes the scroll extent.
    void TakeReportSize()
    {
        const CSize size = m_pReport->GetReportSize();
        const wxSize pixels(static_cast<int>(std::ceil(size.cx * m_dPixelsPerTwip)),
                            static_cast<int>(std::ceil(size.cy * m_dPixelsPerTwip)));
        SetScrollRate(std::max(1, pixels.x / kScrollStepsPerReport), std::max(1, pixels.y / kScrollStepsPerReport));
        SetVirtualSize(pixels);
        Refresh(false);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxPoint scrolled = CalcUnscrolledPosition(wxPoint(0, 0));
        CReportDcCanvas canvas(dc, m_dPixelsPerTwip, {-scrolled.x, -scrolled.y}, *m_pMeasure);
        m_pReport->Draw(canvas.Get(), {0, 0});
    }

    std::shared_ptr<const CReportViewLogic> m_pReport;
    std::shared_ptr<const ITextMeasure> m_pMeasure;
    double m_dPixelsPerTwip;
};

CReportView::CReportView()
    : m_pMeasure(GetReportMeasure()), m_pReport(std::make_shared<CReportViewLogic>(m_pMeasure))
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Print(true); }, ToCommandWindowId(ID_FILE_PRINT));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Print(false); }, ToCommandWindowId(ID_FILE_PRINT_DIRECT));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PrintPreview(); }, ToCommandWindowId(ID_FILE_PRINT_PREVIEW));
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, ToCommandWindowId(id));
}

CReportView::~CReportView()
{
    if (m_pDoc)
        m_pDoc->RemoveObserver(this);
}

bool CReportView::OnCreate(wxDocument* doc, long flags)
{
    auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxDocMDIParentFrame);
    if (!parent || !wxView::OnCreate(doc, flags))
        return false;
    m_pDoc = GetHeldDiveDocument(doc);
    if (m_pDoc)
        m_pDoc->AddObserver(this);

    wxDocMDIChildFrame* frame = NewDiveChildFrame(doc, this, parent, "ReportFrame");
    m_pWindow = new CReportWindow(frame, m_pReport, m_pMeasure);
    ShowDiveChildFrame(frame, this);
    return true;
}

bool CReportView::OnClose(bool deleteWindow) { return CloseDiveChildView(*this, deleteWindow, *this, m_pDoc); }

wxScrolledCanvas* CReportView::GetReportWindow() const { return m_pWindow.get(); }

void CReportView::OnDraw(wxDC* dc)
{
    if (!dc)
        return;
    CReportDcCanvas canvas(*dc, dc->GetPPI().y / static_cast<double>(kTwipsPerInch), {0, 0}, *m_pMeasure);
    m_pReport->Draw(canvas.Get(), {0, 0});
}

void CReportView::OnUpdate(wxView*, wxObject*)
{
    if (m_pWindow)
        m_pWindow->Refresh(false);
}

void CReportView::OnUpdate(CDocObserver* sender, long hint) { OnUpdateWith(sender, hint, nullptr); }

void CReportView::OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload)
{
    if (!m_pDoc)
        return;
    const auto* request = dynamic_cast<const CReportRequest*>(payload);
    switch (m_pReport->OnUpdate(*m_pDoc, sender == this, hint, request)) {
    case ReportViewUpdate::Built:
        if (m_pWindow)
            m_pWindow->TakeReportSize();
        break;
    case ReportViewUpdate::Repaint:
        if (m_pWindow)
            m_pWindow->Refresh(false);
        break;
    case ReportViewUpdate::None: break;
    }
}

wxPrintData CReportView::GetReportPrintData() const
{
    wxPrintData data(GetProgramPrintData());
    const CReportPage& page = m_pReport->GetPage();
    data.SetOrientation(page.GetPageWidth() > page.GetPageHeight() ? wxLANDSCAPE : wxPORTRAIT);
    return data;
}

wxString CReportView::PrintTitle() const
{
    return GetDocument() ? GetDocument()->GetUserReadableName() : wxString("Report");
}

wxWindow* CReportView::DialogParent() const
{
    return GetFrame() ? wxGetTopLevelParent(GetFrame()) : wxTheApp->GetTopWindow();
}

wxPrintout* CReportView::OnCreatePrintout() { return new CReportPrintout(m_pReport, m_pMeasure, PrintTitle()); }

void CReportView::Print(bool prompt)
{
    wxPrintData data = GetReportPrintData();
    CReportPrintout printout(m_pReport, m_pMeasure, PrintTitle());
    if (!GetReportPrinter().Print(DialogParent(), printout, data, prompt)) {
        GetUI().MessageBox(kCannotPrintReport, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The printer and paper chosen stay; every report keeps its orientation.
    const wxPrintOrientation orientation = GetProgramPrintData().GetOrientation();
    GetProgramPrintData() = data;
    GetProgramPrintData().SetOrientation(orientation);
}

wxPrintPreview* CReportView::PrintPreview()
{
    wxPrintDialogData data(GetReportPrintData());
    auto* preview = new wxPrintPreview(OnCreatePrintout(), OnCreatePrintout(), &data);
    if (!preview->IsOk()) {
        delete preview;
        GetUI().MessageBox(kCannotPreviewReport, MsgButtons::OK, MsgIcon::Exclamation);
        return nullptr;
    }
    ShowPreviewFrame(preview, DialogParent(), PrintTitle());
    return preview;
}
