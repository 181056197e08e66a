/*
 * Tests CWxUserInterface's message boxes, wait cursor and file prompts with no person present. The
 * fixture installs a CDialogScript through SetDialogScript before each test and removes it
 * afterwards. Each script.On registers a handler under a dialog name; the handler gets the shown
 * dialog, may inspect or change it, and returns the button id that stands for the answer.
 * WxFilePrompt adds a fresh temporary folder and a Save As prompt for .DPD files in that folder.
 * One test removes the script, so real boxes appear, and closes them from a timer.
 */
#include "app/ui/wx_user_interface.h"
#include "diver_actions.h"
#include "settle.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

class WxUserInterface : public ::testing::Test {
protected:
    void SetUp() override { SetDialogScript(&script); }
    void TearDown() override { SetDialogScript(nullptr); }

    CDialogScript script;
    CWxUserInterface ui;
};

class WxFilePrompt : public WxUserInterface {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the script is in place; TearDown undoes the steps in the
        // reverse order.
        WxUserInterface::SetUp();
        folder = fs::temp_directory_path() /
                 ("duvra_prompt_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        WxUserInterface::TearDown();
    }

    // GTK's chooser reads its folder in the background once it is made; a
    // scripted answer waits for that as a person would, so that none of it
    // is left to run against a chooser that is gone.
    void OnFileDialog(const char* name, std::function<int(wxFileDialog&)> answer)
    {
        script.On(name, [answer](wxDialog& dlg) {
            Settle(150);
            return answer(dynamic_cast<wxFileDialog&>(dlg));
        });
    }

    FilePrompt DiveProfilePrompt() const
    {
        // The fields are the title, the filter pairs of description and pattern, the starting
        // folder, the starting name and the extension added to a bare name.
        return {"Save As", {{"Dive Profile Files (*.DPD)", "*.DPD"}, {"All Files (*.*)", "*.*"}},
                folder.string(), "Untitled", ".DPD"};
    }

    fs::path folder;
};

}  // namespace

TEST_F(WxUserInterface, MessageBoxShowsButtonsAndIconAndMapsTheAnswer)
{
    // This mask keeps only the button bits, so the icon bits cannot affect the button comparison.
    constexpr long kButtons = wxOK | wxCANCEL | wxYES_NO;
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        int answer;
        MsgResult expected;
        long buttonStyle;
        long iconStyle;
    };
    // Each case names the buttons and icon asked for, the id the box returns, the result expected
    // and the style bits the box must carry; for example, Exclamation must show wxICON_WARNING and
    // Stop must show wxICON_ERROR.
    const Case cases[] = {
        {MsgButtons::OK, MsgIcon::None, wxID_OK, MsgResult::OK, wxOK, wxICON_NONE},
        // Closed from the title bar: the only button there is.
        {MsgButtons::OK, MsgIcon::Information, wxID_CANCEL, MsgResult::OK, wxOK, wxICON_INFORMATION},
        {MsgButtons::OKCancel, MsgIcon::Question, wxID_CANCEL, MsgResult::Cancel, wxOK | wxCANCEL, wxICON_QUESTION},
        {MsgButtons::YesNo, MsgIcon::Exclamation, wxID_YES, MsgResult::Yes, wxYES_NO, wxICON_WARNING},
        // A Yes/No box has no Cancel to report.
        {MsgButtons::YesNo, MsgIcon::Question, wxID_CANCEL, MsgResult::No, wxYES_NO, wxICON_QUESTION},
        {MsgButtons::YesNoCancel, MsgIcon::Stop, wxID_NO, MsgResult::No, wxYES_NO | wxCANCEL, wxICON_ERROR},
        {MsgButtons::YesNoCancel, MsgIcon::Question, wxID_CANCEL, MsgResult::Cancel, wxYES_NO | wxCANCEL,
         wxICON_QUESTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "buttons " << int(c.buttons) << ", answer " << c.answer);
        long style = 0;
        wxString message, caption;
        // The handler is registered again for each case so that it returns that case's answer.
        script.On(CWxUserInterface::kMessageBoxName, [&](wxDialog& dlg) {
            auto& box = dynamic_cast<wxMessageDialogBase&>(dlg);
            style = box.GetMessageDialogStyle();
            message = box.GetMessage();
            caption = box.GetCaption();
            return c.answer;
        });
        // The en dash checks that non-ASCII text reaches the box unchanged.
        EXPECT_EQ(ui.MessageBox("Tissue limit exceeded \u2013 ascend?", c.buttons, c.icon), c.expected);
        EXPECT_EQ(style & kButtons, c.buttonStyle);
        EXPECT_EQ(style & wxICON_MASK, c.iconStyle);
        EXPECT_EQ(FromWx(message), "Tissue limit exceeded \u2013 ascend?");
        // With no caption passed, the box carries the default caption; the call below passes one
        // explicitly.
        EXPECT_EQ(caption, "Duvra");
    }

    wxString caption;
    script.On(CWxUserInterface::kMessageBoxName, [&](wxDialog& dlg) {
        caption = dynamic_cast<wxMessageDialogBase&>(dlg).GetCaption();
        return int(wxID_OK);
    });
    ui.MessageBox("Saved.", MsgButtons::OK, MsgIcon::None, "Dive Planner");
    EXPECT_EQ(caption, "Dive Planner");
}

