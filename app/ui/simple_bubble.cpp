/*
 * Draws the pointer read-out and keeps a list of every live bubble so that HideAll can reach each
 * one. On each Track, CSimpleBubbleState decides whether the text changed (resize) or the bubble
 * must be shown. This window then measures the text with the shared font, sizes itself by the
 * state's width and height rules, and paints the text centred on the bubble colour. The
 * constructor adds the bubble to the list and the destructor removes it, so the list holds only
 * live bubbles.
 */
#include "app/ui/simple_bubble.h"

#include "dialogs/ui/wx_string.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace {

wxColour BubbleColour() { return wxColour(kBubbleBackground.r, kBubbleBackground.g, kBubbleBackground.b); }

// Every bubble alive, for HideAll.
std::vector<CSimpleBubble*>& Bubbles()
{
    // Built on the first call, so the order of static initialisation does not decide when the list
    // exists.
    static std::vector<CSimpleBubble*> bubbles;
    return bubbles;
}

}  // namespace

CSimpleBubble::CSimpleBubble(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(BubbleColour());
    SetFont(BubbleFont());
    Bind(wxEVT_PAINT, &CSimpleBubble::OnPaint, this);
    Bubbles().push_back(this);
}

CSimpleBubble::~CSimpleBubble() { std::erase(Bubbles(), this); }

void CSimpleBubble::HideAll()
{
    for (CSimpleBubble* bubble : Bubbles())
        bubble->HideBubble();
}

const wxFont& CSimpleBubble::BubbleFont()
{
    static const wxFont font(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).FaceName("Liberation Sans"));
    return font;
}

void CSimpleBubble::Track(const wxPoint& screen, const std::string& text, long data)
{
    const CSimpleBubbleState::TrackResult result = m_state.Track({screen.x, screen.y}, text, data);
    // A changed text is measured on a client DC with the bubble font; each border metric is taken
    // as at least 1 pixel, so a zero metric still leaves a margin.
    if (result.bResize) {
        wxClientDC dc(this);
        dc.SetFont(BubbleFont());
        wxCoord width = 0, height = 0, descent = 0, leading = 0;
        dc.GetTextExtent(ToWx(text), &width, &height, &descent, &leading);
        const int border = std::max(1, wxSystemSettings::GetMetric(wxSYS_BORDER_X, this));
        const int borderY = std::max(1, wxSystemSettings::GetMetric(wxSYS_BORDER_Y, this));
        SetSize(screen.x, screen.y, CSimpleBubbleState::GetWidth(width, border),
                CSimpleBubbleState::GetHeight(dc.GetCharHeight(), leading, borderY));
        Refresh();
    } else {
        Move(screen);
    }
    // Shows when the state asks, and also whenever the window is not on screen, so a track always
    // leaves the bubble visible.
    if (result.bShow || !IsShown())
        Show();
    // Update after Show paints the new text at once rather than when the event loop gets to it.
    if (result.bResize)
        Update();
}

void CSimpleBubble::HideBubble()
{
    m_state.Hide();
    if (IsShown())
        Hide();
}

void CSimpleBubble::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(BubbleColour()));
    dc.Clear();
    dc.SetFont(BubbleFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text = ToWx(m_state.GetText());
    const wxSize extent = dc.GetTextExtent(text);
    const wxSize client = GetClientSize();
    // Centred: in a client area 60 wide, text 40 wide is drawn at x = 10.
    dc.DrawText(text, (client.x - extent.x) / 2, (client.y - extent.y) / 2);
}
