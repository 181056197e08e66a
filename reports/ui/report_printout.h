#pragma once
// A report on paper: one printed page per page band of the report, drawn in
// twips from the corner of the paper's printable area (draw/ui/print_margins.h).
// Every page prints at true size when what the pages draw fits the printable
// area, else shrunk uniformly until it does (reports/print_fit.h), so no
// column is cut off; the same goes for the print preview, whose pages are
// drawn through this printout too.
//
// The printout shares the report with its window, so a preview left open
// after the window closed still has it. Printing goes through the
// CReportPrinter installed (the program's asks the person with GTK's print
// dialog, whose Print to File writes PDF; tests install one that records).
// OnPrintPage answers false for a page the report does not have or a device
// that gives no page size.

#include "draw/geometry.h"

#include <wx/cmndata.h>
#include <wx/print.h>

#include <memory>
#include <optional>

class CReportViewLogic;
class ITextMeasure;

// The page a printout prints on: the sheet and its printable area in twips
// from the device's origin (draw/ui/print_margins.h) and the device units
// per twip on the printout's device, which may be smaller than the
// printer's page (a preview's is). Empty when the printer gives no page.
struct CPrintedPage {
    CRect sheet;
    CRect printable;
    double unitsPerTwip = 0.0;

    CSize PrintableSize() const { return {printable.Width(), printable.Height()}; }
    // The device point of a point of the paper in twips.
    CPoint ToDevice(double x, double y) const;
};
std::optional<CPrintedPage> MeasurePrintedPage(const wxPrintout& printout);

class CReportPrintout : public wxPrintout {
public:
    CReportPrintout(std::shared_ptr<CReportViewLogic> report, std::shared_ptr<const ITextMeasure> layout,
                    const wxString& title);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // Device units per twip of the last page printed, the print fit
    // included; 0 before the first.
    double GetLastScale() const { return m_dLastScale; }

private:
    std::shared_ptr<CReportViewLogic> m_pReport;
    std::shared_ptr<const ITextMeasure> m_pLayout;
    double m_dLastScale = 0.0;
};

// Where a report goes to be printed.
class CReportPrinter {
public:
    virtual ~CReportPrinter() = default;
    // Prints on `data`'s printer and paper, after the print dialog when
    // `prompt`; `data` then holds what the person chose there. False when
    // printing failed; a person who cancels is no failure.
    virtual bool Print(wxWindow* parent, wxPrintout& printout, wxPrintData& data, bool prompt);
};

CReportPrinter& GetReportPrinter();
void SetReportPrinter(CReportPrinter* printer);  // null restores the program's own

// File > Print of a window: prints on the program's printer and paper, in
// `orientation` when the page has one of its own, after the print dialog
// when `prompt`. The printer and paper chosen stay for the next printout; an
// orientation of the page's own does not. `failure` is told when printing
// failed; false then.
bool PrintOnProgramPaper(wxWindow* parent, wxPrintout& printout, std::optional<wxPrintOrientation> orientation,
                         bool prompt, const char* failure);
// File > Print Preview of a window: a preview frame (draw/ui/preview_frame.h)
// over `owner`, titled after `title`, showing `shown` and printing `printed`
// (both owned by the preview from here on) on `data`.
// Null, with `failure` told, when the preview cannot be made.
wxPrintPreview* ShowPrintPreview(wxPrintout* shown, wxPrintout* printed, const wxPrintData& data, wxWindow* owner,
                                 const wxString& title, const char* failure);
