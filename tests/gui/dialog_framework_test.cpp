/*
 * Checks the dialog framework the settings windows are built on: how CDefaultDialog and
 * CDefaultSheet move values between controls and held data through DoDataExchange on OK, on Reset
 * and on a change of tab, how CNumEdit filters keys and steps by its spin button, and how the
 * control helpers reach controls by dialog id. Each fixture test installs a CScriptedUserInterface
 * through SetUI, so the messages and beeps the framework would show are recorded in it. The tests
 * then compare them with the exact texts expected. Tests that need no messages build bare
 * wxDialogs and use no fixture.
 */
#include "dialogs/control_ids.h"
#include "dialogs/ui/default_dialog.h"
#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/help_button.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/num_edit.h"
#include "dialogs/ui/wx_controls.h"
#include "model/unit_labels.h"
#include "platform/scripted_ui.h"
#include "resources/command_ids.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <stdexcept>
#include <vector>

namespace {

// A depth field whose control id lies in the toolkit's own range.
constexpr int kDepthEdit = 5100;
// The static text starts as "unit" and is expected to read "m" once the metric dialog fills its
// controls, so the dialog puts its unit label under this id.
constexpr int kDepthUnit = 6300;

class CDepthDialog : public CDefaultDialog {
public:
    // Built with units 1, the test expects metric text ("30", "m"); with 0 the same record would
    // be shown in feet.
    explicit CDepthDialog(int units) : CDefaultDialog(units, nullptr, "Depth", "Depth")
    {
        // The edit accepts 0 to 330 in its own terms, and the spin button attached below steps it,
        // so spin clicks go through the edit's stepping and its limits.
        edit = new CNumEdit(this, kDepthEdit, kNumEditMaskLength, 0.0, 330.0);
        spin = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        edit->AttachSpin(spin);
        new wxStaticText(this, kDepthUnit, "unit");
        new wxButton(this, wxID_OK, "OK");
        new wxButton(this, wxID_CANCEL, "Cancel");
    }
    // Runs both ways: on fill it writes depth into the edit in the dialog's units, on OK it reads
    // the edit back and then checks the range. The range is given in feet (units 0), so on a
    // metric dialog the top is 330 × 0.3048 = 100.584 m.
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Length(dx, kDepthEdit, depth);
        DDV_LengthRange(dx, depth, CLength(0.0, 0), CLength(330.0, 0));
    }

    // 98.4252 ft × 0.3048 = 30.0000 m, so a metric dialog shows "30".
    CLength depth{98.4252, 0};  // 30 m
    CNumEdit* edit;
    wxSpinButton* spin;
};

class DialogFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&ui);
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }
    void TearDown() override { SetUI(nullptr); }

    // The click is sent through the OK button's own handler so it travels as a real click does and
    // reaches the dialog's OK handling, which reads the controls back.
    void ClickOK(wxDialog& dlg)
    {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dlg.FindWindow(wxID_OK));
        dlg.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
    }

    CScriptedUserInterface ui;
};

// A page whose one edit is bound to an int that starts at 7; it counts Reset calls so a test can
// tell which page was reset.
class CCountingPage : public CDefaultPage {
public:
    CCountingPage(wxWindow* parent, int id) : CDefaultPage(0, parent, "Page"), m_nId(id)
    {
        // Ids 2001 and 2002 are used as they stand, and the page's Controls() finds the edit under
        // the same id.
        new wxTextCtrl(this, id);
    }
    void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, m_nId, value); }
    // Reset zeroes the value and pushes it to the edit with UpdateData(false), so the shown text
    // becomes "0".
    void OnReset() override
    {
        ++resets;
        value = 0;
        UpdateData(false);
    }
    int value = 7;
    int resets = 0;

private:
    int m_nId;
};

}  // namespace

