// The program's windows as a person meets them: the release in front of the
// frame with the focus where the initials go, the read-out beside the
// pointer gone whenever the pointer, the focus or a dialog takes the stage
// away from the graph, and the toolbar's commands current after dialogs and
// computations.
//
// Some of these run under a window manager: the test script starts openbox
// on the virtual display for the tests named *UnderAWindowManager* and sets
// DUVRA_WINDOW_MANAGER, and they fail when none comes up; elsewhere they are
// skipped.

#include "app_harness.h"
#include "diver_actions.h"
#include "settle.h"

#include "dialogs/control_ids.h"
#include "app/frame_layout.h"
#include "app/ui/about_dlg.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/duvra_view.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/liability_dlg.h"
#include "app/ui/main_frame.h"
#include "app/ui/simple_bubble.h"
#include "app/ui/tissue3d_view.h"
#include "dialogs/ui/wx_string.h"
#include "app/waypoint_logic.h"
#include "model/duvra_doc.h"
#include "resources/command_ids.h"
#include "settings/ui/reserve_gas_rule_dlg.h"

#include <wx/dialog.h>
#include <wx/dcmemory.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/prntbase.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Last: the X headers' macros would spoil the names above.
#include "window_manager.h"

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

class Windows : public ::testing::Test {
protected:
    void StartWithAPlan()
    {
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        harness.dialogs.On(CNewDiveDlg::kName, [](wxDialog&) { return int(wxID_OK); });
        wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
        ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
        document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
        ASSERT_NE(document, nullptr);
        // A bottom at 100 ft, so the graph has a plan under the pointer.
        CLevelData bottom;
        CopyLevelToLevelData(*Doc().GetLastLevel(), bottom);
        bottom.m_Depth = CLength(100.0, 0);
        bottom.m_dTime = 20.0;
        Doc().AppendUserLevel(bottom, Doc().GetLastLevel());
        Settle(400);
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }
    CDuvraView& View() { return *dynamic_cast<CDuvraView*>(document->GetFirstView()); }

    // A second dive window and a long table on the plan: its three windows,
    // in the order they opened.
    std::vector<wxMDIChildFrame*> OpenThreeWindows()
    {
        auto* first = dynamic_cast<wxFrame*>(View().GetFrame());
        ChooseCommand(*first, ID_WINDOW_NEW);
        harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_OK);
        ChooseCommand(*first, ID_LONG_PROFILE_TABLE);
        Settle(300);
        std::vector<wxMDIChildFrame*> windows;
        for (wxView* view : document->GetViewsVector())
            windows.push_back(dynamic_cast<wxMDIChildFrame*>(view->GetFrame()));
        return windows;
    }
    wxWindow* Graph() { return View().GetGraphWindow(); }
    CSimpleBubble* Bubble() { return View().GetBubble(); }

    // The pointer moved over the graph, as the toolkit reports it.
    void Point(CPoint at)
    {
        wxMouseEvent event(wxEVT_MOTION);
        event.SetEventObject(Graph());
        event.m_x = at.x;
        event.m_y = at.y;
        Graph()->GetEventHandler()->ProcessEvent(event);
    }
    CPoint OverThePlan() { return View().GetScale()->PlanToClient(5.0, 60.0); }
    bool ReadoutShown() { return Bubble() && Bubble()->IsShown(); }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
};

