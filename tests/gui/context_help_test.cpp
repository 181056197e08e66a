// Asking the help book, every way a person asks it: help mode (the
// toolbar's button or Shift+F1) and a click on a pane, a tab, a toolbar
// button, a menu command or a dialog's control; F1; a dialog's Help button.
// Each answer is the place the book's table gives, on the screen at its
// section, whether the book's window was closed or open at another place,
// with that window in front and nothing said on the console; and the
// question does nothing else: the plan, its modified flag, the windows and
// the toolbar stay as they were, and no dialog or message comes up.

#include "app_harness.h"
#include "diver_actions.h"
#include "gtk_print.h"
#include "plan_files.h"
#include "program_dialogs.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/duvra_view.h"
#include "app/ui/gtk_layout.h"
#include "app/ui/liability_dlg.h"
#include "app/ui/main_frame.h"
#include "app/ui/tissue3d_view.h"
#include "app/ui/tissue_view.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "platform/archive.h"
#include "resources/command_ids.h"
#include "settings/algorithm_logic.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"
#include "workbook/ui/sheet_page_setup_dlg.h"

#include <wx/bookctrl.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/print.h>
#include <wx/propdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Last: the X headers' macros would spoil the names above.
#include <gdk/gdkx.h>

#include "window_manager.h"

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

// A plan in metres: 20 minutes at 42 m on air.
std::string WritePlan(const fs::path& path) { return WriteMetricAirPlan(path, {{0, 0, 0}, {42, 2.5, 20}}); }

// The place the help book shows ("page#anchor"), or none. The anchor counts
// only when its section is in view at the top of the window (or, near the
// page's end, anywhere in it); a page left at another place reads
// "page@y" with the top's position on the page.
std::string Shown()
{
    wxHtmlHelpController* help = wxGetApp().GetHelpController();
    wxHtmlHelpWindow* window = help ? help->GetHelpWindow() : nullptr;
    wxHtmlWindow* html = window ? window->GetHtmlWindow() : nullptr;
    if (!html)
        return {};
    std::string page = FromWx(html->GetOpenedPage());
    page = page.substr(page.find_last_of('/') + 1);
    page = page.substr(0, page.find('#'));
    const wxString anchor = html->GetOpenedAnchor();
    int unit = 0, top = 0;
    html->GetScrollPixelsPerUnit(nullptr, &unit);
    html->GetViewStart(nullptr, &top);
    top *= unit;
    const wxHtmlContainerCell* cells = html->GetInternalRepresentation();
    const wxHtmlCell* cell = cells && !anchor.empty() ? cells->Find(wxHTML_COND_ISANCHOR, &anchor) : nullptr;
    if (!cell)
        return top == 0 ? page : page + "@" + std::to_string(top);
    // Where the section's first words stand, as the window finds them when
    // it scrolls to the anchor.
    for (const wxHtmlCell* next = cell; next; next = next->GetNext())
        if (!next->IsFormattingCell()) {
            cell = next;
            break;
        }
    int y = 0;
    for (const wxHtmlCell* c = cell; c; c = c->GetParent())
        y += c->GetPosY();
    const int height = html->GetClientSize().y;
    const bool atTop = y >= top && y < top + 2 * unit;
    const bool atEnd = top + height >= html->GetVirtualSize().y - unit && y >= top && y < top + height;
    if (!atTop && !atEnd)
        return page + "@" + std::to_string(top) + " (#" + FromWx(anchor) + " at " + std::to_string(y) + ")";
    return page + "#" + FromWx(anchor);
}

// The book's window is on the screen.
bool BookShown()
{
    wxHtmlHelpController* help = wxGetApp().GetHelpController();
    wxFrame* book = help ? help->GetFrame() : nullptr;
    GdkWindow* window = book ? gtk_widget_get_window(static_cast<GtkWidget*>(book->GetHandle())) : nullptr;
    return window && gdk_window_is_viewable(window);
}

// The window on the X server, none before it is realised.
Window XidOf(wxWindow& window)
{
    GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle()));
    return shown ? gdk_x11_window_get_xid(shown) : None;
}

// Whether the book's window stands over every other window of the program
// on the screen.
bool BookInFront()
{
    wxHtmlHelpController* help = wxGetApp().GetHelpController();
    wxFrame* book = help ? help->GetFrame() : nullptr;
    if (!book)
        return false;
    // What the program asked of the X server has reached it.
    gdk_display_sync(gdk_display_get_default());
    CXDisplay display;
    const int level = display.StackLevel(XidOf(*book));
    if (level < 0)
        return false;
    for (wxWindow* top : wxTopLevelWindows)
        if (top != book && top->IsShown() && display.StackLevel(XidOf(*top)) > level)
            return false;
    return true;
}

