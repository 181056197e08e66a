// Every printout of a long plan on the paper a person picks in GTK's print
// dialog, printed through GTK's own print path to PDF: the dive window, the
// three tables and the two worksheets, on Letter and A4, upright and across.
// Nothing is drawn outside the printable area of the page set-up GTK hands
// over (neither a word's box nor a pixel of ink), and what is printed can be
// read.

#include "app_harness.h"
#include "gtk_print.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/duvra_view.h"
#include "app/ui/profile_printout.h"
#include "app/ui/main_frame.h"
#include "shared/sample_plans.h"
#include "dialogs/control_ids.h"
#include "model/duvra_doc.h"
#include "reports/ui/report_view.h"
#include "resources/command_ids.h"
#include "settings/contingency_logic.h"
#include "settings/reserve_gas_rule.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"
#include "workbook/ui/workbook_view.h"
#include "workbook/workbook_builder.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <memory>

// Last: the X headers' macros would spoil the names above.
#include "window_manager.h"

namespace fs = std::filesystem;

namespace {

// 79 m on trimix 15/45 for 30 minutes with deep stops, EAN36 and oxygen,
// then two repetitive dives on air after an hour and a half at the surface.
std::string WriteThreeDivePlan(const fs::path& path)
{
    Plan plan;
    plan.deepStops = true;
    plan.defaults = true;
    plan.decoGases = true;
    std::unique_ptr<CDuvraDoc> doc = MakeDocument(plan, {{0, 0, 18, 0.15, 0.40, 0.45},
                                                         {79, 30, 9, 0.15, 0.40, 0.45},
                                                         {0, 90, 18, kAir[0], kAir[1], kAir[2]},
                                                         {30, 20, 9, kAir[0], kAir[1], kAir[2]},
                                                         {0, 90, 18, kAir[0], kAir[1], kAir[2]},
                                                         {21, 25, 9, kAir[0], kAir[1], kAir[2]},
                                                         {0, 0, 9, kAir[0], kAir[1], kAir[2]}});
    EXPECT_TRUE(doc->OnSaveDocument(path.string()));
    return doc->GetPathName();
}

struct Paper {
    wxPaperSize id;
    const char* name;
};
constexpr Paper kPapers[] = {{wxPAPER_LETTER, "letter"}, {wxPAPER_A4, "a4"}};

class PrintOnPaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.commandLine = {WriteThreeDivePlan(harness.home / "DIVES" / "three")};
        harness.profile.WriteProfileInt("Options", "DefaultsEnabled", 1);
        harness.dialogs.On(CReserveGasRuleDlg::kName, [](wxDialog& dlg) {
            auto* button = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcReserveRule + 4)));
            EXPECT_NE(button, nullptr);
            if (button)
                button->SetValue(true);
            return wxID_OK;
        });
        // Bail-out: the bottom time of the first dive two steps of five
        // minutes either way.
        harness.dialogs.On(CContingencyDlg::kName, [](wxDialog& dlg) {
            auto* count = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(kIdcIterations)));
            EXPECT_NE(count, nullptr);
            if (count)
                count->SetValue("2");
            auto* both = dynamic_cast<wxCheckBox*>(dlg.FindWindow(ToWindowId(kIdcPlusMinus)));
            EXPECT_NE(both, nullptr);
            if (both)
                both->SetValue(true);
            return wxID_OK;
        });
        ASSERT_TRUE(harness.Start());
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 900);
        ASSERT_TRUE(TakeOpenedPlan(document, dive));
    }
    void TearDown() override
    {
        if (document)
            harness.Exit();
    }

    template <typename View>
    View* Open(int command)
    {
        ChooseCommand(*dive, command);
        View* last = nullptr;
        for (wxView* view : document->GetViewsVector())
            if (auto* found = dynamic_cast<View*>(view))
                last = found;
        return last;
    }

    // Prints on each paper; every word and all ink inside the printable
    // area. The PDF text of the first paper is returned.
    std::string ExpectInsideThePrintableArea(wxView& view, wxPrintOrientation orientation, const std::string& name)
    {
        std::string text;
        for (const Paper& paper : kPapers) {
            SCOPED_TRACE(name + " on " + paper.name);
            std::unique_ptr<wxPrintout> printout(view.OnCreatePrintout());
            const fs::path pdf = harness.home / (name + "-" + paper.name + ".pdf");
            EXPECT_TRUE(PrintThroughGtk(*printout, pdf, paper.id, orientation));
            const PdfBox box = PrintableBox(paper.id, orientation);
            const std::vector<PdfWord> words = ReadPdfWords(pdf);
            EXPECT_GT(words.size(), 10u);
            for (const PdfWord& word : words)
                EXPECT_TRUE(word.box.left >= box.left && word.box.top >= box.top && word.box.right <= box.right &&
                            word.box.bottom <= box.bottom)
                    << "\"" << word.text << "\" on page " << word.page << " at " << word.box.left << ", "
                    << word.box.top << " - " << word.box.right << ", " << word.box.bottom;
            const InkOutside ink = FindInkOutside(pdf, box);
            EXPECT_GE(ink.pages, 1);
            EXPECT_EQ(ink.pixels, 0) << ink.where;
            if (text.empty())
                text = ReadPdfText(pdf);
            // Kept to look at, where the screenshots go.
            if (const char* folder = std::getenv("DUVRA_SHOT_DIR"))
                fs::copy_file(pdf, fs::path(folder) / pdf.filename(), fs::copy_options::overwrite_existing);
        }
        return text;
    }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
    wxFrame* dive = nullptr;
};

}  // namespace

