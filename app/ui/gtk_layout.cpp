#include "app/ui/gtk_layout.h"

#include <wx/mdi.h>
#include <wx/window.h>

#include <gtk/gtk.h>

void KeepLayoutInside(wxWindow& window)
{
    GtkWidget* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget == nullptr || !GTK_IS_CONTAINER(widget))
        return;
    // Deprecated for applications but still what GTK 3 uses to stop a
    // layout request at a container: a queueing container lays its own
    // children out instead of passing the request up to the top level.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_container_set_resize_mode(GTK_CONTAINER(widget), GTK_RESIZE_QUEUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void AllocateInPlace(wxWindow& control)
{
    GtkWidget* widget = static_cast<GtkWidget*>(control.GetHandle());
    if (widget == nullptr || !gtk_widget_get_visible(widget))
        return;
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    if (allocation.width <= 1 && allocation.height <= 1)
        return;
    gtk_widget_size_allocate(widget, &allocation);
}

void StopScrollBarFades()
{
    GdkScreen* screen = gdk_screen_get_default();
    static bool installed = false;
    if (screen == nullptr || installed)
        return;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, "scrollbar, scrollbar * { transition: none; }", -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    installed = true;
}

namespace {

void CloseTabFrame(GtkButton*, gpointer frame) { static_cast<wxMDIChildFrame*>(frame)->Close(); }

}  // namespace

void ShowTabCloseButton(wxMDIChildFrame& frame)
{
    wxMDIParentFrame* main = frame.GetMDIParent();
    if (main == nullptr || main->GetClientWindow() == nullptr)
        return;
    GtkWidget* book = static_cast<GtkWidget*>(main->GetClientWindow()->GetHandle());
    GtkWidget* page = static_cast<GtkWidget*>(frame.GetHandle());
    if (book == nullptr || page == nullptr || !GTK_IS_NOTEBOOK(book))
        return;
    GtkNotebook* notebook = GTK_NOTEBOOK(book);
    if (gtk_notebook_page_num(notebook, page) < 0)
        return;
    // wx's own tab is a bare label; one with the button is a box.
    GtkWidget* label = gtk_notebook_get_tab_label(notebook, page);
    if (label == nullptr || !GTK_IS_LABEL(label))
        return;
    g_object_ref(label);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    gtk_notebook_set_tab_label(notebook, page, box);
    gtk_box_pack_start(GTK_BOX(box), label, TRUE, TRUE, 0);
    g_object_unref(label);
    GtkWidget* button = gtk_button_new_from_icon_name("window-close-symbolic", GTK_ICON_SIZE_MENU);
    gtk_button_set_relief(GTK_BUTTON(button), GTK_RELIEF_NONE);
    gtk_widget_set_focus_on_click(button, FALSE);
    gtk_widget_set_name(button, "TabCloseButton");
    g_signal_connect(button, "clicked", G_CALLBACK(CloseTabFrame), &frame);
    gtk_box_pack_start(GTK_BOX(box), button, FALSE, FALSE, 0);
    gtk_widget_show_all(box);
}

wxMDIChildFrame* TabFrameAt(wxWindow& tabBook, int x, int y)
{
    GtkWidget* book = static_cast<GtkWidget*>(tabBook.GetHandle());
    if (book == nullptr || !GTK_IS_NOTEBOOK(book))
        return nullptr;
    for (wxWindow* child : tabBook.GetChildren()) {
        auto* frame = dynamic_cast<wxMDIChildFrame*>(child);
        if (frame == nullptr)
            continue;
        GtkWidget* tab = gtk_notebook_get_tab_label(GTK_NOTEBOOK(book), static_cast<GtkWidget*>(frame->GetHandle()));
        if (tab == nullptr || !gtk_widget_get_mapped(tab))
            continue;
        // A tab's place is given in the window the tab book draws in.
        GtkAllocation area;
        gtk_widget_get_allocation(tab, &area);
        int tabX = 0, tabY = 0;
        if (!gtk_widget_translate_coordinates(tab, book, 0, 0, &tabX, &tabY))
            continue;
        if (x >= tabX && x < tabX + area.width && y >= tabY && y < tabY + area.height)
            return frame;
    }
    return nullptr;
}

void BringTabForward(wxMDIChildFrame& frame)
{
    wxMDIParentFrame* main = frame.GetMDIParent();
    if (main == nullptr)
        return;
    frame.Activate();
    // The idle passes themselves, so that wx's own state (the menu bar each
    // tab has attached, the one shown) stays as it keeps it.
    if (main->m_justInserted)
        main->OnInternalIdle();
    main->OnInternalIdle();
}