// The book's window goes by its close button, as the window manager
// passes a click on it (with a modal dialog up as well), so that the next
// answer is the next question's and the window stands over nothing the
// next click aims at.
void CloseBook()
{
    wxHtmlHelpController* help = wxGetApp().GetHelpController();
    if (!help || !help->GetFrame())
        return;
    CXDisplay().AskToClose(XidOf(*help->GetFrame()));
    for (int waited = 0; waited < 1000 && help->GetFrame(); waited += 20)
        Settle(20);
    EXPECT_EQ(help->GetFrame(), nullptr) << "the help window's close button left it up";
    Settle(40);
}

// What F1 sends: a key the window's top-level window hears first.
void PressKey(wxWindow& window, int code, bool shift = false)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.m_shiftDown = shift;
    key.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(key);
}

// A click of the real pointer, as the window system delivers it.
void ClickAt(wxPoint screen, int button = wxMOUSE_BTN_LEFT)
{
    wxUIActionSimulator pointer;
    pointer.MouseMove(screen);
    Settle(100);
    pointer.MouseClick(button);
    Settle(400);
}

wxPoint Centre(wxWindow& window) { return window.GetScreenRect().GetPosition() + window.GetClientSize() / 2; }

// The middle of a widget of the toolkit's own, on the screen.
wxPoint CentreOf(GtkWidget* widget)
{
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
    if (!gtk_widget_get_has_window(widget)) {
        x += area.x;
        y += area.y;
    }
    return {x + area.width / 2, y + area.height / 2};
}

GtkWidget* FindToolbar(GtkWidget* widget)
{
    if (GTK_IS_TOOLBAR(widget))
        return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c && !found; c = c->next)
            found = FindToolbar(static_cast<GtkWidget*>(c->data));
        g_list_free(children);
    }
    return found;
}

wxPoint ToolCentre(int command)
{
    wxToolBar* toolbar = wxGetApp().GetMainFrame()->GetToolBar();
    GtkWidget* bar = FindToolbar(static_cast<GtkWidget*>(toolbar->GetHandle()));
    EXPECT_NE(bar, nullptr);
    GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), toolbar->GetToolPos(ToCommandWindowId(command)));
    return CentreOf(GTK_WIDGET(item));
}

// A point on the tab of `page` in `book`, by the test the program uses.
wxPoint TabOf(wxWindow& book, const std::function<bool(int x, int y)>& onTab)
{
    for (int y = 0; y < 60; y += 4)
        for (int x = 0; x < book.GetSize().x; x += 4)
            if (onTab(x, y))
                return book.GetScreenPosition() + wxPoint(x + 2, y + 2);
    ADD_FAILURE() << "no tab found";
    return {};
}

wxPoint MainTabOf(wxMDIChildFrame* frame)
{
    wxWindow* book = wxGetApp().GetMainFrame()->GetClientWindow();
    return TabOf(*book, [&](int x, int y) { return TabFrameAt(*book, x, y) == frame; });
}

wxPoint CloseButtonOf(wxMDIChildFrame* frame)
{
    GtkWidget* book = static_cast<GtkWidget*>(wxGetApp().GetMainFrame()->GetClientWindow()->GetHandle());
    GtkWidget* tab = gtk_notebook_get_tab_label(GTK_NOTEBOOK(book), static_cast<GtkWidget*>(frame->GetHandle()));
    GtkWidget* button = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(tab));
    for (GList* c = children; c; c = c->next)
        if (GTK_IS_BUTTON(c->data))
            button = static_cast<GtkWidget*>(c->data);
    g_list_free(children);
    EXPECT_NE(button, nullptr);
    return button ? CentreOf(button) : wxPoint();
}

class ContextHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (m_bWithPlan)
            harness.commandLine = {WritePlan(harness.home / "DIVES" / "reef")};
        // F1 in the release, the first dialog of every start: the first
        // window of its kind the window manager frames.
        harness.dialogs.On(CLiabilityDlg::kName, [this](wxDialog& dlg) {
            return ShowModalWhile(dlg, [this](wxDialog& shown) {
                m_atStart = Ask("F1 in the release", [&] { PressKey(shown, WXK_F1); });
                CloseBook();
                shown.EndModal(wxID_OK);
            });
        });
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        if (m_bWithPlan) {
            ASSERT_TRUE(TakeOpenedPlan(document, dive));
            document->Modify(false);
        }
        Settle(500);
    }
    void TearDown() override { harness.Exit(); }

    CDuvraDoc& Doc() { return document->GetDoc(); }
    CDuvraFrame& Dive() { return *dynamic_cast<CDuvraFrame*>(dive); }

    std::vector<BYTE> PlanBytes()
    {
        if (!document)
            return {};
        CArchive ar;
        Doc().Serialize(ar);
        return ar.GetBuffer();
    }

    // What a question must leave as it was.
    struct State {
        std::vector<BYTE> plan;
        bool modified = false;
        std::size_t dialogsAsked = 0;
        std::size_t messages = 0;
        wxMDIChildFrame* active = nullptr;
        std::size_t windows = 0;
        std::vector<bool> toggles;
        double pickedTime = 0;
    };
    void ExpectUnchanged(const State& before, const char* what)
    {
        const State now = Now();
        EXPECT_TRUE(now.plan == before.plan) << what << ": the plan changed";
        EXPECT_EQ(now.modified, before.modified) << what << ": the modified flag";
        EXPECT_EQ(now.dialogsAsked, before.dialogsAsked) << what << ": a dialog came up";
        EXPECT_EQ(now.messages, before.messages) << what << ": a message came up";
        EXPECT_EQ(now.active, before.active) << what << ": another window came to the front";
        EXPECT_EQ(now.windows, before.windows) << what << ": a window opened or closed";
        EXPECT_EQ(now.toggles, before.toggles) << what << ": a toolbar button changed";
        EXPECT_EQ(now.pickedTime, before.pickedTime) << what << ": a time was picked";
    }
    State Now()
    {
        State s;
        s.plan = PlanBytes();
        s.modified = document && document->IsModified();
        s.dialogsAsked = harness.dialogs.Asked().size();
        s.messages = harness.ui.Messages().size();
        s.active = wxGetApp().GetMainFrame()->GetActiveChild();
        s.windows = wxGetApp().GetMainFrame()->GetOpenWindows().size();
        wxToolBar* toolbar = wxGetApp().GetMainFrame()->GetToolBar();
        for (size_t i = 0; i < toolbar->GetToolsCount(); ++i)
            s.toggles.push_back(toolbar->GetToolByPos(static_cast<int>(i))->IsToggled());
        s.pickedTime = document ? Doc().Computation().m_dPickedTime : 0.0;
        return s;
    }

    void StartHelpMode(bool byKey)
    {
        if (byKey)
            PressKey(*wxGetApp().GetMainFrame(), WXK_F1, true);
        else
            ClickAt(ToolCentre(ID_CONTEXT_HELP));
    }

    // Asks the book by `question` and reads the place its window shows once
    // it has come up. The window stands in front of the program's others,
    // and the toolkit wrote nothing on the standard error meanwhile.
    std::string Ask(const std::string& what, const std::function<void()>& question)
    {
        CStderrCapture captured;
        question();
        // Up on the screen, and laid out there.
        for (int waited = 0; waited < 2000 && !BookShown(); waited += 20)
            Settle(20);
        Settle(60);
        const std::string place = Shown();
        EXPECT_TRUE(BookInFront()) << what << ": the help window is not in front";
        ExpectNoToolkitComplaint(captured.Finish(), what);
        return place;
    }

    // The book open at its first page, as Help > Contents opens it, and the
    // main frame brought over it.
    void OpenBookBehind()
    {
        ChooseCommand(dive ? *dive : *wxGetApp().GetMainFrame(), ID_HELP_CONTENTS);
        Settle(200);
        wxGetApp().GetMainFrame()->Raise();
        Settle(200);
        EXPECT_EQ(Shown(), "index.html");
        EXPECT_FALSE(BookInFront()) << "the help window is not behind the main frame";
    }

    void AskFromTheWindows();
    void AskEachDialog();
    void AskWithoutAPlan();

    // Started with the plan on its command line, or with none open.
    bool m_bWithPlan = true;
    CAppHarness harness;
    CDuvraDocument* document = nullptr;
    wxFrame* dive = nullptr;
    std::string m_atStart;
};

