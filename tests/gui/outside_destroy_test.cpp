// The program's own windows destroyed by the window system, as a window
// manager's kill or `xdotool windowclose` destroys them: the help window, a
// dialog, a property sheet, a calculator and the print preview. The program
// goes on, each window is closed as its close button closes it, and each
// comes up again when asked for.

#include "app_harness.h"
#include "diver_actions.h"

#include "app/ui/about_dlg.h"
#include "app/ui/duvra_document.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "dialogs/control_ids.h"
#include "reports/ui/report_view.h"
#include "resources/command_ids.h"
#include "settings/reserve_gas_rule.h"
#include "settings/ui/calc_conversion_dlgs.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/reserve_gas_rule_dlg.h"

#include <wx/dialog.h>
#include <wx/html/helpctrl.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <vector>

// Last: the X headers' macros would spoil the names above.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "window_manager.h"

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

// The dialog shown modally as a person meets it; `during` happens once it
// is up. A dialog still up seconds later is closed with wxID_ABORT, which no
// test expects.
int ShowModalWhile(wxDialog& dlg, const std::function<void(wxDialog&)>& during)
{
    wxTimer now;
    now.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { during(dlg); });
    now.StartOnce(400);
    wxTimer late;
    late.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dlg.IsModal())
            dlg.EndModal(wxID_ABORT);
    });
    late.StartOnce(5000);
    return dlg.ShowModal();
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

}  // namespace
