// The report view without its window: which hints build its one report,
// its scroll extent, and which items each printed page shows.

#include "reports/report_view_logic.h"
#include "shared/twips_measure.h"
#include "tests/draw/recording_canvas.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builders that put one box per call down to a chosen lowest y and note
// what they were asked for.
struct BuildLog {
    std::vector<long> kinds;
    std::vector<bool> metric;
    // Page width and height as the builder received them, before the bail-out builder widens the
    // page.
    std::vector<CSize> pageSizes;
};

// Returns short, long and bail-out builders. Each one logs its call, adds one shaded 100-twip box
// from y 0 down to lowest, and only the bail-out builder then sets the page width to bailOutWidth.
CReportBuilders BoxBuilders(BuildLog& log, int lowest, int bailOutWidth = 12240)
{
    auto builder = [&log, lowest](long kind, int width) {
        return [&log, lowest, kind, width](CReportPage& page, const CDuvraDoc&, const CReportRequest& request) {
            log.kinds.push_back(kind);
            log.metric.push_back(request.IsMetricRequest());
            log.pageSizes.push_back({page.GetPageWidth(), page.GetPageHeight()});
            // A box of height -lowest at top 0 makes the page's lowest y equal lowest, e.g. -14000
            // gives a 14000-twip report.
            page.AddItem(std::make_unique<CReportBox>(100, -lowest, 0, 0, kReportShade));
            if (width)
                page.SetPageWidth(width);
        };
    };
    // The short and long builders pass width 0, so they keep the page width the view gave them.
    return {builder(kHintShortTable, 0), builder(kHintLongTable, 0), builder(kHintBailOutTable, bailOutWidth)};
}

class ReportView : public ReportTest {
protected:
    std::unique_ptr<CReportViewLogic> MakeView(int lowest = -14000, int bailOutWidth = 12240)
    {
        return std::make_unique<CReportViewLogic>(std::make_shared<CTwipsMeasure>(),
                                                  BoxBuilders(log, lowest, bailOutWidth));
    }

    BuildLog log;
    CReportRequest imperial;
};

}  // namespace

// Hint 0 with no request only repaints: nothing is built, yet the fonts and margins are already
// set up.
TEST_F(ReportView, HintZeroAloneDrawsNothingAndHasNoExtent)
{
    auto view = MakeView();
    EXPECT_EQ(view->OnUpdate(*m_doc, false, 0, nullptr), ReportViewUpdate::Repaint);
    EXPECT_EQ(view->GetReportKind(), 0);
    EXPECT_EQ(view->GetReportSize(), (CSize{0, 0}));
    CRecordingCanvas canvas;
    view->Draw(canvas, {0, 0});
    EXPECT_TRUE(canvas.ops.empty());
    EXPECT_EQ(view->GetPage().GetFontCount(), kReportFontCount);
    EXPECT_EQ(view->GetPage().GetLeftMargin(), 180);
}

TEST_F(ReportView, ExtentsOfEachKind)
{
    const struct {
        long hint;
        int bailOutWidth;
        CSize size;
        CSize page;
    } cases[] = {
        // 14000 + 360 + 360 high.
        {kHintShortTable, 12240, {12240, 14720}, {12240, 15840}},
        {kHintLongTable, 12240, {20160, 14720}, {20160, 12240}},
        {kHintBailOutTable, 12240, {12240 + 180 + 540, 14720}, {12240, 15840}},
        {kHintBailOutTable, 16000, {16000 + 180 + 540, 14720}, {12240, 15840}},
    };
    // Bail-out hints build only when the request points at bail-out cases, so every case carries
    // them.
    CBailOutRequest cases8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        // Cleared for each case so that pageSizes holds only this view's single build.
        log = {};
        auto view = MakeView(-14000, c.bailOutWidth);
        CReportRequest request;
        request.m_pBailOut = &cases8;
        EXPECT_EQ(view->OnUpdate(*m_doc, false, c.hint, &request), ReportViewUpdate::Built);
        EXPECT_EQ(view->GetReportKind(), c.hint);
        // The bail-out extent adds 180 and 540 twips to the width its builder sets, e.g. 16000
        // gives 16720.
        EXPECT_EQ(view->GetReportSize(), c.size);
        ASSERT_EQ(log.pageSizes.size(), 1u);
        // These are the sizes logged at build time: Letter portrait for the short and bail-out
        // tables, and landscape 20160 by 12240 for the long one.
        EXPECT_EQ(log.pageSizes[0], c.page);
    }
    auto view = MakeView(-14000);
    view->OnUpdate(*m_doc, false, kHintShortTable, &imperial);
    // A 14000-twip report exceeds the 13680 usable twips of one page, so it takes two.
    EXPECT_EQ(view->GetPageCount(), 2);
}