// Help mode's clicks and a menu command, F1 on a pane and in a print
// preview: each with the book's window closed, and some with the book open
// at another place behind the main frame.
void ContextHelp::AskFromTheWindows()
{
    EXPECT_EQ(m_atStart, "starting.html#agreement");

    // A table beside the dive window, for its tab; the dive window in front.
    harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_OK);
    ChooseCommand(*dive, ID_LONG_PROFILE_TABLE);
    Settle(300);
    wxMDIChildFrame* table = wxGetApp().GetMainFrame()->GetActiveChild();
    ASSERT_NE(table, dive);
    BringTabForward(*dynamic_cast<wxMDIChildFrame*>(dive));
    Settle(300);
    document->Modify(false);

    struct Click {
        const char* what;
        bool byKey;  // Shift+F1, else the toolbar's button
        std::function<wxPoint()> where;
        int button;
        bool bookOpen;  // the book open at its first page, behind the main frame
        const char* place;
    };
    const Click clicks[] = {
        {"the graph", false, [&] { return Centre(*Dive().GetProfileView()->GetGraphWindow()); }, wxMOUSE_BTN_LEFT,
         false, "planning.html#graph"},
        {"the graph, right button", true,
         [&] { return Centre(*Dive().GetProfileView()->GetGraphWindow()); }, wxMOUSE_BTN_RIGHT, true,
         "planning.html#graph"},
        {"the 3D pane", true, [&] { return Centre(*Dive().Get3DView()); }, wxMOUSE_BTN_LEFT, false,
         "tissues.html#3d"},
        {"the 2D pane", false, [&] { return Centre(*Dive().GetTissueView()); }, wxMOUSE_BTN_LEFT, true,
         "tissues.html#loading"},
        {"the table's tab", false, [&] { return MainTabOf(table); }, wxMOUSE_BTN_LEFT, false, "tables.html#long"},
        {"the table tab's close button", true, [&] { return CloseButtonOf(table); }, wxMOUSE_BTN_LEFT, false,
         "tables.html#long"},
        {"the dive window's tab", true, [&] { return MainTabOf(dynamic_cast<wxMDIChildFrame*>(dive)); },
         wxMOUSE_BTN_LEFT, false, "windows.html#dive"},
        {"About on the toolbar", false, [] { return ToolCentre(ID_APP_ABOUT); }, wxMOUSE_BTN_LEFT, false,
         "starting.html#about"},
        {"Insert waypoint on the toolbar", true, [] { return ToolCentre(ID_INSERT_WAYPOINT); }, wxMOUSE_BTN_LEFT,
         true, "planning.html#keys"},
        {"Toggle Deep Stops on the toolbar", false, [] { return ToolCentre(ID_TOOLS_DEEP_STOPS); },
         wxMOUSE_BTN_LEFT, false, "tools.html#deepstops"},
        {"context help on the toolbar", false, [] { return ToolCentre(ID_CONTEXT_HELP); }, wxMOUSE_BTN_LEFT, false,
         "starting.html#help"},
        {"the 3D view on the toolbar", true, [] { return ToolCentre(ID_3D_VIEW); }, wxMOUSE_BTN_LEFT, false,
         "tissues.html#3d"},
        {"the status bar", true, [] { return Centre(*wxGetApp().GetMainFrame()->GetStatusBar()); },
         wxMOUSE_BTN_LEFT, false, "windows.html#main"},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        const State before = Now();
        if (c.bookOpen)
            OpenBookBehind();
        EXPECT_EQ(Ask(c.what,
                      [&] {
                          StartHelpMode(c.byKey);
                          ClickAt(c.where(), c.button);
                      }),
                  c.place);
        CloseBook();
        // One answer ends the mode: the next click is an ordinary one.
        ClickAt(Centre(*Dive().GetTissueView()));
        EXPECT_EQ(Shown(), "") << "help mode went on after its answer";
        ExpectUnchanged(before, "the click");
    }

    // A menu command asked about, as its menu item sends it; and as a person
    // asks it with the pointer: a click on the menu's title opens the menu,
    // and the command chosen in it is answered, not run.
    {
        const State before = Now();
        EXPECT_EQ(Ask("a menu command",
                      [&] {
                          StartHelpMode(true);
                          ChooseCommand(*dive, ID_SHORT_PROFILE_TABLE);
                      }),
                  "tables.html#short");
        CloseBook();
        ExpectUnchanged(before, "the menu command");
    }
    {
        const State before = Now();
        wxMenuItem* item = dive->GetMenuBar()->FindItem(ToCommandWindowId(ID_SHORT_PROFILE_TABLE));
        ASSERT_NE(item, nullptr);
        wxMenu* menu = item->GetMenu();
        while (menu->GetParent())
            menu = menu->GetParent();
        EXPECT_EQ(Ask("a menu clicked",
                      [&] {
                          StartHelpMode(false);
                          ClickAt(CentreOf(menu->m_owner));
                          ClickAt(CentreOf(item->GetMenuItem()));
                      }),
                  "tables.html#short");
        CloseBook();
        ExpectUnchanged(before, "the menu clicked");
    }
    // Esc leaves help mode with nothing opened.
    {
        StartHelpMode(false);
        PressKey(*wxGetApp().GetMainFrame(), WXK_ESCAPE);
        ClickAt(Centre(*Dive().GetTissueView()));
        EXPECT_EQ(Shown(), "");
    }
    // F1 on a pane.
    const struct {
        const char* what;
        wxWindow* pane;
        bool bookOpen;
        const char* place;
    } panes[] = {
        {"F1 on the 3D pane", Dive().Get3DView(), false, "tissues.html#3d"},
        {"F1 on the graph", Dive().GetProfileView()->GetGraphWindow(), true, "planning.html#graph"},
    };
    for (const auto& p : panes) {
        if (p.bookOpen)
            OpenBookBehind();
        p.pane->SetFocus();
        EXPECT_EQ(Ask(p.what, [&] { PressKey(*p.pane, WXK_F1); }), p.place);
        CloseBook();
    }
    // F1 in the print preview.
    ChooseCommand(*dive, ID_FILE_PRINT_PREVIEW);
    Settle(500);
    wxFrame* preview = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* frame = wxDynamicCast(top, wxPreviewFrame); frame && !frame->IsBeingDeleted())
            preview = frame;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(Ask("F1 in the print preview", [&] { PressKey(*preview, WXK_F1); }), "printing.html#preview");
    CloseBook();
    // The book gone, the keys are the preview's again: Escape closes it.
    // (Without a window manager the keys go where the pointer is.)
    wxWeakRef<wxFrame> shown(preview);
    if (WindowManagerRuns()) {
        wxUIActionSimulator().Char(WXK_ESCAPE);
        for (int waited = 0; waited < 1000 && shown && !shown->IsBeingDeleted(); waited += 20)
            Settle(20);
        EXPECT_TRUE(!shown || shown->IsBeingDeleted()) << "Escape did not reach the print preview";
    }
    if (shown && !shown->IsBeingDeleted())
        shown->Close(true);
    Settle(300);
}

