/*
 * Shows a dive document's worksheet in an MDI child window and runs its file commands. OnCreate
 * registers the view as an observer of the dive document and makes a CWorkBookBuilder shared with
 * the CSheetWindow that paints it; OnUpdateWith hands each hint carrying a CReportRequest to the
 * builder and, once it has built, has the window lay the sheet out again. TryBefore catches the
 * sheet's save, print, preview and page set-up commands, enabling them only after a sheet exists.
 * Prints and previews use copies of the worksheet; page set-up edits it in place.
 */
#include "workbook/ui/workbook_view.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "draw/ui/print_data.h"
#include "draw/ui/twips_window.h"
#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "reports/report_hints.h"
#include "reports/report_page.h"
#include "reports/ui/dive_child_view.h"
#include "reports/ui/report_canvas.h"
#include "reports/ui/report_printout.h"
#include "resources/command_ids.h"
#include "workbook/sheet_painter.h"
#include "workbook/workbook_builder.h"
#include "workbook/worksheet_save.h"
#include "workbook/ui/sheet_page_setup_dlg.h"
#include "workbook/ui/sheet_printout.h"

#include <wx/app.h>
#include <wx/docmdi.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWorkBookView, wxView);

namespace {

// Messages handed to the print helpers for a failed print or preview.
constexpr char kCannotPrintSheet[] = "Could not print the worksheet.";
constexpr char kCannotPreviewSheet[] = "Could not show the print preview.";

// The sheet's commands in a workbook frame.
constexpr int kSheetCommands[] = {ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW,
                                  ID_FILE_PAGE_SETUP};

}  // namespace

// The window the sheet is painted in. It shares the builder with its view,
// so a paint that comes while the frame waits to be destroyed still finds
// the sheet.
class CSheetWindow : public CTwipsWindow {
public:
    // The headings stay put while the cells scroll.
    CSheetWindow(wxWindow* parent, std::shared_ptr<const CWorkBookBuilder> builder,
                 std::shared_ptr<const ITextMeasure> measure)
        : CTwipsWindow(parent, "WorkBookWindow"), m_pBuilder(std::move(builder)), m_pMeasure(std::move(measure))
    {
        // Taking the sheet here gives PaintTwips a painter before the first paint.
        TakeSheet();
    }

    // The sheet was written: lay it out again and take its extent as the
    // scroll extent, with room for empty cells beyond it as a spreadsheet
    // shows them.
    void TakeSheet()
    {
        // A new painter lays out the builder's current worksheet; the previous one is dropped.
        m_pPainter = std::make_unique<CSheetPainter>(m_pBuilder->GetWorksheet(), *m_pMeasure, SheetTwipsStyle(true));
        const CSheetLayout& layout = m_pPainter->Layout();
        const CSize extent = layout.Extent();
        // A scroll step is a default row down and a quarter column across.
        const int defaultWidth = layout.ColumnWidth(kSheetColumns);
        const int defaultHeight = layout.RowHeight(kSheetRows);
        // std::max keeps each step at least one pixel when a quarter column or a row comes to
        // none.
        SetScrollRate(std::max(1, Pixels(defaultWidth) / 4), std::max(1, Pixels(defaultHeight)));
        // The extent plus four default columns and ten default rows.
        SetVirtualSize(Pixels(extent.cx + defaultWidth * 4), Pixels(extent.cy + defaultHeight * 10));
        Refresh(false);
    }

    const CSheetPainter& GetPainter() const { return *m_pPainter; }

private:
    void PaintTwips(wxDC& dc, const wxPoint& scrolled) override
    {
        const wxSize client = GetClientSize();
        CReportDcCanvas canvas(dc, PixelsPerTwip(), {0, 0}, *m_pMeasure);
        // The paint area is the client size in twips, one more each way, drawn from the scroll
        // position converted to twips.
        m_pPainter->Paint(canvas.Get(), {0, 0, Twips(client.x) + 1, Twips(client.y) + 1},
                          {Twips(scrolled.x), Twips(scrolled.y)});
    }

    std::shared_ptr<const CWorkBookBuilder> m_pBuilder;
    std::shared_ptr<const ITextMeasure> m_pMeasure;
    std::unique_ptr<CSheetPainter> m_pPainter;
};

// The same measure goes to the window and to every printout.
CWorkBookView::CWorkBookView() : m_pMeasure(GetReportMeasure()) {}

bool CWorkBookView::TryBefore(wxEvent& event)
{
    // The document sees a view's commands first, and it would save the
    // plan: the sheet's commands stop here.
    const int id = FromCommandWindowId(event.GetId());
    if (std::find(std::begin(kSheetCommands), std::end(kSheetCommands), id) != std::end(kSheetCommands)) {
        if (event.GetEventType() == wxEVT_UPDATE_UI) {
            // Returning true keeps the update from reaching the document.
            static_cast<wxUpdateUIEvent&>(event).Enable(m_bHasSheet);
            return true;
        }
        if (event.GetEventType() == wxEVT_MENU) {
            RunSheetCommand(id);
            return true;
        }
    }
    return wxView::TryBefore(event);
}

void CWorkBookView::RunSheetCommand(int id)
{
    switch (id) {
    case ID_FILE_SAVE_AS: SaveAs(); break;
    case ID_FILE_PRINT: Print(true); break;
    case ID_FILE_PRINT_DIRECT: Print(false); break;
    case ID_FILE_PRINT_PREVIEW: PrintPreview(); break;
    case ID_FILE_PAGE_SETUP: PageSetup(); break;
    default: break;
    }
}

CWorkBookView::~CWorkBookView()
{
    // m_pDoc is set only after OnCreate succeeded, so a failed create unregisters nothing.
    if (m_pDoc)
        m_pDoc->RemoveObserver(this);
}

