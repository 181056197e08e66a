#include "app/ui/outside_destroy.h"

#include "app/lost_window_errors.h"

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
// The program's connection to the X server, GDK's.
GdkDisplay* g_display = nullptr;
Display* g_xdisplay = nullptr;
// The handler in place before ours (GDK's, which ends the program).
XErrorHandler g_toolkitHandler = nullptr;
int g_badPicture = -1;  // the render extension's BadPicture, when it has one
guint g_destroyEvent = 0;
gulong g_heardHook = 0;
CLostWindowErrors g_lost;

XErrorKind KindOf(const XErrorEvent& error)
{
    switch (error.error_code) {
    case BadWindow: return XErrorKind::Window;
    case BadDrawable: return XErrorKind::Drawable;
    case BadPixmap: return XErrorKind::Pixmap;
    case BadGC: return XErrorKind::GC;
    default:
        return g_badPicture >= 0 && error.error_code == g_badPicture ? XErrorKind::Picture : XErrorKind::Other;
    }
}

// GDK made the window `id` and has not heard that it is gone.
bool HeldAsThere(XID id)
{
    GdkWindow* window = gdk_x11_window_lookup_for_display(g_display, id);
    return window && !gdk_window_is_destroyed(window);
}

int OnXError(Display* display, XErrorEvent* error)
{
    // Between the window system destroying a window and the program hearing
    // of it, the program may still draw on it; the server refuses that.
    // Every other error, and those of any other connection, go on.
    if (display == g_xdisplay) {
        const XErrorKind kind = KindOf(*error);
        if (kind != XErrorKind::Other &&
            g_lost.IsLeftBehind({kind, error->resourceid, error->serial, HeldAsThere(error->resourceid)}))
            return 0;
    }
    return g_toolkitHandler ? g_toolkitHandler(display, error) : 0;
}

// GTK sends destroy-event to a top-level widget once GDK has heard that the
// window system destroyed its window and has let go of what it had made for
// drawing on it; before any handler of it runs, the program has heard.
gboolean OnHeardOfDestruction(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    auto* event = count >= 2 ? static_cast<GdkEvent*>(g_value_get_boxed(&values[1])) : nullptr;
    GdkWindow* window = event ? event->any.window : nullptr;
    if (window && GDK_IS_X11_WINDOW(window))
        g_lost.Heard(gdk_x11_window_get_xid(window), NextRequest(g_xdisplay), LastKnownRequestProcessed(g_xdisplay));
    return TRUE;  // for every destruction of the run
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
    GdkDisplay* display = gdk_display_get_default();
    if (g_display || !display || !GDK_IS_X11_DISPLAY(display))
        return;
    g_display = display;
    g_xdisplay = GDK_DISPLAY_XDISPLAY(display);
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (XQueryExtension(g_xdisplay, "RENDER", &opcode, &firstEvent, &firstError))
        g_badPicture = firstError + 1;  // RenderBadPicture
    gpointer widgetClass = g_type_class_ref(GTK_TYPE_WIDGET);
    g_destroyEvent = g_signal_lookup("destroy-event", GTK_TYPE_WIDGET);
    g_type_class_unref(widgetClass);
    g_heardHook = g_signal_add_emission_hook(g_destroyEvent, 0, OnHeardOfDestruction, nullptr, nullptr);
    g_toolkitHandler = XSetErrorHandler(OnXError);
#endif
}

void StopSurvivingWindowsDestroyedFromOutside()
{
#ifdef GDK_WINDOWING_X11
    if (!g_display)
        return;
    XSetErrorHandler(g_toolkitHandler);
    g_signal_remove_emission_hook(g_destroyEvent, g_heardHook);
    g_toolkitHandler = nullptr;
    g_badPicture = -1;
    g_display = nullptr;
    g_xdisplay = nullptr;
    g_lost = CLostWindowErrors();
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