// Each dialog shown as a person meets it, asked with the book's window
// closed: by its Help button if it has one, then by F1; a DEFAULTS sheet
// at a page that is not the first. A few are asked by F1 first with the
// book open at another place behind the main frame.
void ContextHelp::AskEachDialog()
{
    using Asked = std::vector<std::pair<std::string, std::string>>;
    Asked asked;
    auto ask = [&](const char* name, int tab = -1, bool bookOpen = false) {
        harness.dialogs.On(name, [this, &asked, name, tab, bookOpen](wxDialog& dlg) {
            return ShowModalWhile(dlg, [&](wxDialog& shown) {
                if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&shown); sheet && tab >= 0) {
                    sheet->GetBookCtrl()->SetSelection(static_cast<size_t>(tab));
                    Settle(50);
                }
                const std::string label(name);
                if (bookOpen) {
                    asked.emplace_back(label + " F1, the book open",
                                       Ask(label + " F1, the book open", [&] { PressKey(shown, WXK_F1); }));
                    CloseBook();
                }
                if (wxWindow* help = shown.FindWindow(wxID_HELP)) {
                    asked.emplace_back(label + " Help", Ask(label + " Help", [&] {
                                           wxCommandEvent click(wxEVT_BUTTON, wxID_HELP);
                                           click.SetEventObject(help);
                                           help->GetEventHandler()->ProcessEvent(click);
                                       }));
                    CloseBook();
                }
                asked.emplace_back(label + " F1", Ask(label + " F1", [&] { PressKey(shown, WXK_F1); }));
                CloseBook();
                shown.EndModal(wxID_CANCEL);
            });
        });
    };
    // The place each dialog's questions open; a DEFAULTS sheet is asked
    // with the tab named here in front.
    enum Button { kNoHelpButton, kHelpButton };
    struct Places {
        const char* place;
        Button button = kNoHelpButton;
        int tab = -1;
        bool bookOpen = false;  // asked first with the book open
    };
    const std::map<std::string, Places> expected = {
        {CNewDiveDlg::kName, {"planning.html#newdive"}},
        {CNewStopDlg::kName, {"planning.html#newstop"}},
        {CPageSetupDlg::kName, {"printing.html#pagesetup"}},
        {CScalingDlg::kName, {"defaults.html#scaling", kHelpButton}},
        {CReserveGasRuleDlg::kName, {"tables.html#reserve", kHelpButton}},
        {CCustomGasDlg::kName, {"sheets.html#custom", kHelpButton}},
        {CNitroxDlg::kName, {"sheets.html#nitrox", kHelpButton, -1, true}},
        {CTrimixDlg::kName, {"sheets.html#trimix", kHelpButton}},
        {CHelioxDlg::kName, {"sheets.html#heliox", kHelpButton}},
        {CJFactorDlg::kName, {"sheets.html#jfactors", kHelpButton}},
        {CHalfTimeDlg::kName, {"sheets.html#halftimes", kHelpButton}},
        {CABValuesDlg::kName, {"sheets.html#abvalues", kHelpButton}},
        {CAlgorithmDlg::kName, {"sheets.html#algorithm", kHelpButton}},
        {CCnsSheet::kName, {"sheets.html#cns-exceptional", kNoHelpButton, 1, true}},
        {CEndSheet::kName, {"sheets.html#end-workload", kNoHelpButton, 1}},
        {CPpo2Sheet::kName, {"sheets.html#ppo2-workload", kNoHelpButton, 1}},
        {CGasOptSheet::kName, {"sheets.html#gasopt-usable", kNoHelpButton, 4}},
        {CDecoSheet::kName, {"sheets.html#air-breaks", kNoHelpButton, 2}},
        {CPersonalSheet::kName, {"sheets.html#personal-dcs", kNoHelpButton, 3, true}},
        {CRmvSheet::kName, {"sheets.html#rmv-work", kNoHelpButton, 1}},
        {CThermalSheet::kName, {"sheets.html#thermal-supplemental", kNoHelpButton, 1}},
        {CWorkloadSheet::kName, {"sheets.html#workload-halftimes", kNoHelpButton, 1}},
        {CAscDescSheet::kName, {"sheets.html#ascdesc-ascent", kNoHelpButton, 1}},
        {CAltitudeSheet::kName, {"sheets.html#altitude-predive", kNoHelpButton, 1}},
        {CToolsDlg::kName, {"tools.html#calculators"}},
        {CCnsOtuDlg::kName, {"tools.html#calculators"}},
        {CEadEndDlg::kName, {"tools.html#calculators"}},
        {CPartialPressuresDlg::kName, {"tools.html#calculators"}},
        {CGasMixPpDlg::kName, {"tools.html#calculators"}},
        {CGasMixMwDlg::kName, {"tools.html#calculators"}},
        {CUnitsConversionDlg::kName, {"tools.html#calculators"}},
        {CVolumesDlg::kName, {"tools.html#calculators"}},
        {CImportDlg::kName, {"tools.html#calculators"}},
        {CGasConsumptionDlg::kName, {"tables.html#prediction"}},
        {CAboutDlg::kName, {"starting.html#about"}},
        {CRgbmDlg::kName, {"sheets.html#rgbm", kHelpButton}},
        {CRgbmWarningDlg::kName, {"sheets.html#algorithm"}},
        {CRepetitiveDiveDlg::kName, {"planning.html#repetitive", kHelpButton}},
        {CCreditsDlg::kName, {"starting.html#about"}},
    };
    // What the questions of a dialog answer, in the order asked.
    auto answers = [](const std::string& name, const Places& places) {
        Asked answers;
        if (places.bookOpen)
            answers.emplace_back(name + " F1, the book open", places.place);
        if (places.button == kHelpButton)
            answers.emplace_back(name + " Help", places.place);
        answers.emplace_back(name + " F1", places.place);
        return answers;
    };
    for (const CProgramDialog& d : ProgramDialogs()) {
        SCOPED_TRACE(d.name);
        const auto places = expected.find(d.name);
        ASSERT_NE(places, expected.end());
        // Against what the dialog, cancelled, does of its own.
        harness.dialogs.Answer(d.name, wxID_CANCEL);
        OpenProgramDialog(d, *dive);
        State before = Now();
        if (places->second.bookOpen)
            OpenBookBehind();
        asked.clear();
        ask(d.name, places->second.tab, places->second.bookOpen);
        OpenProgramDialog(d, *dive);
        EXPECT_EQ(asked, answers(d.name, places->second));
        before.dialogsAsked = Now().dialogsAsked;
        ExpectUnchanged(before, d.name);
    }
    // Modify Waypoint, from the graph's key for the first level; the
    // bail-out's Contingency dialog, after the reserve gas rule.
    harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_OK);
    const struct {
        const char* name;
        std::function<void()> run;
        Places places;
    } more[] = {
        {CModifyWaypointDlg::kName, [&] { TypeKey(*Dive().GetProfileView()->GetGraphWindow(), 'F'); },
         {"planning.html#modify"}},
        {CContingencyDlg::kName, [&] { ChooseCommand(*dive, ID_BAIL_OUT); }, {"tables.html#bailout", kHelpButton}},
    };
    for (const auto& m : more) {
        SCOPED_TRACE(m.name);
        harness.dialogs.Answer(m.name, wxID_CANCEL);
        m.run();
        State before = Now();
        asked.clear();
        ask(m.name);
        m.run();
        EXPECT_EQ(asked, answers(m.name, m.places));
        before.dialogsAsked = Now().dialogsAsked;
        ExpectUnchanged(before, m.name);
    }
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{});

    // A worksheet window's Page Setup.
    ChooseCommand(*dive, ID_PROFILE_WORKSHEET);
    Settle(300);
    auto* worksheet = dynamic_cast<wxFrame*>(wxGetApp().GetMainFrame()->GetActiveChild());
    ASSERT_NE(worksheet, dive);
    asked.clear();
    ask(CSheetPageSetupDlg::kName);
    ChooseCommand(*worksheet, ID_FILE_PAGE_SETUP);
    EXPECT_EQ(asked, answers(CSheetPageSetupDlg::kName, {"worksheets.html#pagesetup"}));
}

