#include "dialogs/ui/modal.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

// A dialog that edits one value through a validator, as the program's
// dialogs edit their data.
struct GasMixDialog {
    wxString oxygen = "21";
    wxDialog dlg{nullptr, wxID_ANY, "Gas Mix", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "GasMix"};
    wxTextCtrl* field = new wxTextCtrl(&dlg, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                       wxTextValidator(wxFILTER_NONE, &oxygen));
};

struct ScriptInstalled {
    explicit ScriptInstalled(CDialogScript* script) { SetDialogScript(script); }
    ~ScriptInstalled() { SetDialogScript(nullptr); }
};

}  // namespace

TEST(RunModalDialog, ScriptAnswersByNameWithoutShowing)
{
    struct Case {
        int answer;
        const char* expectedOxygen;
    };
    // Only the affirmative button carries the fields back into the data.
    for (const Case& c : {Case{wxID_OK, "32"}, Case{wxID_CANCEL, "21"}}) {
        SCOPED_TRACE(c.answer);
        CDialogScript script;
        ScriptInstalled installed(&script);
        GasMixDialog gas;
        wxString shownValue;
        bool shown = true;
        script.On("GasMix", [&](wxDialog& dlg) {
            shown = dlg.IsShown();
            shownValue = gas.field->GetValue();
            gas.field->SetValue("32");
            return c.answer;
        });

        EXPECT_EQ(RunModalDialog(gas.dlg), c.answer);
        EXPECT_FALSE(shown);
        EXPECT_EQ(shownValue, "21") << "the fields were not filled from the data first";
        EXPECT_EQ(gas.oxygen, c.expectedOxygen);
        EXPECT_EQ(gas.dlg.GetReturnCode(), c.answer);
        EXPECT_EQ(script.Asked(), std::vector<std::string>{"GasMix"});
    }
}

TEST(RunModalDialog, UnscriptedDialogThrowsNamingIt)
{
    CDialogScript script;
    script.Answer("Other", wxID_OK);
    ScriptInstalled installed(&script);
    GasMixDialog gas;
    try {
        RunModalDialog(gas.dlg);
        FAIL() << "an unscripted dialog was answered";
    } catch (const CUnscriptedQuestion& e) {
        EXPECT_NE(std::string(e.what()).find("GasMix"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(gas.dlg.IsShown());
    EXPECT_EQ(gas.oxygen, "21");
}

// A person answering OK to a dialog that refuses it would still see the
// dialog; the script does not pass the refused answer on as OK.
TEST(RunModalDialog, AnOkTheDialogRefusesIsNoAnswer)
{
    struct RefusingDialog : wxDialog {
        RefusingDialog() : wxDialog(nullptr, wxID_ANY, "Limits", wxDefaultPosition, wxDefaultSize,
                                    wxDEFAULT_DIALOG_STYLE, "Limits") {}
        bool TransferDataFromWindow() override { return false; }
    } dlg;
    CDialogScript script;
    script.Answer("Limits", wxID_OK);
    ScriptInstalled installed(&script);
    EXPECT_THROW(RunModalDialog(dlg), CUnscriptedQuestion);
    script.Answer("Limits", wxID_CANCEL);
    EXPECT_EQ(RunModalDialog(dlg), wxID_CANCEL);
}

TEST(RunModalDialog, WithoutScriptTheDialogIsShown)
{
    ASSERT_EQ(GetDialogScript(), nullptr);
    GasMixDialog gas;
    bool shownWhenClosed = false;
    // Runs inside the dialog's own modal loop, as a person's click would.
    gas.dlg.CallAfter([&gas, &shownWhenClosed] {
        shownWhenClosed = gas.dlg.IsShown();
        gas.dlg.EndModal(wxID_APPLY);
    });
    EXPECT_EQ(RunModalDialog(gas.dlg), wxID_APPLY);
    EXPECT_TRUE(shownWhenClosed);
}
