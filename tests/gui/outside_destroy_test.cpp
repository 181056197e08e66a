// The program's own windows destroyed by the window system, as a window
// manager's kill or `xdotool windowclose` destroys them: the help window, a
// dialog, a property sheet, a calculator and the print preview. The program
// goes on, each window is closed as its close button closes it, and each
// comes up again when asked for. The X server's errors for the requests the
// program sent for such a window before it heard stop there; every other
// error goes on to the toolkit, which ends the program.

#include "app_harness.h"
#include "diver_actions.h"
#include "program_dialogs.h"
#include "settle.h"

#include "app/ui/about_dlg.h"
#include "app/ui/duvra_document.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "app/ui/outside_destroy.h"
#include "dialogs/control_ids.h"
#include "reports/ui/report_view.h"
#include "resources/command_ids.h"
#include "settings/reserve_gas_rule.h"
#include "settings/ui/calc_conversion_dlgs.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/reserve_gas_rule_dlg.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <vector>

// Last: the X headers' macros would spoil the names above.
#include <X11/Xproto.h>
#include <X11/extensions/Xrender.h>
#include <X11/extensions/render.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "window_manager.h"

using gui_test::Settle;

namespace {

// As `xdotool windowclose` does: the window system destroys the window's X
// window, asked on a connection of its own.
Window DestroyFromOutside(wxWindow& window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle()));
    Display* display = XOpenDisplay(nullptr);
    EXPECT_TRUE(gdkWindow && display);
    if (!gdkWindow || !display)
        return None;
    const Window id = gdk_x11_window_get_xid(gdkWindow);
    XDestroyWindow(display, id);
    XSync(display, False);
    XCloseDisplay(display);
    return id;
}

bool ExistsOnTheServer(Window id)
{
    Display* display = XOpenDisplay(nullptr);
    XWindowAttributes attributes;
    const bool exists = display && XGetWindowAttributes(display, id, &attributes) != 0;
    if (display)
        XCloseDisplay(display);
    return exists;
}

// Shown on the screen, then cancelled.
int ShowThenCancel(wxDialog& dlg)
{
    return ShowModalWhile(dlg, [](wxDialog& shown) {
        GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(shown.GetHandle()));
        EXPECT_TRUE(window && ExistsOnTheServer(gdk_x11_window_get_xid(window)) && gdk_window_is_viewable(window))
            << "the dialog is on the screen";
        shown.EndModal(wxID_CANCEL);
    });
}

int ShowThenDestroyFromOutside(wxDialog& dlg)
{
    return ShowModalWhile(dlg, [](wxDialog& shown) { DestroyFromOutside(shown); });
}

// A command as its menu item sends it, to the main frame, which hands it to
// the active dive window first.
void SendCommand(wxFrame* frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, ToCommandWindowId(id));
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
}

class OutsideDestroy : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WindowManagerRuns())
            GTEST_SKIP() << "no window manager on this display";
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        main = wxGetApp().GetMainFrame();
        main->SetSize(20, 20, 1180, 860);
        Settle(400);
    }

    void OpenAPlan()
    {
        harness.dialogs.On(CNewDiveDlg::kName, [](wxDialog&) { return int(wxID_OK); });
        SendCommand(main, ID_FILE_NEW);
        ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
        document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
        ASSERT_NE(document, nullptr);
        Settle(400);
    }

    CAppHarness harness;
    wxFrame* main = nullptr;
    CDuvraDocument* document = nullptr;
};

// Help > Contents, the help window destroyed, then Ctrl+N, Esc, Alt+D, D:
// the program once fell over the help window's remains there.
TEST_F(OutsideDestroy, TheHelpWindowTakesNothingWithItUnderAWindowManager)
{
    SendCommand(main, ID_HELP_CONTENTS);
    wxHtmlHelpController* help = wxGetApp().GetHelpController();
    ASSERT_TRUE(help && help->GetFrame());
    Settle(500);
    wxWeakRef<wxWindow> frame(help->GetFrame());
    const Window destroyed = DestroyFromOutside(*frame);
    Settle(1000);
    EXPECT_FALSE(ExistsOnTheServer(destroyed));
    EXPECT_FALSE(frame && frame->IsShown()) << "the help window is closed";

    harness.dialogs.On(CNewDiveDlg::kName, ShowThenCancel);
    SendCommand(main, ID_FILE_NEW);
    harness.dialogs.On(CDecoSheet::kName, ShowThenCancel);
    SendCommand(main, ID_DEFAULTS_DECOMPRESSION);
    const std::vector<std::string> asked = harness.dialogs.Asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(asked.end() - 2, asked.end()),
              (std::vector<std::string>{CNewDiveDlg::kName, CDecoSheet::kName}));

    SendCommand(main, ID_HELP_CONTENTS);
    Settle(500);
    ASSERT_TRUE(help->GetFrame());
    EXPECT_TRUE(help->GetFrame()->IsShown());
    help->GetFrame()->Close(true);
    Settle(200);
}

