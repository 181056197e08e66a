/*
 * Drives the whole program through CAppHarness to check start-up, shutdown and the main menu
 * commands. Each test fills the harness's profile, dialog answers and message answers, calls
 * Start, then sends commands or events straight to the frames. It then checks the documents,
 * windows and stored settings that result. WritePlan saves a three-level dive file that tests open
 * from the command line. Click, TextOf and Type act on a dialog handed to a scripted handler, and
 * IsEnabled asks a frame for a command's state the way a menu does. Answers must be registered
 * before the step that shows their dialog or message.
 */
#include "app_harness.h"
#include "settle.h"

#include "app/about_text.h"
#include "app/ui/about_dlg.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "app/ui/page_setup_dlg.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_controls.h"
#include "dialogs/ui/wx_string.h"
#include "draw/page_setup.h"
#include "draw/ui/print_text.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "resources/command_ids.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/html/helpctrl.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <fstream>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

// A plan of three levels written as the program writes it.
std::string WritePlan(const fs::path& path)
{
    // Saves through the document's own save path, so the file has the format the program reads
    // back. Callers use the returned path, which is what the document recorded, rather than the
    // one passed in.
    CDuvraDoc doc;
    // Three levels: a surface level at 0, a bottom at 30 and a stop at 6. Only the 30 level is
    // deeper than 10, so it stays 20 and the other two stay 3.
    for (double depth : {0.0, 30.0, 6.0}) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(depth, 1);
        level->m_Rate = CLength(18.0, 1);
        level->m_dTravelTime = 2.0;
        level->m_dStayTime = depth > 10 ? 20.0 : 3.0;
        // The two fractions sum to one, so the level's mix is complete.
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        doc.m_Levels.AddTail(std::move(level));
    }
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value; a failed save is reported and the test goes on.
    EXPECT_TRUE(doc.OnSaveDocument(path.string()));
    return doc.GetPathName();
}

void Click(wxDialog& dlg, int id)
{
    // An ASSERT here only leaves Click, not the calling test. The failure is still recorded and
    // shows the missing id.
    wxWindow* button = dlg.FindWindow(ToWindowId(id));
    ASSERT_NE(button, nullptr) << id;
    // The button event goes straight to the button's own handler chain, so the dialog reacts as it
    // would to a real click without a running event loop.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

std::string TextOf(wxDialog& dlg, int id) { return CWxControlAccess(&dlg).GetText(id); }

void Type(wxDialog& dlg, int id, const std::string& text) { CWxControlAccess(&dlg).SetText(id, text); }

// Keeps every title it is asked to print but only the last job's pages. `succeeds` decides what
// Print returns, so a test can make a print job fail.
class CRecordingPrinter : public CTextPrinter {
public:
    bool Print(wxWindow*, const wxString& title, const std::vector<std::string>& pages) override
    {
        titles.push_back(title);
        printed = pages;
        return succeeds;
    }
    std::vector<wxString> titles;
    std::vector<std::string> printed;
    bool succeeds = true;
};

// The state a command's menu item shows, as the program computes it.
bool IsEnabled(wxFrame* frame, int id)
{
    // The frame's update handlers, including those the dive window passes on to its document and
    // views, fill in this event.
    wxUpdateUIEvent update(ToCommandWindowId(id));
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    // When no handler sets the enabled state, the item counts as enabled. So false means some
    // handler actively disabled the command.
    return !update.GetSetEnabled() || update.GetEnabled();
}

}  // namespace

