#include "dialogs/ui/field_label.h"

#include <gtk/gtk.h>

namespace {

// The widget of a field that the toolkit can give the focus to: the field's
// own (an entry, a combo box, which focuses its button itself), or the
// first inside it that takes the focus.
GtkWidget* FocusWidget(GtkWidget* widget)
{
    if (GTK_IS_COMBO_BOX(widget) || gtk_widget_get_can_focus(widget))
        return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && !found; child = child->next)
            found = FocusWidget(static_cast<GtkWidget*>(child->data));
        g_list_free(children);
    }
    return found;
}

}  // namespace

CFieldLabel::CFieldLabel(wxWindow* parent, const wxString& text, wxWindow& field)
    : wxStaticText(parent, wxID_STATIC, text)
{
    MoveBeforeInTabOrder(&field);
    auto* label = static_cast<GtkWidget*>(GetHandle());
    auto* widget = static_cast<GtkWidget*>(field.GetHandle());
    GtkWidget* target = widget ? FocusWidget(widget) : nullptr;
    if (label && GTK_IS_LABEL(label) && target)
        gtk_label_set_mnemonic_widget(GTK_LABEL(label), target);
}

wxStaticText* NewFieldLabel(wxWindow* parent, const wxString& text, wxWindow& field)
{
    return new CFieldLabel(parent, text, field);
}
