#include "draw/ui/preview_frame.h"

#include "draw/ui/first_show.h"

#include <wx/print.h>

#include <gtk/gtk.h>

namespace {

// The theme fades the buttons of the preview's bar for a quarter second
// after the frame appears, and GTK repaints the whole bar and the frame for
// every step of it: a dozen paints before the preview stands still.
void StopFades(wxWindow& window)
{
    if (auto* widget = static_cast<GtkWidget*>(window.GetHandle()); widget && GTK_IS_BUTTON(widget)) {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, "* { transition: none; }", -1, nullptr);
        gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
    }
    for (wxWindow* child : window.GetChildren())
        StopFades(*child);
}

}  // namespace

void ShowPreviewFrame(wxPrintPreview* preview, wxWindow* owner, const wxString& title)
{
    const wxSize size = owner ? owner->GetSize() * 9 / 10 : wxSize(900, 700);
    auto* frame = new wxPreviewFrame(preview, owner, "Print Preview - " + title, wxDefaultPosition, size);
    // The name the help book's table knows the window by.
    frame->SetName("PrintPreview");
    frame->Centre();
    frame->Initialize();
    StopFades(*frame);
    AllocateBeforeShowing(*frame);
    frame->Show();
}