// Start-up reads the switches and stored settings, shows the release and the
// splash; exit writes every setting back.
TEST(Shell, StartsThroughTheReleaseAndExitWritesTheSettings)
{
    CAppHarness harness;
    // Stored before Start, so the checks after start-up prove the settings were read. The exit
    // checks then prove they were written back.
    harness.profile.WriteProfileInt("Options", "3DView", 0);
    harness.profile.WriteProfileString("PageSetup", "Footer", "Sheet &p");
    // Runs when the release dialog shows. It checks the title and text, types initials and agrees,
    // and start-up then stores the initials and a code.
    harness.dialogs.On(CLiabilityDlg::kName, [](wxDialog& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "Duvra User Agreement and Liability Release");
        EXPECT_NE(TextOf(dlg, kLiabilityText).find("RELEASE OF LIABILITY"), std::string::npos);
        Type(dlg, kLiabilityInitials, "JD");
        return int(wxID_OK);
    });
    ASSERT_TRUE(harness.Start());
    CDuvraApp& app = wxGetApp();
    EXPECT_FALSE(app.Get3DView());
    EXPECT_EQ(app.GetSettings().m_pageSetup.m_strFooter, "Sheet &p");
    EXPECT_EQ(harness.profile.GetProfileString("Liability", "Initials"), "JD");
    EXPECT_EQ(harness.profile.GetProfileString("Liability", "Code"), "0");

    // No file named: the splash shows, for six seconds at most.
    ASSERT_NE(app.GetSplash(), nullptr);
    EXPECT_TRUE(app.GetSplash()->IsShown());
    EXPECT_TRUE(app.GetSplashTimer().IsRunning());
    // 6000 ms on a one-shot timer: the splash comes down once, six seconds after start-up.
    EXPECT_EQ(app.GetSplashTimer().GetInterval(), 6000);
    EXPECT_TRUE(app.GetSplashTimer().IsOneShot());
    EXPECT_EQ(app.GetDocManager()->GetDocumentsVector().size(), 0u);
    // The DIVES folder resolves under the harness's home, not under a real user folder.
    EXPECT_EQ(GetAppServices().GetHomePath("DIVES"), (harness.home / "DIVES").string());

    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    wxToolBar* toolbar = frame->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetToolsCount(), 32u);
    EXPECT_EQ(toolbar->GetToolShortHelp(ToCommandWindowId(ID_TOOLS_DEEP_STOPS)), "Toggle Deep Stops");
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
    // Commands of later parts are there but not offered.
    EXPECT_TRUE(IsEnabled(frame, ID_APP_ABOUT));
    EXPECT_TRUE(IsEnabled(frame, ID_FILE_OPEN));
    EXPECT_TRUE(IsEnabled(frame, ID_DEFAULTS_ALGORITHM)) << "the default template's";
    EXPECT_FALSE(IsEnabled(frame, ID_DEFAULTS_RGBM)) << "only for the bubble model";
    EXPECT_TRUE(IsEnabled(frame, ID_TOOLS_CNS_OTU)) << "the calculators serve without a plan";
    EXPECT_FALSE(IsEnabled(frame, ID_FILE_CLOSE)) << "nothing to close";
    SetStatusBarText("Computing ascent");
    EXPECT_EQ(frame->GetStatusBarText(), "Computing ascent");
    // With no dive window the 3D-view switch is the application's alone.
    frame->ProcessCommand(ToCommandWindowId(ID_3D_VIEW));
    EXPECT_TRUE(app.Get3DView());

    harness.Exit();
    // Every key here must exist after exit, including recent-file slots File1 and File4 although
    // no file was opened, and a table font the test never set.
    const std::pair<const char*, const char*> written[] = {
        {"Options", "3DView"},          {"Table", "TableFont"},          {"ImperialUnits", "Distance"},
        {"MetricUnits", "Distance"},    {"Template", "Default"},         {"PageSetup", "Header"},
        {"PageSetup", "Footer"},        {"PageSetup", "HeaderTime"},     {"PageSetup", "FooterTime"},
        {"Frame", "WindowPos"},         {"Recent File List", "File1"},   {"Recent File List", "File4"},
    };
    for (const auto& [section, key] : written)
        EXPECT_TRUE(harness.profile.Has(section, key)) << section << "/" << key;
    EXPECT_EQ(harness.profile.GetProfileInt("Options", "3DView", -1), 1);
    EXPECT_EQ(harness.profile.GetProfileString("PageSetup", "Footer"), "Sheet &p");
    EXPECT_EQ(harness.profile.GetProfileString("Table", "TableFont"), "-13,400,0,0:Courier New");
    // The stored placement only has to parse; its values depend on where the window manager put
    // the frame.
    EXPECT_TRUE(ParseWindowPlacement(harness.profile.GetProfileString("Frame", "WindowPos")));
    // Exit also destroys a splash that is still showing.
    EXPECT_EQ(app.GetSplash(), nullptr);
}

