/*
 * Builds at most one report from document update hints and draws it on screen or as printed pages.
 * GetReportBuilders wraps the three table classes in lambdas. OnUpdate filters the hints and hands
 * the first accepted table hint to Build. Build sizes the page, runs the matching builder and
 * works out the scroll extent from where the items landed. Draw and DrawPrintPage only read the
 * built page, and Draw does nothing while the extent is still empty.
 */
#include "reports/report_view_logic.h"

#include "reports/contingency_table.h"
#include "reports/long_table.h"
#include "reports/short_table.h"

#include <algorithm>
#include <utility>

CReportBuilders GetReportBuilders()
{
    CReportBuilders builders;
    // The short and long tables take only the unit system from the request, while the bail-out
    // table takes the cases pointer that OnUpdate has already checked is non-null.
    builders.m_ShortTable = [](CReportPage& page, const CDuvraDoc& doc, const CReportRequest& request) {
        CShortTable().Build(page, doc, request.IsMetricRequest());
    };
    builders.m_LongTable = [](CReportPage& page, const CDuvraDoc& doc, const CReportRequest& request) {
        CLongTableReport().Build(page, doc, request.IsMetricRequest());
    };
    builders.m_BailOutTable = [](CReportPage& page, const CDuvraDoc& doc, const CReportRequest& request) {
        CContingencyTable().Build(page, doc, request.m_pBailOut);
    };
    return builders;
}

CReportViewLogic::CReportViewLogic(std::shared_ptr<const ITextMeasure> measure, CReportBuilders builders)
    : m_Page(std::move(measure)), m_Builders(std::move(builders))
{
    // Fonts and margin are set once at construction, so every builder lays out on a page that
    // already has them.
    AddReportFonts(m_Page);
    m_Page.SetLeftMargin(180);
}

ReportViewUpdate CReportViewLogic::OnUpdate(const CDuvraDoc& doc, bool fromThisView, long hint,
                                            const CReportRequest* request)
{
    // A hint this view sent itself never changes it.
    if (fromThisView)
        return ReportViewUpdate::None;
    switch (hint) {
    // The computation's and the tissue views' own hints: a report shows
    // the plan as it was when the report was asked for.
    case kHintTissueStep:
    case kHintLevelComputed:
    case kHintUnitsChanged:
    case kHintPickedTimeReached:
    case kHintTimePicked:
    case kHintComputationBegins:
    case kHintComputationDone:
    case kHint3DViewSwitched:
        return ReportViewUpdate::None;
    case kHintShortTable:
    case kHintLongTable:
    case kHintBailOutTable:
        // A non-zero kind means a report is already built, so any later table hint is ignored;
        // without a request the unit system is unknown, so nothing is built.
        if (m_nReportKind != 0 || !request || (hint == kHintBailOutTable && !request->m_pBailOut))
            return ReportViewUpdate::None;
        Build(hint, doc, *request);
        return ReportViewUpdate::Built;
    default:
        return ReportViewUpdate::Repaint;
    }
}

void CReportViewLogic::Build(long hint, const CDuvraDoc& doc, const CReportRequest& request)
{
    // The stored kind is the hint value itself, which keeps GetReportKind at 0 until this point.
    m_nReportKind = static_cast<int>(hint);
    const CSize size = hint == kHintLongTable ? kLandscapeLongPage : kPortraitPage;
    m_Page.SetPageWidth(size.cx);
    m_Page.SetPageHeight(size.cy);
    // Only the three table hints reach Build, so anything that is neither short nor long picks the
    // bail-out builder.
    const ReportBuilder& builder = hint == kHintShortTable  ? m_Builders.m_ShortTable
                                   : hint == kHintLongTable ? m_Builders.m_LongTable
                                                            : m_Builders.m_BailOutTable;
    // An empty builder leaves the page blank, but the extent below is still computed from its
    // margins.
    if (builder)
        builder(m_Page, doc, request);

    int width = size.cx;
    // The bail-out grid sets its page to the grid's width, which can be
    // narrower than its centred title and its notes, or lie right of where
    // the grid ends: the extent reaches the rightmost item too.
    if (hint == kHintBailOutTable) {
        const int margins = m_Page.GetLeftMargin() + m_Page.GetRightMargin();
        width = std::max(m_Page.GetPageWidth(), m_Page.GetRightmostX()) + margins;
    }
    // The height runs from the top margin down to the lowest item, plus the bottom margin: top
    // 1440, lowest y -8000 and bottom 1440 give 10880.
    m_ReportSize = {width, m_Page.GetTopMargin() - m_Page.GetLowestY() + m_Page.GetBottomMargin()};
}

void CReportViewLogic::Draw(ICanvas& canvas, CPoint scrolled, int shownTop, int shownBottom) const
{
    // Before Build the size is (0, 0), so nothing is drawn.
    if (m_ReportSize.cx <= 0 || m_ReportSize.cy <= 0)
        return;
    m_Page.Draw(canvas, m_Page.GetScreenBand(scrolled.x, scrolled.y, shownTop, shownBottom));
}

int CReportViewLogic::GetPageCount() { return m_Page.GetPageCount(); }

void CReportViewLogic::DrawPrintPage(ICanvas& canvas, int page)
{
    // GetPageCount paginates, so the bound is checked against the current layout.
    if (page < 1 || page > m_Page.GetPageCount())
        return;
    m_Page.SetCurrentPage(page);
    m_Page.Draw(canvas, m_Page.GetPrintBand(page));
}
