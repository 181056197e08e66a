#pragma once
// The workbook window: one worksheet of a dive document, the dive profile
// worksheet (kHintDiveProfileWorksheet) or the contingency worksheet
// (kHintContingencyWorksheet), shown as a spreadsheet shows it and saved, printed and previewed as a spreadsheet
// file and pages. It is the view of the program's workbook template, opened
// by the worksheet commands in a child frame of its own; the command then
// sends its hint with the request, and the view hands every hint to its
// builder (CWorkBookBuilder), which latches the kind of the first and
// rebuilds the sheet from the plan at each later one of that kind.
//
// The window is read-only: a grid with column letters and row numbers that
// paints only the cells in view, laid out in twips and drawn at the
// screen's resolution, so window and paper agree.
//
// In this window's frame File > Save As, Print (Ctrl+P), the direct print,
// Print Preview and Page Setup act on the sheet, never on the plan, and are
// greyed until a sheet was built. Save As asks for an .xlsx file (starting
// in the DIVES folder) and writes it whole or not at all: a failure says
// "Error writing file." and leaves an existing file as it was. Page Setup
// edits the sheet's orientation and fit to the page width, which printing
// and the saved file follow. A print that fails is reported; a build that
// stops part way was reported by the builder and shows what it wrote.

#include "platform/document.h"

#include <wx/docview.h>
#include <wx/print.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include <memory>
#include <optional>
#include <string>

class CDuvraDoc;
class CSheetWindow;
class CWorkBookBuilder;
class CWorksheet;
class ITextMeasure;

class CWorkBookView : public wxView, public CDocObserver {
    wxDECLARE_DYNAMIC_CLASS(CWorkBookView);

public:
    CWorkBookView();
    ~CWorkBookView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    // The window paints itself; the framework's own drawing has nothing.
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* sender, wxObject* hint) override;
    void OnUpdate(CDocObserver* sender, long hint) override;
    void OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* payload) override;

    // Null until the view is on a dive document.
    const CWorkBookBuilder* GetBuilder() const { return m_pBuilder.get(); }
    // Whether a build has written the sheet (part of it when it stopped).
    bool HasSheet() const { return m_bHasSheet; }
    // The window the sheet is painted in; null once it is gone.
    wxScrolledCanvas* GetSheetWindow() const;

    // A printout of the sheet as it is now (the caller owns it).
    wxPrintout* OnCreatePrintout() override;
    // The program's print data in the sheet's orientation.
    wxPrintData GetSheetPrintData() const;
    void Print(bool prompt);
    // The preview, shown in its frame (which owns it); null when no preview
    // could be made (the person has been told).
    wxPrintPreview* PrintPreview();
    // The Page Setup dialog; true when the sheet took what it gave.
    bool PageSetup();
    // The save prompt, then the file; true when a file was written.
    bool SaveAs();
    // The file name the save prompt offers: the plan's title and the
    // sheet's name.
    std::string SuggestedFileName() const;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void RunSheetCommand(int id);
    wxString PrintTitle() const;
    wxWindow* DialogParent() const;
    std::shared_ptr<const CWorksheet> SheetCopy() const;

    std::shared_ptr<const ITextMeasure> m_pMeasure;
    std::shared_ptr<CWorkBookBuilder> m_pBuilder;
    wxWeakRef<CSheetWindow> m_pWindow;
    bool m_bHasSheet = false;
    // The document observed, while the view is open.
    CDuvraDoc* m_pDoc = nullptr;
};