TEST(Shell, LeavingTheReleaseEndsTheProgramAndStillWritesTheSettings)
{
    CAppHarness harness;
    // Cancel on the release makes Start fail before any main frame exists. The settings are
    // written anyway, but no release code is stored.
    harness.dialogs.Answer(CLiabilityDlg::kName, wxID_CANCEL);
    EXPECT_FALSE(harness.Start());
    EXPECT_EQ(wxGetApp().GetMainFrame(), nullptr);
    EXPECT_TRUE(harness.profile.Has("PageSetup", "Header"));
    EXPECT_TRUE(harness.profile.Has("Options", "3DView"));
    EXPECT_FALSE(harness.profile.Has("Liability", "Code"));
    // The harness removes its dialog script even when the program ends this early.
    EXPECT_EQ(GetDialogScript(), nullptr) << "the stand-ins are taken down";
}

TEST(Shell, AReleaseThatCannotBeShownEndsTheProgram)
{
    CAppHarness harness;
    // The program folder is the empty home, so the release text cannot be loaded. Start fails with
    // a message before any dialog is shown.
    harness.programFolder = harness.home.string();  // no LIABILIT.DAT there
    EXPECT_FALSE(harness.Start());
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"Could not display the Duvra Liability Release."});
    EXPECT_TRUE(harness.dialogs.Asked().empty());
    EXPECT_EQ(wxGetApp().GetMainFrame(), nullptr);
}

TEST(Shell, ReleasePagesBackPrintsAndRemembersThePageAgreedTo)
{
    CAppHarness harness;
    harness.programFolder = harness.home.string();
    // Form feeds split the files into pages: three pages to show and two to print. Binary mode
    // keeps the bytes exactly as written.
    std::ofstream(harness.home / "LIABILIT.DAT", std::ios::binary) << "Page one\fPage two\fPage three";
    std::ofstream(harness.home / "LIABILIT.TXT", std::ios::binary) << "Printable one\fPrintable two";
    // A code stored by an earlier agreement. With it the dialog opens on the last page, and
    // agreeing on another page replaces it.
    harness.profile.WriteProfileInt("Liability", "Code", 18);
    CRecordingPrinter printer;
    SetTextPrinter(&printer);

    harness.dialogs.On(CLiabilityDlg::kName, [&](wxDialog& dlg) {
        EXPECT_EQ(TextOf(dlg, kLiabilityText), "Page three");
        Type(dlg, kLiabilityInitials, "XX");
        // Going back a page clears the initials, so agreement must be typed again on the page
        // shown.
        Click(dlg, kLiabilityBack);
        EXPECT_EQ(TextOf(dlg, kLiabilityText), "Page two");
        EXPECT_EQ(TextOf(dlg, kLiabilityInitials), "");

        // Printing sends the pages of the printable file, not the pages on screen.
        Click(dlg, kLiabilityPrint);
        EXPECT_EQ(printer.printed, (std::vector<std::string>{"Printable one", "Printable two"}));
        // The second print fails, which adds one message. The dialog stays open and is then agreed
        // to.
        printer.succeeds = false;
        Click(dlg, kLiabilityPrint);
        Type(dlg, kLiabilityInitials, "AB");
        return int(wxID_OK);
    });
    ASSERT_TRUE(harness.Start());
    // The printer is a local object, so the global printer hook is cleared before the test ends.
    SetTextPrinter(nullptr);
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"Could not print the Duvra Liability Release."});
    EXPECT_EQ(harness.profile.GetProfileString("Liability", "Code"), "9");
    EXPECT_EQ(harness.profile.GetProfileString("Liability", "Initials"), "AB");
}