// The release is what the person must answer before anything else: it is
// modal over the frame, in front of it, and the initials take the keys.
void ExpectReleaseInFront(CAppHarness& harness, bool underWindowManager)
{
    bool checked = false;
    harness.dialogs.On(CLiabilityDlg::kName, [&](wxDialog& dlg) {
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            checked = true;
            EXPECT_EQ(dlg.GetParent(), wxGetApp().GetMainFrame());
            EXPECT_TRUE(dlg.IsShown());
            EXPECT_TRUE(dlg.IsModal()) << "the frame waits for the answer";
            wxWindow* focus = wxWindow::FindFocus();
            EXPECT_TRUE(focus && focus->GetId() == kLiabilityInitials)
                << "focus on " << (focus ? focus->GetName() : wxString("nothing"));
            if (underWindowManager) {
                CXDisplay display;
                const std::vector<std::string> stack = display.StackedTitles();
                const auto frame = std::find(stack.begin(), stack.end(), "Duvra");
                const auto release = std::find(stack.begin(), stack.end(), FromWx(dlg.GetTitle()));
                ASSERT_NE(frame, stack.end());
                ASSERT_NE(release, stack.end());
                EXPECT_GT(release - stack.begin(), frame - stack.begin()) << "the release is above the frame";
                EXPECT_EQ(display.ActiveTitle(), FromWx(dlg.GetTitle()));
            }
            dlg.EndModal(wxID_OK);
        });
        look.StartOnce(800);
        return dlg.ShowModal();
    });
    ASSERT_TRUE(harness.Start());
    EXPECT_TRUE(checked);
}

TEST_F(Windows, TheReleaseIsModalOverTheFrameWithTheFocusInTheInitials)
{
    ExpectReleaseInFront(harness, false);
}

TEST_F(Windows, TheReleaseComesUpInFrontUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    ExpectReleaseInFront(harness, true);
}

// The main frame comes back where it was and at the size it had, start
// after start, under a window manager that frames it with a border and a
// title bar of its own: the placement written at the end is the one read at
// the start.
TEST(MainFramePlacement, ThreeStartsInARowGiveTheSamePlacementUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    std::string placement = FormatWindowPlacement({0, SW_SHOWNORMAL, -1, -1, -1, -1, 120, 90, 1020, 740});
    const std::string first = placement;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        CAppHarness harness;
        harness.profile.WriteProfileString("Frame", "WindowPos", placement);
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        Settle(600);
        CXDisplay display;
        EXPECT_EQ(display.ActiveTitle(), "Duvra");
        harness.Exit();
        placement = harness.profile.GetProfileString("Frame", "WindowPos");
        EXPECT_EQ(placement, first);
    }
}

TEST_F(Windows, TheReadoutGoesWhenTheGraphLosesThePointerOrTheFocus)
{
    StartWithAPlan();
    struct Case {
        const char* what;
        std::function<void()> happen;
    };
    const Case cases[] = {
        {"the pointer leaves the graph",
         [this] {
             wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
             leave.SetEventObject(Graph());
             Graph()->GetEventHandler()->ProcessEvent(leave);
         }},
        {"the graph loses the focus",
         [this] {
             wxFocusEvent lost(wxEVT_KILL_FOCUS, Graph()->GetId());
             lost.SetEventObject(Graph());
             Graph()->GetEventHandler()->ProcessEvent(lost);
         }},
        {"a menu opens",
         [] {
             wxMenuEvent open(wxEVT_MENU_OPEN, 0, nullptr);
             open.SetEventObject(wxGetApp().GetMainFrame());
             wxGetApp().GetMainFrame()->GetEventHandler()->ProcessEvent(open);
         }},
        {"the program loses the focus",
         [] {
             wxActivateEvent away(wxEVT_ACTIVATE_APP, false);
             wxTheApp->ProcessEvent(away);
         }},
        {"a dialog comes up",
         [] {
             wxDialog dlg(wxGetApp().GetMainFrame(), wxID_ANY, "Any dialog");
             dlg.Show();
             EXPECT_TRUE(dlg.IsShown());
         }},
    };
    for (const Case& c : cases) {
        Point(OverThePlan());
        ASSERT_TRUE(ReadoutShown()) << c.what;
        c.happen();
        EXPECT_FALSE(ReadoutShown()) << c.what;
    }

    // The keys that open dialogs take it away before the dialog shows.
    for (int key : {'L', 'F', 'N'}) {
        Point(OverThePlan());
        ASSERT_TRUE(ReadoutShown());
        bool shownOverDialog = true;
        auto answer = [&](wxDialog&) {
            shownOverDialog = ReadoutShown();
            return int(wxID_CANCEL);
        };
        harness.dialogs.On(CModifyWaypointDlg::kName, answer);
        harness.dialogs.On(CNewStopDlg::kName, answer);
        TypeKey(*Graph(), key);
        EXPECT_FALSE(shownOverDialog) << char(key);
    }
}