TEST_F(ReportView, OneReportPerViewFromTheFirstTableHint)
{
    auto view = MakeView();
    ASSERT_EQ(view->OnUpdate(*m_doc, false, kHintShortTable, &imperial), ReportViewUpdate::Built);
    CBailOutRequest cases8;
    CReportRequest bailOut;
    bailOut.m_pBailOut = &cases8;
    // Once built, the view ignores further table hints of any kind and calls no builder again.
    EXPECT_EQ(view->OnUpdate(*m_doc, false, kHintShortTable, &imperial), ReportViewUpdate::None);
    EXPECT_EQ(view->OnUpdate(*m_doc, false, kHintLongTable, &imperial), ReportViewUpdate::None);
    EXPECT_EQ(view->OnUpdate(*m_doc, false, kHintBailOutTable, &bailOut), ReportViewUpdate::None);
    EXPECT_EQ(log.kinds, (std::vector<long>{kHintShortTable}));
    EXPECT_EQ(view->GetReportKind(), kHintShortTable);
    EXPECT_EQ(view->GetPage().GetItems().size(), 1u);

    // Worksheet hints and a recomputation only repaint; the plan's own
    // hints do nothing.
    for (long hint : {0L, 12L, 13L, 14L})
        EXPECT_EQ(view->OnUpdate(*m_doc, false, hint, &imperial), ReportViewUpdate::Repaint) << hint;
    for (long hint : {1L, 2L, 3L, 4L, 5L, 9L, 10L, 11L})
        EXPECT_EQ(view->OnUpdate(*m_doc, false, hint, nullptr), ReportViewUpdate::None) << hint;
    EXPECT_EQ(log.kinds.size(), 1u);
}

TEST_F(ReportView, ATableHintBuildsOnlyWithTheUnitSystemItCarries)
{
    auto view = MakeView();
    // A true second argument, a null request and a bail-out hint whose request carries no cases
    // each leave the view unbuilt, with its kind still 0.
    EXPECT_EQ(view->OnUpdate(*m_doc, true, kHintShortTable, &imperial), ReportViewUpdate::None);  // its own
    EXPECT_EQ(view->OnUpdate(*m_doc, false, kHintShortTable, nullptr), ReportViewUpdate::None);
    EXPECT_EQ(view->OnUpdate(*m_doc, false, kHintBailOutTable, &imperial), ReportViewUpdate::None);  // no cases
    EXPECT_EQ(view->GetReportKind(), 0);

    // The document's template is imperial; the command read metric.
    CReportRequest metric;
    metric.m_bMetric = true;
    // The builder gets the unit system from the request's own flag, not from the document's
    // template.
    ASSERT_EQ(view->OnUpdate(*m_doc, false, kHintShortTable, &metric), ReportViewUpdate::Built);
    EXPECT_EQ(log.metric, (std::vector<bool>{true}));

    CBailOutRequest cases8;
    cases8.m_bMetric = true;
    CReportRequest bailOut;
    bailOut.m_pBailOut = &cases8;
    // A second view is needed because the first already holds its one report. For bail-out tables
    // the unit system comes from the cases' own flag.
    auto second = MakeView();
    second->OnUpdate(*m_doc, false, kHintBailOutTable, &bailOut);
    EXPECT_EQ(log.metric, (std::vector<bool>{true, true}));
}

TEST_F(ReportView, PageTwoShowsTheSecondBandShiftedUp)
{
    CReportBuilders builders;
    // Horizontal lines sit on each side of the page boundaries at -13680 and -27360, so page 2
    // should hold the tops from -13680 down to -27359.
    builders.m_ShortTable = [](CReportPage& page, const CDuvraDoc&, const CReportRequest&) {
        for (int top : {-13679, -13680, -20000, -27359, -27360, -30000})
            page.AddItem(std::make_unique<CReportHLine>(100, top, 0, 1));
    };
    CReportViewLogic view(std::make_shared<CTwipsMeasure>(), builders);
    view.OnUpdate(*m_doc, false, kHintShortTable, &imperial);
    ASSERT_EQ(view.GetPageCount(), 3);
    CRecordingCanvas canvas;
    view.DrawPrintPage(canvas, 2);
    auto line = [](int top) {
        // Page 2's band starts at -13680, so a top of -20000 lands 6320 twips below the 360-twip
        // top margin, at y 6680.
        const int y = 360 - (top + 13680);
        return "line 180," + std::to_string(y) + ",280," + std::to_string(y) + " 0/0/0";
    };
    EXPECT_EQ(canvas.ops, (std::vector<std::string>{line(-13680), line(-20000), line(-27359)}));

    CRecordingCanvas none;
    // Pages 4 and 0 do not exist, so neither draws anything.
    view.DrawPrintPage(none, 4);
    view.DrawPrintPage(none, 0);
    EXPECT_TRUE(none.ops.empty());
}

TEST_F(ReportView, TheProgramsShortAndLongTablesBuildThePlan)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    CReportViewLogic view(std::make_shared<CTwipsMeasure>());
    ASSERT_EQ(view.OnUpdate(*m_doc, false, kHintShortTable, &imperial), ReportViewUpdate::Built);
    const int lowest = view.GetPage().GetLowestY();
    EXPECT_LT(lowest, -5000);
    // The width is the page width, and the height is the report's depth plus 720 twips, 360 above
    // and 360 below.
    EXPECT_EQ(view.GetReportSize(), (CSize{12240, -lowest + 720}));
    // The long table on its landscape page.
    CReportViewLogic longView(std::make_shared<CTwipsMeasure>());
    ASSERT_EQ(longView.OnUpdate(*m_doc, false, kHintLongTable, &imperial), ReportViewUpdate::Built);
    EXPECT_EQ(longView.GetPage().GetPageWidth(), 20160);
    EXPECT_EQ(longView.GetPage().GetPageHeight(), 12240);
    const int longLowest = longView.GetPage().GetLowestY();
    EXPECT_LT(longLowest, -5000);
    EXPECT_EQ(longView.GetReportSize(), (CSize{20160, -longLowest + 720}));
}
