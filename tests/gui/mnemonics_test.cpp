// Key letters of every dialog: no two controls a dialog shows (a DEFAULTS
// sheet, on each of its pages) share a letter, and a label's letter is tied
// to the field the label names, whether the field is greyed or not. The
// letters pressed on the keyboard: mnemonic_keys_test.cpp.

#include "app_harness.h"
#include "diver_actions.h"
#include "program_dialogs.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/duvra_view.h"
#include "app/ui/liability_dlg.h"
#include "app/ui/main_frame.h"
#include "app/ui/entry_dialogs.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "resources/menu_layout.h"
#include "model/duvra_doc.h"
#include "resources/command_ids.h"
#include "settings/ui/scaling_dlg.h"
#include "workbook/ui/sheet_page_setup_dlg.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/propdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

using gui_test::Settle;

namespace {

struct CKeyLetter {
    char letter;
    wxWindow* control;
};

// The text a control shows on the screen: the widget itself for a label,
// the label inside it for a button, check box or radio button.
GtkLabel* ShownLabel(GtkWidget* widget)
{
    if (GTK_IS_LABEL(widget))
        return GTK_LABEL(widget);
    GtkLabel* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && !found; child = child->next)
            found = ShownLabel(static_cast<GtkWidget*>(child->data));
        g_list_free(children);
    }
    return found;
}

// The letter the toolkit underlines in a control's text, lower case; 0 for
// none. A button of the toolkit's own kind (OK, Cancel, Help) shows the
// toolkit's text and letter, whatever text the program gave it.
char ShownKeyLetter(wxWindow& control)
{
    GtkLabel* label = ShownLabel(static_cast<GtkWidget*>(control.GetHandle()));
    const guint key = label ? gtk_label_get_mnemonic_keyval(label) : GDK_KEY_VoidSymbol;
    const guint32 shown = key == GDK_KEY_VoidSymbol ? 0 : gdk_keyval_to_unicode(gdk_keyval_to_lower(key));
    return shown < 128 ? static_cast<char>(shown) : '?';
}

// The key letters of the controls `window` shows, as the screen shows them:
// of a tab book, the page in front only.
void CollectKeyLetters(wxWindow& window, std::vector<CKeyLetter>& letters)
{
    auto* book = dynamic_cast<wxBookCtrlBase*>(&window);
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel() || (book && child != book->GetCurrentPage()))
            continue;
        const bool labelled = dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child) ||
                              dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child);
        if (labelled) {
            const char letter = ShownKeyLetter(*child);
            // What the program wrote is what the screen shows.
            if (const char written = KeyLetter(FromWx(child->GetLabel()))) {
                EXPECT_EQ(letter, written) << "\"" << child->GetLabel() << "\"";
            }
            if (letter)
                letters.push_back({letter, child});
        }
        CollectKeyLetters(*child, letters);
    }
}

// The first control inside `item` that can have the focus, greyed or not.
wxWindow* FirstFocusable(wxSizerItem& item)
{
    if (wxWindow* window = item.GetWindow())
        return window->IsShown() && window->AcceptsFocus() ? window : nullptr;
    if (wxSizer* sizer = item.GetSizer())
        for (wxSizerItem* inner : sizer->GetChildren())
            if (wxWindow* found = FirstFocusable(*inner))
                return found;
    return nullptr;
}

// The field a label names: the first control after it in the row the
// dialog lays it out in.
wxWindow* FieldAfter(wxWindow& label)
{
    wxSizer* sizer = label.GetContainingSizer();
    bool after = false;
    for (wxSizerItem* item : sizer ? sizer->GetChildren() : wxSizerItemList()) {
        if (after)
            if (wxWindow* found = FirstFocusable(*item))
                return found;
        after = after || item->GetWindow() == &label;
    }
    return nullptr;
}

