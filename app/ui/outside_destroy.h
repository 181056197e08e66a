#pragma once
// The window system may destroy one of the program's windows on its own: a
// window manager's kill, `xdotool windowclose`, a client that picks the
// wrong window. GTK then destroys the widget the toolkit still owns, and
// the program falls over it at the next dialog; requests the program sent
// for that window before it heard of the destruction fail on the X server,
// which GTK takes as a fatal error. Here a top-level window (a frame, a
// dialog, a property sheet, a calculator, the print preview, the help
// window) destroyed that way is closed as its close button closes it, and a
// pop-up is hidden; each can be shown again later.

class wxWindow;

// Once, when the program starts: errors the X server reports for a window
// destroyed from outside, or for what was drawn on it, are no reason to end
// the program.
void SurviveWindowsDestroyedFromOutside();

// For each top-level window or pop-up as it is shown; a window already
// watched is left as it is.
void WatchForDestructionFromOutside(wxWindow& window);
