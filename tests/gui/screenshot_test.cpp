// Pictures of the program's windows for a person to look at, taken of the
// whole virtual screen with ImageMagick's import. Not part of the test run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/gui/gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
// The pictures go to $DUVRA_SHOT_DIR, or /tmp/duvra-shots.

#include "app_harness.h"
#include "report_pdf.h"
#include "settle.h"

#include "app/ui/about_dlg.h"
#include "app/ui/duvra_document.h"
#include "app/ui/main_frame.h"
#include "app/ui/page_setup_dlg.h"
#include "dialogs/control_ids.h"
#include "model/duvra_doc.h"
#include "reports/ui/report_view.h"
#include "resources/command_ids.h"
#include "settings/reserve_gas_rule.h"
#include "settings/ui/reserve_gas_rule_dlg.h"

#include <wx/docview.h>
#include <wx/print.h>
#include <wx/radiobut.h>

#include <cstdlib>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

fs::path ShotFolder()
{
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    return folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
}

void Shoot(const std::string& name)
{
    // The picture is of the root window, so it holds the whole virtual screen and not one window;
    // Settle(600) runs first so that it comes before the capture.
    Settle(600);
    // create_directories makes any missing parent folders too, and it does not fail when the
    // folder is already there.
    fs::create_directories(ShotFolder());
    // The file is the folder plus the name plus .png, so "main" with the variable unset becomes
    // /tmp/duvra-shots/main.png.
    const std::string command = "import -window root " + (ShotFolder() / (name + ".png")).string();
    // EXPECT_EQ lets the test keep taking pictures after a failed import, and it prints the
    // command that failed.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Shows a dialog the script is answering, takes its picture, and hides it.
int ShootDialog(wxDialog& dlg, const std::string& name, int answer)
{
    // Show opens the dialog without blocking, so it is on screen when the picture is taken; the
    // returned answer is the result given to the harness.
    dlg.Show();
    Shoot(name);
    dlg.Hide();
    return answer;
}

// Writes a fixed air-free nitrox plan (0.32 and 0.68 fractions) to the given path and returns the
// name the document reports after saving, not the path it was given.
std::string WritePlan(const fs::path& path)
{
    CDuvraDoc doc;
    // Each row is depth, travel time and stay time; the first and last rows are at depth 0, so the
    // plan starts and ends at the surface.
    const double levels[][3] = {{0, 0, 0}, {40, 2.5, 22}, {21, 2, 1}, {12, 1, 2}, {6, 1, 4}, {3, 0.5, 9}, {0, 0.5, 0}};
    for (const auto& l : levels) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(l[0], 1);
        level->m_dTravelTime = l[1];
        level->m_dStayTime = l[2];
        level->m_dFraction[0] = 0.32;
        level->m_dFraction[1] = 0.68;
        doc.m_Levels.AddTail(std::move(level));
    }
    doc.OnSaveDocument(path.string());
    return doc.GetPathName();
}

}  // namespace

TEST(DISABLED_Screenshots, MainWindowReleaseAboutAndSplash)
{
    {
        // This harness lives only inside the braces, so it is gone before the second harness below
        // starts.
        CAppHarness harness;
        harness.commandLine = {WritePlan(harness.home / "DIVES" / "wreck")};
        // Handlers are registered before Start so that the release dialog shown while the program
        // starts is already answered.
        harness.dialogs.On(CLiabilityDlg::kName,
                           [](wxDialog& dlg) { return ShootDialog(dlg, "release", wxID_OK); });
        harness.dialogs.On(CAboutDlg::kName, [](wxDialog& dlg) { return ShootDialog(dlg, "about", wxID_OK); });
        harness.dialogs.On(CPageSetupDlg::kName,
                           [](wxDialog& dlg) { return ShootDialog(dlg, "pagesetup", wxID_CANCEL); });
        ASSERT_TRUE(harness.Start());
        // A fixed position and size make the pictures match from run to run.
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        Shoot("main");
        // The dive window's own menu bar is the one on show.
        wxDocument* doc = wxGetApp().GetDocManager()->GetDocumentsVector()[0];
        auto* dive = dynamic_cast<wxFrame*>(doc->GetFirstView()->GetFrame());
        // Each command opens a dialog whose handler above takes its picture; help has no handler,
        // so its window is taken by Shoot("help").
        dive->ProcessCommand(ToCommandWindowId(ID_APP_ABOUT));
        dive->ProcessCommand(ToCommandWindowId(ID_FILE_PAGE_SETUP));
        dive->ProcessCommand(ToCommandWindowId(ID_HELP_CONTENTS));
        Shoot("help");
    }
    // A second start with no plan and no handlers gives the picture named splash.
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    Shoot("splash");
}