// Every letter once, and a label's letter tied to the field it names.
void ExpectKeyLettersReach(wxWindow& dialog)
{
    // The toolkit ties labels to fields as it lays out the tab order, in
    // idle time.
    Settle(50);
    std::vector<CKeyLetter> letters;
    CollectKeyLetters(dialog, letters);
    std::map<char, wxString> taken;
    for (const CKeyLetter& k : letters) {
        const auto [first, added] = taken.emplace(k.letter, k.control->GetLabel());
        EXPECT_TRUE(added) << "\"" << k.control->GetLabel() << "\" and \"" << first->second << "\" share "
                           << k.letter;
        if (!dynamic_cast<wxStaticText*>(k.control))
            continue;
        GtkWidget* tied = gtk_label_get_mnemonic_widget(GTK_LABEL(k.control->GetHandle()));
        wxWindow* field = FieldAfter(*k.control);
        ASSERT_NE(field, nullptr) << "\"" << k.control->GetLabel() << "\" names no field";
        auto* widget = static_cast<GtkWidget*>(field->GetHandle());
        EXPECT_TRUE(tied && (tied == widget || gtk_widget_is_ancestor(tied, widget)))
            << "\"" << k.control->GetLabel() << "\" leads " << (tied ? "elsewhere" : "nowhere");
    }
}

class Mnemonics : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A plan at 42 m, so that a waypoint can follow.
        CDuvraDoc plan;
        plan.m_Template.m_bMetric = 1;
        for (const double depth : {0.0, 42.0}) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(depth, 1);
            level->m_Rate = CLength(18.0, 1);
            level->m_dStayTime = depth > 0 ? 20.0 : 0.0;
            level->m_dFraction[0] = 0.21;
            level->m_dFraction[1] = 0.79;
            plan.m_Levels.AddTail(std::move(level));
        }
        ASSERT_TRUE(plan.OnSaveDocument((harness.home / "DIVES" / "reef.DPD").string()));
        harness.commandLine = {plan.GetPathName()};
        harness.dialogs.On(CLiabilityDlg::kName, [this](wxDialog& dlg) {
            SCOPED_TRACE(CLiabilityDlg::kName);
            ExpectKeyLettersReach(dlg);
            return int(wxID_OK);
        });
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        ASSERT_TRUE(TakeOpenedPlan(document, dive));
        Settle(300);
    }
    void TearDown() override { harness.Exit(); }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
    wxFrame* dive = nullptr;
};

// Every dialog, and each page of every DEFAULTS sheet.
TEST_F(Mnemonics, EveryDialogsKeyLettersReachTheirControlsOnceEach)
{
    auto inspect = [](wxDialog& dlg) {
        SCOPED_TRACE(FromWx(dlg.GetName()));
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dlg)) {
            for (size_t page = 0; page < sheet->GetBookCtrl()->GetPageCount(); ++page) {
                SCOPED_TRACE(FromWx(sheet->GetBookCtrl()->GetPageText(page)));
                sheet->GetBookCtrl()->SetSelection(page);
                ExpectKeyLettersReach(dlg);
            }
        } else {
            ExpectKeyLettersReach(dlg);
        }
        return int(wxID_CANCEL);
    };
    for (const CProgramDialog& d : ProgramDialogs()) {
        harness.dialogs.On(d.name, inspect);
        const std::size_t asked = harness.dialogs.Asked().size();
        OpenProgramDialog(d, *dive);
        EXPECT_EQ(harness.dialogs.Asked().size(), asked + 1) << d.name << " did not come up";
    }
    harness.dialogs.On(CModifyWaypointDlg::kName, inspect);
    ChooseCommand(*dive, ID_INSERT_WAYPOINT);  // New Stop Data again, inspected
    TypeKey(*dynamic_cast<CDuvraView*>(document->GetFirstView())->GetGraphWindow(), 'F');
    harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_OK);
    harness.dialogs.On(CContingencyDlg::kName, inspect);
    ChooseCommand(*dive, ID_BAIL_OUT);
    harness.dialogs.On(CSheetPageSetupDlg::kName, inspect);
    ChooseCommand(*dive, ID_PROFILE_WORKSHEET);
    Settle(300);
    ChooseCommand(*dynamic_cast<wxFrame*>(wxGetApp().GetMainFrame()->GetActiveChild()), ID_FILE_PAGE_SETUP);
    const std::vector<std::string>& asked = harness.dialogs.Asked();
    for (const char* name : {CModifyWaypointDlg::kName, CContingencyDlg::kName, CSheetPageSetupDlg::kName})
        EXPECT_NE(std::find(asked.begin(), asked.end(), name), asked.end()) << name << " did not come up";
}

}  // namespace