TEST_F(PrintOnPaper, TheTablesKeepToThePrintableArea)
{
    CReportView* shortTable = Open<CReportView>(ID_SHORT_PROFILE_TABLE);
    ASSERT_NE(shortTable, nullptr);
    std::string text = ExpectInsideThePrintableArea(*shortTable, wxPORTRAIT, "short");
    EXPECT_NE(text.find("Total Gas Required"), std::string::npos) << text;

    CReportView* longTable = Open<CReportView>(ID_LONG_PROFILE_TABLE);
    ASSERT_NE(longTable, nullptr);
    ASSERT_NE(longTable, shortTable);
    text = ExpectInsideThePrintableArea(*longTable, wxLANDSCAPE, "long");
    EXPECT_NE(text.find("Gas Totals"), std::string::npos) << text;

    CReportView* bailOut = Open<CReportView>(ID_BAIL_OUT);
    ASSERT_NE(bailOut, nullptr);
    ASSERT_NE(bailOut, longTable);
    text = ExpectInsideThePrintableArea(*bailOut, bailOut->GetReportPrintData().GetOrientation(), "bailout");
    EXPECT_NE(text.find("CNS"), std::string::npos) << text;
}

TEST_F(PrintOnPaper, TheWorksheetsKeepToThePrintableAreaUprightAndAcross)
{
    for (int command : {ID_PROFILE_WORKSHEET, ID_BAIL_OUT_WORKSHEET}) {
        CWorkBookView* view = Open<CWorkBookView>(command);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->HasSheet());
        const std::string name = command == ID_PROFILE_WORKSHEET ? "profile-sheet" : "contingency-sheet";
        for (wxPrintOrientation orientation : {wxLANDSCAPE, wxPORTRAIT}) {
            const std::string text =
                ExpectInsideThePrintableArea(*view, orientation, name + (orientation == wxLANDSCAPE ? "-across" : "-upright"));
            EXPECT_NE(text.find("DUVRA-2000, Advanced Dive Planning Software"), std::string::npos) << text;
        }
    }
}