// OK reads the controls back; a control that does not read keeps the
// dialog open with its message, and the held value is unchanged.
TEST_F(DialogFramework, OkStaysOpenUntilTheFieldsRead)
{
    // Units 1: metric, so 30 m is shown and 12.5 is read as metres.
    CDepthDialog dlg(1);
    // 5100 lies in the toolkit's range, so the window carries the id ToWindowId gives, not 5100
    // itself.
    ASSERT_EQ(dlg.FindWindow(ToWindowId(kDepthEdit)), dlg.edit);
    std::vector<std::string> shown;
    bool stayedOpen = false;
    // CallAfter runs the lambda once RunModalDialog's event loop is going, so the dialog is modal
    // while the person's steps are played.
    dlg.CallAfter([&] {
        shown.push_back(dlg.Controls().GetText(kDepthEdit));
        shown.push_back(dlg.Controls().GetText(kDepthUnit));
        // A comma does not read as a number: OK shows "Please enter a number." and the dialog
        // stays modal; the second try with a point closes it with wxID_OK.
        dlg.Controls().SetText(kDepthEdit, "12,5");
        ClickOK(dlg);
        stayedOpen = dlg.IsModal();
        dlg.Controls().SetText(kDepthEdit, "12.5");
        ClickOK(dlg);
    });
    EXPECT_EQ(RunModalDialog(dlg), wxID_OK);
    EXPECT_EQ(shown, (std::vector<std::string>{"30", "m"}));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Please enter a number."});
    // The held length takes the dialog's units: 12.5 in metres, not converted back to feet.
    EXPECT_DOUBLE_EQ(dlg.depth.GetValueIn(1), 12.5);
    EXPECT_EQ(dlg.depth.GetUnits(), 1);
}

TEST_F(DialogFramework, NumericEditFiltersKeysAndStepsInTheDialogsUnits)
{
    CDepthDialog dlg(1);
    // The qualified call fills the controls through wxDialog's InitDialog, so the edit shows "30"
    // before the keys and steps below.
    dlg.wxDialog::InitDialog();
    // A key the edit lets through is skipped on to the control; a refused key is not skipped and
    // costs one beep through the scripted UI.
    auto typed = [&](wxChar ch) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_uniChar = ch;
        key.m_keyCode = ch;
        dlg.edit->ProcessWindowEvent(key);
        return key.GetSkipped();
    };
    EXPECT_TRUE(typed('5'));
    EXPECT_TRUE(typed('.'));
    EXPECT_TRUE(typed(WXK_BACK));
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_FALSE(typed('x'));
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].kind, CScriptedUserInterface::Call::Beep);

    // One click up on the spin control: one metre up from 30 m. A step past
    // the limit leaves the text.
    wxSpinEvent up(wxEVT_SPIN_UP, dlg.spin->GetId());
    up.SetEventObject(dlg.spin);
    dlg.spin->ProcessWindowEvent(up);
    EXPECT_EQ(dlg.Controls().GetText(kDepthEdit), "31");
    dlg.Controls().SetText(kDepthEdit, "100");
    // 100 m stepped up would be 101 m, past the 100.584 m top, so the text stays "100".
    dlg.edit->Step(NumEditStep::Up);
    EXPECT_EQ(dlg.Controls().GetText(kDepthEdit), "100");
}

// OK reads only the page on view: a page read again on OK, though nobody
// touched it since it was left, would put back what it showed over what a
// later page changed.
TEST_F(DialogFramework, SheetResetsThePageOnViewAndOkReadsOnlyThePageOnView)
{
    // Two pages on one sheet; FinishLayout comes before InitDialog, and InitDialog fills only the
    // page on view, the first.
    CDefaultSheet sheet(nullptr, "Limits", "Limits");
    auto* first = new CCountingPage(sheet.GetBookCtrl(), 2001);
    auto* second = new CCountingPage(sheet.GetBookCtrl(), 2002);
    sheet.AddPage(first);
    sheet.AddPage(second);
    sheet.FinishLayout();
    sheet.wxDialog::InitDialog();

    wxButton* reset = sheet.GetResetButton();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->GetLabel(), "&Reset");
    EXPECT_TRUE(reset->IsEnabled());
    EXPECT_EQ(first->Controls().GetText(2001), "7");
    EXPECT_EQ(second->Controls().GetText(2002), "") << "a page is filled when it comes to view";

    // Reset is the wxID_APPLY button; it resets the first page only, the one on view, and stays
    // enabled afterwards.
    wxCommandEvent click(wxEVT_BUTTON, wxID_APPLY);
    click.SetEventObject(reset);
    reset->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(second->resets, 0);
    EXPECT_EQ(first->Controls().GetText(2001), "0");
    EXPECT_TRUE(reset->IsEnabled());

    second->Controls().SetText(2002, "many");
    first->Controls().SetText(2001, "4");
    // "many" on the second page would not read, yet the sheet reads only the first, so OK succeeds
    // and the second keeps 7.
    EXPECT_TRUE(sheet.TransferDataFromWindow()) << "the page out of view is not read";
    EXPECT_EQ(first->value, 4);
    EXPECT_EQ(second->value, 7);

    // The person picks the second tab: it shows its value; text that does
    // not read keeps it on view, and OK with it on view is refused.
    sheet.GetBookCtrl()->SetSelection(1);
    EXPECT_EQ(sheet.GetActivePage(), second);
    EXPECT_EQ(second->Controls().GetText(2002), "7");
    second->Controls().SetText(2002, "many");
    // The switch back is undone from a queued event, so pending events are processed before the
    // check.
    sheet.GetBookCtrl()->SetSelection(0);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(sheet.GetActivePage(), second) << "a page that does not read is not left";
    // OK with the unreadable page on view fails and shows the second "Please enter an integer.";
    // the first message came from the refused change of tab.
    EXPECT_FALSE(sheet.TransferDataFromWindow());
    EXPECT_EQ(sheet.GetActivePage(), second);
    second->Controls().SetText(2002, "3");
    EXPECT_TRUE(sheet.TransferDataFromWindow());
    EXPECT_EQ(second->value, 3);
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Please enter an integer.", "Please enter an integer."}));
}

