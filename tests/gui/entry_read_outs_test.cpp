// The read-outs of the entry dialogs on the screen: each shows the widest
// text its rules give it whole, and Modify Waypoint's CNS clock keeps its
// percent sign beside it in view. Modify Waypoint, opened as the graph opens
// it on a waypoint at the limits its dialogs allow, shows every figure whole.

#include "settle.h"

#include "app/doc_plan_operations.h"
#include "app/profile_editor.h"
#include "app/profile_options.h"
#include "app/ui/entry_dialogs.h"
#include "app/waypoint_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "platform/scripted_ui.h"
#include "tests/app/quiet_editor_host.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

using gui_test::Settle;

namespace {

// Whether the text `control` holds shows whole: an entry's text within the
// area the entry draws text in, a label's within the label.
void ExpectShowsWhole(wxWindow& control)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control)) {
        Settle(50);
        GtkEntry* entry = GTK_ENTRY(field->GetHandle());
        GdkRectangle area;
        gtk_entry_get_text_area(entry, &area);
        int width = 0;
        pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, nullptr);
        EXPECT_LE(width, area.width) << "\"" << field->GetValue() << "\" in field " << FromWindowId(control.GetId());
    } else {
        const wxString text = control.GetLabel();
        EXPECT_LE(control.GetTextExtent(text).x, control.GetClientSize().x)
            << "\"" << text << "\" in read-out " << FromWindowId(control.GetId());
    }
}

// Whether `text`, shown in `control`, shows whole.
void ExpectShownWhole(wxWindow& control, const std::string& text)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control))
        field->ChangeValue(ToWx(text));
    else
        control.SetLabel(ToWx(text));
    ExpectShowsWhole(control);
}

// The dialog built for `rules` on the screen, and each of its read-outs
// given its widest text.
void ExpectEveryReadOutWhole(CNewDiveLogic& rules, const std::function<wxDialog*(wxWindow*)>& build,
                             const std::function<void(wxDialog&)>& more = {})
{
    wxFrame parent(nullptr, wxID_ANY, "Dive");
    wxDialog* dlg = build(&parent);
    dlg->Show();
    Settle(300);
    int found = 0;
    for (const CReadOut& readOut : rules.GetReadOuts()) {
        wxWindow* control = dlg->FindWindow(ToWindowId(readOut.id));
        if (!control || !control->IsShown())
            continue;
        ++found;
        ExpectShownWhole(*control, readOut.widest);
    }
    EXPECT_GT(found, 10);
    if (more)
        more(*dlg);
    dlg->Destroy();
    Settle(50);
}

TEST(EntryReadOuts, EachShowsItsWidestTextWhole)
{
    CTemplateData tmpl;
    CDuvraDoc doc;
    {
        SCOPED_TRACE("New Dive Profile");
        CNewDiveLogic rules(true, false, tmpl);
        ExpectEveryReadOutWhole(rules, [&](wxWindow* parent) { return new CNewDiveDlg(parent, rules); });
    }
    {
        SCOPED_TRACE("New Stop Data");
        CNewStopLogic rules(doc, true, false, 1.013, tmpl, CLength(40.0, 0), 40.0, 0.0, 0, 150.0);
        ExpectEveryReadOutWhole(rules, [&](wxWindow* parent) { return new CNewStopDlg(parent, rules); });
    }
    {
        SCOPED_TRACE("Modify Waypoint");
        CModifyWaypointLogic rules(true, false, 1.013, tmpl);
        ExpectEveryReadOutWhole(
            rules, [&](wxWindow* parent) { return new CModifyWaypointDlg(parent, rules); },
            [](wxDialog& dlg) {
                // The percent sign after the clock's field, on its row, in
                // the dialog.
                wxWindow* clock = dlg.FindWindow(ToWindowId(kIdcCns));
                const wxRect field = clock->GetScreenRect();
                wxWindow* percent = nullptr;
                for (wxWindow* w : clock->GetParent()->GetChildren()) {
                    const wxRect r = w->GetScreenRect();
                    if (dynamic_cast<wxStaticText*>(w) && w->GetLabel() == "%" && r.GetLeft() >= field.GetLeft() &&
                        r.GetTop() < field.GetBottom() && r.GetBottom() > field.GetTop())
                        percent = w;
                }
                ASSERT_NE(percent, nullptr);
                EXPECT_GT(percent->GetScreenRect().GetLeft(), field.GetRight());
                EXPECT_TRUE(dlg.GetScreenRect().Contains(percent->GetScreenRect()));
            });
    }
}

// The graph's Modify Waypoint on a waypoint that stays the longest a stay
// may be, on oxygen: shallow, as a diver tried it, and at the deepest with
// the CNS clock raised by the largest correction, the most a waypoint's
// limits give. The window that shows it shows every figure whole.
class CShowingHost : public CQuietEditorHost {
public:
    int RunModifyWaypoint(CModifyWaypointLogic& logic) override
    {
        wxFrame parent(nullptr, wxID_ANY, "Dive");
        auto* dlg = new CModifyWaypointDlg(&parent, logic);
        dlg->Show();
        Settle(300);
        for (const CReadOut& readOut : logic.GetReadOuts())
            if (wxWindow* control = dlg->FindWindow(ToWindowId(readOut.id)); control && control->IsShown())
                ExpectShowsWhole(*control);
        cns = FromWx(dynamic_cast<wxTextCtrl*>(dlg->FindWindow(ToWindowId(kIdcCns)))->GetValue());
        dlg->Destroy();
        Settle(50);
        return kIdcCancel;
    }

    std::string cns;
};

TEST(EntryReadOuts, ModifyWaypointShowsAWaypointAtItsLimitsWhole)
{
    CScriptedUserInterface ui;
    SetUI(&ui);
    const struct {
        double feet;
        double cnsCorrection;
        const char* cns;  // the clock's first digits
    } cases[] = {
        {80.0, 0.0, "6000"},
        {1000.0, 0.99, "1194"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feet);
        CDuvraDoc doc;
        doc.m_bDefaultsEnabled = false;
        doc.m_bWarningsEnabled = false;
        doc.PrepareNewPlan();
        for (double& correction : doc.m_Template.m_CnsDefaults.m_dAdjust)
            correction = c.cnsCorrection;
        for (const double feet : {0.0, c.feet}) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(feet, 0);
            level->m_dStayTime = feet > 0.0 ? 60000.0 : 0.0;
            level->m_Rate = CLength(60.0, 0);
            level->m_dFraction[kGasO2] = 1.0;
            doc.AddLevel(std::move(level));
        }
        doc.Recalculate();
        ASSERT_TRUE(doc.IsComputationOK());

        CProfileViewOptions options;
        CProfileScale scale(options);
        CShowingHost host;
        CDocPlanOperations plan(doc);
        CProfileEditor editor(doc, scale, host, plan);
        POSITION pos = doc.GetLevelHeadPosition();
        doc.GetNextLevel(pos);
        editor.EditLevel(doc.GetNextLevel(pos));
        EXPECT_EQ(host.cns.substr(0, 4), c.cns) << host.cns;
    }
    SetUI(nullptr);
}

}  // namespace
