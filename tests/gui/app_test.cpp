#include "app_harness.h"

#include "app/ui/main_frame.h"
#include "app/ui/wx_user_interface.h"
#include "dialogs/control_ids.h"
#include "resources/command_ids.h"

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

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
    EXPECT_NE(bar->GetMenu(file)->FindChildItem(ToCommandWindowId(ID_APP_EXIT)), nullptr);

    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBarText(), "Ready");

    wxWeakRef<wxFrame> alive(frame);
    bool exitHandled = false;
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
    EXPECT_EQ(harness.dialogs.Asked(), std::vector<std::string>{CLiabilityDlg::kName});
}

TEST(DuvraApp, UnscriptedDialogInsideTheLoopEndsTheRun)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    CMainFrame* frame = wxGetApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);
    frame->CallAfter([frame] {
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

// The computation holds the thread; the status text must reach the screen
// without waiting for the loop.
TEST(DuvraApp, StatusTextIsPaintedBeforeTheThreadIsFree)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start(false));
    ASSERT_NE(dynamic_cast<CWxUserInterface*>(&GetUI()), nullptr);
    CMainFrame* frame = wxGetApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);

    int paints = 0;
    frame->GetStatusBar()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    int paintsDuringCall = -1;
    harness.Poll([&] {
        if (paints == 0)
            return false;  // not on screen yet
        const int before = paints;
        GetUI().SetStatusText("Computing ascent");
        paintsDuringCall = paints - before;
        EXPECT_EQ(frame->GetStatusBarText(), "Computing ascent");
        frame->ProcessCommand(ToCommandWindowId(ID_APP_EXIT));
        return true;
    });
    EXPECT_NO_THROW(harness.RunLoop());
    EXPECT_GT(paintsDuringCall, 0);
}
