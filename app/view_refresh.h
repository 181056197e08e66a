#pragma once
// What a view's window must do after the view's logic has taken an update
// hint.

enum class ViewRefresh {
    None,
    // Invalidate; the window repaints when the event loop gets to it.
    Later,
    // Invalidate and repaint before returning: the hint came from inside a
    // computation that will not return to the event loop for a while.
    Now,
};