// The pointer leaving the graph for the menu bar, moved as a person moves
// it.
TEST_F(Windows, TheReadoutGoesWhenThePointerLeavesForTheMenuBarUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    StartWithAPlan();
    wxGetApp().GetMainFrame()->Raise();
    Settle(300);
    wxUIActionSimulator pointer;
    const CPoint over = OverThePlan();
    pointer.MouseMove(Graph()->ClientToScreen(wxPoint(over.x, over.y)));
    Settle(300);
    pointer.MouseMove(Graph()->ClientToScreen(wxPoint(over.x + 3, over.y + 3)));
    Settle(300);
    ASSERT_TRUE(ReadoutShown());
    wxFrame* frame = wxGetApp().GetMainFrame();
    const wxPoint menuBar = frame->GetMenuBar()->GetScreenPosition() + wxPoint(200, 5);
    pointer.MouseMove(menuBar);
    Settle(300);
    EXPECT_FALSE(ReadoutShown());
}

// A dialog or a computation may change what the dive commands can do; the
// toolbar shows it at once, not when the pointer next moves over it.
TEST_F(Windows, TheToolbarFollowsTheCommandsAfterDialogsAndComputations)
{
    StartWithAPlan();
    wxToolBar* toolbar = wxGetApp().GetMainFrame()->GetToolBar();
    const int commands[] = {ID_ASCENT_TO_SURFACE, ID_INSERT_WAYPOINT, ID_RECALC, ID_TOOLS_DEEP_STOPS};
    auto stale = [&] {
        for (int id : commands)
            toolbar->EnableTool(ToCommandWindowId(id), false);
    };
    auto expectCurrent = [&](const char* after) {
        for (int id : commands)
            EXPECT_TRUE(toolbar->GetToolEnabled(ToCommandWindowId(id))) << id << " after " << after;
    };

    stale();
    CAboutDlg about(wxGetApp().GetMainFrame());
    about.CallAfter([&about] { about.EndModal(wxID_OK); });
    about.ShowModal();
    gui_test::DispatchEventsInHand();
    expectCurrent("a dialog");

    stale();
    Doc().Recalculate();
    gui_test::DispatchEventsInHand();
    expectCurrent("a computation");
}

// The tab's "*" is the document's modified flag as it stands, whoever
// changed it: here the model, recomputing a plan with a waypoint moved.
TEST_F(Windows, TheTabShowsTheModifiedFlagAsItStands)
{
    StartWithAPlan();
    const fs::path path = harness.home / "DIVES" / "Moved.DPD";
    ASSERT_TRUE(document->OnSaveDocument(ToWx(path.string())));
    wxWindow* frame = View().GetFrame();
    const std::string title = FromWx(frame->GetLabel());
    EXPECT_EQ(title.substr(0, 9), "Moved.DPD");
    ASSERT_NE(title.back(), '*');

    CDescentData* bottom = Doc().GetLastLevel();
    bottom->m_Depth = CLength(120.0, 0);
    Doc().LevelMoved(*bottom);
    Doc().Recalculate();
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(FromWx(frame->GetLabel()), title + "*");

    ASSERT_TRUE(document->OnSaveDocument(ToWx(path.string())));
    EXPECT_EQ(FromWx(frame->GetLabel()), title);
}

// The status bar speaks of the plan in the active window: a warning of one
// plan goes when another dive window becomes active, and stays while its
// own window is active again.
TEST_F(Windows, TheStatusBarIsClearedWhenAnotherDiveWindowBecomesActive)
{
    StartWithAPlan();
    CMainFrame* main = wxGetApp().GetMainFrame();
    wxWindow* first = View().GetFrame();
    // The menu bar on show is the active dive window's.
    ChooseCommand(*dynamic_cast<wxFrame*>(first), ID_FILE_NEW);
    ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 2u);
    wxView* second = wxGetApp().GetDocManager()->GetDocumentsVector()[1]->GetFirstView();
    Settle(200);

    second->Activate(true);
    main->SetStatusBarText("WARNING: PPO2 of 1.65 at 130 ft");
    second->Activate(true);
    EXPECT_EQ(main->GetStatusBarText(), "WARNING: PPO2 of 1.65 at 130 ft");
    dynamic_cast<wxMDIChildFrame*>(first)->Activate();
    Settle(200);
    EXPECT_EQ(main->GetStatusBarText(), kIdleStatusText);
    EXPECT_EQ(wxGetApp().GetDocManager()->GetCurrentView(), &View());
}