bool CWorkBookView::OnCreate(wxDocument* doc, long flags)
{
    auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxDocMDIParentFrame);
    CDuvraDoc* dive = GetHeldDiveDocument(doc);
    // Creation fails without an MDI parent frame as top window or a held dive document.
    if (!parent || !dive || !wxView::OnCreate(doc, flags))
        return false;
    m_pDoc = dive;
    m_pDoc->AddObserver(this);
    auto builder = std::make_shared<CWorkBookBuilder>(*m_pDoc);
    m_pBuilder = builder;

    wxDocMDIChildFrame* frame = NewDiveChildFrame(doc, this, parent, "WorkBookFrame");
    m_pWindow = new CSheetWindow(frame, builder, m_pMeasure);
    ShowDiveChildFrame(frame, this);
    return true;
}

bool CWorkBookView::OnClose(bool deleteWindow) { return CloseDiveChildView(*this, deleteWindow, *this, m_pDoc); }

wxScrolledCanvas* CWorkBookView::GetSheetWindow() const { return m_pWindow.get(); }

void CWorkBookView::OnUpdate(wxView*, wxObject*)
{
    if (m_pWindow)
        m_pWindow->Refresh(false);
}

// Without a payload OnUpdateWith finds no request and does nothing.
void CWorkBookView::OnUpdate(CDocObserver* sender, long hint) { OnUpdateWith(sender, hint, nullptr); }

void CWorkBookView::OnUpdateWith(CDocObserver*, long hint, const CHintPayload* payload)
{
    // Only the worksheet commands' hints carry a request: a worksheet hint
    // without one has no unit system to build in.
    const auto* request = dynamic_cast<const CReportRequest*>(payload);
    if (!m_pBuilder || !request)
        return;
    // An incomplete build still counts as a sheet, enabling the commands and showing what was
    // written.
    switch (m_pBuilder->OnUpdate(hint, request->IsMetricRequest(), request->m_pBailOut)) {
    case EWorkBookUpdate::Built:
    case EWorkBookUpdate::Incomplete:
        m_bHasSheet = true;
        if (m_pWindow)
            m_pWindow->TakeSheet();
        if (wxWindow* frame = GetFrame())
            frame->SetName(TableFrameName(hint));
        break;
    case EWorkBookUpdate::Ignored: break;
    }
}

std::shared_ptr<const CWorksheet> CWorkBookView::SheetCopy() const
{
    // Copy-constructs the builder's current worksheet, so each printout owns a sheet that later
    // rebuilds do not touch.
    return std::make_shared<const CWorksheet>(m_pBuilder->GetWorksheet());
}

wxString CWorkBookView::PrintTitle() const
{
    return GetDocument() ? GetDocument()->GetUserReadableName() : wxString("Worksheet");
}

wxWindow* CWorkBookView::DialogParent() const
{
    return GetFrame() ? wxGetTopLevelParent(GetFrame()) : wxTheApp->GetTopWindow();
}

wxPrintout* CWorkBookView::OnCreatePrintout()
{
    if (!m_pBuilder)
        return nullptr;
    // This checks the builder, not m_bHasSheet; the command paths check m_bHasSheet first.
    return new CSheetPrintout(SheetCopy(), m_pMeasure, PrintTitle());
}

wxPrintData CWorkBookView::GetSheetPrintData() const
{
    wxPrintData data(GetProgramPrintData());
    // The sheet's own landscape setting overrides the program's orientation.
    if (m_pBuilder)
        data.SetOrientation(m_pBuilder->GetWorksheet().PageSetup().landscape ? wxLANDSCAPE : wxPORTRAIT);
    return data;
}

void CWorkBookView::Print(bool prompt)
{
    if (!m_bHasSheet)
        return;
    CSheetPrintout printout(SheetCopy(), m_pMeasure, PrintTitle());
    PrintOnProgramPaper(DialogParent(), printout, GetSheetPrintData().GetOrientation(), prompt, kCannotPrintSheet);
}

wxPrintPreview* CWorkBookView::PrintPreview()
{
    if (!m_bHasSheet)
        return nullptr;
    // Two printouts, as a print preview takes one to show and one to print; each holds its own
    // copy of the sheet.
    return ShowPrintPreview(OnCreatePrintout(), OnCreatePrintout(), GetSheetPrintData(), DialogParent(), PrintTitle(),
                            kCannotPreviewSheet);
}

bool CWorkBookView::PageSetup()
{
    if (!m_bHasSheet)
        return false;
    CSheetPageSetupDlg dlg(DialogParent(), m_pBuilder->GetWorksheet().PageSetup());
    // Cancelling leaves the sheet's page set-up as it was.
    if (RunModalDialog(dlg) != wxID_OK)
        return false;
    // Prints and previews made after this copy the sheet with the new setup; an open preview keeps
    // its own copy.
    m_pBuilder->GetWorksheet().SetPageSetup(dlg.GetSetup());
    return true;
}

std::string CWorkBookView::SuggestedFileName() const
{
    // An empty title or sheet name is passed when the document or builder is missing.
    return WorksheetFileName(m_pDoc ? m_pDoc->m_strPlainTitle : std::string(),
                             m_pBuilder ? m_pBuilder->GetWorksheet().Name() : std::string());
}

bool CWorkBookView::SaveAs()
{
    if (!m_bHasSheet)
        return false;
    // Saves the builder's worksheet itself, not a copy.
    return SaveWorksheetAs(m_pBuilder->GetWorksheet(), m_pDoc ? m_pDoc->m_strPlainTitle : std::string());
}
