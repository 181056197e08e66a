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

// Once, when the program starts: the errors the X server reports for the
// requests the program sent for a window before it heard that the window
// was destroyed from outside are no reason to end the program
// (app/lost_window_errors.h). Every other error goes on to the handler that
// was in place, GDK's, which ends the program.
void SurviveWindowsDestroyedFromOutside();

// Puts the X error handler that was in place back; for a test that puts a
// handler of its own behind this one.
void StopSurvivingWindowsDestroyedFromOutside();

// For each top-level window or pop-up as it is shown; a window already
// watched is left as it is.
void WatchForDestructionFromOutside(wxWindow& window);
