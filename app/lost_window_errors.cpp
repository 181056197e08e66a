/*
 * Keeps one record for each outside destruction heard, holding the serial of the first request
 * sent afterwards. An error is excused when its serial comes before a record's serial. Records are
 * dropped once the server has answered past them.
 */
#include "app/lost_window_errors.h"

#include <algorithm>

namespace {

// Whether request `a` was sent before request `b`, across the wrap of the
// serials.
bool SentBefore(unsigned long a, unsigned long b) { return static_cast<long>(a - b) < 0; }

}  // namespace

void CLostWindowErrors::Heard(unsigned long window, unsigned long nextRequest, unsigned long answered)
{
    // A record goes once `answered` has reached its heardAt.
    std::erase_if(m_lost, [answered](const CLost& lost) { return !SentBefore(answered, lost.heardAt); });
    m_lost.push_back({window, nextRequest});
}

bool CLostWindowErrors::IsLeftBehind(const CXErrorFacts& error) const
{
    if (error.kind == XErrorKind::Other)
        return false;
    if (error.windowHeldAsThere && (error.kind == XErrorKind::Window || error.kind == XErrorKind::Drawable))
        return true;
    return std::any_of(m_lost.begin(), m_lost.end(), [&error](const CLost& lost) {
        if (!SentBefore(error.serial, lost.heardAt))
            return false;
        return error.resource == lost.window || error.kind != XErrorKind::Window;
    });
}
