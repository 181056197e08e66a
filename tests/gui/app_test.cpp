/*
 * Runs the whole program through CAppHarness to check how it starts and exits. While it runs, the
 * harness's profile, user interface and dialog script are the ones in use, and OnExit removes
 * them. The main frame comes up with its File menu and status bar. An unscripted modal dialog
 * inside the loop throws CUnscriptedQuestion out of RunLoop. Status texts set while the thread is
 * busy paint only once control is back in the loop.
 */
#include "app_harness.h"

#include "app/ui/main_frame.h"
#include "app/ui/wx_user_interface.h"
#include "dialogs/control_ids.h"
#include "resources/command_ids.h"

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

TEST(DuvraApp, StartsWithMainFrameAndExitsFromFileMenu)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    CDuvraApp& app = wxGetApp();
    EXPECT_EQ(&GetProfile(), &harness.profile);
    EXPECT_EQ(&GetUI(), &harness.ui);
    EXPECT_EQ(GetDialogScript(), &harness.dialogs);

    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(app.GetTopWindow(), frame);
    EXPECT_EQ(frame->GetTitle(), "Duvra");

    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const int file = bar->FindMenu("File");
    ASSERT_NE(file, wxNOT_FOUND);
    // The item is looked up by the window id ToCommandWindowId gives ID_APP_EXIT, the same id
    // ProcessCommand receives below.
    EXPECT_NE(bar->GetMenu(file)->FindChildItem(ToCommandWindowId(ID_APP_EXIT)), nullptr);

    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBarText(), "Ready");

    // The weak reference turns null when the frame is destroyed, so the check after the loop never
    // touches a dangling pointer.
    wxWeakRef<wxFrame> alive(frame);
    bool exitHandled = false;
    // CallAfter queues the command until the loop runs, so the exit happens inside RunLoop, as a
    // menu choice would.
    frame->CallAfter([frame, &exitHandled] { exitHandled = frame->ProcessCommand(ToCommandWindowId(ID_APP_EXIT)); });
    EXPECT_NO_THROW(harness.RunLoop());
    EXPECT_TRUE(exitHandled);
    EXPECT_FALSE(alive) << "the main frame is still open";
    EXPECT_EQ(app.GetMainFrame(), nullptr);

    harness.Exit();
    EXPECT_NE(&GetProfile(), &harness.profile);
    EXPECT_NE(&GetUI(), &harness.ui);
    EXPECT_EQ(GetDialogScript(), nullptr);
    EXPECT_TRUE(harness.ui.Calls().empty());
    // The liability dialog answered in the harness constructor is the only question asked, and the
    // scripted interface got no calls.
    EXPECT_EQ(harness.dialogs.Asked(), std::vector<std::string>{CLiabilityDlg::kName});
}

TEST(DuvraApp, UnscriptedDialogInsideTheLoopEndsTheRun)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    CMainFrame* frame = wxGetApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);
    frame->CallAfter([frame] {
        // The script has no answer for this dialog name, so RunModalDialog raises
        // CUnscriptedQuestion, which leaves through RunLoop.
        wxDialog dlg(frame, wxID_ANY, "Gas Mix", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                     "GasMix");
        RunModalDialog(dlg);
    });
    EXPECT_THROW(harness.RunLoop(), CUnscriptedQuestion);

    // Leaving with the frame still open: OnExit closes it and restores the
    // stand-ins all the same.
    wxWeakRef<wxFrame> alive(frame);
    harness.Exit();
    EXPECT_FALSE(alive);
    EXPECT_NE(&GetUI(), &harness.ui);
    EXPECT_EQ(GetDialogScript(), nullptr);
}

// The computation holds the thread while it reports: its texts go into the
// bar without painting anything, and the last of them shows once the thread
// is back in the loop.
TEST(DuvraApp, StatusTextsSetDuringAComputationShowOnceItEnds)
{
    CAppHarness harness;
    // With false, the program installs its own wx interface, so SetStatusText reaches a real
    // status bar.
    ASSERT_TRUE(harness.Start(false));
    ASSERT_NE(dynamic_cast<CWxUserInterface*>(&GetUI()), nullptr);
    CMainFrame* frame = wxGetApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);

    int barPaints = 0;
    frame->GetStatusBar()->Bind(wxEVT_PAINT, [&barPaints](wxPaintEvent& event) {
        ++barPaints;
        event.Skip();
    });
    // An application-wide filter counts paint events for every window, not only the bar.
    struct CPaintCounter : wxEventFilter {
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT)
                ++paints;
            return Event_Skip;
        }
        int paints = 0;
    } anyPaint;
    wxEvtHandler::AddFilter(&anyPaint);
    const std::vector<std::string> texts = {"WARNING: PPO2 of 1.65 at 130 ft", "WARNING: CNS 80%",
                                            "WARNING: PPO2 of 1.70 at 140 ft"};
    int paintsDuringCalls = -1;
    int barPaintsAfter = -1;
    harness.Poll([&] {
        if (barPaints == 0)
            return false;  // not on screen yet
        // On the first callback after the bar has painted, all three texts are set within one
        // timer callback, holding the thread as a computation would, and any paints meanwhile are
        // counted.
        if (paintsDuringCalls < 0) {
            const int before = anyPaint.paints;
            for (const std::string& text : texts) {
                GetUI().SetStatusText(text);
                EXPECT_EQ(frame->GetStatusBarText(), text);
            }
            paintsDuringCalls = anyPaint.paints - before;
            // Reset so that the next check waits for a bar paint made after the texts.
            barPaints = 0;
            return false;
        }
        if (barPaints == 0)
            return false;  // the texts wait for the loop
        barPaintsAfter = barPaints;
        EXPECT_EQ(frame->GetStatusBarText(), texts.back());
        // Exiting from inside the callback ends the loop, and returning true stops the poll.
        frame->ProcessCommand(ToCommandWindowId(ID_APP_EXIT));
        return true;
    });
    EXPECT_NO_THROW(harness.RunLoop());
    wxEvtHandler::RemoveFilter(&anyPaint);
    // No window painted during the calls, yet the frame returned each text as soon as it was set.
    EXPECT_EQ(paintsDuringCalls, 0);
    EXPECT_GT(barPaintsAfter, 0);
}
