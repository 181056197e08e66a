// The read-outs of the entry dialogs on the screen: each shows the widest
// text its rules give it whole, and Modify Waypoint's CNS clock keeps its
// percent sign beside it in view.

#include "settle.h"

#include "app/ui/entry_dialogs.h"
#include "app/waypoint_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"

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

// Whether `text`, shown in `control`, shows whole: an entry's text within
// the area the entry draws text in, a label's within the label.
void ExpectShownWhole(wxWindow& control, const std::string& text)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control)) {
        field->ChangeValue(ToWx(text));
        Settle(50);
        GtkEntry* entry = GTK_ENTRY(field->GetHandle());
        GdkRectangle area;
        gtk_entry_get_text_area(entry, &area);
        int width = 0;
        pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, nullptr);
        EXPECT_LE(width, area.width) << "\"" << text << "\" in field " << FromWindowId(control.GetId());
    } else {
        control.SetLabel(ToWx(text));
        EXPECT_LE(control.GetTextExtent(ToWx(text)).x, control.GetClientSize().x)
            << "\"" << text << "\" in read-out " << FromWindowId(control.GetId());
    }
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

}  // namespace
