// Key letters pressed as a person presses them, Alt and the letter on the
// keyboard: in New Stop Data each takes the focus to its field or presses
// its button, with no complaint of the toolkit on the console; in the
// dialogs where a control has Cancel's letter, that letter chooses the
// control; on the dive window's menu bar each, after its menu's, chooses its
// command. Enter on the Algorithm dialog's list, once an entry is chosen,
// presses OK.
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
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "resources/command_ids.h"
#include "resources/menu_layout.h"
#include "settings/algorithm_logic.h"
#include "settings/reserve_gas_rule.h"
#include "settings/rgbm_logic.h"
#include "settings/ui/algorithm_dlg.h"
#include "settings/ui/reserve_gas_rule_dlg.h"

#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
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

// Alt and a letter in a dialog shown as the program shows it: where the
// focus went, and whether the dialog is still open.
struct CLetterPress {
    std::string focus;
    bool open = false;
};

void PressInDialog(wxDialog& dlg, char letter, CLetterPress& press)
{
    dlg.Show();
    dlg.Raise();
    Settle(600);
    wxUIActionSimulator keys;
    keys.Char(letter, wxMOD_ALT);
    Settle(300);
    wxWindow* focus = wxWindow::FindFocus();
    press.focus = focus ? std::to_string(FromWindowId(focus->GetId())) : "nothing";
    if (auto* radio = dynamic_cast<wxRadioButton*>(focus); radio && !radio->GetValue())
        press.focus += " (not chosen)";
    press.open = dlg.IsShown();
    dlg.Hide();
}

// Where a control has C, Cancel goes without it: Alt+C chooses the control
// and leaves the dialog open.
TEST_F(MnemonicKeys, CancelsLetterChoosesTheControlThatHasItUnderAWindowManager)
{
    wxFrame& frame = *dive;
    const struct {
        const char* dialog;
        std::function<void()> open;
        int control;
    } cases[] = {
        // Before a table.
        {CReserveGasRuleDlg::kName, [&frame] { ChooseCommand(frame, ID_SHORT_PROFILE_TABLE); },
         kIdcReserveRule + 2},  // "&C. 1/5ths"
        // Built as its command builds it, which a plan on a compartment
        // model greys.
        {CRgbmDlg::kName,
         [&frame] {
             CRgbmLogic logic;
             CRgbmDlg dlg(&frame, logic);
             RunModalDialog(dlg);
         },
         kIdcRgbmPreset + kRgbmCustom},  // "&Custom"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        CLetterPress press;
        harness.dialogs.On(c.dialog, [&press](wxDialog& dlg) {
            PressInDialog(dlg, 'c', press);
            return int(wxID_CANCEL);
        });
        c.open();
        ASSERT_EQ(harness.dialogs.Asked().back(), c.dialog);
        EXPECT_EQ(press.focus, std::to_string(c.control));
        EXPECT_TRUE(press.open) << "Alt+C closed the dialog";
    }
}

// An algorithm chosen from the list with the mouse, then Enter: OK is
// pressed, and the plan takes the algorithm chosen.
TEST_F(MnemonicKeys, EnterOnTheAlgorithmListPressesOkUnderAWindowManager)
{
    bool okByEnter = false;
    harness.dialogs.On(CAlgorithmDlg::kName, [&okByEnter](wxDialog& dlg) {
        dlg.Show();
        dlg.Raise();
        Settle(600);
        auto* list = dynamic_cast<wxChoice*>(dlg.FindWindow(ToWindowId(kIdcAlgorithm)));
        wxUIActionSimulator person;
        person.MouseMove(list->GetScreenRect().GetLeft() + 10, list->GetScreenRect().GetTop() + 10);
        Settle(100);
        person.MouseClick();
        Settle(500);
        // The list open, the entry after the one chosen, taken.
        person.Char(WXK_DOWN);
        Settle(100);
        person.Char(WXK_RETURN);
        Settle(500);
        EXPECT_EQ(list->GetSelection(), 1);
        bool ok = false;
        dlg.Bind(
            wxEVT_BUTTON,
            [&ok](wxCommandEvent& event) {
                ok = true;
                event.Skip();
            },
            wxID_OK);
        person.Char(WXK_RETURN);
        Settle(500);
        okByEnter = ok && !dlg.IsShown();
        if (!okByEnter) {
            // The list opened again: closed, and the dialog left.
            person.Char(WXK_ESCAPE);
            Settle(300);
            dlg.Hide();
            return int(wxID_CANCEL);
        }
        return int(wxID_OK);
    });
    ChooseCommand(*dive, ID_DEFAULTS_ALGORITHM);
    ASSERT_EQ(harness.dialogs.Asked().back(), CAlgorithmDlg::kName);
    EXPECT_TRUE(okByEnter);
    EXPECT_EQ(document->GetDoc().m_Template.m_AlgorithmDefaults.m_nAlgorithm, 1);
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
