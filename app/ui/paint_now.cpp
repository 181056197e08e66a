#include "app/ui/paint_now.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/window.h>

#include <chrono>

namespace {

// About 25 pictures a second: smooth enough for moving bands, and the
// computation spends its time computing rather than painting.
constexpr std::chrono::milliseconds kPaintInterval{40};

std::chrono::steady_clock::time_point g_lastYield{};
bool g_bPaintPending = false;
// Set by the first request since the thread was last back in the event
// loop: the interval runs from there, so work that ends within it paints
// nothing in between and its windows show once, from the loop.
bool g_bBusy = false;
int g_nPaintDepth = 0;

void BeginBusy(std::chrono::steady_clock::time_point now)
{
    g_bBusy = true;
    g_lastYield = now;
    // An event loop with nothing left to do sends the application an idle
    // event; letting paints through sends none.
    static wxAppConsole* s_pWatched = nullptr;
    if (wxTheApp && s_pWatched != wxTheApp) {
        s_pWatched = wxTheApp;
        wxTheApp->Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
            g_bBusy = false;
            event.Skip();
        });
    }
}

}  // namespace

void PaintNow()
{
    g_bPaintPending = true;
    FlushPaintNow();
}

void FlushPaintNow()
{
    if (!g_bPaintPending || CPaintScope::IsPainting())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (!g_bBusy) {
        BeginBusy(now);
        return;
    }
    if (now - g_lastYield < kPaintInterval)
        return;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop || loop->IsYielding())
        return;
    g_lastYield = now;
    g_bPaintPending = false;
    loop->YieldFor(wxEVT_CATEGORY_UI);
}

void ApplyViewRefresh(wxWindow& window, ViewRefresh refresh)
{
    if (refresh == ViewRefresh::None)
        return;
    window.Refresh(false);
    if (refresh == ViewRefresh::Now)
        PaintNow();
}

CPaintScope::CPaintScope() { ++g_nPaintDepth; }

CPaintScope::~CPaintScope() { --g_nPaintDepth; }

bool CPaintScope::IsPainting() { return g_nPaintDepth > 0; }
