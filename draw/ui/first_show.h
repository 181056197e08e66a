#pragma once
// Showing a top-level window for the first time under GTK 3.

class wxWindow;

// Gives a top-level window that has not shown yet its own size as GTK's
// layout of it. Under a window manager the toolkit realises a frame, then
// waits for the manager's border sizes before showing it; until then GTK
// knows the frame as a window of a pixel or two and lays the menu bar,
// toolbar, tabs and buttons out in that, which it reports as faults (and
// the drawing library, handed rectangles of negative size, as bugs). The
// window is left unrealised: the toolkit waits for the borders only for a
// window it realises itself, and one shown without waiting keeps the size
// inside its borders, so a frame placed at its stored outer size grew by the
// borders at every start.
void AllocateBeforeShowing(wxWindow& window);