// The first argument names the file, with or without quotes around it; a
// path of any length is taken whole.
TEST(Shell, OpensTheFileNamedOnTheCommandLineInADiveWindow)
{
    // Each pass builds its own harness and program, so the plain and the quoted argument are
    // tested apart.
    for (bool quoted : {false, true}) {
        SCOPED_TRACE(quoted ? "quoted" : "plain");
        CAppHarness harness;
        // Two folders of 150 characters each, plus the home and the file name, give a path longer
        // than 260 characters.
        const fs::path folder = harness.home / "DIVES" / std::string(150, 'd') / std::string(150, 'e');
        fs::create_directories(folder);
        const std::string path = WritePlan(folder / "reef");
        ASSERT_GT(path.size(), 260u);
        // Only the first argument is opened; the second is dropped, and one document results.
        harness.commandLine = {quoted ? "\"" + path + "\"" : path, "ignored.DPD"};
        ASSERT_TRUE(harness.Start());

        CDuvraApp& app = wxGetApp();
        EXPECT_EQ(app.GetSplash(), nullptr) << "no splash when a file is opened";
        const wxDocVector docs = app.GetDocManager()->GetDocumentsVector();
        ASSERT_EQ(docs.size(), 1u);
        auto* document = dynamic_cast<CDuvraDocument*>(docs[0]);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetDoc().GetLevelCount(), 3);
        EXPECT_EQ(document->GetDoc().GetPathName(), path);
        EXPECT_EQ(document->GetDoc().GetTitle(), "reef.DPD [Template=DEFAULT]");
        EXPECT_FALSE(document->IsModified());
        // The opened file heads the recent-file list, which exit writes as File1.
        EXPECT_EQ(app.GetDocManager()->GetFileHistory()->GetHistoryFile(0), path);

        auto* frame = dynamic_cast<CDuvraFrame*>(document->GetFirstView()->GetFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame->GetProfileView(), nullptr);
        EXPECT_TRUE(frame->GetOuterSplitter()->IsSplit());
        EXPECT_TRUE(frame->GetInnerSplitter()->IsSplit());
        harness.Exit();
        EXPECT_EQ(harness.profile.GetProfileString("Recent File List", "File1"), path);
        // With no share stored, the bottom share written at exit is 50.
        EXPECT_EQ(harness.profile.GetProfileInt("Frame", "BottomSplitPercent", -1), 50);
    }
}