// With no plan open, as a new user meets the program: F1 and help mode in
// the main window, pressed and clicked as a person does, with the book's
// window closed or open behind the main frame; then the book's own panel,
// whose Index tab comes forward at a click.
void ContextHelp::AskWithoutAPlan()
{
    wxFrame& main = *wxGetApp().GetMainFrame();
    wxUIActionSimulator person;
    const auto pressF1 = [&](int modifiers) {
        ClickAt(Centre(*wxGetApp().GetMainFrame()->GetClientWindow()));
        person.Char(WXK_F1, modifiers);
        Settle(100);
    };
    const struct {
        const char* what;
        bool bookOpen;
        std::function<void()> ask;
        const char* place;
    } questions[] = {
        {"F1", false, [&] { pressF1(wxMOD_NONE); }, "windows.html#main"},
        {"F1, the book open behind", true, [&] { pressF1(wxMOD_NONE); }, "windows.html#main"},
        {"Shift+F1, then the status bar", false,
         [&] {
             pressF1(wxMOD_SHIFT);
             ClickAt(Centre(*main.GetStatusBar()));
         },
         "windows.html#main"},
        {"Shift+F1, then About on the toolbar", true,
         [&] {
             pressF1(wxMOD_SHIFT);
             ClickAt(ToolCentre(ID_APP_ABOUT));
         },
         "starting.html#about"},
        {"the toolbar's button, then the status bar", false,
         [&] {
             ClickAt(ToolCentre(ID_CONTEXT_HELP));
             ClickAt(Centre(*main.GetStatusBar()));
         },
         "windows.html#main"},
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.what);
        const State before = Now();
        if (q.bookOpen)
            OpenBookBehind();
        EXPECT_EQ(Ask(q.what, q.ask), q.place);
        CloseBook();
        ExpectUnchanged(before, q.what);
    }

    ChooseCommand(main, ID_HELP_CONTENTS);
    for (int waited = 0; waited < 2000 && !BookShown(); waited += 20)
        Settle(20);
    Settle(200);
    wxWindow* book = wxGetApp().GetHelpController()->GetFrame();
    ASSERT_NE(book, nullptr);
    std::function<wxBookCtrlBase*(wxWindow&)> tabsIn = [&](wxWindow& window) -> wxBookCtrlBase* {
        if (auto* tabs = dynamic_cast<wxBookCtrlBase*>(&window))
            return tabs;
        for (wxWindow* child : window.GetChildren())
            if (wxBookCtrlBase* tabs = tabsIn(*child))
                return tabs;
        return nullptr;
    };
    wxBookCtrlBase* tabs = tabsIn(*book);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetSelection(), 0);
    ClickAt(TabOf(*tabs, [&](int x, int y) { return tabs->HitTest(wxPoint(x, y)) == 1; }));
    EXPECT_EQ(tabs->GetSelection(), 1) << "the Index tab did not come forward";
    EXPECT_TRUE(tabs->IsEnabled() && tabs->GetPage(1)->IsEnabled());
    CloseBook();
}