// Shown for real, each box carries the icon it was asked for.
TEST_F(WxUserInterface, MessageBoxesShowTheirIcons)
{
    // With no script, the box is really shown modally and only the timer can close it.
    SetDialogScript(nullptr);
    for (MsgIcon icon : {MsgIcon::Information, MsgIcon::Exclamation, MsgIcon::Question, MsgIcon::Stop}) {
        wxSize iconSize;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* top : wxTopLevelWindows) {
                auto* box = dynamic_cast<wxDialog*>(top);
                if (!box || !box->IsModal())
                    continue;
                for (wxWindow* child : box->GetChildren())
                    if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child))
                        iconSize = bitmap->GetBitmap().IsOk() ? bitmap->GetBitmap().GetSize() : wxSize();
                box->EndModal(wxID_OK);
            }
        });
        // Once the modal loop is running, the timer reads the size of the box's bitmap child and
        // ends the box with OK; a box without a valid bitmap leaves the size at 0x0, which fails
        // the checks below.
        look.StartOnce(300);
        ui.MessageBox("Check the gas.", MsgButtons::OK, icon);
        EXPECT_GE(iconSize.x, 16) << int(icon);
        EXPECT_GE(iconSize.y, 16) << int(icon);
    }
}

TEST_F(WxUserInterface, UnmatchedEndWaitCursorDoesNotSwallowTheNextBegin)
{
    // A stray End comes first; the following Begin must still make the cursor busy, and one End
    // must clear it again.
    ui.EndWaitCursor();
    ui.BeginWaitCursor();
    EXPECT_TRUE(wxIsBusy());
    ui.EndWaitCursor();
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(WxFilePrompt, OpenOffersFiltersFolderAndNameAndCancelGivesNothing)
{
    FilePrompt prompt = DiveProfilePrompt();
    prompt.title = "Open";
    prompt.initialName = "dive1.DPD";
    OnFileDialog(CWxUserInterface::kOpenFileName, [&](wxFileDialog& files) {
        EXPECT_EQ(files.GetMessage(), "Open");
        // Each filter becomes description|patterns; *.DPD also gets a pattern that matches any
        // case, and *.* becomes *.
        EXPECT_EQ(FromWx(files.GetWildcard()),
                  "Dive Profile Files (*.DPD)|*.DPD;*.[Dd][Pp][Dd]|All Files (*.*)|*");
        EXPECT_EQ(FromWx(files.GetDirectory()), folder.string());
        EXPECT_EQ(files.GetFilename(), "dive1.DPD");
        EXPECT_TRUE(files.HasFdFlag(wxFD_OPEN));
        return int(wxID_CANCEL);
    });
    // Cancel gives no path, and the dialog must have been shown only once.
    EXPECT_EQ(ui.PromptOpenFile(prompt), std::nullopt);
    EXPECT_EQ(script.Asked().size(), 1u);
}

TEST_F(WxFilePrompt, SaveAddsTheDefaultExtensionToATypedName)
{
    struct Case {
        const char* typed;
        const char* expected;
    };
    // A bare name gains ".DPD", ".dpd" in any case counts as already having it, and "plan.v2"
    // keeps its own extension.
    for (const Case& c : {Case{"dive1", "dive1.DPD"}, Case{"dive1.dpd", "dive1.dpd"}, Case{"plan.v2", "plan.v2"}}) {
        SCOPED_TRACE(c.typed);
        OnFileDialog(CWxUserInterface::kSaveFileName, [&](wxFileDialog& files) {
            EXPECT_TRUE(files.HasFdFlag(wxFD_SAVE));
            EXPECT_TRUE(files.HasFdFlag(wxFD_OVERWRITE_PROMPT));
            files.SetFilename(c.typed);  // typed into the name field
            return int(wxID_OK);
        });
        // The result is the dialog's folder joined with the typed name plus any added extension.
        EXPECT_EQ(ui.PromptSaveFile(DiveProfilePrompt()), (folder / c.expected).string());
    }
}

// The dialog only asked about the name as typed; the name the extension
// makes must be confirmed before it is overwritten.
TEST_F(WxFilePrompt, SaveAsksBeforeReplacingTheNameWithTheExtension)
{
    // The existing dive1.DPD was never seen by the dialog's own overwrite question, which only had
    // "dive1" to check.
    std::ofstream(folder / "dive1.DPD") << "old";
    int showings = 0;
    std::vector<wxString> offeredNames;
    OnFileDialog(CWxUserInterface::kSaveFileName, [&](wxFileDialog& files) {
        offeredNames.push_back(files.GetFilename());
        // The second showing cancels, which ends the first call with no path.
        if (++showings > 1)
            return int(wxID_CANCEL);
        files.SetFilename("dive1");
        return int(wxID_OK);
    });
    std::vector<wxString> questions;
    int replace = wxID_NO;
    script.On(CWxUserInterface::kMessageBoxName, [&](wxDialog& dlg) {
        questions.push_back(dynamic_cast<wxMessageDialogBase&>(dlg).GetMessage());
        return replace;
    });

    // Declining shows the prompt again with the full name.
    EXPECT_EQ(ui.PromptSaveFile(DiveProfilePrompt()), std::nullopt);
    ASSERT_EQ(questions.size(), 1u);
    // The question names the full name with the extension, not the name as typed.
    EXPECT_TRUE(questions[0].StartsWith("dive1.DPD already exists.")) << questions[0];
    ASSERT_EQ(offeredNames.size(), 2u);
    EXPECT_EQ(offeredNames[1], "dive1.DPD");

    // Resets the counter so the dialog accepts "dive1" again; this time Yes is answered, so the
    // full path comes back.
    showings = 0;
    replace = wxID_YES;
    EXPECT_EQ(ui.PromptSaveFile(DiveProfilePrompt()), (folder / "dive1.DPD").string());
    // Accepting asks exactly one more question and shows no second dialog.
    EXPECT_EQ(questions.size(), 2u);
}
