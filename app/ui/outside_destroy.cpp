#include "app/ui/outside_destroy.h"

#include <wx/nonownedwnd.h>
#include <wx/toplevel.h>

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <string_view>

#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif

namespace {

#ifdef GDK_WINDOWING_X11
XErrorHandler g_toolkitHandler = nullptr;
int g_badPicture = -1;  // the render extension's BadPicture, when it has one

// The resources a destroyed window takes along: the window itself, and
// what was made for drawing on it (pixmaps, graphics contexts and render
// pictures), which the server then never made or has freed.
bool IsGoneWithAWindow(const XErrorEvent& error)
{
    switch (error.error_code) {
    case BadWindow:
    case BadDrawable:
    case BadPixmap:
    case BadGC: return true;
    default: return g_badPicture >= 0 && error.error_code == g_badPicture;
    }
}

int OnXError(Display* display, XErrorEvent* error)
{
    // Between the window system destroying a window and the program hearing
    // of it, the program may still draw on it; the server refuses that.
    if (IsGoneWithAWindow(*error))
        return 0;
    return g_toolkitHandler ? g_toolkitHandler(display, error) : 0;
}
#endif

// The frame clock goes with the window. A style change waiting for its
// next frame (a window losing the focus has one) leaves GTK a handler to
// take off a clock that is no more, and it says so: nothing is lost.
bool IsAboutTheLostFrameClock(std::string_view message)
{
    return message.find("gdk_frame_clock_end_updating") != std::string_view::npos ||
           message.find("g_signal_handler_disconnect") != std::string_view::npos ||
           message.find("invalid (NULL) pointer instance") != std::string_view::npos;
}

void OnLogWhileLettingGo(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    if (!IsAboutTheLostFrameClock(message ? message : ""))
        g_log_default_handler(domain, level, message, nullptr);
}

// The widget lets go of the window it lost, so that showing it again makes
// a new one.
void LetGoOfTheLostWindow(GtkWidget* widget)
{
    const auto levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);
    const guint gdk = g_log_set_handler("Gdk", levels, OnLogWhileLettingGo, nullptr);
    const guint gobject = g_log_set_handler("GLib-GObject", levels, OnLogWhileLettingGo, nullptr);
    gtk_widget_unrealize(widget);
    g_log_remove_handler("GLib-GObject", gobject);
    g_log_remove_handler("Gdk", gdk);
}

gboolean OnDestroyedFromOutside(GtkWidget* widget, GdkEvent*, gpointer data)
{
    auto* window = static_cast<wxWindow*>(data);
    LetGoOfTheLostWindow(widget);
    if (auto* topLevel = wxDynamicCast(window, wxTopLevelWindow))
        topLevel->Close(true);
    else
        window->Hide();
    // Handled: GTK does not destroy the widget under the toolkit's feet.
    return TRUE;
}

}  // namespace

void SurviveWindowsDestroyedFromOutside()
{
#ifdef GDK_WINDOWING_X11
    static bool installed = false;
    GdkDisplay* display = gdk_display_get_default();
    if (installed || !display || !GDK_IS_X11_DISPLAY(display))
        return;
    installed = true;
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (XQueryExtension(xdisplay, "RENDER", &opcode, &firstEvent, &firstError))
        g_badPicture = firstError + 1;  // RenderBadPicture
    g_toolkitHandler = XSetErrorHandler(OnXError);
#endif
}

void WatchForDestructionFromOutside(wxWindow& window)
{
    if (!wxDynamicCast(&window, wxNonOwnedWindow))
        return;
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (!widget)
        return;
    const gpointer handler = reinterpret_cast<gpointer>(OnDestroyedFromOutside);
    if (g_signal_handler_find(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr) != 0)
        return;
    g_signal_connect(widget, "destroy-event", G_CALLBACK(OnDestroyedFromOutside), &window);
}
