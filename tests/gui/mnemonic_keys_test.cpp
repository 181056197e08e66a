// Key letters pressed as a person presses them, Alt and the letter on the
// keyboard: in New Stop Data each takes the focus to its field or presses
// its button, with no complaint of the toolkit on the console; on the dive
// window's menu bar each, after its menu's, chooses its command.
//
// These run under a window manager, which gives the dialog and the main
// frame the keyboard as a desktop does (window_manager.h); elsewhere they
// are skipped.

#include "app_harness.h"
#include "diver_actions.h"
#include "gtk_print.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "app/waypoint_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "resources/command_ids.h"
#include "resources/menu_layout.h"

#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

// Last: the X headers' macros would spoil the names above.
#include "window_manager.h"

using gui_test::Settle;

namespace {

// The commands the menus send, kept from the program while it lives.
class CCommandCatcher : public wxEventFilter {
public:
    CCommandCatcher() { wxEvtHandler::AddFilter(this); }
    ~CCommandCatcher() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_MENU)
            return Event_Skip;
        chosen.push_back(FromCommandWindowId(event.GetId()));
        return Event_Processed;
    }

    std::vector<int> chosen;
};

class MnemonicKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WindowManagerRuns())
            GTEST_SKIP() << "no window manager on this display";
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        harness.dialogs.Answer(CNewDiveDlg::kName, wxID_OK);
        ChooseCommand(*wxGetApp().GetMainFrame(), ID_FILE_NEW);
        ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
        document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
        ASSERT_NE(document, nullptr);
        dive = dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame());
        // A bottom at 130 ft, so that the next waypoint has a gas to choose.
        CLevelData bottom;
        CopyLevelToLevelData(*document->GetDoc().GetLastLevel(), bottom);
        bottom.m_Depth = CLength(130.0, 0);
        bottom.m_dTime = 20.0;
        document->GetDoc().AppendUserLevel(bottom, document->GetDoc().GetLastLevel());
        wxGetApp().GetMainFrame()->Raise();
        Settle(500);
    }
    void TearDown() override
    {
        if (document)
            harness.Exit();
    }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
    wxFrame* dive = nullptr;
};

TEST_F(MnemonicKeys, NewStopDataLettersReachTheirFieldsAndButtonsUnderAWindowManager)
{
    std::string console;
    harness.dialogs.On(CNewStopDlg::kName, [&console](wxDialog& dlg) {
        dlg.Show();
        dlg.Raise();
        Settle(600);
        // Trimix at 130 ft: Best Gas has a mix to propose and Transfer one
        // to copy.
        Type(dlg, kIdcDepth, "130");
        Click(dlg, kIdcGasFamily + kGasFamilyTrimix);
        Settle(100);
        wxUIActionSimulator keys;
        const struct {
            char letter;
            int field;
        } fields[] = {
            {'d', kIdcDepth}, {'p', kIdcTimeAtDepth}, {'r', kIdcRate}, {'t', kIdcTemperature}, {'w', kIdcWorkload},
        };
        CStderrCapture capture;
        for (const auto& [letter, field] : fields) {
            keys.Char(letter, wxMOD_ALT);
            Settle(200);
            // Asked of the toolkit: a list's focus is on a button of its own.
            GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dlg.GetHandle()));
            auto* widget = static_cast<GtkWidget*>(dlg.FindWindow(ToWindowId(field))->GetHandle());
            EXPECT_TRUE(focus && (focus == widget || gtk_widget_is_ancestor(focus, widget)))
                << "Alt+" << letter << " went to " << (focus ? G_OBJECT_TYPE_NAME(focus) : "nothing");
        }
        // A button shows itself pressed a moment, then clicks.
        keys.Char('b', wxMOD_ALT);
        Settle(600);
        const std::string oxygen = TextOf(dlg, kIdcSuggestion[0]);
        EXPECT_FALSE(oxygen.empty()) << "Alt+B proposed no mix";
        EXPECT_NE(oxygen, "N/A");
        keys.Char('f', wxMOD_ALT);
        Settle(600);
        EXPECT_EQ(Number(dlg, kIdcFraction[kGasO2]), std::atof(oxygen.c_str())) << "Alt+F copied no mix";
        console = capture.Finish();
        dlg.Hide();
        return int(wxID_CANCEL);
    });
    ChooseCommand(*dive, ID_INSERT_WAYPOINT);
    ASSERT_EQ(harness.dialogs.Asked().back(), CNewStopDlg::kName);
    EXPECT_EQ(console.find("mnemonic"), std::string::npos) << console;
}

// Each command of each menu with a key letter, chosen by Alt and its menu's
// letter, its submenus' letters, then its own. Commands greyed at the time
// do not answer their letters, and are passed over.
TEST_F(MnemonicKeys, EveryMenuCommandsLettersChooseItUnderAWindowManager)
{
    CCommandCatcher catcher;
    // The dive window's menus, on show in the main frame, with their items
    // greyed or not as the commands stand.
    wxMenuBar* bar = dive->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    bar->UpdateMenus();
    wxUIActionSimulator keys;
    int pressed = 0;
    std::vector<int> greyed;
    std::function<void(const std::vector<CMenuEntry>&, std::string, std::string)> walk =
        [&](const std::vector<CMenuEntry>& entries, std::string letters, std::string path) {
            for (const CMenuEntry& entry : entries) {
                const char letter = KeyLetter(entry.text);
                if (!letter)
                    continue;
                if (entry.kind == CMenuEntry::Popup) {
                    walk(entry.children, letters + letter, path + " > " + entry.text);
                    continue;
                }
                if (entry.kind != CMenuEntry::Command && entry.kind != CMenuEntry::Check)
                    continue;
                wxMenuItem* item = bar->FindItem(ToCommandWindowId(entry.id));
                ASSERT_NE(item, nullptr) << entry.text;
                if (!item->IsEnabled()) {
                    greyed.push_back(entry.id);
                    continue;
                }
                catcher.chosen.clear();
                keys.Char(letters[0], wxMOD_ALT);
                Settle(120);
                for (std::size_t i = 1; i < letters.size(); ++i) {
                    keys.Char(letters[i]);
                    Settle(80);
                }
                keys.Char(letter);
                Settle(120);
                ++pressed;
                EXPECT_EQ(catcher.chosen, std::vector<int>{entry.id}) << path << " > " << entry.text;
                if (catcher.chosen.empty()) {
                    // A menu left open would take the next keys.
                    for (std::size_t i = 0; i <= letters.size(); ++i)
                        keys.Char(WXK_ESCAPE);
                    Settle(200);
                }
            }
        };
    for (const CMenuEntry& menu : GetDiveMenu())
        walk(menu.children, std::string(1, KeyLetter(menu.text)), menu.text);
    // A plan on the default template: the bubble model's parameters and the
    // gas predictions are greyed, every other command answers.
    EXPECT_EQ(greyed, (std::vector<int>{ID_DEFAULTS_RGBM, ID_GAS_PREDICTION, ID_GAS_PREDICTION_TABLE}));
    EXPECT_GT(pressed, 0);
}

}  // namespace
