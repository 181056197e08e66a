#include "draw/ui/preview_frame.h"

#include "dialogs/ui/modal.h"
#include "draw/ui/first_show.h"

#include <wx/print.h>
#include <wx/weakref.h>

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

// Whether `window` is `top` or lies inside it.
bool Inside(const wxWindow* window, const wxWindow& top)
{
    for (; window; window = window->GetParent())
        if (window == &top)
            return true;
    return false;
}

// A window manager keeps the keys in the window the person last used, and
// that window is disabled while the preview is open: the keys would reach
// nothing until the preview was clicked. The preview takes them when it
// shows, and gives them back, when it is gone, to the window that had them
// when it opened, which GTK otherwise leaves without them until clicked.
void HandKeysOver(wxPreviewFrame& frame, wxWindow* canvas, wxWindow* before)
{
    wxWeakRef<wxWindow> keys(canvas), back(before);
    frame.Bind(wxEVT_SHOW, [&frame, keys](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            frame.CallAfter([&frame, keys] {
                frame.Raise();
                if (keys && !Inside(wxWindow::FindFocus(), frame))
                    keys->SetFocus();
            });
    });
    frame.Bind(wxEVT_DESTROY, [&frame, back](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != &frame || !back)
            return;
        back->CallAfter([back] { GiveKeysBack(back); });
    });
}

}  // namespace

void ShowPreviewFrame(wxPrintPreview* preview, wxWindow* owner, const wxString& title)
{
    const wxSize size = owner ? owner->GetSize() * 9 / 10 : wxSize(900, 700);
    auto* frame = new wxPreviewFrame(preview, owner, "Print Preview - " + title, wxDefaultPosition, size);
    // The name the help book's table knows the window by.
    frame->SetName("PrintPreview");
    frame->Centre();
    wxWindow* before = wxWindow::FindFocus();
    frame->Initialize();
    HandKeysOver(*frame, preview->GetCanvas(), before);
    StopFades(*frame);
    AllocateBeforeShowing(*frame);
    frame->Show();
}
