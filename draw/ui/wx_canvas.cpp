#include "draw/ui/wx_canvas.h"

#include "dialogs/ui/wx_string.h"
#include "draw/ui/wx_font.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

namespace {

wxColour ToWxColour(CColour c) { return wxColour(c.r, c.g, c.b); }
wxPoint ToWxPoint(CPoint p) { return wxPoint(p.x, p.y); }
wxRect ToWxRect(const CRect& r) { return wxRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

CWxCanvas::CWxCanvas(wxDC& dc, int ppi) : m_dc(dc), m_nPpi(ppi > 0 ? ppi : dc.GetPPI().y)
{
    m_dc.SetTextForeground(*wxBLACK);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

CWxCanvas::CFont& CWxCanvas::Entry(const LOGFONT& font) const
{
    // The entry holds all MakeWxFont reads but the family, which picks the
    // face of a font that names none.
    const std::string key = FormatFontEntry(font) + "/" + std::to_string(font.lfPitchAndFamily);
    auto found = m_fonts.find(key);
    if (found == m_fonts.end())
        found = m_fonts.emplace(key, CFont{MakeWxFont(font, m_nPpi), std::nullopt}).first;
    return found->second;
}

const wxFont& CWxCanvas::Font(const LOGFONT& font) const { return Entry(font).font; }

CSize CWxCanvas::MeasureText(const std::string& text, const LOGFONT& font) const
{
    wxCoord width = 0, height = 0;
    const wxFont& wxfont = Font(font);
    // A font handed to the measure is set on the device and taken off again
    // around it: the font already set is measured as it is.
    const bool set = m_dc.GetFont().IsSameAs(wxfont);
    m_dc.GetTextExtent(ToWx(text), &width, &height, nullptr, nullptr, set ? nullptr : &wxfont);
    return {width, height};
}

void CWxCanvas::SetFont(const LOGFONT& font) { m_dc.SetFont(Font(font)); }

void CWxCanvas::SetTextColour(CColour colour) { m_dc.SetTextForeground(ToWxColour(colour)); }

// Filled without an outline: a pen would straddle the edges and spill half
// a pixel on either side on an anti-aliased device.
void CWxCanvas::Fill(int left, int top, int right, int bottom, CColour colour)
{
    if (right <= left || bottom <= top)
        return;
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWxColour(colour)));
    m_dc.DrawRectangle(left, top, right - left, bottom - top);
}

void CWxCanvas::FillRect(const CRect& rect, CColour colour) { Fill(rect.left, rect.top, rect.right, rect.bottom, colour); }

void CWxCanvas::FrameRect(const CRect& rect, CColour colour)
{
    if (rect.IsEmpty())
        return;
    Fill(rect.left, rect.top, rect.right, rect.top + 1, colour);
    Fill(rect.left, rect.bottom - 1, rect.right, rect.bottom, colour);
    Fill(rect.left, rect.top, rect.left + 1, rect.bottom, colour);
    Fill(rect.right - 1, rect.top, rect.right, rect.bottom, colour);
}

void CWxCanvas::DrawLine(CPoint from, CPoint to, CColour colour)
{
    // Upright and level lines are exact runs of pixels without the end point.
    if (from.x == to.x) {
        Fill(from.x, to.y > from.y ? from.y : to.y + 1, from.x + 1, to.y > from.y ? to.y : from.y + 1, colour);
        return;
    }
    if (from.y == to.y) {
        Fill(to.x > from.x ? from.x : to.x + 1, from.y, to.x > from.x ? to.x : from.x + 1, from.y + 1, colour);
        return;
    }
    m_dc.SetPen(wxPen(ToWxColour(colour), 1));
    m_dc.DrawLine(ToWxPoint(from), ToWxPoint(to));
}

void CWxCanvas::DrawPolyline(const std::vector<CPoint>& points, CColour colour)
{
    if (points.size() < 2)
        return;
    std::vector<wxPoint> wxpoints;
    wxpoints.reserve(points.size());
    for (CPoint p : points)
        wxpoints.push_back(ToWxPoint(p));
    m_dc.SetPen(wxPen(ToWxColour(colour), 1));
    m_dc.DrawLines(static_cast<int>(wxpoints.size()), wxpoints.data());
}

void CWxCanvas::DrawEllipse(const CRect& bounds, CColour fill, CColour rim)
{
    if (bounds.IsEmpty())
        return;
    m_dc.SetPen(wxPen(ToWxColour(rim), 1));
    m_dc.SetBrush(wxBrush(ToWxColour(fill)));
    m_dc.DrawEllipse(ToWxRect(bounds));
}

void CWxCanvas::DrawText(const CRect& rect, const std::string& text, TextAlign align)
{
    if (rect.IsEmpty() || text.empty())
        return;
    const wxString wxText = ToWx(text);
    wxCoord width = 0, height = 0;
    m_dc.GetTextExtent(wxText, &width, &height);
    int x = rect.right - width;
    int y = rect.top;
    if (align == TextAlign::CentreMiddle) {
        x = rect.left + (rect.Width() - width) / 2;
        y = rect.top + (rect.Height() - height) / 2;
    } else if (align == TextAlign::LeftTop) {
        x = rect.left;
    }
    wxDCClipper clip(m_dc, ToWxRect(rect));
    m_dc.DrawText(wxText, x, y);
}

void CWxCanvas::TextOut(CPoint at, const std::string& text)
{
    const wxString wxText = ToWx(text);
    // A device context that draws through a graphics context measures each
    // text again after drawing it, for a bounding box nothing here reads:
    // half of what a report's paint costs. Its graphics context draws the
    // line alone, as the device context does: at the same logical point, in
    // the font and colour set on both, over what lies behind it.
    wxGraphicsContext* context = m_dc.GetGraphicsContext();
    if (context == nullptr || m_dc.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT || wxText.empty() ||
        wxText.find('\n') != wxString::npos) {
        m_dc.DrawText(wxText, at.x, at.y);
        return;
    }
    const wxCompositionMode mode = context->GetCompositionMode();
    context->SetCompositionMode(wxCOMPOSITION_OVER);
    context->DrawText(wxText, at.x, at.y);
    context->SetCompositionMode(mode);
}

int CWxCanvas::GetAscent(const LOGFONT& font) const
{
    CFont& entry = Entry(font);
    if (!entry.ascent) {
        // The line's height less what lies below the baseline: where
        // DrawText puts the baseline under the point it is given.
        wxCoord width = 0, height = 0, descent = 0;
        m_dc.GetTextExtent("0", &width, &height, &descent, nullptr, &entry.font);
        entry.ascent = height - descent;
    }
    return *entry.ascent;
}

void CWxCanvas::SetClip(const CRect& rect)
{
    m_dc.DestroyClippingRegion();
    m_dc.SetClippingRegion(ToWxRect(rect));
}

void CWxCanvas::ResetClip() { m_dc.DestroyClippingRegion(); }
