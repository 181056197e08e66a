/*
 * Carries out the tissue view's drawing calls on a wx device context. Fills, frames, and level or
 * upright lines all become outline-free rectangles of whole pixels, so their edges land exactly.
 * Label fonts are built once for each pixel height and cached. DrawText measures and draws with
 * whatever font the DC holds, so SetFont comes first; MeasureText uses the cached font directly
 * and leaves the DC unchanged.
 */
#include "app/ui/wx_tissue_canvas.h"

#include "app/profile_options.h"
#include "app/ui/wx_font.h"
#include "app/ui/wx_string.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace {

constexpr int kNormalWeight = 400;

wxColour ToWxColour(CTissueRGB c) { return wxColour(c.r, c.g, c.b); }

}  // namespace

// The device's vertical resolution is kept so that label heights can be turned into fonts.
CWxTissueCanvas::CWxTissueCanvas(wxDC& dc) : m_dc(dc), m_nPpi(dc.GetPPI().y)
{
    m_dc.SetTextForeground(*wxBLACK);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

const wxFont& CWxTissueCanvas::LabelFont(int fontPixelHeight) const
{
    auto found = m_fonts.find(fontPixelHeight);
    if (found == m_fonts.end())
        found = m_fonts.emplace(fontPixelHeight, MakeWxFont(MakeArialFont(-fontPixelHeight, kNormalWeight), m_nPpi)).first;
    return found->second;
}

CTissueTextSize CWxTissueCanvas::MeasureText(const std::string& text, int fontPixelHeight) const
{
    wxCoord width = 0, height = 0;
    const wxFont& font = LabelFont(fontPixelHeight);
    m_dc.GetTextExtent(ToWx(text), &width, &height, nullptr, nullptr, &font);
    return {width, height};
}

void CWxTissueCanvas::SetFont(int fontPixelHeight) { m_dc.SetFont(LabelFont(fontPixelHeight)); }

// Filled without an outline: a pen would straddle the edges and spill half
// a pixel on either side on an anti-aliased device.
void CWxTissueCanvas::Fill(int left, int top, int right, int bottom, CTissueRGB colour)
{
    // An empty or inverted rectangle draws nothing.
    if (right <= left || bottom <= top)
        return;
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWxColour(colour)));
    m_dc.DrawRectangle(left, top, right - left, bottom - top);
}

void CWxTissueCanvas::FillRect(const CTissueRect& rect, CTissueRGB colour)
{
    Fill(rect.left, rect.top, rect.right, rect.bottom, colour);
}

void CWxTissueCanvas::FrameRect(const CTissueRect& rect, CTissueRGB colour)
{
    if (rect.IsEmpty())
        return;
    // Four one-pixel strips inside the rectangle: for left 0 and right 10, the top strip covers x
    // 0 to 9 and the right strip covers x 9 alone.
    Fill(rect.left, rect.top, rect.right, rect.top + 1, colour);
    Fill(rect.left, rect.bottom - 1, rect.right, rect.bottom, colour);
    Fill(rect.left, rect.top, rect.left + 1, rect.bottom, colour);
    Fill(rect.right - 1, rect.top, rect.right, rect.bottom, colour);
}

void CWxTissueCanvas::DrawLine(int x0, int y0, int x1, int y1, CTissueRGB colour)
{
    // The view draws only upright and level lines; those are exact runs of
    // pixels without the end point.
    if (x0 == x1) {
        // The end point is left out: from y0 3 to y1 7 fills rows 3 to 6, and from 7 to 3 fills
        // rows 4 to 7.
        Fill(x0, y1 > y0 ? y0 : y1 + 1, x0 + 1, y1 > y0 ? y1 : y0 + 1, colour);
        return;
    }
    if (y0 == y1) {
        Fill(x1 > x0 ? x0 : x1 + 1, y0, x1 > x0 ? x1 : x0 + 1, y0 + 1, colour);
        return;
    }
    // Any slanted line falls back to a one-pixel pen.
    m_dc.SetPen(wxPen(ToWxColour(colour), 1));
    m_dc.DrawLine(x0, y0, x1, y1);
}

void CWxTissueCanvas::DrawText(const CTissueRect& rect, const std::string& text, TissueTextAlign align)
{
    if (rect.IsEmpty() || text.empty())
        return;
    const wxString wxText = ToWx(text);
    wxCoord width = 0, height = 0;
    m_dc.GetTextExtent(wxText, &width, &height);
    // Text is right-aligned and at the top unless another alignment is asked for.
    int x = rect.right - width;
    int y = rect.top;
    if (align == TissueTextAlign::CentreMiddle) {
        // Centring text 40 wide in a rectangle 100 wide puts x at left + 30.
        x = rect.left + (rect.right - rect.left - width) / 2;
        y = rect.top + (rect.bottom - rect.top - height) / 2;
    } else if (align == TissueTextAlign::LeftTop) {
        x = rect.left;
    }
    // Text stays inside its rectangle.
    wxDCClipper clip(m_dc, wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    m_dc.DrawText(wxText, x, y);
}

void CWxTissueCanvas::TextOut(int x, int y, const std::string& text) { m_dc.DrawText(ToWx(text), x, y); }