// A plan shown in three windows, as the person meets it: every tab and the
// main frame's title tell the windows apart, the Window menu lists them with
// the one in front checked, and choosing one there brings it forward.
TEST_F(Windows, APlansWindowsAreNumberedAndListedInTheWindowMenu)
{
    StartWithAPlan();
    ASSERT_TRUE(document->OnSaveDocument(ToWx((harness.home / "DIVES" / "Dive2.DPD").string())));
    const std::vector<wxMDIChildFrame*> windows = OpenThreeWindows();
    ASSERT_EQ(windows.size(), 3u);
    CMainFrame* main = wxGetApp().GetMainFrame();
    EXPECT_EQ(main->GetOpenWindows(), windows);
    const std::string plan = Doc().GetTitle() + (document->IsModified() ? "*" : "");
    ASSERT_EQ(plan, "Dive2.DPD [Template=DEFAULT]");
    for (size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(FromWx(windows[i]->GetTitle()), plan + ":" + std::to_string(i + 1));

    // What the Window menu of the window in front lists, "v" before the
    // one checked.
    auto listed = [&] {
        std::vector<std::string> entries;
        wxMDIChildFrame* front = main->GetActiveChild();
        if (!front || !front->GetMenuBar())
            return entries;
        wxMenuBar* bar = front->GetMenuBar();
        const int at = bar->FindMenu("Window");
        if (at == wxNOT_FOUND)
            return entries;
        for (const wxMenuItem* item : bar->GetMenu(static_cast<size_t>(at))->GetMenuItems())
            if (item->GetId() >= kFirstWindowListId && item->GetId() < kFirstWindowListId + kWindowListMax)
                entries.push_back((item->IsChecked() ? "v " : "") + FromWx(item->GetItemLabel()));
        return entries;
    };
    EXPECT_EQ(main->GetActiveChild(), windows[2]) << "the long table opens in front";
    EXPECT_EQ(FromWx(main->GetTitle()), "Duvra - " + plan + ":3");
    EXPECT_EQ(listed(), (std::vector<std::string>{"&1 " + plan + ":1", "&2 " + plan + ":2", "v &3 " + plan + ":3"}));

    // Choosing the second brings it forward, with its view the current one.
    main->GetActiveChild()->ProcessCommand(kFirstWindowListId + 1);
    Settle(200);
    EXPECT_EQ(main->GetActiveChild(), windows[1]);
    EXPECT_EQ(wxGetApp().GetDocManager()->GetCurrentView(), document->GetViewsVector()[1]);
    EXPECT_EQ(FromWx(main->GetTitle()), "Duvra - " + plan + ":2");
    EXPECT_EQ(listed(), (std::vector<std::string>{"&1 " + plan + ":1", "v &2 " + plan + ":2", "&3 " + plan + ":3"}));

    // With the second closed, the others count again from 1.
    windows[1]->Close();
    Settle(200);
    ASSERT_EQ(document->GetViewsVector().size(), 2u);
    EXPECT_EQ(FromWx(windows[0]->GetTitle()), plan + ":1");
    EXPECT_EQ(FromWx(windows[2]->GetTitle()), plan + ":2");
    EXPECT_EQ(main->GetOpenWindows(), (std::vector<wxMDIChildFrame*>{windows[0], windows[2]}));
    const std::vector<std::string> after = listed();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].substr(after[0].find('&')), "&1 " + plan + ":1");
    EXPECT_EQ(after[1].substr(after[1].find('&')), "&2 " + plan + ":2");
}