// The dive window prints its graph, the whole plan on one page, upright and
// across: the scale numbers of both axes, the depth scale down past the
// plan's 79 m and the time scale on past its end, nothing outside the
// printable area. The preview draws the same page.
TEST_F(PrintOnPaper, TheDiveWindowPrintsTheWholePlanOnOnePage)
{
    auto* view = dynamic_cast<CDuvraView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    const CDuvraDoc& doc = document->GetDoc();
    for (wxPrintOrientation orientation : {wxLANDSCAPE, wxPORTRAIT}) {
        const std::string name = orientation == wxLANDSCAPE ? "dive-across" : "dive-upright";
        const std::string text = ExpectInsideThePrintableArea(*view, orientation, name);
        // The depth numbers stand down the left, one on each line; the time
        // numbers along the top, on one line.
        std::vector<int> depths;
        std::vector<int> longestTimeLine;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream in(line);
            std::vector<int> numbers;
            std::string word;
            bool allNumbers = true;
            while (in >> word) {
                if (word.find_first_not_of("0123456789") != std::string::npos)
                    allNumbers = false;
                else
                    numbers.push_back(std::stoi(word));
            }
            if (allNumbers && numbers.size() == 1)
                depths.push_back(numbers[0]);
            if (allNumbers && numbers.size() > longestTimeLine.size())
                longestTimeLine = numbers;
        }
        SCOPED_TRACE(text);
        EXPECT_NE(text.find("TIME"), std::string::npos);
        ASSERT_GE(depths.size(), 3u);
        EXPECT_EQ(depths.front(), 0);
        EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()));
        EXPECT_GE(depths.back(), 79) << "the plan's deepest level on the scale";
        ASSERT_GE(longestTimeLine.size(), 3u);
        EXPECT_EQ(longestTimeLine.front(), 0);
        EXPECT_TRUE(std::is_sorted(longestTimeLine.begin(), longestTimeLine.end()));
        EXPECT_GE(longestTimeLine.back(), doc.GetTotalTime()) << "the plan's end on the scale";
    }

    // The picture the page drew: every level of the plan, and the preview
    // draws the same picture on its smaller page.
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    ASSERT_TRUE(PrintThroughGtk(*printout, harness.home / "again.pdf", wxPAPER_A4, wxLANDSCAPE));
    const auto& printed = dynamic_cast<CProfilePrintout&>(*printout);
    EXPECT_EQ(printed.GetLastPicture().levels.size(), static_cast<std::size_t>(doc.GetLevelCount()));
    EXPECT_FALSE(printed.GetLastPicture().ceiling.empty());
    wxPrintPreview* preview = view->PrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->RenderPage(1));
    EXPECT_EQ(preview->GetMaxPage(), 1);
    const auto* shown = dynamic_cast<CProfilePrintout*>(preview->GetPrintout());
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->GetLastScale(), 0.0) << "the preview drew its page";
    EXPECT_EQ(shown->GetLastPicture().levels.size(), printed.GetLastPicture().levels.size());
    preview->GetFrame()->Close(true);
}

// The dive window's page sits in the middle of the sheet, upright and
// across: GTK's printable area leaves 0.56 inch at the sheet's foot and a
// quarter inch elsewhere, and the page takes the larger margin on both
// sides of each pair, filling the rest.
TEST_F(PrintOnPaper, TheDiveWindowsPageLeavesEqualMarginsOnOppositeSides)
{
    auto* view = dynamic_cast<CDuvraView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    constexpr double kPoint = 1.5;  // what a line's width and anti-aliasing blur
    for (const Paper& paper : kPapers)
        for (wxPrintOrientation orientation : {wxPORTRAIT, wxLANDSCAPE}) {
            const std::string name = std::string("dive-margins-") + paper.name +
                                     (orientation == wxLANDSCAPE ? "-across" : "-upright");
            SCOPED_TRACE(name);
            std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
            const fs::path pdf = harness.home / (name + ".pdf");
            ASSERT_TRUE(PrintThroughGtk(*printout, pdf, paper.id, orientation));
            const std::optional<PdfMargins> ink = FindInkMargins(pdf);
            ASSERT_TRUE(ink.has_value());
            SCOPED_TRACE(::testing::Message() << "ink " << ink->left << " left, " << ink->top << " top, "
                                              << ink->right << " right, " << ink->bottom << " bottom");
            EXPECT_NEAR(ink->left, ink->right, kPoint);
            EXPECT_NEAR(ink->top, ink->bottom, kPoint);
            // Each pair as wide as the printable area's wider margin of the
            // two: the picture fills what those margins leave.
            const double foot = 0.56 * 72.0, quarter = 18.0;
            const bool across = orientation == wxLANDSCAPE;
            EXPECT_NEAR(std::min(ink->left, ink->right), across ? foot : quarter, kPoint);
            EXPECT_NEAR(std::min(ink->top, ink->bottom), across ? quarter : foot, kPoint);
        }
}

// File > Print opens GTK's print dialog over the dive window and over an
// across table; cancelled, nothing is printed and nothing reported, and
// opening it made the toolkit complain of nothing (a rectangle of negative
// size handed to the drawing library would be).
TEST_F(PrintOnPaper, ThePrintDialogOpensCleanlyAndCancelPrintsNothing)
{
    auto* view = dynamic_cast<CDuvraView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    CReportView* longTable = Open<CReportView>(ID_LONG_PROFILE_TABLE);
    ASSERT_NE(longTable, nullptr);
    for (wxFrame* frame : {dive, dynamic_cast<wxFrame*>(longTable->GetFrame())}) {
        ASSERT_NE(frame, nullptr);
        CPrintDialogCanceller canceller;
        CStderrCapture captured;
        ChooseCommand(*frame, ID_FILE_PRINT);
        const std::string said = captured.Finish();
        EXPECT_EQ(canceller.Cancelled(), 1) << frame->GetName();
        EXPECT_EQ(said.find("pixman"), std::string::npos) << said;
        EXPECT_EQ(said.find("-WARNING"), std::string::npos) << said;
    }
    EXPECT_TRUE(harness.ui.Messages().empty()) << "a person who cancels is no failure";
}

