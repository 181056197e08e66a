#pragma once
// The pop-up read-out beside the pointer: one line of text on pale yellow
// in a small borderless window that sizes itself to its text and never takes
// the focus. A toolkit pop-up window is placed by the display server
// relative to its parent, so the bubble lands where it should under X11 and
// Wayland alike.

#include "app/simple_bubble.h"

#include <wx/popupwin.h>

#include <string>

class CSimpleBubble : public wxPopupWindow {
public:
    explicit CSimpleBubble(wxWindow* parent);
    ~CSimpleBubble() override;

    // Shows the bubble with its top-left at `screen` (made visible again
    // after Hide); a new text resizes and repaints it, the same text only
    // moves it. `data` is the owner's.
    void Track(const wxPoint& screen, const std::string& text, long data = 0);
    void HideBubble();
    // Hides every bubble of the program: a dialog or a menu opened, or the
    // program lost the focus, and no read-out may stay over it.
    static void HideAll();

    const CSimpleBubbleState& GetState() const { return m_state; }

private:
    void OnPaint(wxPaintEvent& event);
    // One font for every bubble: 8 points, sans.
    static const wxFont& BubbleFont();

    CSimpleBubbleState m_state;
};