// A dialog, a property sheet or a calculator closes with the answer of its
// close button, and shown again it comes up on the screen.
TEST_F(OutsideDestroy, ADialogClosesAsItsCloseButtonClosesItAndComesUpAgainUnderAWindowManager)
{
    struct Case {
        const char* name;
        int command;
        int closeButton;  // what the close button answers
    };
    const Case cases[] = {
        {CAboutDlg::kName, ID_APP_ABOUT, wxID_OK},  // it has no Cancel
        {CNewDiveDlg::kName, ID_FILE_NEW, wxID_CANCEL},
        {CDecoSheet::kName, ID_DEFAULTS_DECOMPRESSION, wxID_CANCEL},
        {CUnitsConversionDlg::kName, ID_TOOLS_UNITS_CONVERSION, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int answer = 0;
        harness.dialogs.On(c.name, [&](wxDialog& dlg) { return answer = ShowThenDestroyFromOutside(dlg); });
        SendCommand(main, c.command);
        EXPECT_EQ(answer, c.closeButton);
        answer = 0;
        harness.dialogs.On(c.name, [&](wxDialog& dlg) { return answer = ShowThenCancel(dlg); });
        SendCommand(main, c.command);
        EXPECT_EQ(answer, wxID_CANCEL);
    }
    EXPECT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
}

// The print preview closes: the report window takes input again and
// previews anew.
TEST_F(OutsideDestroy, ThePrintPreviewClosesUnderAWindowManager)
{
    OpenAPlan();
    harness.dialogs.On(CReserveGasRuleDlg::kName, [](wxDialog& dlg) {
        Click(dlg, kIdcReserveRule + 4);
        return int(wxID_OK);
    });
    SendCommand(main, ID_SHORT_PROFILE_TABLE);
    CReportView* report = nullptr;
    for (wxView* view : document->GetViewsVector())
        if (auto* candidate = dynamic_cast<CReportView*>(view))
            report = candidate;
    ASSERT_NE(report, nullptr);

    wxPrintPreview* preview = report->PrintPreview();
    ASSERT_TRUE(preview && preview->GetFrame());
    Settle(500);
    wxWeakRef<wxWindow> frame(preview->GetFrame());
    DestroyFromOutside(*frame);
    Settle(1000);
    EXPECT_FALSE(frame) << "the preview frame is gone";
    EXPECT_TRUE(report->GetFrame()->IsEnabled()) << "the report window takes input again";

    preview = report->PrintPreview();
    ASSERT_TRUE(preview && preview->GetFrame());
    Settle(300);
    EXPECT_TRUE(preview->GetFrame()->IsShown());
    preview->GetFrame()->Close(true);
    Settle(200);
}

// ---- the X server's errors ----

// An error as the toolkit's handler was given it.
struct CSeenError {
    int code;
    XID resource;
    bool operator==(const CSeenError&) const = default;
};

std::vector<CSeenError> g_seenByTheToolkit;

// Stands in for the toolkit's handler, which would end the program.
int SeeAsTheToolkit(Display*, XErrorEvent* error)
{
    g_seenByTheToolkit.push_back({error->error_code, error->resourceid});
    return 0;
}

std::ostream& operator<<(std::ostream& out, const CSeenError& error)
{
    return out << "error " << error.code << " for 0x" << std::hex << error.resource << std::dec;
}

// The program's handler in front of one that notes what reaches the toolkit,
// on the connection the program draws through.
class XErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
        StopSurvivingWindowsDestroyedFromOutside();
        m_toolkit = XSetErrorHandler(SeeAsTheToolkit);
        SurviveWindowsDestroyedFromOutside();
        g_seenByTheToolkit.clear();
    }
    void TearDown() override
    {
        StopSurvivingWindowsDestroyedFromOutside();
        XSetErrorHandler(m_toolkit);
    }

    // A frame shown on the screen and its X window.
    Window Show(wxFrame& frame)
    {
        frame.SetSize(40, 40, 300, 200);
        frame.Show();
        Settle(300);
        GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(frame.GetHandle()));
        EXPECT_NE(window, nullptr);
        return window ? gdk_x11_window_get_xid(window) : None;
    }

    // The errors the toolkit saw for requests sent through `send`, once the
    // server has answered them all.
    std::vector<CSeenError> SeenFor(const std::function<void()>& send)
    {
        g_seenByTheToolkit.clear();
        send();
        XSync(display, False);
        return g_seenByTheToolkit;
    }

    Display* display = nullptr;