// The close button on a window's tab, as GTK shows it; null for none.
GtkWidget* TabCloseButton(wxMDIChildFrame& frame)
{
    GtkNotebook* book = GTK_NOTEBOOK(frame.GetMDIParent()->GetClientWindow()->GetHandle());
    GtkWidget* tab = gtk_notebook_get_tab_label(book, static_cast<GtkWidget*>(frame.GetHandle()));
    if (tab == nullptr || !GTK_IS_BOX(tab))
        return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(tab));
    GtkWidget* button = nullptr;
    for (GList* child = children; child; child = child->next)
        if (GTK_IS_BUTTON(child->data))
            button = GTK_WIDGET(child->data);
    g_list_free(children);
    return button;
}

// Each window closes on its own: Ctrl+F4 closes the one in front, each tab
// carries a close button, the others count again from 1; the plan's last
// window closes the plan, asking to save it first, and the main frame's
// title then names no plan.
TEST_F(Windows, EachWindowClosesOnItsOwnAndTheLastOneClosesThePlan)
{
    StartWithAPlan();
    const std::vector<wxMDIChildFrame*> windows = OpenThreeWindows();
    ASSERT_EQ(windows.size(), 3u);
    for (wxMDIChildFrame* window : windows)
        EXPECT_NE(TabCloseButton(*window), nullptr) << FromWx(window->GetTitle());
    const std::string plan = Doc().GetTitle();
    CMainFrame* main = wxGetApp().GetMainFrame();

    // Ctrl+F4 with the second in front.
    main->GetActiveChild()->ProcessCommand(kFirstWindowListId + 1);
    Settle(200);
    ASSERT_EQ(main->GetActiveChild(), windows[1]);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F4;
    key.SetControlDown(true);
    key.SetEventObject(main);
    main->GetEventHandler()->ProcessEvent(key);
    Settle(200);
    ASSERT_EQ(document->GetViewsVector().size(), 2u);
    EXPECT_EQ(main->GetOpenWindows(), (std::vector<wxMDIChildFrame*>{windows[0], windows[2]}));
    EXPECT_EQ(FromWx(windows[2]->GetTitle()), plan + ":2*");

    // The table's own close button; the title keeps the button it has.
    ASSERT_NE(TabCloseButton(*windows[2]), nullptr);
    gtk_button_clicked(GTK_BUTTON(TabCloseButton(*windows[2])));
    Settle(200);
    ASSERT_EQ(document->GetViewsVector().size(), 1u);
    EXPECT_EQ(FromWx(windows[0]->GetTitle()), plan + "*");
    EXPECT_NE(TabCloseButton(*windows[0]), nullptr);

    // The last window asks to save the plan first; Cancel keeps it open.
    harness.ui.AnswerMessage(MsgResult::Cancel, "Save changes to");
    gtk_button_clicked(GTK_BUTTON(TabCloseButton(*windows[0])));
    Settle(200);
    ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
    harness.ui.AnswerMessage(MsgResult::No, "Save changes to");
    gtk_button_clicked(GTK_BUTTON(TabCloseButton(*windows[0])));
    Settle(300);
    EXPECT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
    EXPECT_EQ(FromWx(main->GetTitle()), "Duvra");
}

// Ctrl+F4 as the keyboard sends it, to whichever window has the focus.
void PressCtrlF4()
{
    wxUIActionSimulator keys;
    keys.Char(WXK_F4, wxMOD_CONTROL);
    Settle(300);
}

// The print preview window on show; null for none.
wxFrame* PreviewOnShow()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = wxDynamicCast(window, wxPreviewFrame); preview && !preview->IsBeingDeleted())
            return preview;
    return nullptr;
}

// The tabs of the main frame, as the tab book holds them, and what every
// Window menu lists: "v " before the entry checked.
std::vector<std::string> TabTitles()
{
    std::vector<std::string> titles;
    for (wxWindow* child : wxGetApp().GetMainFrame()->GetClientWindow()->GetChildren())
        if (auto* tab = dynamic_cast<wxMDIChildFrame*>(child); tab && !tab->IsBeingDeleted())
            titles.push_back(FromWx(tab->GetTitle()));
    return titles;
}

