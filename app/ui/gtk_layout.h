#pragma once
// GTK lays a window out again from its top-level window whenever a control
// inside it asks for a new layout, and a dive window sits in the main
// frame's tab book, which repaints everything it holds after each layout.
// A scroll bar asks for one whenever its range, thumb or position changes,
// so without a boundary every change of the plan's length repainted the
// whole main frame, twice.
//
// The tab functions below lean on internals of wx 3.2's GTK port; the build
// accepts only that series (cmake/require_wx_gtk_internals.cmake).

class wxMDIChildFrame;
class wxWindow;

// Layouts asked for by controls inside `window` are done inside it, on
// the toolkit's next pass, without laying out or repainting anything
// around it. The window's own size still comes from its parent's layout.
void KeepLayoutInside(wxWindow& window);

// Lays `control` out again at once in the place it has. A scroll bar
// inside a window kept by KeepLayoutInside otherwise goes on drawing its
// thumb for the range it had before.
void AllocateInPlace(wxWindow& control);

// Scroll bars change state at once instead of fading. The theme fades a
// scroll bar over a few hundred milliseconds whenever a window with one
// appears or becomes active, and GTK redraws the window the scroll bar
// scrolls, with everything under it, for every step of the fade: a new
// table or worksheet painted about a dozen times, and the main frame with
// it. Once for the program, before its first window.
void StopScrollBarFades();

// Brings a tab of the main frame to the front with its menu bar, now. wx
// brings a tab just added forward on its next idle pass and swaps in the
// tab's menu bar on the pass after, each a layout and a repaint of the whole
// main frame, with the tab that was in front painted again before either:
// done at once, before anything paints, the new window is laid out and
// painted once.
void BringTabForward(wxMDIChildFrame& frame);

// Puts a close button beside the frame's title on its tab; a click on it
// closes the frame as its own Close does. wx makes a tab's title a label of
// its own whenever the title changes, so this is done again after every
// change of it; a tab that has its button keeps it.
void ShowTabCloseButton(wxMDIChildFrame& frame);

// The window whose tab lies under `at`, a point of the main frame's tab
// book (its client window); null off every tab.
wxMDIChildFrame* TabFrameAt(wxWindow& tabBook, int x, int y);