// Every way in, against the same book: each question opens its section,
// brings the book's window to the front, and does nothing else.
TEST_F(ContextHelp, EachQuestionFromTheWindowsOpensItsSectionAndDoesNothingElse) { AskFromTheWindows(); }
TEST_F(ContextHelp, EachDialogsQuestionsOpenItsSectionAndDoNothingElse) { AskEachDialog(); }

// The window manager makes the toolkit wait for its borders before it shows
// a window, with the window at a pixel or two meanwhile; it stacks the
// windows as it sees fit.
TEST_F(ContextHelp, EachQuestionFromTheWindowsOpensItsSectionAndDoesNothingElseUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    AskFromTheWindows();
}
TEST_F(ContextHelp, EachDialogsQuestionsOpenItsSectionAndDoNothingElseUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    AskEachDialog();
}

class ContextHelpWithoutAPlan : public ContextHelp {
protected:
    ContextHelpWithoutAPlan() { m_bWithPlan = false; }
};

TEST_F(ContextHelpWithoutAPlan, F1AndHelpModeInTheMainWindowAndTheBooksOwnPanelAnswer) { AskWithoutAPlan(); }
TEST_F(ContextHelpWithoutAPlan, F1AndHelpModeInTheMainWindowAndTheBooksOwnPanelAnswerUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    AskWithoutAPlan();
}

