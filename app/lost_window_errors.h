#pragma once
// The X server refuses requests that name a window it has destroyed, or what
// was made for drawing on it. When the window system destroys one of the
// program's windows on its own (app/ui/outside_destroy.h), the requests the
// program sent for it before it heard of that fail, through no fault of the
// program. Here those errors are told from every other error of the same
// kinds, which shows a fault and is left to the toolkit.
//
// Serials are the X connection's request numbers; they wrap around, and are
// compared as the server's sequence numbers are.

#include <vector>

// The kinds of error that a window gone from the server leaves.
enum class XErrorKind {
    Window,    // BadWindow
    Drawable,  // BadDrawable
    Pixmap,    // BadPixmap
    GC,        // BadGC
    Picture,   // the render extension's BadPicture
    Other,     // any other error: never one of these
};

struct CXErrorFacts {
    XErrorKind kind = XErrorKind::Other;
    unsigned long resource = 0;  // the X id the server found wanting
    unsigned long serial = 0;    // the failed request's
    // The resource is a window the toolkit still holds as there (the server
    // has destroyed it, and the toolkit has not yet heard).
    bool windowHeldAsThere = false;
};

class CLostWindowErrors {
public:
    // The program has heard that `window` was destroyed from outside;
    // `nextRequest` is the serial its next request will have. `answered`
    // is the last request the server has answered: the errors of every
    // request before it have come, and what was kept for them is let go.
    void Heard(unsigned long window, unsigned long nextRequest, unsigned long answered);

    // Whether `error` is one a window destroyed from outside leaves: it is
    // about a window the toolkit still holds as there; or its request was
    // sent before the program heard of a destruction and names the window
    // destroyed, or else a pixmap, graphics context, picture or drawable.
    // Those last are known by the request's serial alone: the requests
    // still unanswered when the program heard are the ones that drew on the
    // window and took down what was made for drawing on it.
    bool IsLeftBehind(const CXErrorFacts& error) const;

private:
    struct CLost {
        unsigned long window;
        unsigned long heardAt;  // the first request sent once the program knew
    };
    std::vector<CLost> m_lost;
};
