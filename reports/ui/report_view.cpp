/*
 * Shows one deco table report in a scrolled child window, and prints or previews it. The view, its
 * window and its printouts share one report logic and one text measure, so a window waiting to be
 * destroyed or a preview still open keeps them. Document updates go to the logic, and its answer
 * decides whether the window takes a new scroll extent or only repaints. The view observes the
 * held dive plan from creation until it closes or is destroyed.
 */
#include "reports/ui/report_view.h"

#include "dialogs/control_ids.h"
#include "draw/ui/print_data.h"
#include "draw/ui/twips_window.h"
#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "reports/report_view_logic.h"
#include "reports/ui/dive_child_view.h"
#include "reports/ui/report_canvas.h"
#include "reports/ui/report_printout.h"
#include "resources/command_ids.h"

#include <wx/app.h>
#include <wx/docmdi.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CReportView, wxView);

namespace {

// Told to the person when printing or the preview fails.
constexpr char kCannotPrintReport[] = "Could not print the report.";
constexpr char kCannotPreviewReport[] = "Could not show the print preview.";

// Scroll steps of about a hundredth of the report, as the line steps of a
// scroll view's default are.
constexpr int kScrollStepsPerReport = 100;

}  // namespace

// The window the report is painted in. It shares the report with its view,
// so a paint that comes while the frame waits to be destroyed still finds it.
class CReportWindow : public CTwipsWindow {
public:
    CReportWindow(wxWindow* parent, std::shared_ptr<const CReportViewLogic> report,
                  std::shared_ptr<const ITextMeasure> measure)
        : CTwipsWindow(parent, "ReportWindow"), m_pReport(std::move(report)), m_pMeasure(std::move(measure))
    {
    }

    // The report was built: its extent becomes the scroll extent.
    void TakeReportSize()
    {
        const CSize size = m_pReport->GetReportSize();
        const wxSize pixels(Pixels(size.cx), Pixels(size.cy));
        // The report scrolls in about a hundred steps whatever its size: a report 2000 pixels tall
        // moves 20 pixels a step, and one under 100 pixels moves 1.
        SetScrollRate(std::max(1, pixels.x / kScrollStepsPerReport), std::max(1, pixels.y / kScrollStepsPerReport));
        SetVirtualSize(pixels);
        Refresh(false);
    }

private:
    void PaintTwips(wxDC& dc, const wxPoint& scrolled) override
    {
        // The canvas is the whole report, moved by the scroll: the window
        // shows its rows from the scroll on, a client's height down.
        CReportDcCanvas canvas(dc, PixelsPerTwip(), {-scrolled.x, -scrolled.y}, *m_pMeasure);
        // Only the band of twips the window shows is drawn, from the scroll position down to the
        // client's bottom edge.
        m_pReport->Draw(canvas.Get(), {0, 0}, Twips(scrolled.y), Twips(scrolled.y + GetClientSize().y) + 1);
    }

    std::shared_ptr<const CReportViewLogic> m_pReport;
    std::shared_ptr<const ITextMeasure> m_pMeasure;
};

// The measure must exist before the report logic is built with it, which holds because m_pMeasure
// is declared before m_pReport.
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
    // The view is still observing only if OnClose did not run, since closing clears m_pDoc.
    if (m_pDoc)
        m_pDoc->RemoveObserver(this);
}

bool CReportView::OnCreate(wxDocument* doc, long flags)
{
    // The view opens only inside the program's MDI parent frame.
    auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxDocMDIParentFrame);
    if (!parent || !wxView::OnCreate(doc, flags))
        return false;
    // A document that holds no dive plan leaves m_pDoc null, and the view then ignores every
    // update.
    m_pDoc = GetHeldDiveDocument(doc);
    if (m_pDoc)
        m_pDoc->AddObserver(this);

    wxDocMDIChildFrame* frame = NewDiveChildFrame(doc, this, parent, "ReportFrame");
    // The frame owns the window; the weak reference turns null when the window is destroyed, and
    // every use of m_pWindow checks for that.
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
    // Device units per twip come from the device's vertical resolution; for example, 96 ppi gives
    // 96 / 1440 ≈ 0.067.
    CReportDcCanvas canvas(*dc, dc->GetPPI().y / static_cast<double>(kTwipsPerInch), {0, 0}, *m_pMeasure);
    m_pReport->Draw(canvas.Get(), {0, 0});
}

void CReportView::OnUpdate(wxView*, wxObject*)
{
    if (m_pWindow)
        m_pWindow->Refresh(false);
}

// Without a payload the logic gets no report request.
void CReportView::OnUpdate(CDocObserver* sender, long hint) { OnUpdateWith(sender, hint, nullptr); }

void CReportView::OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload)
{
    if (!m_pDoc)
        return;
    const auto* request = dynamic_cast<const CReportRequest*>(payload);
    // The logic is told whether this view sent the update, and it answers whether it built a new
    // report, needs a repaint or needs nothing.
    switch (m_pReport->OnUpdate(*m_pDoc, sender == this, hint, request)) {
    case ReportViewUpdate::Built:
        if (m_pWindow)
            m_pWindow->TakeReportSize();
        if (wxWindow* frame = GetFrame())
            frame->SetName(TableFrameName(m_pReport->GetReportKind()));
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
    // A square page prints in portrait.
    data.SetOrientation(page.GetPageWidth() > page.GetPageHeight() ? wxLANDSCAPE : wxPORTRAIT);
    return data;
}

wxString CReportView::PrintTitle() const
{
    return GetDocument() ? GetDocument()->GetUserReadableName() : wxString("Report");
}

wxWindow* CReportView::DialogParent() const
{
    // Dialogs open over the frame's top-level window, or over the application's top window when
    // there is no frame.
    return GetFrame() ? wxGetTopLevelParent(GetFrame()) : wxTheApp->GetTopWindow();
}

wxPrintout* CReportView::OnCreatePrintout() { return new CReportPrintout(m_pReport, m_pMeasure, PrintTitle()); }

void CReportView::Print(bool prompt)
{
    CReportPrintout printout(m_pReport, m_pMeasure, PrintTitle());
    PrintOnProgramPaper(DialogParent(), printout, GetReportPrintData().GetOrientation(), prompt, kCannotPrintReport);
}

wxPrintPreview* CReportView::PrintPreview()
{
    // The preview needs two separate printouts, one shown on screen and one for printing from the
    // preview.
    return ShowPrintPreview(OnCreatePrintout(), OnCreatePrintout(), GetReportPrintData(), DialogParent(), PrintTitle(),
                            kCannotPreviewReport);
}
