#pragma once
// A window's screen resolution as wxWindow::GetDPI gives it, asked of the
// display once and again only after the window's outermost window moved
// (onto another monitor, perhaps), the displays changed or the window's
// resolution did. The display answers after a round trip to the X server,
// and while a window is being resized the server first finishes drawing
// everything asked of it: a paint that asked waited for that, for about
// half of a resize.

class wxDisplayChangedEvent;
class wxDPIChangedEvent;
class wxMoveEvent;
class wxWindow;

class CWindowPpi {
public:
    explicit CWindowPpi(wxWindow& window);
    ~CWindowPpi();
    CWindowPpi(const CWindowPpi&) = delete;
    CWindowPpi& operator=(const CWindowPpi&) = delete;

    // Vertical dots per inch.
    int Y();

private:
    void OnMove(wxMoveEvent& event);
    void OnDisplayChanged(wxDisplayChangedEvent& event);
    void OnDpiChanged(wxDPIChangedEvent& event);

    wxWindow& m_window;
    wxWindow* m_pOutermost;
    int m_nPpi = 0;
};