TEST(WxControlAccess, ReachesControlsByTheSystemsIds)
{
    wxDialog dlg(nullptr, wxID_ANY, "Controls");
    // 1020 starts a radio group of 1020 and 1021 plus the one AddNoChoiceRadio adds; 1023 opens a
    // new group, so the first group's index stays within its own buttons.
    new wxRadioButton(&dlg, 1020, "File Time", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(&dlg, 1021, "System Time");
    AddNoChoiceRadio(&dlg);
    new wxRadioButton(&dlg, 1023, "Other group", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // 5200 is in the toolkit's range, so the choice is made under its moved id and reached below
    // by 5200.
    auto* choice = new wxChoice(&dlg, ToWindowId(5200));
    choice->Append({"Air", "Nitrox", "Trimix"});
    CWxControlAccess controls(&dlg);

    controls.SetRadioIndex(1020, 1);
    EXPECT_EQ(controls.GetRadioIndex(1020), 1);
    controls.SetRadioIndex(1020, -1);
    EXPECT_EQ(controls.GetRadioIndex(1020), -1) << "the group shows no choice";
    controls.SetRadioIndex(1020, 0);
    EXPECT_EQ(controls.GetRadioIndex(1020), 0);

    // "nit" picks "Nitrox", so a partial text in another case still selects; "heliox" matches
    // nothing, returns false and leaves the selection at 1.
    EXPECT_TRUE(controls.SelectString(5200, "nit"));
    EXPECT_EQ(controls.GetSelection(5200), 1);
    EXPECT_EQ(controls.GetText(5200), "Nitrox");
    EXPECT_FALSE(controls.SelectString(5200, "heliox"));
    EXPECT_EQ(controls.GetSelection(5200), 1);

    EXPECT_FALSE(controls.HasControl(4242));
    // A missing id throws, and so does asking a radio button for a check box's state.
    EXPECT_THROW(controls.GetText(4242), std::logic_error);
    EXPECT_THROW(controls.GetCheck(1020), std::logic_error);
}

// The states a logic gives: ids in the toolkit's reserved range are found
// under their moved window ids, ids the window lacks are passed over, and
// only a change of what is shown lays the window out again.
TEST(DialogHelpers, ControlStatesEnableAndShowByTheSystemsIds)
{
    wxDialog dlg(nullptr, wxID_ANY, "States");
    auto* depth = new wxTextCtrl(&dlg, ToWindowId(5100));
    auto* time = new wxTextCtrl(&dlg, ToWindowId(2001));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(depth);
    column->Add(time);
    dlg.SetSizerAndFit(column);

    // Each entry is {id, enabled, shown}; 4242 is passed over. True comes back because 2001 was
    // hidden, which laid the dialog out again.
    EXPECT_TRUE(SetControlStates(dlg, {{5100, false, true}, {2001, true, false}, {4242, false, false}}));
    EXPECT_FALSE(depth->IsEnabled());
    EXPECT_TRUE(depth->IsShown());
    EXPECT_TRUE(time->IsEnabled());
    EXPECT_FALSE(time->IsShown());

    // Only an enabled state changes here, so no layout is done and false comes back.
    EXPECT_FALSE(SetControlStates(dlg, {{5100, true, true}, {2001, true, false}})) << "nothing shown or hidden";
    EXPECT_TRUE(depth->IsEnabled());

    wxDialog bare(nullptr, wxID_ANY, "No sizer");
    auto* alone = new wxTextCtrl(&bare, ToWindowId(2001));
    // Hiding still happens without a sizer; the false only says no layout ran.
    EXPECT_FALSE(SetControlStates(bare, {{2001, true, false}})) << "no sizer to lay out";
    EXPECT_FALSE(alone->IsShown());
}

TEST(DialogHelpers, ChoiceEntriesKeepTheirOrderAndTheirUtf8)
{
    // The second entry is UTF-8 bytes and must come out as the wide string below; the empty entry
    // is kept in its place.
    const wxArrayString entries = ToWxArray({"Air", "Gr\xc3\xbcn 50 %", ""});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Air");
    EXPECT_EQ(entries[1], wxString(L"Gr\u00fcn 50 %"));
    EXPECT_EQ(entries[2], "");
    EXPECT_TRUE(ToWxArray({}).empty());
}

// OK above Cancel, one width, at the fields' right; OK is the default and
// the buttons follow the fields in the tab order.
TEST(DialogHelpers, ButtonColumnStandsBesideTheFields)
{
    wxDialog dlg(nullptr, wxID_ANY, "Page Setup");
    auto* fields = new wxBoxSizer(wxVERTICAL);
    auto* header = new wxTextCtrl(&dlg, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    fields->Add(header);
    // The helper adds OK and Cancel itself; the test finds them by their standard ids.
    SetFieldsBesideButtonColumn(dlg, fields);

    auto* ok = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK));
    auto* cancel = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_CANCEL));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    EXPECT_EQ(dlg.GetDefaultItem(), ok);
    const wxRect okRect = ok->GetRect(), cancelRect = cancel->GetRect(), headerRect = header->GetRect();
    EXPECT_LT(okRect.GetBottom(), cancelRect.GetTop());
    EXPECT_EQ(okRect.GetLeft(), cancelRect.GetLeft());
    EXPECT_EQ(okRect.GetWidth(), cancelRect.GetWidth());
    EXPECT_GT(okRect.GetLeft(), headerRect.GetRight());
    // OK's top lines up with the first field's top, so the column starts level with the fields.
    EXPECT_EQ(okRect.GetTop(), headerRect.GetTop());
    EXPECT_LE(cancelRect.GetRight(), dlg.GetClientSize().x) << "the dialog fits its buttons";

    // Children are compared in creation order, which is the order tab moves through, so the
    // buttons come after the fields.
    const wxWindowList& children = dlg.GetChildren();
    EXPECT_EQ(std::vector<wxWindow*>(children.begin(), children.end()),
              (std::vector<wxWindow*>{header, ok, cancel}));
}

// The button asks about its dialog: a help event from the button rises to
// the dialog, as F1's does from a control.
TEST(HelpButton, AsksAboutItsDialog)
{
    wxDialog dlg(nullptr, wxID_ANY, "Settings");
    // The helper gives the button wxID_HELP and the label "&Help".
    wxButton* help = NewHelpButton(&dlg);
    EXPECT_EQ(help->GetId(), wxID_HELP);
    EXPECT_EQ(help->GetLabel(), "&Help");
    std::vector<wxObject*> askedAbout;
    dlg.Bind(wxEVT_HELP, [&askedAbout](wxHelpEvent& event) {
        EXPECT_EQ(event.GetOrigin(), wxHelpEvent::Origin_HelpButton);
        askedAbout.push_back(event.GetEventObject());
    });
    wxCommandEvent click(wxEVT_BUTTON, wxID_HELP);
    click.SetEventObject(help);
    // The click goes to the button only; the binding on the dialog still receives a help event
    // whose origin is the help button and whose object is the button.
    help->ProcessWindowEvent(click);
    EXPECT_EQ(askedAbout, std::vector<wxObject*>{help});
}