// The short table of a trimix plan, asked for with rule E (thirds), in its
// window and in the preview, and printed to a PDF beside the pictures (with
// a picture of its first page).
TEST(DISABLED_Screenshots, ShortTableWindowPreviewAndPaper)
{
    // The harness comes first because its home folder is where the plan is saved.
    CAppHarness harness;
    {
        CDuvraDoc doc;
        doc.m_Template.m_bMetric = 1;
        // Each row is depth, travel, stay and oxygen fraction; the third gas takes the rest, 1 -
        // 0.18 - 0.37 = 0.45.
        const double levels[][4] = {{0, 0, 0, 0.18}, {60, 3.5, 25, 0.18}, {0, 0, 0, 0.18}};
        for (const auto& l : levels) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(l[0], 1);
            level->m_Rate = CLength(18.0, 1);
            level->m_dTravelTime = l[1];
            level->m_dStayTime = l[2];
            level->m_dFraction[0] = l[3];
            level->m_dFraction[1] = 0.37;
            level->m_dFraction[2] = 1.0 - l[3] - 0.37;
            doc.m_Levels.AddTail(std::move(level));
        }
        doc.OnSaveDocument((harness.home / "DIVES" / "trimix").string());
        harness.commandLine = {doc.GetPathName()};
    }
    harness.dialogs.On(CReserveGasRuleDlg::kName, [](wxDialog& dlg) {
        // The id five places past kIdcReserveRule is the thirds button the test's comment calls
        // rule E; if it is not found, the dialog keeps its default.
        if (auto* thirds = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcReserveRule + 4))))
            thirds->SetValue(true);
        return ShootDialog(dlg, "reserve-gas-rule", wxID_OK);
    });
    ASSERT_TRUE(harness.Start());
    wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 900);
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    // The plan is recalculated before the table is asked for, so the report has results to show.
    document->GetDoc().Recalculate();
    auto* dive = dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame());
    dive->ProcessCommand(ToCommandWindowId(ID_SHORT_PROFILE_TABLE));
    CReportView* view = nullptr;
    // When more than one view is a report, the last one in the list is the one used.
    for (wxView* v : document->GetViewsVector())
        if (auto* report = dynamic_cast<CReportView*>(v))
            view = report;
    ASSERT_NE(view, nullptr);
    Shoot("report");
    view->GetReportWindow()->Scroll(0, 40);
    Shoot("report-scrolled");

    // The unique_ptr owns the printout and frees it at the end of the test.
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    const fs::path pdf = ShotFolder() / "report.pdf";
    PrintToPdf(*printout, pdf);
    // pdftoppm renders only page 1 at 100 dpi and adds the page number to the report-paper name.
    const std::string toPng = "pdftoppm -png -r 100 -f 1 -l 1 '" + pdf.string() + "' '" +
                              (ShotFolder() / "report-paper").string() + "'";
    EXPECT_EQ(std::system(toPng.c_str()), 0) << toPng;

    wxPrintPreview* preview = view->PrintPreview();
    ASSERT_NE(preview, nullptr);
    Shoot("report-preview");
    // The preview frame is closed by force, and Settle gives the close time to finish before the
    // next document opens.
    preview->GetFrame()->Close(true);
    Settle(100);

    // A plan of more rows than a page holds: the second page of its preview.
    CDuvraDoc longPlan;
    longPlan.m_Template.m_bMetric = 1;
    // There are 45 rows: the surface, depths from 45 m to 24 m in 0.5 m steps (43 rows), and the
    // surface again; only rows below the surface get a stay.
    for (double depth : {0.0, 45.0, 44.5, 44.0, 43.5, 43.0, 42.5, 42.0, 41.5, 41.0, 40.5, 40.0, 39.5, 39.0, 38.5, 38.0,
                         37.5, 37.0, 36.5, 36.0, 35.5, 35.0, 34.5, 34.0, 33.5, 33.0, 32.5, 32.0, 31.5, 31.0, 30.5, 30.0,
                         29.5, 29.0, 28.5, 28.0, 27.5, 27.0, 26.5, 26.0, 25.5, 25.0, 24.5, 24.0, 0.0}) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(depth, 1);
        level->m_Rate = CLength(18.0, 1);
        level->m_dTravelTime = 0.1;
        level->m_dStayTime = depth > 0 ? 0.5 : 0.0;
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        longPlan.m_Levels.AddTail(std::move(level));
    }
    longPlan.OnSaveDocument((harness.home / "DIVES" / "multilevel").string());
    // Opening the file through the app gives it a frame and views, which the bare CDuvraDoc above
    // does not have.
    CDuvraDocument* other = wxGetApp().OpenDocumentFile(longPlan.GetPathName());
    ASSERT_NE(other, nullptr);
    other->GetDoc().Recalculate();
    dynamic_cast<wxFrame*>(other->GetFirstView()->GetFrame())
        ->ProcessCommand(ToCommandWindowId(ID_SHORT_PROFILE_TABLE));
    CReportView* longView = nullptr;
    for (wxView* v : other->GetViewsVector())
        if (auto* report = dynamic_cast<CReportView*>(v))
            longView = report;
    ASSERT_NE(longView, nullptr);
    preview = longView->PrintPreview();
    ASSERT_NE(preview, nullptr);
    // There is a wait after the preview opens and before it turns to its second page.
    Settle(300);
    preview->SetCurrentPage(2);
    Shoot("report-preview-page2");
    preview->GetFrame()->Close(true);
    Settle(100);
    // Exit closes the program while this test's harness is still alive.
    harness.Exit();
}