std::vector<std::string> WindowMenuOf(wxFrame& window)
{
    std::vector<std::string> entries;
    wxMenuBar* bar = window.GetMenuBar();
    const int at = bar ? bar->FindMenu("Window") : wxNOT_FOUND;
    if (at == wxNOT_FOUND)
        return entries;
    for (const wxMenuItem* item : bar->GetMenu(static_cast<size_t>(at))->GetMenuItems())
        if (item->GetId() >= kFirstWindowListId && item->GetId() < kFirstWindowListId + kWindowListMax) {
            const std::string label = FromWx(item->GetItemLabel());
            entries.push_back((item->IsChecked() ? "v " : "") + label.substr(label.find(' ') + 1));
        }
    return entries;
}

// Every way a window closes, for every kind of window, and then what a diver
// does next: a look at the Window menu, File > Open of a plan, File > Save, a
// plan from Recent Files. The window in front takes Ctrl+F4 at once, straight
// after New as after a tab was closed; a print preview takes Escape as it
// opens and hands the keys back to its window as it closes.
TEST_F(Windows, AfterAnyWindowClosesAnyWayTheFilesTheWindowMenuAndTheKeysStayRightUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    StartWithAPlan();
    CMainFrame* main = wxGetApp().GetMainFrame();
    const fs::path saved = harness.home / "DIVES" / "Saved.DPD";
    ASSERT_TRUE(document->OnSaveDocument(ToWx(saved.string())));
    auto closeEverything = [&] {
        for (wxDocument* doc : wxGetApp().GetDocManager()->GetDocumentsVector())
            doc->Modify(false);
        wxGetApp().GetDocManager()->CloseDocuments(true);
        if (wxFrame* preview = PreviewOnShow())
            preview->Close(true);
        Settle(300);
    };
    closeEverything();
    main->Raise();
    Settle(300);

    enum class Kind { OnlyDiveWindow, SecondDiveWindow, Table, Worksheet, Preview, TablesPreview };
    enum class Way { CtrlF4, TabButton, FileClose, WindowClose, Escape };
    struct Case {
        const char* what;
        Kind kind;
        Way way;
    };
    const Case cases[] = {
        {"the plan's one dive window, Ctrl+F4 straight after New", Kind::OnlyDiveWindow, Way::CtrlF4},
        {"the plan's one dive window, its tab's button", Kind::OnlyDiveWindow, Way::TabButton},
        {"the plan's one dive window, File > Close", Kind::OnlyDiveWindow, Way::FileClose},
        {"a second dive window, Ctrl+F4", Kind::SecondDiveWindow, Way::CtrlF4},
        {"a second dive window, its tab's button", Kind::SecondDiveWindow, Way::TabButton},
        {"a long table, Ctrl+F4", Kind::Table, Way::CtrlF4},
        {"a long table, its tab's button", Kind::Table, Way::TabButton},
        {"a worksheet, Ctrl+F4", Kind::Worksheet, Way::CtrlF4},
        {"a worksheet, its tab's button", Kind::Worksheet, Way::TabButton},
        {"a worksheet, File > Close", Kind::Worksheet, Way::FileClose},
        {"a print preview, closed", Kind::Preview, Way::WindowClose},
        {"a long table's print preview, Escape", Kind::TablesPreview, Way::Escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.dialogs.On(CNewDiveDlg::kName, [](wxDialog&) { return int(wxID_OK); });
        main->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
        Settle(300);
        ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
        document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
        auto* dive = dynamic_cast<wxFrame*>(View().GetFrame());
        // A window of each kind on the plan, in the Window menu's order: the
        // dive window, a second one, a long table, a worksheet.
        wxFrame* closing = dive;
        if (c.kind == Kind::SecondDiveWindow || c.kind == Kind::Table || c.kind == Kind::Worksheet) {
            ChooseCommand(*dive, ID_WINDOW_NEW);
            harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_OK);
            ChooseCommand(*dive, ID_LONG_PROFILE_TABLE);
            ChooseCommand(*dive, ID_PROFILE_WORKSHEET);
            ASSERT_EQ(document->GetViewsVector().size(), 4u);
            const size_t index = c.kind == Kind::SecondDiveWindow ? 1 : c.kind == Kind::Table ? 2 : 3;
            closing = dynamic_cast<wxFrame*>(document->GetViewsVector()[index]->GetFrame());
            // A tab's button closes a window behind the one in front as well.
            if (c.way != Way::TabButton)
                BringTabForward(*dynamic_cast<wxMDIChildFrame*>(closing));
        } else if (c.kind == Kind::Preview) {
            ChooseCommand(*dive, ID_FILE_PRINT_PREVIEW);
            closing = PreviewOnShow();
        } else if (c.kind == Kind::TablesPreview) {
            harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_OK);
            ChooseCommand(*dive, ID_LONG_PROFILE_TABLE);
            ASSERT_EQ(document->GetViewsVector().size(), 2u);
            ChooseCommand(*dynamic_cast<wxFrame*>(document->GetViewsVector()[1]->GetFrame()), ID_FILE_PRINT_PREVIEW);
            closing = PreviewOnShow();
        }
        Settle(300);
        ASSERT_NE(closing, nullptr);
        const size_t views = document->GetViewsVector().size();
        // Nothing to ask about: the plan was never changed.
        document->Modify(false);

        switch (c.way) {
        case Way::CtrlF4: PressCtrlF4(); break;
        case Way::TabButton: {
            GtkWidget* button = TabCloseButton(*dynamic_cast<wxMDIChildFrame*>(closing));
            ASSERT_NE(button, nullptr);
            gtk_button_clicked(GTK_BUTTON(button));
            break;
        }
        case Way::FileClose: ChooseCommand(*closing, ID_FILE_CLOSE); break;
        case Way::WindowClose: closing->Close(); break;
        case Way::Escape: {
            wxUIActionSimulator keys;
            keys.Char(WXK_ESCAPE);
            break;
        }
        }
        Settle(300);
        const auto docs = wxGetApp().GetDocManager()->GetDocumentsVector();
        if (c.kind == Kind::OnlyDiveWindow || c.way == Way::FileClose)
            EXPECT_TRUE(docs.empty()) << "the plan closed with its window";
        else if (c.kind == Kind::Preview || c.kind == Kind::TablesPreview)
            EXPECT_EQ(PreviewOnShow(), nullptr);
        else
            EXPECT_EQ(docs.size() == 1 ? docs[0]->GetViewsVector().size() : 0u, views - 1);

        // Straight after a tab's button or a preview, Ctrl+F4 closes the
        // window now in front.
        if ((c.way == Way::TabButton && c.kind != Kind::OnlyDiveWindow) || c.kind == Kind::TablesPreview) {
            ASSERT_NE(main->GetActiveChild(), nullptr);
            const size_t left = document->GetViewsVector().size();
            PressCtrlF4();
            EXPECT_EQ(document->GetViewsVector().size(), left - 1) << "Ctrl+F4 after the window closed";
            if (c.kind == Kind::TablesPreview) {
                EXPECT_EQ(document->GetFirstView()->GetFrame(), dive) << "the table closed";
            }
        }

        // Every Window menu lists the tabs there are, the one in front
        // checked.
        const std::vector<std::string> tabs = TabTitles();
        wxMDIChildFrame* front = main->GetActiveChild();
        std::vector<std::string> expected;
        for (const std::string& title : tabs)
            expected.push_back((front && FromWx(front->GetTitle()) == title ? "v " : "") + title);
        for (wxWindow* child : main->GetClientWindow()->GetChildren()) {
            if (auto* tab = dynamic_cast<wxMDIChildFrame*>(child); tab && !tab->IsBeingDeleted()) {
                EXPECT_EQ(WindowMenuOf(*tab), expected) << FromWx(tab->GetTitle());
            }
        }

        // Then the files: open one, save it, open one from Recent Files.
        // The menus on show are those of the window in front.
        auto menus = [main]() -> wxFrame& {
            if (wxMDIChildFrame* front = main->GetActiveChild())
                return *front;
            return *main;
        };
        harness.ui.AnswerOpenFile(saved.string());
        menus().ProcessCommand(ToCommandWindowId(ID_FILE_OPEN));
        Settle(300);
        ASSERT_FALSE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
        auto* opened = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector().back());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetDoc().GetPathName(), saved.string());
        opened->GetDoc().SetModifiedFlag(true);
        ChooseCommand(*dynamic_cast<wxFrame*>(opened->GetFirstView()->GetFrame()), ID_FILE_SAVE);
        EXPECT_FALSE(opened->IsModified());
        closeEverything();
        menus().ProcessCommand(ToCommandWindowId(ID_FILE_MRU_FILE1));
        Settle(300);
        ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
        closeEverything();
        EXPECT_TRUE(harness.ui.AllAnswersUsed());
    }
}

