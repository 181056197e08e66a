#pragma once
// The report window: one printed deco table of a dive document, shown as
// the paper has it and printed or previewed page by page. It is the view of
// the program's report template, opened by the Deco-Tables commands in a
// child frame of its own; the command then sends the table's hint with its
// request, and the view builds that one report (CReportViewLogic) and from
// then on only scrolls, repaints and prints it.
//
// The window shows the report at true size on a white sheet, twips mapped to
// the screen's pixels, and repaints all of it on every scroll, from the
// report it holds. Print (57607) asks with the print dialog, the direct print
// command (57608) prints on the chosen printer without asking, Print Preview
// (57609) opens the preview frame; each prints on the program's print data
// (File > Print Setup) in the report's own orientation. A print that fails is
// reported; nothing else fails.

#include "platform/document.h"

#include <wx/cmndata.h>
#include <wx/docview.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include <memory>

class CDuvraDoc;
class CReportViewLogic;
class CReportWindow;
class ITextMeasure;
class wxPrintPreview;

class CReportView : public wxView, public CDocObserver {
    wxDECLARE_DYNAMIC_CLASS(CReportView);

public:
    CReportView();
    ~CReportView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    // The whole report at the device's resolution, from its corner.
    void OnDraw(wxDC* dc) override;
    // The toolkit's own update (a file opened or saved): repaint.
    void OnUpdate(wxView* sender, wxObject* hint) override;
    void OnUpdate(CDocObserver* sender, long hint) override;
    void OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload) override;

    CReportViewLogic& GetLogic() { return *m_pReport; }
    const CReportViewLogic& GetLogic() const { return *m_pReport; }
    // The window the report is painted in; null once it is gone.
    wxScrolledCanvas* GetReportWindow() const;

    // A printout of the report (the caller owns it).
    wxPrintout* OnCreatePrintout() override;
    // The program's print data in this report's orientation.
    wxPrintData GetReportPrintData() const;
    void Print(bool prompt);
    // The preview, shown in its frame (which owns it); null when no preview
    // could be made (the person has been told).
    wxPrintPreview* PrintPreview();

private:
    wxString PrintTitle() const;
    wxWindow* DialogParent() const;

    std::shared_ptr<const ITextMeasure> m_pMeasure;
    std::shared_ptr<CReportViewLogic> m_pReport;
    wxWeakRef<CReportWindow> m_pWindow;
    // The document observed, while the view is open.
    CDuvraDoc* m_pDoc = nullptr;
};