// The long table of a 60 m trimix plan in its window, and printed across
// Letter paper to a PDF beside the pictures (with a picture of its page).
TEST(DISABLED_Screenshots, LongTableWindowAndPaper)
{
    CAppHarness harness;
    {
        CDuvraDoc doc;
        doc.m_Template.m_bMetric = 1;
        // This is the same 60 m trimix plan as the short table test, saved under the same name.
        const double levels[][4] = {{0, 0, 0, 0.18}, {60, 3.5, 25, 0.18}, {0, 0, 0, 0.18}};
        for (const auto& l : levels) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(l[0], 1);
            level->m_Rate = CLength(18.0, 1);
            level->m_dTravelTime = l[1];
            level->m_dStayTime = l[2];
            level->m_dFraction[0] = l[3];
            level->m_dFraction[1] = 0.37;
            level->m_dFraction[2] = 1.0 - l[3] - 0.37;
            doc.m_Levels.AddTail(std::move(level));
        }
        doc.OnSaveDocument((harness.home / "DIVES" / "trimix").string());
        harness.commandLine = {doc.GetPathName()};
    }
    harness.dialogs.On(CReserveGasRuleDlg::kName, [](wxDialog& dlg) {
        if (auto* thirds = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcReserveRule + 4))))
            thirds->SetValue(true);
        // The thirds rule is chosen as before, but this dialog gets no picture.
        return wxID_OK;
    });
    ASSERT_TRUE(harness.Start());
    wxGetApp().GetMainFrame()->SetSize(20, 20, 1240, 960);
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    document->GetDoc().Recalculate();
    auto* dive = dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame());
    dive->ProcessCommand(ToCommandWindowId(ID_LONG_PROFILE_TABLE));
    CReportView* view = nullptr;
    for (wxView* v : document->GetViewsVector())
        if (auto* report = dynamic_cast<CReportView*>(v))
            view = report;
    ASSERT_NE(view, nullptr);
    // The report frame is maximized so that the wide long table shows in full.
    if (auto* frame = dynamic_cast<wxFrame*>(view->GetFrame()))
        frame->Maximize();
    Shoot("long-table");
    view->GetReportWindow()->Scroll(0, 30);
    Shoot("long-table-scrolled");

    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    const fs::path pdf = ShotFolder() / "long-table.pdf";
    // The extra true argument is the Letter printing named in the comment above the test.
    PrintToPdf(*printout, pdf, true);
    const std::string toPng = "pdftoppm -png -r 100 -f 1 -l 1 '" + pdf.string() + "' '" +
                              (ShotFolder() / "long-table-paper").string() + "'";
    EXPECT_EQ(std::system(toPng.c_str()), 0) << toPng;
    harness.Exit();
}