// Window > New Window opens a further window on the plan, with no
// computation: its 3D pane shows the surface the plan's first window shows.
TEST_F(Windows, ANewWindowOfAPlanShowsItsSurface)
{
    StartWithAPlan();
    Doc().Recalculate();
    Settle(300);
    auto* first = dynamic_cast<CDuvraFrame*>(View().GetFrame());
    ASSERT_NE(first, nullptr);
    ChooseCommand(*first, ID_WINDOW_NEW);
    Settle(300);
    ASSERT_EQ(document->GetViewsVector().size(), 2u);
    auto* second = dynamic_cast<CDuvraFrame*>(document->GetViewsVector()[1]->GetFrame());
    ASSERT_NE(second, nullptr);
    const wxSize size(400, 300);
    wxBitmap pictures[2] = {wxBitmap(size), wxBitmap(size)};
    CDuvraFrame* frames[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        wxMemoryDC dc(pictures[i]);
        frames[i]->Get3DView()->PaintTo(dc, size);
    }
    const wxImage a = pictures[0].ConvertToImage();
    const wxImage b = pictures[1].ConvertToImage();
    ASSERT_TRUE(a.IsOk() && b.IsOk());
    const size_t bytes = size_t(size.x) * size_t(size.y) * 3;
    EXPECT_LT(std::count(a.GetData(), a.GetData() + bytes, 255), std::ptrdiff_t(bytes * 9 / 10))
        << "the first window shows a surface";
    EXPECT_EQ(std::memcmp(a.GetData(), b.GetData(), bytes), 0) << "the new window's 3D pane differs from the first's";
    const CTissue3DLogic& shown = first->Get3DView()->GetLogic();
    const CTissue3DLogic& made = second->Get3DView()->GetLogic();
    EXPECT_EQ(made.GetBoxMax().x, shown.GetBoxMax().x);
    EXPECT_EQ(made.GetBoxMax().z, shown.GetBoxMax().z);
}

