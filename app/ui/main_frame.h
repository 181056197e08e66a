#pragma once
// The program's main window: menu bar, toolbar, status bar and the dive
// windows as tabs inside it. It remembers where it was between runs.

#include "app/frame_layout.h"

#include <wx/docmdi.h>

#include <string>
#include <vector>

class wxDocManager;
class wxMenu;

// What the status bar says when nothing is reported.
inline constexpr char kIdleStatusText[] = "Ready";

// The Window menu's list of open windows: one item each, on the ids the
// toolkit's own multiple-document frame gives its list elsewhere.
inline constexpr int kFirstWindowListId = 4100;
inline constexpr int kWindowListMax = 500;

class wxMDIChildFrame;

class CMainFrame : public wxDocMDIParentFrame {
public:
    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    // Sets the text and invalidates the bar alone: it shows with the next
    // paint, never by repainting the window there and then.
    void SetStatusBarText(const std::string& text);
    std::string GetStatusBarText() const;

    // Shows the frame where it was when it last closed: `nCmdShow` is the
    // show state the start asks for (SW_SHOWNORMAL for a plain start).
    void RestoreWindowPlacement(int nCmdShow);
    // The frame's placement as "Frame"/"WindowPos" holds it.
    CWindowPlacement GetWindowPlacement() const;

    // The toolbar's buttons take the states of their commands now. The
    // toolkit updates them only when it next idles, which after a dialog
    // or a computation may wait for the pointer to move over the program.
    void RefreshCommandStates();

    // The open windows, in the order they were opened; a window whose
    // view has closed is no longer counted.
    std::vector<wxMDIChildFrame*> GetOpenWindows() const;
    // The frame's title names the window in front, and every Window menu
    // lists the open windows by their titles, the one in front checked.
    // Called whenever a window opens, closes, comes to the front or is
    // renamed.
    void UpdateWindowList();

protected:
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

private:
    void OnClose(wxCloseEvent& event);
    void OnSizeOrMove(wxEvent& event);
    void OnUpdateUnhandled(wxUpdateUIEvent& event);
    void OnWindowListChoice(wxCommandEvent& event);
    // Ctrl+F4 closes the window in front, as the platform's MDI frames do.
    void OnCharHook(wxKeyEvent& event);
    // With no window open the frame's own keys still reach the program:
    // called when there is none.
    void KeepKeysWithoutWindows();

    // Where the frame is when it is neither maximised nor minimised: what a
    // restore goes back to.
    wxRect m_normalRect;
};

// Sets the main frame's status bar text; it shows once the thread is back
// in the event loop, or with the live paints of a long computation.
void SetStatusBarText(const std::string& text);

// The main frame's RefreshCommandStates, once the event in hand is done.
void RefreshCommandStatesLater();