// F1 in each table and worksheet window: the section of its own table.
TEST_F(ContextHelp, F1InEachTableWindowOpensItsTablesSection)
{
    harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_OK);
    harness.dialogs.Answer(CContingencyDlg::kName, wxID_OK);
    const struct {
        int command;
        const char* place;
    } tables[] = {
        {ID_SHORT_PROFILE_TABLE, "tables.html#short"},
        {ID_LONG_PROFILE_TABLE, "tables.html#long"},
        {ID_BAIL_OUT, "tables.html#bailout"},
        {ID_PROFILE_WORKSHEET, "worksheets.html#profile"},
        {ID_BAIL_OUT_WORKSHEET, "worksheets.html#bailout"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.command);
        ChooseCommand(*dive, t.command);
        Settle(300);
        wxMDIChildFrame* table = wxGetApp().GetMainFrame()->GetActiveChild();
        ASSERT_NE(table, dive);
        ASSERT_FALSE(table->GetChildren().empty());
        wxWindow* window = table->GetChildren().front();
        window->SetFocus();
        EXPECT_EQ(Ask("F1 in the table", [&] { PressKey(*window, WXK_F1); }), t.place);
        CloseBook();
        table->Close();
        Settle(300);
    }
}

// F1 in a message over a dialog, the message clicked again and Enter: the
// message takes the key and closes, and the dialog under it has the keys
// again, so that Escape closes it; the window manager would give them to
// the help window, the window used last.
TEST_F(ContextHelp, AfterF1InAMessageEnterAndEscapeReachTheWindowsThatAskedUnderAWindowManager)
{
    if (!WindowManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    wxUIActionSimulator person;
    std::string place;
    int warnings = wxID_NONE;
    int algorithm = wxID_NONE;
    harness.dialogs.On(CRgbmWarningDlg::kName, [&](wxDialog& dlg) {
        warnings = ShowModalWhile(dlg, [&](wxDialog& shown) {
            place = Ask("F1 in the message", [&] {
                person.Char(WXK_F1);
                Settle(100);
            });
            // The book moved aside, as a person drags it, to click the
            // message again.
            wxFrame* book = wxGetApp().GetHelpController()->GetFrame();
            ASSERT_NE(book, nullptr);
            book->Move(shown.GetScreenRect().GetRight() + 10, book->GetPosition().y);
            Settle(300);
            ClickAt(Centre(shown));
            person.Char(WXK_RETURN);
            Settle(500);
        });
        return warnings;
    });
    harness.dialogs.On(CAlgorithmDlg::kName, [&](wxDialog& dlg) {
        algorithm = ShowModalWhile(dlg, [&](wxDialog& shown) {
            // The bubble model chosen from the list with the mouse: its
            // warnings come up.
            wxWindow* list = shown.FindWindow(ToWindowId(kIdcAlgorithm));
            ASSERT_NE(list, nullptr);
            ClickAt(list->GetScreenRect().GetTopLeft() + wxPoint(10, 10));
            for (int down = 0; down < 3; ++down) {
                person.Char(WXK_DOWN);
                Settle(100);
            }
            person.Char(WXK_RETURN);
            Settle(500);
            person.Char(WXK_ESCAPE);
            Settle(500);
        });
        return algorithm;
    });
    ChooseCommand(*dive, ID_DEFAULTS_ALGORITHM);
    EXPECT_EQ(place, "sheets.html#algorithm");
    EXPECT_EQ(warnings, wxID_OK) << "Enter did not reach the message";
    EXPECT_EQ(algorithm, wxID_CANCEL) << "Escape did not reach the Algorithm dialog";
    CloseBook();
}

// Help mode in a DEFAULTS sheet on the screen, by Shift+F1 there: a click on
// a tab asks about that tab's page and does not bring it forward; a click
// on a field of the page in front asks about that page and leaves the field
// alone.
TEST_F(ContextHelp, InASheetATabOrAFieldAsksAboutItsPage)
{
    CDecoSheet sheet(1, wxGetApp().GetMainFrame());
    sheet.InitDialog();
    sheet.Show();
    Settle(500);
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    ASSERT_EQ(book->GetSelection(), 0);

    PressKey(sheet, WXK_F1, true);
    ClickAt(TabOf(*book, [&](int x, int y) { return book->HitTest(wxPoint(x, y)) == 2; }));
    EXPECT_EQ(Shown(), "sheets.html#air-breaks");
    EXPECT_EQ(book->GetSelection(), 0) << "the tab came forward";
    CloseBook();

    wxWindow* field = nullptr;
    for (wxWindow* child : book->GetPage(0)->GetChildren())
        if (auto* edit = dynamic_cast<wxTextCtrl*>(child); edit && edit->IsEditable() && !field)
            field = edit;
    ASSERT_NE(field, nullptr);
    const wxString text = dynamic_cast<wxTextCtrl*>(field)->GetValue();
    PressKey(sheet, WXK_F1, true);
    ClickAt(Centre(*field));
    EXPECT_EQ(Shown(), "sheets.html#deco-gases");
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(field)->GetValue(), text);
    CloseBook();
    sheet.Hide();
}

}  // namespace