// The dive window shows its own menu bar; its items reach the document
// first and the application after it.
TEST(Shell, DiveWindowMenuReachesTheDocumentAndTheApplication)
{
    CAppHarness harness;
    harness.commandLine = {WritePlan(harness.home / "DIVES" / "reef")};
    ASSERT_TRUE(harness.Start());
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    auto* dive = dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame());
    ASSERT_NE(dive, nullptr);
    wxMenuBar* bar = dive->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // The dive window's menu bar carries these menus, which the main frame's bar does not have to
    // have.
    for (const char* title : {"Dive", "Deco-Tables", "Window"})
        EXPECT_NE(bar->FindMenu(title), wxNOT_FOUND) << title;

    EXPECT_TRUE(IsEnabled(dive, ID_FILE_SAVE));
    EXPECT_TRUE(IsEnabled(dive, ID_FILE_CLOSE));
    EXPECT_TRUE(IsEnabled(dive, ID_APP_ABOUT));
    EXPECT_TRUE(IsEnabled(dive, ID_RECALC)) << "the profile graph answers its own commands";
    EXPECT_TRUE(IsEnabled(dive, ID_SHORT_PROFILE_TABLE)) << "the report windows answer the tables";
    EXPECT_TRUE(IsEnabled(dive, ID_BAIL_OUT)) << "the report windows answer the bail-out table";
    EXPECT_TRUE(IsEnabled(dive, ID_BAIL_OUT_WORKSHEET)) << "the workbook windows answer the worksheets";
    // Since IsEnabled counts an unhandled command as enabled, this false means a handler disables
    // it.
    EXPECT_FALSE(IsEnabled(dive, ID_GAS_PREDICTION)) << "nothing behind it";

    const bool warnings = document->GetDoc().m_bWarningsEnabled;
    // Sent to the dive frame, the command reaches the document, which flips its warnings flag.
    dive->ProcessCommand(ToCommandWindowId(ID_WARNINGS_ENABLED));
    EXPECT_NE(document->GetDoc().m_bWarningsEnabled, warnings);

    harness.dialogs.Answer(CAboutDlg::kName, wxID_OK);
    // A command the document does not handle falls through to the application, which shows About.
    dive->ProcessCommand(ToCommandWindowId(ID_APP_ABOUT));
    EXPECT_EQ(harness.dialogs.Asked().back(), CAboutDlg::kName);

    // The 3D view is the document's command while a dive window is active.
    const bool view3D = wxGetApp().Get3DView();
    // Routed through the document here, but it still flips the application's flag.
    dive->ProcessCommand(ToCommandWindowId(ID_3D_VIEW));
    EXPECT_NE(wxGetApp().Get3DView(), view3D);
}

// New asks for the surface conditions first; without them there is no plan.
TEST(Shell, NewMakesAnUntitledPlanThatCloseTakesDown)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    CDuvraApp& app = wxGetApp();
    // Cancelling the surface-conditions dialog leaves no document and no window.
    harness.dialogs.Answer(CNewDiveDlg::kName, wxID_CANCEL);
    app.GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
    EXPECT_TRUE(app.GetDocManager()->GetDocumentsVector().empty());

    harness.dialogs.Answer(CNewDiveDlg::kName, wxID_OK);
    app.GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
    ASSERT_EQ(app.GetDocManager()->GetDocumentsVector().size(), 1u);
    auto* document = dynamic_cast<CDuvraDocument*>(app.GetDocManager()->GetDocumentsVector()[0]);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetDoc().GetTitle(), "Dive1 [Template=DEFAULT]") << "a plan not made takes no number";
    EXPECT_EQ(document->GetDoc().GetLevelCount(), 1) << "the surface level the dialog made";
    EXPECT_TRUE(document->GetDoc().GetPathName().empty());

    auto* dive = dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame());
    ASSERT_NE(dive, nullptr);
    // The answer is matched to a prompt containing this text. AllAnswersUsed later proves that
    // closing asked it.
    harness.ui.AnswerMessage(MsgResult::No, "Save changes to Dive1");
    dive->ProcessCommand(ToCommandWindowId(ID_FILE_CLOSE));
    EXPECT_TRUE(app.GetDocManager()->GetDocumentsVector().empty());
    EXPECT_TRUE(harness.ui.AllAnswersUsed());
}

TEST(Shell, AFileThatCannotBeReadIsReportedAndTheProgramStaysUp)
{
    CAppHarness harness;
    // A text file with the plan extension but no plan in it. Opening it reports the format, and
    // start-up still succeeds.
    std::ofstream(harness.home / "DIVES" / "notes.DPD") << "not a dive";
    harness.commandLine = {(harness.home / "DIVES" / "notes.DPD").string()};
    ASSERT_TRUE(harness.Start());
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"Unsupported file format."});
    EXPECT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
    EXPECT_NE(wxGetApp().GetMainFrame(), nullptr);
}

