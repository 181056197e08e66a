#pragma once
// Windows that must show at once while a computation holds the thread (the
// live tissue bands, the status text) invalidate themselves and then let
// the waiting paints through: only user-interface events (paints) are
// dispatched, so no click or key starts anything in the middle of the
// computation. Letting paints through is throttled from the first request
// after the thread was last in the event loop: work that ends within the
// interval paints nothing in between, and a burst of steps costs one
// repaint an interval; what is still waiting at the end shows with the next
// request or when the thread returns to the event loop.

#include "app/view_refresh.h"

class wxWindow;

// A window was invalidated and must show before the thread is free again.
void PaintNow();
// Lets paints through when one is waiting and the interval has passed.
void FlushPaintNow();

// Does what the view's logic asked after an update hint: Later invalidates,
// Now invalidates and lets the paint through. The window repaints from its
// own state, so it is never erased first.
void ApplyViewRefresh(wxWindow& window, ViewRefresh refresh);

// Held by a paint handler while it runs: a paint never lets further paints
// through, which would paint a window again from inside its own paint.
class CPaintScope {
public:
    CPaintScope();
    ~CPaintScope();
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

    static bool IsPainting();
};
