#pragma once
// The state a command's update handler gives its menu item or toolbar button.
// Toolkit-free handlers fill one in; the window layer copies it onto the
// toolkit's own update event.

class CCmdUI {
public:
    void Enable(bool on = true) { m_bEnabled = on; }
    void SetCheck(bool on = true) { m_bChecked = on; }

    bool m_bEnabled = true;
    bool m_bChecked = false;
};