// The first key or click takes the splash down and still arrives; left
// alone, the timer takes it down.
TEST(Shell, SplashGoesAtTheFirstKeyOrWhenTheTimerRunsOut)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    CDuvraApp& app = wxGetApp();
    ASSERT_NE(app.GetSplash(), nullptr);
    int keys = 0;
    // Counts keys that still reach the main frame after the splash has taken the first one down.
    app.GetMainFrame()->Bind(wxEVT_KEY_DOWN, [&keys](wxKeyEvent&) { ++keys; });
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.SetEventObject(app.GetMainFrame());
    app.GetMainFrame()->ProcessWindowEvent(key);
    EXPECT_EQ(app.GetSplash(), nullptr);
    EXPECT_EQ(keys, 1);
    harness.Exit();

    CAppHarness again;
    ASSERT_TRUE(again.Start());
    ASSERT_NE(app.GetSplash(), nullptr);
    // Calling Notify directly fires the timer's handler without waiting six seconds; the getter
    // returns a const reference, hence the cast.
    const_cast<wxTimer&>(app.GetSplashTimer()).Notify();
    EXPECT_EQ(app.GetSplash(), nullptr);
}

TEST(Shell, DiveFrameKeepsTheStoredSharesAndTakesThePersonsDrag)
{
    CAppHarness harness;
    harness.profile.WriteProfileInt("Frame", "BottomSplitPercent", 30);
    harness.profile.WriteProfileInt("Frame", "RightSplitPercent", 150);  // clamped to 100
    harness.commandLine = {WritePlan(harness.home / "DIVES" / "wreck")};
    ASSERT_TRUE(harness.Start());
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    auto* frame = dynamic_cast<CDuvraFrame*>(document->GetFirstView()->GetFrame());
    ASSERT_NE(frame, nullptr);
    // Both stored shares are read when the dive frame is built, before any sizing happens.
    EXPECT_EQ(frame->GetLayout().GetBottomPercent(), 30);
    EXPECT_EQ(frame->GetLayout().GetRightPercent(), 100);

    // Wait for the frame to have its size, then check where the bars went.
    wxSplitterWindow* outer = frame->GetOuterSplitter();
    wxSplitterWindow* inner = frame->GetInnerSplitter();
    // The horizontal scroll bar's height is passed to the layout's height arithmetic.
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, frame);
    int expectedBottom = -1;
    // Poll repeats the check until it returns true. A client height under 100 means the frame has
    // not been laid out yet.
    harness.Poll([&] {
        const int height = outer->GetClientSize().y;
        if (height < 100)
            return false;
        EXPECT_EQ(outer->GetSashPosition(), frame->GetLayout().TopRowHeight(height, scrollBar));
        // All of the width goes to the 2D view but the splitter's smallest pane.
        EXPECT_LE(inner->GetSashPosition(), 3 + inner->GetSashSize());

        // The person drags the bar to the middle.
        wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGED, outer);
        // The sash moves to half the client height, and the frame turns that position into a
        // bottom share.
        drag.SetSashPosition(height / 2);
        outer->ProcessWindowEvent(drag);
        // Integer arithmetic. For a height of 600, if TopPaneClientHeight(300, scrollBar) gave
        // 280, then 280 * 100 / 600 = 46 and the bottom share is 100 - 46 = 54.
        expectedBottom = 100 - CSplitLayout::TopPaneClientHeight(height / 2, scrollBar) * 100 / height;
        // Closing the main frame inside the poll ends RunLoop, and exit writes the shares checked
        // below.
        wxGetApp().GetMainFrame()->Close();
        return true;
    });
    harness.RunLoop();
    EXPECT_EQ(harness.profile.GetProfileInt("Frame", "BottomSplitPercent", -1), expectedBottom);
    EXPECT_EQ(harness.profile.GetProfileInt("Frame", "RightSplitPercent", -1), 100);
}

