#pragma once
// The display as a window manager sees it, for the gui tests named
// *UnderAWindowManager*: the test script starts openbox on the virtual
// display and sets DUVRA_WINDOW_MANAGER; elsewhere those tests are skipped.

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <vector>

// The display as a window manager sees it, on a connection of its own.
class CXDisplay {
public:
    CXDisplay() : m_display(XOpenDisplay(nullptr)) {}
    ~CXDisplay()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    CXDisplay(const CXDisplay&) = delete;
    CXDisplay& operator=(const CXDisplay&) = delete;

    bool HasWindowManager() { return !Windows("_NET_SUPPORTING_WM_CHECK").empty(); }

    // The managed windows' titles, bottom of the stack first.
    std::vector<std::string> StackedTitles()
    {
        std::vector<std::string> titles;
        for (Window window : Windows("_NET_CLIENT_LIST_STACKING"))
            titles.push_back(Title(window));
        return titles;
    }
    std::string ActiveTitle()
    {
        const std::vector<Window> active = Windows("_NET_ACTIVE_WINDOW");
        return active.empty() ? std::string() : Title(active[0]);
    }

    // How high `window` stands in the stack, by the window under the root
    // that holds it (the window manager's frame around it, where one runs):
    // 0 at the bottom, -1 when it is not on the screen. With or without a
    // window manager.
    int StackLevel(Window window)
    {
        XWindowAttributes attributes;
        if (!m_display || window == None || !XGetWindowAttributes(m_display, window, &attributes) ||
            attributes.map_state != IsViewable)
            return -1;
        const Window root = DefaultRootWindow(m_display);
        for (Window parent = None; window != root; window = parent) {
            std::vector<Window> children;
            if (!Children(window, &parent, children))
                return -1;
            if (parent == root)
                break;
        }
        std::vector<Window> stack;
        Window none = None;
        Children(root, &none, stack);
        for (std::size_t i = 0; i < stack.size(); ++i)
            if (stack[i] == window)
                return static_cast<int>(i);
        return -1;
    }

    // What a window manager sends `window` when its close button is
    // pressed.
    void AskToClose(Window window)
    {
        if (!m_display || window == None)
            return;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    // `window`'s parent, and its children bottom of the stack first.
    bool Children(Window window, Window* parent, std::vector<Window>& children)
    {
        Window root = None;
        Window* list = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, window, &root, parent, &list, &count))
            return false;
        children.assign(list, list + count);
        if (list)
            XFree(list);
        return true;
    }

    std::vector<Window> Windows(const char* property)
    {
        std::vector<Window> windows;
        if (!m_display)
            return windows;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), XInternAtom(m_display, property, False), 0,
                               4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            data) {
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                if (ids[i] != None)
                    windows.push_back(ids[i]);
            XFree(data);
        }
        return windows;
    }
    std::string Title(Window window)
    {
        char* name = nullptr;
        std::string title;
        if (XFetchName(m_display, window, &name) && name) {
            title = name;
            XFree(name);
        }
        return title;
    }

    Display* m_display;
};

// Whether a window manager runs on the display; where the test script
// started one, it is waited for a few seconds.
inline bool WindowManagerRuns()
{
    const bool expected = std::getenv("DUVRA_WINDOW_MANAGER") != nullptr;
    for (int waited = 0;; waited += 100) {
        if (CXDisplay().HasWindowManager())
            return true;
        if (!expected)
            return false;
        if (waited >= 5000) {
            ADD_FAILURE() << "the window manager did not come up";
            return false;
        }
        wxMilliSleep(100);
    }
}
