#pragma once
// What the report window does without the toolkit: which update hints build
// its one report, its scroll extent, what it draws on screen and which band
// each printed page shows. The wx report view (reports/ui) holds one and
// forwards to it:
//
//   construction   CReportViewLogic(measure): the page with the ten report
//                  fonts and its left margin. The measure answers in twips
//                  for fonts whose heights are twips, at one fixed
//                  resolution whatever the display's, so that a layout and
//                  its page count agree on every machine and on paper.
//   OnUpdate       logic.OnUpdate(doc, sender == this, hint, payload); on
//                  Built set the scroll extent to GetReportSize() (twips) and
//                  repaint; on Repaint repaint; on None nothing.
//   OnDraw         logic.Draw(canvas, scrolled), the canvas in twips with y
//                  downward from the window's top-left corner and `scrolled`
//                  the twips scrolled right and down; the whole window
//                  repaints on every scroll (nothing is shifted by the
//                  toolkit). A window that shifts its origin itself passes
//                  {0, 0}.
//   printing       GetPageCount() is the print job's last page (it
//                  paginates); DrawPrintPage(canvas, n) draws page n on a
//                  canvas in twips from the corner of the printable
//                  area, placed and scaled by GetPrintExtent(GetPage()),
//                  GetPrintFitScale and PlaceOnPrintable
//                  (reports/print_fit.h) so that nothing is cut off.
//
// One report per view: the first table hint (kHintShortTable,
// kHintLongTable, kHintBailOutTable) it accepts builds, and nothing rebuilds
// it; every later table hint changes nothing. A table hint without its
// payload, or kHintBailOutTable without its bail-out cases, builds
// nothing: the unit system comes only from the command that asked. Nothing
// else fails.

#include "model/duvra_doc.h"
#include "reports/report_hints.h"
#include "reports/report_page.h"

#include <functional>
#include <limits>
#include <memory>

// Lays one kind of report out on a sized, empty page.
using ReportBuilder = std::function<void(CReportPage&, const CDuvraDoc&, const CReportRequest&)>;

struct CReportBuilders {
    ReportBuilder m_ShortTable;
    ReportBuilder m_LongTable;
    ReportBuilder m_BailOutTable;
};

// The program's: the short, long and bail-out tables.
CReportBuilders GetReportBuilders();

enum class ReportViewUpdate {
    None,     // nothing to do
    Repaint,  // repaint what was built
    Built,    // the report was built: take the scroll extent, then repaint
};

// Page sizes in twips.
inline constexpr CSize kPortraitPage{12240, 15840};
inline constexpr CSize kLandscapeLongPage{20160, 12240};

class CReportViewLogic {
public:
    explicit CReportViewLogic(std::shared_ptr<const ITextMeasure> measure,
                              CReportBuilders builders = GetReportBuilders());

    // `fromThisView`: the hint was sent by this view. `request`: the hint's
    // payload, null when it carries none.
    ReportViewUpdate OnUpdate(const CDuvraDoc& doc, bool fromThisView, long hint, const CReportRequest* request);

    // 0 until built, then 6, 7 or 8.
    int GetReportKind() const { return m_nReportKind; }
    // The scroll extent in twips; (0, 0) until built.
    CSize GetReportSize() const { return m_ReportSize; }
    CReportPage& GetPage() { return m_Page; }
    const CReportPage& GetPage() const { return m_Page; }

    // The whole report (nothing before it is built), or what of it reaches
    // the canvas rows shownTop to shownBottom (twips).
    void Draw(ICanvas& canvas, CPoint scrolled, int shownTop = std::numeric_limits<int>::min(),
              int shownBottom = std::numeric_limits<int>::max()) const;

    int GetPageCount();
    // Page `page` of 1 .. GetPageCount(); any other number draws nothing.
    void DrawPrintPage(ICanvas& canvas, int page);

private:
    void Build(long hint, const CDuvraDoc& doc, const CReportRequest& request);

    CReportPage m_Page;
    CReportBuilders m_Builders;
    CSize m_ReportSize;
    int m_nReportKind = 0;
};