TEST(Shell, ExitAsksAboutUnsavedPlansAndCancelKeepsTheProgram)
{
    CAppHarness harness;
    harness.commandLine = {WritePlan(harness.home / "DIVES" / "cave")};
    ASSERT_TRUE(harness.Start());
    CMainFrame* frame = wxGetApp().GetMainFrame();
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    // A modified plan makes closing the main frame ask about saving.
    document->Modify(true);

    harness.ui.AnswerMessage(MsgResult::Cancel, "Save changes to cave.DPD?");
    // Cancel on the plan's prompt vetoes the close, so Close returns false and the plan stays
    // modified.
    EXPECT_FALSE(frame->Close());
    EXPECT_NE(wxGetApp().GetMainFrame(), nullptr);
    EXPECT_TRUE(document->IsModified());

    // The default template is asked about after the plans; cancelling there
    // also keeps everything open.
    g_DefaultTemplate.SetModified();
    harness.ui.AnswerMessage(MsgResult::No, "Save changes to cave.DPD?");
    harness.ui.AnswerMessage(MsgResult::Cancel, "Do you want to save changes to template?");
    EXPECT_FALSE(frame->Close());
    EXPECT_TRUE(document->IsModified());

    harness.ui.AnswerMessage(MsgResult::No, "Save changes to cave.DPD?");
    harness.ui.AnswerMessage(MsgResult::No, "Do you want to save changes to template?");
    // The last close is queued to run inside RunLoop, which returns once the program has exited.
    frame->CallAfter([frame] { frame->Close(); });
    harness.RunLoop();
    // Clears the global template's flag so later tests do not start with a modified template.
    g_DefaultTemplate.m_bModified = 0;
    EXPECT_TRUE(harness.ui.AllAnswersUsed());
    EXPECT_EQ(wxGetApp().GetMainFrame(), nullptr);
}

TEST(Shell, SaveAsWritesThePlanWhereThePersonSays)
{
    CAppHarness harness;
    harness.commandLine = {WritePlan(harness.home / "DIVES" / "drift")};
    ASSERT_TRUE(harness.Start());
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    auto* frame = document->GetFirstView()->GetFrame();
    const std::string target = (harness.home / "DIVES" / "drift2").string();
    // The scripted save dialog returns a name without an extension, and saving adds ".DPD".
    harness.ui.AnswerSaveFile(target);
    // Sent through the frame's window event processing, as a menu selection would be.
    wxCommandEvent saveAs(wxEVT_MENU, ToCommandWindowId(ID_FILE_SAVE_AS));
    frame->ProcessWindowEvent(saveAs);
    EXPECT_TRUE(fs::exists(target + ".DPD"));
    EXPECT_EQ(document->GetDoc().GetPathName(), target + ".DPD");
    EXPECT_EQ(document->GetDoc().GetTitle(), "drift2.DPD [Template=DEFAULT]");
    ASSERT_EQ(harness.ui.Calls().back().kind, CScriptedUserInterface::Call::SaveFile);
    // The save prompt starts in the folder of the plan's current file.
    EXPECT_EQ(harness.ui.Calls().back().prompt.initialFolder, (harness.home / "DIVES").string());
}