private:
    XErrorHandler m_toolkit = nullptr;
};

// Each kind of error the handler may keep back, for a window that is there
// or an id nothing was made with: each reaches the toolkit.
TEST_F(XErrors, AnErrorAboutAWindowThatIsThereReachesTheToolkit)
{
    wxFrame frame(nullptr, wxID_ANY, "There");
    const Window there = Show(frame);
    ASSERT_NE(there, None);
    const XID never = XAllocID(display);  // nothing is made with it
    int renderOpcode = 0, renderEvent = 0, renderError = 0;
    ASSERT_TRUE(XQueryExtension(display, "RENDER", &renderOpcode, &renderEvent, &renderError));
    GC gc = DefaultGC(display, DefaultScreen(display));
    struct Case {
        const char* what;
        std::function<void()> send;
        int code;
    };
    const Case cases[] = {
        {"a window never made mapped", [&] { XMapWindow(display, never); }, BadWindow},
        {"a window never made as the new parent", [&] { XReparentWindow(display, there, never, 0, 0); }, BadWindow},
        {"a drawable never made copied on the window", [&] { XCopyArea(display, never, there, gc, 0, 0, 4, 4, 0, 0); },
         BadDrawable},
        {"a pixmap never made as the window's background", [&] { XSetWindowBackgroundPixmap(display, there, never); },
         BadPixmap},
        {"a picture never made freed", [&] { XRenderFreePicture(display, never); }, renderError + BadPicture},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeenFor(c.send), (std::vector<CSeenError>{{c.code, never}})) << c.what;
}

// A window destroyed from outside: the requests sent for it before the
// program heard meet errors that stop at the handler, and so do those for
// what was made for drawing on it; a request sent once the program knew, or
// for another window, reaches the toolkit.
TEST_F(XErrors, ThoseOfAWindowDestroyedFromOutsideStopUntilTheProgramHears)
{
    wxWeakRef<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Lost"));
    const Window lost = Show(*frame);
    ASSERT_NE(lost, None);
    WatchForDestructionFromOutside(*frame);
    const unsigned long sentBeforeHearing = NextRequest(display);
    GC gc = DefaultGC(display, DefaultScreen(display));

    // Gone from the server, and the program has not yet heard.
    DestroyFromOutside(*frame);
    EXPECT_EQ(SeenFor([&] {
                  XMapWindow(display, lost);
                  XCopyArea(display, lost, lost, gc, 0, 0, 4, 4, 0, 0);
              }),
              std::vector<CSeenError>{});

    Settle(300);
    EXPECT_FALSE(frame) << "the frame closed as its close button closes it";
    EXPECT_EQ(SeenFor([&] { XMapWindow(display, lost); }), (std::vector<CSeenError>{{BadWindow, lost}}))
        << "sent once the program knew";

    // Sent before the program heard, answered after: the error as the
    // server would report it, to the handler now in place.
    const XErrorHandler inPlace = XSetErrorHandler(SeeAsTheToolkit);
    XSetErrorHandler(inPlace);
    const XID madeForIt = XAllocID(display);
    int renderOpcode = 0, renderEvent = 0, renderError = 0;
    ASSERT_TRUE(XQueryExtension(display, "RENDER", &renderOpcode, &renderEvent, &renderError));
    struct Case {
        const char* what;
        int code;
        XID resource;
        unsigned long serial;
        bool reachesTheToolkit;
    };
    const Case cases[] = {
        {"the window", BadWindow, lost, sentBeforeHearing, false},
        {"its picture", renderError + BadPicture, madeForIt, sentBeforeHearing + 1, false},
        {"a pixmap for it", BadPixmap, madeForIt, sentBeforeHearing + 2, false},
        {"another window", BadWindow, madeForIt, sentBeforeHearing, true},
        {"the window, sent once heard of", BadWindow, lost, NextRequest(display), true},
    };
    for (const Case& c : cases) {
        XErrorEvent error{};
        error.display = display;
        error.error_code = static_cast<unsigned char>(c.code);
        error.resourceid = c.resource;
        error.serial = c.serial;
        g_seenByTheToolkit.clear();
        inPlace(display, &error);
        EXPECT_EQ(g_seenByTheToolkit.size(), c.reachesTheToolkit ? 1u : 0u) << c.what;
    }
}

}  // namespace