// The print preview of every window, and a window's tab added and closed:
// the toolkit complains of nothing (a preview used to hand the drawing
// library a rectangle of negative size and lay its buttons out in a few
// pixels).
void PreviewEveryWindow(CDuvraDocument& document, wxFrame& dive)
{
    struct Case {
        const char* what;
        int command;  // the window's; 0 the dive window
    };
    const Case cases[] = {
        {"the dive window", 0},
        {"the short table", ID_SHORT_PROFILE_TABLE},
        {"the long table", ID_LONG_PROFILE_TABLE},
        {"the bail-out table", ID_BAIL_OUT},
        {"the profile worksheet", ID_PROFILE_WORKSHEET},
    };
    for (const Case& c : cases) {
        CStderrCapture captured;
        wxFrame* window = &dive;
        if (c.command != 0) {
            ChooseCommand(dive, c.command);
            window = dynamic_cast<wxFrame*>(document.GetViewsVector().back()->GetFrame());
        }
        ASSERT_NE(window, nullptr) << c.what;
        gui_test::Settle(300);
        ChooseCommand(*window, ID_FILE_PRINT_PREVIEW);
        gui_test::Settle(500);
        wxFrame* preview = nullptr;
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* frame = wxDynamicCast(top, wxPreviewFrame); frame && !frame->IsBeingDeleted())
                preview = frame;
        ASSERT_NE(preview, nullptr) << c.what;
        preview->Close(true);
        gui_test::Settle(300);
        if (window != &dive)
            window->Close(true);
        gui_test::Settle(300);
        ExpectNoToolkitComplaint(captured.Finish(), c.what);
    }
}

TEST_F(PrintOnPaper, PreviewsAndTabsOpenAndCloseWithoutAToolkitComplaint)
{
    PreviewEveryWindow(*document, *dive);
}

// The window manager makes the toolkit wait for its borders before it shows
// a window, with the window at a pixel or two meanwhile.
TEST_F(PrintOnPaper, PreviewsAndTabsOpenAndCloseWithoutAToolkitComplaintUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    PreviewEveryWindow(*document, *dive);
}

// A bail-out table too wide for upright A4 is printed shrunk; its pages are
// cut so that, shrunk, each full page is filled to its foot (it used to fill
// the top 60 % and need more pages).
TEST_F(PrintOnPaper, AShrunkBailOutTableFillsEachUprightPage)
{
    harness.dialogs.On(CContingencyDlg::kName, [](wxDialog& dlg) {
        if (auto* both = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcContingencyMode + kContingencyBoth))))
            both->SetValue(true);
        if (auto* count = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(kIdcIterations))))
            count->SetValue("10");
        if (auto* plusMinus = dynamic_cast<wxCheckBox*>(dlg.FindWindow(ToWindowId(kIdcPlusMinus))))
            plusMinus->SetValue(true);
        return wxID_OK;
    });
    CReportView* bailOut = Open<CReportView>(ID_BAIL_OUT);
    ASSERT_NE(bailOut, nullptr);
    std::unique_ptr<wxPrintout> printout(bailOut->OnCreatePrintout());
    const fs::path pdf = harness.home / "bailout-both-a4.pdf";
    ASSERT_TRUE(PrintThroughGtk(*printout, pdf, wxPAPER_A4, wxPORTRAIT));
    const PdfBox box = PrintableBox(wxPAPER_A4, wxPORTRAIT);
    std::map<int, double> lowest;  // page: the lowest word's bottom
    for (const PdfWord& word : ReadPdfWords(pdf))
        lowest[word.page] = std::max(lowest[word.page], word.box.bottom);
    ASSERT_GE(lowest.size(), 2u);
    const double reach = box.top + 0.8 * (box.bottom - box.top);
    for (const auto& [page, bottom] : lowest)
        if (page != lowest.rbegin()->first) {
            EXPECT_GT(bottom, reach) << "page " << page << " of " << lowest.size();
        }
    const InkOutside ink = FindInkOutside(pdf, box);
    EXPECT_EQ(ink.pixels, 0) << ink.where;
    if (const char* folder = std::getenv("DUVRA_SHOT_DIR"))
        fs::copy_file(pdf, fs::path(folder) / pdf.filename(), fs::copy_options::overwrite_existing);
}
