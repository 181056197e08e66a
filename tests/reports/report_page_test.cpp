// The report page: where items land, which band of pages draws them, and
// how per-character runs change font and colour.

#include "reports/print_fit.h"
#include "reports/report_page.h"
#include "tests/draw/recording_canvas.h"
#include "tests/reports/text_canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class ReportPage : public ::testing::Test {
protected:
    ReportPage() : page(std::make_shared<CTwipsMeasure>()) { AddReportFonts(page); }

    void AddBox(int top, int height, int left = 0)
    {
        page.AddItem(std::make_unique<CReportBox>(100, height, top, left, kReportShade));
    }

    std::vector<std::string> DrawPage(int n)
    {
        CRecordingCanvas canvas;
        page.Draw(canvas, page.GetPrintBand(n));
        return canvas.ops;
    }

    CReportPage page;
};

// "fill left,top,right,bottom r/g/b" of a 100-twip box on the canvas.
std::string Fill(int x, int y, int height)
{
    return "fill " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 100) + "," +
           std::to_string(y + height) + " 215/215/215";
}

}  // namespace

TEST_F(ReportPage, AnEmptyPageIsOnePageAndDrawsNothing)
{
    EXPECT_EQ(page.GetUsableHeight(), 13680);
    EXPECT_EQ(page.GetUsableWidth(), 11520);
    EXPECT_EQ(page.GetPageCount(), 1);
    EXPECT_TRUE(DrawPage(1).empty());
    CRecordingCanvas canvas;
    page.Draw(canvas, page.GetScreenBand(0, 0));
    EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(ReportPage, PagesCountFromTheLowestBottom)
{
    const struct {
        int lowest;
        int pages;
    } cases[] = {{-13679, 1}, {-13680, 2}, {-27359, 2}, {-27360, 3}};
    for (const auto& c : cases) {
        CReportPage fresh(std::make_shared<CTwipsMeasure>());
        fresh.AddItem(std::make_unique<CReportBox>(10, -c.lowest, 0, 0, kReportShade));
        EXPECT_EQ(fresh.GetLowestY(), c.lowest);
        EXPECT_EQ(fresh.GetPageCount(), c.pages) << c.lowest;
    }
    // The landscape long table holds 10080 twips a page.
    page.SetPageHeight(12240);
    AddBox(0, 10080);
    EXPECT_EQ(page.GetUsableHeight(), 10080);
    EXPECT_EQ(page.GetPageCount(), 2);
}

TEST_F(ReportPage, AnItemPrintsOnThePageOfItsTop)
{
    AddBox(-13679, 10);  // the last twip of page 1
    AddBox(-13680, 10);  // the first of page 2
    EXPECT_EQ(page.GetPageCount(), 2);
    // The band's top lands on the top margin, x on the left margin.
    EXPECT_EQ(DrawPage(1), (std::vector<std::string>{Fill(180, 360 + 13679, 10)}));
    EXPECT_EQ(DrawPage(2), (std::vector<std::string>{Fill(180, 360, 10)}));
}

TEST_F(ReportPage, ARuleCrossingTheBandIsDrawnWholeOnItsFirstPageOnly)
{
    page.AddItem(std::make_unique<CReportVLine>(2000, -13000, 500, 1));
    ASSERT_EQ(page.GetPageCount(), 2);
    EXPECT_EQ(DrawPage(1), (std::vector<std::string>{"line 680,13360,680,15360 0/0/0"}));
    EXPECT_TRUE(DrawPage(2).empty());
}

TEST_F(ReportPage, AnItemAboveTheReportIsNeverDrawn)
{
    AddBox(10, 5);
    AddBox(-20000, 5);
    ASSERT_EQ(page.GetPageCount(), 2);
    EXPECT_TRUE(DrawPage(1).empty());
    EXPECT_EQ(DrawPage(2), (std::vector<std::string>{Fill(180, 360 + 20000 - 13680, 5)}));
    CRecordingCanvas canvas;
    page.Draw(canvas, page.GetScreenBand(0, 0));
    EXPECT_EQ(canvas.ops, (std::vector<std::string>{Fill(180, 360 + 20000, 5)}));
}

TEST_F(ReportPage, TheScreenShowsEverythingShiftedByTheScrollPosition)
{
    AddBox(0, 10, 40);
    AddBox(-30000, 10, 40);
    CRecordingCanvas still;
    page.Draw(still, page.GetScreenBand(0, 0));
    EXPECT_EQ(still.ops, (std::vector<std::string>{Fill(220, 360, 10), Fill(220, 30360, 10)}));
    CRecordingCanvas scrolled;
    page.Draw(scrolled, page.GetScreenBand(150, 30000));
    EXPECT_EQ(scrolled.ops, (std::vector<std::string>{Fill(70, -29640, 10), Fill(70, 360, 10)}));
}

// A window showing canvas rows 50000-51000 of a long report draws what
// reaches them, or comes within an inch of them, and nothing else.
TEST_F(ReportPage, AWindowDrawsWhatReachesTheRowsItShows)
{
    const auto topAt = [](int y) { return 360 - y; };  // the item top landing on canvas row y
    AddBox(topAt(40000), 11000);                         // from far above, into the rows
    AddBox(topAt(10000), 100);                           // far above
    AddBox(topAt(48460), 100);                           // ends an inch above: drawn
    AddBox(topAt(48459), 100);                           // ends an inch and a twip above
    page.AddItem(std::make_unique<CReportVLine>(-3000, topAt(53000), 0, 1));  // rises into them
    AddBox(topAt(52440), 100);                           // starts an inch below: drawn
    AddBox(topAt(52441), 100);                           // an inch and a twip below
    AddBox(topAt(60000), 100);                           // far below

    CRecordingCanvas shown;
    page.Draw(shown, page.GetScreenBand(0, 0, 50000, 51000));
    EXPECT_EQ(shown.ops, (std::vector<std::string>{Fill(180, 40000, 11000), Fill(180, 48460, 100),
                                                   "line 180,53000,180,50000 0/0/0", Fill(180, 52440, 100)}));
    CRecordingCanvas whole;
    page.Draw(whole, page.GetScreenBand(0, 0));
    EXPECT_EQ(whole.ops.size(), 8u);
}

TEST_F(ReportPage, TheLowestPointNeverRises)
{
    AddBox(-1000, 500);
    AddBox(-200, 100);  // beside an earlier column
    EXPECT_EQ(page.GetLowestY(), -1500);
    page.AddItem(std::make_unique<CReportVLine>(-300, -1500, 0, 1));  // rising
    EXPECT_EQ(page.GetLowestY(), -1500);
    page.AddItem(std::make_unique<CReportHLine>(400, -1500, 0, 1));
    EXPECT_EQ(page.GetLowestY(), -1501);

    page.DeleteAllItems();
    EXPECT_TRUE(page.GetItems().empty());
    EXPECT_EQ(page.GetLowestY(), -1501);
}

TEST_F(ReportPage, CentringUsesTheWholePageWidth)
{
    auto text = std::make_unique<CReportText>("ABCD", 0, 0, kReportBlack, g_nFontNormal);
    const CReportText* added = text.get();
    page.AddItemCentred(std::move(text));
    // 4 characters of 100 twips: (12240 - 400) / 2 - 180.
    EXPECT_EQ(added->GetLeft(), 5740);
    EXPECT_EQ(page.GetLowestY(), -230);

    // Wider than the page: a negative left, the halving truncated toward 0.
    page.AddItemCentred(std::make_unique<CReportBox>(13001, 10, -300, 0, kReportShade));
    EXPECT_EQ(page.GetItems().back()->GetLeft(), -380 - 180);
}

TEST_F(ReportPage, OnlyAnExistingPageCanBeChosen)
{
    AddBox(0, 30000);
    ASSERT_EQ(page.GetPageCount(), 3);
    page.SetCurrentPage(2);
    for (int bad : {0, 4, -1}) {
        page.SetCurrentPage(bad);
        EXPECT_EQ(page.GetCurrentPage(), 2) << bad;
    }
    page.SetCurrentPage(3);
    EXPECT_EQ(page.GetCurrentPage(), 3);
}

TEST_F(ReportPage, ColourAndFontRunsHoldUntilTheNextChange)
{
    auto text = std::make_unique<CReportText>("ABCDEFGHIJKLMN", -100, 0, kReportBlack, g_nFontNormal);
    text->SetColumnColour(10, kReportBlue);  // positions 0-9 stay -1
    text->SetColumnColour(5, kReportBlack);  // the colour in force: no change
    text->SetColumnColour(-3, kReportRed);   // no such position
    text->SetColumnFont(12, g_nFontLargeBold);
    ASSERT_EQ(text->GetColumnColours().size(), 11u);
    EXPECT_EQ(text->GetColumnColours()[3], kNoColourChange);
    EXPECT_TRUE(text->HasColumnColours());
    EXPECT_TRUE(text->HasColumnFonts());
    // The size is the whole text's in the item's own font.
    EXPECT_EQ(text->GetWidth(page), 1400);
    page.AddItem(std::move(text));

    // A character at a time, each advancing by the width of the one before
    // in its own font (six units a character on this canvas).
    CRecordingCanvas ops;
    page.Draw(ops, page.GetPrintBand(1));
    std::vector<std::string> expected;
    int x = 180;
    for (int i = 0; i < 14; ++i) {
        expected.push_back(i >= 12 ? "font 240" : "font 200");
        expected.push_back(i >= 10 ? "textcolour 0/0/200" : "textcolour 0/0/0");
        const std::string character(1, static_cast<char>('A' + i));
        expected.push_back("textout " + std::to_string(x) + ",460 '" + character + "'");
        x += 6;
    }
    EXPECT_EQ(ops.ops, expected);

    // Where the characters are as wide as their font: each 10-point one
    // 100 twips, each 12-point one 120, and still side by side.
    CTextCanvas canvas;
    page.Draw(canvas, page.GetPrintBand(1));
    EXPECT_EQ(canvas.Text(), (std::vector<std::string>{"ABCDEFGHIJKLMN"}));
    EXPECT_EQ(canvas.Lines()[0][0].right, 180 + 12 * 100 + 2 * 120);
}

TEST_F(ReportPage, PlainTextIsDrawnInOneGo)
{
    page.AddItem(std::make_unique<CReportText>("Surface", -20, 300, kReportGreen, g_nFontBold));
    CRecordingCanvas ops;
    page.Draw(ops, page.GetScreenBand(0, 0));
    EXPECT_EQ(ops.ops, (std::vector<std::string>{"font 200", "textcolour 20/160/20", "textout 480,380 'Surface'"}));
}

TEST_F(ReportPage, TenReportFontsAndTheirStandIns)
{
    const struct {
        const char* face;
        int height, weight;
        bool italic;
    } expected[] = {
        {"Arial", -200, 400, false},   {"Bahamas", -400, 400, false}, {"Bahamas", -400, 700, false},
        {"Arial", -140, 400, false},   {"Arial", -140, 400, true},    {"Arial", -200, 700, false},
        {"Arial", -200, 700, true},    {"Arial", -200, 400, true},    {"Arial", -160, 400, false},
        {"Arial", -240, 700, false},
    };
    ASSERT_EQ(page.GetFontCount(), kReportFontCount);
    for (int i = 0; i < kReportFontCount; ++i) {
        const LOGFONT& font = page.GetFont(i);
        EXPECT_EQ(GetFaceName(font), expected[i].face) << i;
        EXPECT_EQ(font.lfHeight, expected[i].height) << i;
        EXPECT_EQ(font.lfWeight, expected[i].weight) << i;
        EXPECT_EQ(font.lfItalic != 0, expected[i].italic) << i;
        EXPECT_EQ(font.lfPitchAndFamily, 32) << i;
        EXPECT_EQ(GetStandInFace(font), "Liberation Sans") << i;
    }
    // An index outside the fonts draws in the normal font.
    EXPECT_EQ(page.MeasureText("ab", 12), page.MeasureText("ab", g_nFontNormal));
}

TEST(ReportPageMeasure, APageMeasuresOnlyWithTheMeasureItHolds)
{
    EXPECT_THROW(CReportPage(nullptr), std::invalid_argument);
    CReportPage page(std::make_shared<CFixedMeasure>());
    AddReportFonts(page);
    EXPECT_EQ(page.MeasureText("abc", g_nFontBold), (CSize{18, 203}));
    CReportText text(std::string("abc"), 0, 0, kReportBlack, g_nFontTitle);
    EXPECT_EQ(text.GetWidth(page), 18);
    EXPECT_EQ(text.GetHeight(page), 403);
}

TEST_F(ReportPage, APageTooShortForABandPrintsOnOne)
{
    page.SetPageHeight(2000);
    AddBox(-5000, 10);
    EXPECT_EQ(page.GetPageCount(), 1);
    EXPECT_EQ(DrawPage(1).size(), 1u);
}

TEST(PrintFit, TrueSizeWhenItFitsElseShrunkUniformly)
{
    const struct {
        CSize extent, printable;
        double scale;
    } cases[] = {
        {{11700, 14040}, {12240, 15840}, 1.0},      // the short table on Letter
        {{12240, 15840}, {12240, 15840}, 1.0},      // exactly
        {{19620, 10440}, {15840, 12240}, 15840.0 / 19620},  // the long table on Letter landscape
        {{11000, 20000}, {12240, 15840}, 15840.0 / 20000},
        {{24000, 30000}, {12000, 12000}, 0.4},     // the tighter way wins
        {{0, 0}, {12240, 15840}, 1.0},
        {{12240, 15840}, {0, 0}, 1.0},             // a printer that reports no area
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GetPrintFitScale(c.extent, c.printable), c.scale) << c.extent.cx << " x " << c.extent.cy;
}

// What the printed pages draw, from a page's corner: the margins, items
// running on below their band into the inch held back, text drawn wider by
// its runs, and an item placed left of the margin.
TEST_F(ReportPage, ThePrintExtentIsWhatThePrintedPagesDraw)
{
    EXPECT_EQ(GetPrintExtent(page), (CRect{0, 0, 0, 0}));
    AddBox(-100, 10, 19000);
    EXPECT_EQ(GetPrintExtent(page), (CRect{0, 0, 180 + 19100, 360 + 110}));

    AddBox(-13600, 500);   // low on page 1, drawn whole there
    AddBox(-13700, 10);    // the top of page 2
    EXPECT_EQ(GetPrintExtent(page), (CRect{0, 0, 180 + 19100, 360 + 13600 + 500}));

    auto text = std::make_unique<CReportText>(std::string("ab"), -20000, 19200, kReportBlack, g_nFontNormal);
    text->SetColumnFont(1, g_nFontTitle);  // twice as wide and high
    page.AddItem(std::move(text));
    page.AddItem(std::make_unique<CReportVLine>(-300, -14000, -500, 1));  // rising, on page 2
    const int band2 = 360 - (-20000) + (-13680);
    EXPECT_EQ(GetPrintExtent(page), (CRect{180 - 500, 0, 180 + 19200 + 100 + 200, 360 + 13600 + 500}));
    EXPECT_EQ(page.MeasureText("b", g_nFontTitle).cy, 460);
    EXPECT_LT(band2 + 460, 360 + 13600 + 500);

    const CPrintPlacement place = PlaceOnPrintable({-320, 0, 19500, 14460}, {360, 360, 11880, 14000}, 0.5);
    EXPECT_DOUBLE_EQ(place.scale, 0.5);
    EXPECT_DOUBLE_EQ(place.originX, 360 + 160);
    EXPECT_DOUBLE_EQ(place.originY, 360);
}