TEST(Shell, PageSetupKeepsItsFieldsOnlyWhenConfirmed)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    CDuvraApp& app = wxGetApp();
    // Edits the fields, then cancels. The footer must keep its default "Page: &p".
    harness.dialogs.On(CPageSetupDlg::kName, [](wxDialog& dlg) {
        EXPECT_EQ(TextOf(dlg, kPageSetupHeader), "File: &f");
        EXPECT_EQ(CWxControlAccess(&dlg).GetRadioIndex(kPageSetupFooterFileTime), kPageTimeFile);
        Type(dlg, kPageSetupFooter, "");
        CWxControlAccess(&dlg).SetRadioIndex(kPageSetupHeaderFileTime, kPageTimeSystem);
        return int(wxID_CANCEL);
    });
    app.GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_PAGE_SETUP));
    EXPECT_EQ(app.GetSettings().m_pageSetup.m_strFooter, "Page: &p");

    harness.dialogs.On(CPageSetupDlg::kName, [](wxDialog& dlg) {
        Type(dlg, kPageSetupFooter, "");
        CWxControlAccess(&dlg).SetRadioIndex(kPageSetupHeaderFileTime, kPageTimeSystem);
        return int(wxID_OK);
    });
    app.GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_PAGE_SETUP));
    EXPECT_EQ(app.GetSettings().m_pageSetup.m_strFooter, "");
    EXPECT_EQ(app.GetSettings().m_pageSetup.m_nHeaderTime, kPageTimeSystem);
    harness.Exit();
    // The "absent" default tells an empty stored footer apart from a missing key.
    EXPECT_EQ(harness.profile.GetProfileString("PageSetup", "Footer", "absent"), "");
    // The system-time choice is stored as an integer.
    EXPECT_EQ(harness.profile.GetProfileInt("PageSetup", "HeaderTime", -1), 1);
}

TEST(Shell, AboutShowsThisBuildsVersionAndOpensTheCredits)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    std::string shown;
    // Registered before About runs, so the Credits button opens a scripted dialog instead of a
    // real one.
    harness.dialogs.Answer(CCreditsDlg::kName, wxID_OK);
    harness.dialogs.On(CAboutDlg::kName, [&](wxDialog& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "About DUVRA");
        // The label is read inside the handler because the dialog no longer exists once the
        // command returns.
        shown = FromWx(dynamic_cast<wxStaticText*>(dlg.FindWindow(CAboutDlg::kVersionText))->GetLabel());
        Click(dlg, CAboutDlg::kCreditsButton);
        return int(wxID_OK);
    });
    wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_APP_ABOUT));
    EXPECT_EQ(shown, std::string("Duvra Version ") + DUVRA_VERSION + "\nThis version built on " +
                         FormatBuildDate(DUVRA_BUILD_DATE) + "\n" + kLegalCopyright);
    // Asked lists every dialog in order, starting with the release shown at start-up.
    EXPECT_EQ(harness.dialogs.Asked(),
              (std::vector<std::string>{CLiabilityDlg::kName, CAboutDlg::kName, CCreditsDlg::kName}));
}

TEST(Shell, HelpContentsOpensTheHelpBook)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    CDuvraApp& app = wxGetApp();
    // The first Help command creates the help controller and shows its frame.
    app.GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_HELP_CONTENTS));
    ASSERT_NE(app.GetHelpController(), nullptr);
    wxWindow* help = app.GetHelpController()->GetFrame();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsShown());
    EXPECT_TRUE(harness.ui.Messages().empty());
    // All of it on the main frame's screen, wherever that frame stands.
    for (const wxPoint& at : {wxPoint(700, 600), wxPoint(-300, -200)}) {
        app.GetMainFrame()->SetSize(at.x, at.y, 900, 700);
        app.GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_HELP_CONTENTS));
        // Lets the window manager place the frames before their rectangles are compared.
        Settle(200);
        const wxRect screen = wxDisplay(0u).GetClientArea();
        EXPECT_TRUE(screen.Contains(help->GetRect())) << at.x << "," << at.y;
    }
    harness.Exit();

    // This program folder holds a release file, so start-up succeeds, but no help book, so Help
    // reports an error.
    CAppHarness missing;
    missing.programFolder = (missing.home / "nowhere").string();
    fs::create_directories(missing.programFolder);
    std::ofstream(fs::path(missing.programFolder) / "LIABILIT.DAT") << "Release";
    ASSERT_TRUE(missing.Start());
    app.GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_HELP_CONTENTS));
    EXPECT_EQ(missing.ui.Messages(), std::vector<std::string>{"The help book could not be opened."});
}