// The panes' shares survive the main frame shrunk to 500 x 400 and brought
// back: the bars stand where they stood.
TEST_F(Windows, ThePanesComeBackWithTheWindowsSize)
{
    StartWithAPlan();
    auto* frame = dynamic_cast<CDuvraFrame*>(View().GetFrame());
    ASSERT_NE(frame, nullptr);
    CMainFrame* main = wxGetApp().GetMainFrame();
    Settle(300);
    const int bottom = frame->GetLayout().GetBottomPercent();
    const int right = frame->GetLayout().GetRightPercent();
    const int outer = frame->GetOuterSplitter()->GetSashPosition();
    const int inner = frame->GetInnerSplitter()->GetSashPosition();
    ASSERT_GT(outer, 100);
    ASSERT_GT(inner, 100);

    main->SetSize(20, 20, 500, 400);
    Settle(400);
    EXPECT_LT(frame->GetOuterSplitter()->GetSashPosition(), outer);
    main->SetSize(20, 20, 1180, 860);
    Settle(400);
    EXPECT_EQ(frame->GetLayout().GetBottomPercent(), bottom);
    EXPECT_EQ(frame->GetLayout().GetRightPercent(), right);
    EXPECT_EQ(frame->GetOuterSplitter()->GetSashPosition(), outer);
    EXPECT_EQ(frame->GetInnerSplitter()->GetSashPosition(), inner);
}

}  // namespace
