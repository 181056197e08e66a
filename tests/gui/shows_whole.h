#pragma once
// Whether a control on the screen shows its text whole: an entry's text
// within the area the entry draws text in, a label's within the room the
// layout keeps for it. Asked once the toolkit has had the text (Settle).

#include "dialogs/control_ids.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace gui_test {

inline void ExpectEntryShowsWhole(wxTextCtrl& field)
{
    GtkEntry* entry = GTK_ENTRY(field.GetHandle());
    GdkRectangle area;
    gtk_entry_get_text_area(entry, &area);
    int width = 0;
    pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, nullptr);
    EXPECT_LE(width, area.width) << "\"" << field.GetValue() << "\" in field " << FromWindowId(field.GetId());
}

inline void ExpectShowsWhole(wxWindow& control)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control)) {
        ExpectEntryShowsWhole(*field);
    } else {
        // A label sizes itself to each text it is given; the room beside it
        // is what the layout keeps.
        const wxString text = control.GetLabel();
        EXPECT_LE(control.GetTextExtent(text).x, std::max(control.GetMinSize().x, 0))
            << "\"" << text << "\" in label " << FromWindowId(control.GetId());
    }
}

}  // namespace gui_test
