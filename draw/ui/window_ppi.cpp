/*
 * Caches a window's vertical DPI, which Y reads from GetDPI only while the cache is 0. A move of
 * the outermost window, a display change or a DPI change resets the cache. Handlers are bound in
 * the constructor and unbound in the destructor, and each handler skips its event so other
 * handlers still get it.
 */
#include "draw/ui/window_ppi.h"

#include <wx/event.h>
#include <wx/window.h>

namespace {

// Climbs the parent chain to the topmost ancestor.
wxWindow* Outermost(wxWindow& window)
{
    wxWindow* outer = &window;
    while (outer->GetParent())
        outer = outer->GetParent();
    return outer;
}

}  // namespace

CWindowPpi::CWindowPpi(wxWindow& window) : m_window(window), m_pOutermost(Outermost(window))
{
    m_pOutermost->Bind(wxEVT_MOVE, &CWindowPpi::OnMove, this);
    m_pOutermost->Bind(wxEVT_DISPLAY_CHANGED, &CWindowPpi::OnDisplayChanged, this);
    m_window.Bind(wxEVT_DPI_CHANGED, &CWindowPpi::OnDpiChanged, this);
}

CWindowPpi::~CWindowPpi()
{
    m_pOutermost->Unbind(wxEVT_MOVE, &CWindowPpi::OnMove, this);
    m_pOutermost->Unbind(wxEVT_DISPLAY_CHANGED, &CWindowPpi::OnDisplayChanged, this);
    m_window.Unbind(wxEVT_DPI_CHANGED, &CWindowPpi::OnDpiChanged, this);
}

int CWindowPpi::Y()
{
    // A non-positive result is asked for again at the next call.
    if (m_nPpi <= 0)
        m_nPpi = m_window.GetDPI().y;
    return m_nPpi;
}

void CWindowPpi::OnMove(wxMoveEvent& event)
{
    m_nPpi = 0;
    event.Skip();
}

void CWindowPpi::OnDisplayChanged(wxDisplayChangedEvent& event)
{
    m_nPpi = 0;
    event.Skip();
}

void CWindowPpi::OnDpiChanged(wxDPIChangedEvent& event)
{
    m_nPpi = 0;
    event.Skip();
}
