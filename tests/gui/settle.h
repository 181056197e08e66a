#pragma once
// Letting the toolkit run between a test's steps. The program's main loop is
// not running in a test, so the test runs the events itself: on the loop
// that runs (a modal window's, when the test acts from inside one, so that
// the window can end it), else on a loop made for the while.
//
// GTK's loop, asked whether events are pending, drops wx's idle work, and
// with it the events the program queued for later (CallAfter): dispatching
// until nothing is pending never runs them. The main loop runs them between
// the toolkit's events, and so does Settle.

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <memory>

namespace gui_test {

namespace detail {

enum class Queued { Run, Hold };
enum class Idle { Run, Skip };

// `rounds` times: the toolkit's events in hand, the queued events unless
// held, the idle pass unless skipped, then a pause of `pauseMs`.
inline void RunEvents(int rounds, int pauseMs, Queued queued, Idle idle)
{
    std::unique_ptr<wxGUIEventLoop> own;
    std::unique_ptr<wxEventLoopActivator> active;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        own = std::make_unique<wxGUIEventLoop>();
        active = std::make_unique<wxEventLoopActivator>(own.get());
        loop = own.get();
    }
    for (int round = 0; round < rounds; ++round) {
        while (loop->Pending())
            loop->Dispatch();
        if (queued == Queued::Run)
            wxTheApp->ProcessPendingEvents();
        // Menus and buttons take their state, a dive window its menu bar,
        // and closed windows go, in idle time.
        if (idle == Idle::Run)
            wxTheApp->ProcessIdle();
        wxMilliSleep(pauseMs);
    }
}

constexpr int kSettleRoundMs = 20;

inline int SettleRounds(int milliseconds) { return (milliseconds + kSettleRoundMs - 1) / kSettleRoundMs; }

}  // namespace detail

// Lets the windows lay themselves out, paint and take what was sent to them,
// for about `milliseconds`: every 20 ms, what the main loop does.
inline void Settle(int milliseconds)
{
    detail::RunEvents(detail::SettleRounds(milliseconds), detail::kSettleRoundMs, detail::Queued::Run,
                      detail::Idle::Run);
}

// As Settle, with what the program queued for later left queued: the windows
// as their first paints leave them, before the work those paints put off (a
// plan opened and painted, its computation not yet run).
inline void SettleBeforeQueuedWork(int milliseconds)
{
    detail::RunEvents(detail::SettleRounds(milliseconds), detail::kSettleRoundMs, detail::Queued::Hold,
                      detail::Idle::Run);
}

// The events in hand and what they queue, and no idle pass of the test's
// own: what a window shows at once, not what waits for the program to idle.
inline void DispatchEventsInHand() { detail::RunEvents(5, 10, detail::Queued::Run, detail::Idle::Skip); }

}  // namespace gui_test
