#include "draw/ui/first_show.h"

#include <wx/window.h>

#include <gtk/gtk.h>

void AllocateBeforeShowing(wxWindow& window)
{
    GtkWidget* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget == nullptr || gtk_widget_get_visible(widget))
        return;
    // The children are laid out at the window's size first: GTK allocates
    // each at the size it holds, and a bar still at its default size would
    // squeeze its buttons into a few pixels.
    window.Layout();
    const wxSize size = window.GetSize();
    // GTK allocates only a window whose size it has been asked for.
    GtkRequisition minimum, natural;
    gtk_widget_get_preferred_size(widget, &minimum, &natural);
    GtkAllocation allocation = {0, 0, size.x, size.y};
    gtk_widget_size_allocate(widget, &allocation);
}
