#include "draw/scaled_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Letters, figures and the widths between: what a table's columns hold.
constexpr char kSample[] = "Total Gas Required 0123456789 DECO Stops, Run Time (min) / PPO2 mix";
// What a line may run over its layout width before it is drawn smaller: a
// device unit, and a hundredth for the rounding of its letters.
constexpr double kFitTolerance = 0.01;
// How many smaller fonts a line is tried in before the last is taken.
constexpr int kMaxFitSteps = 16;

int CountCharacters(const std::string& text)
{
    int count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool SameFont(const LOGFONT& a, const LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::strncmp(a.lfFaceName, b.lfFaceName, sizeof a.lfFaceName) == 0;
}

}  // namespace

CScaledCanvas::CScaledCanvas(ICanvas& device, double scale, CPoint origin, int fontUnits,
                             const ITextMeasure* layout)
    : m_device(device), m_dScale(scale), m_Origin(origin), m_nFontUnits(std::max(1, fontUnits)), m_pLayout(layout)
{
}

int CScaledCanvas::MapX(int x) const { return m_Origin.x + static_cast<int>(std::lround(x * m_dScale)); }

int CScaledCanvas::MapY(int y) const { return m_Origin.y + static_cast<int>(std::lround(y * m_dScale)); }

CRect CScaledCanvas::MapRect(const CRect& rect) const
{
    if (rect.IsEmpty())
        return {};
    CRect out{MapX(rect.left), MapY(rect.top), MapX(rect.right), MapY(rect.bottom)};
    out.right = std::max(out.right, out.left + 1);
    out.bottom = std::max(out.bottom, out.top + 1);
    return out;
}

const LOGFONT& CScaledCanvas::GetDeviceFont(const LOGFONT& font) const { return DeviceFontOf(font).device; }

CScaledCanvas::CDeviceFont& CScaledCanvas::DeviceFontOf(const LOGFONT& font) const
{
    const std::string key = FormatFontEntry(font) + "/" + std::to_string(font.lfPitchAndFamily);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end())
        return found->second;

    const double nominal = font.lfHeight * m_dScale * m_nFontUnits;
    LOGFONT device = font;
    device.lfHeight = static_cast<std::int32_t>(std::lround(nominal));
    if (m_pLayout && device.lfHeight != 0) {
        const double wanted = m_pLayout->MeasureText(kSample, font).cx * m_dScale;
        const int drawn = m_device.MeasureText(kSample, device).cx;
        if (wanted > 0.0 && drawn > 0)
            device.lfHeight = static_cast<std::int32_t>(std::lround(nominal * wanted / drawn));
    }
    // A font that rounds to nothing would be the device's default size.
    if (font.lfHeight != 0 && device.lfHeight == 0)
        device.lfHeight = font.lfHeight < 0 ? -1 : 1;
    return m_fonts.emplace(key, CDeviceFont{device, {}}).first->second;
}

CSize CScaledCanvas::MeasureText(const std::string& text, const LOGFONT& font) const
{
    if (!Draws())
        return {};
    // Text keeps to the room the layout gave it (FitText): a line drawn a
    // character at a time goes on where the layout has its next character.
    if (m_pLayout)
        return m_pLayout->MeasureText(text, font);
    const CSize size = m_device.MeasureText(text, GetDeviceFont(font));
    return {static_cast<int>(std::lround(size.cx / m_dScale)), static_cast<int>(std::lround(size.cy / m_dScale))};
}

void CScaledCanvas::SetFont(const LOGFONT& font)
{
    // A report sets the font of every line, and of every character of a
    // line drawn a character at a time: mostly the one already set.
    if (m_pFontSet && SameFont(font, m_Font))
        return;
    m_Font = font;
    m_pFontSet = &DeviceFontOf(font);
    if (Draws())
        m_device.SetFont(m_pFontSet->device);
}

const LOGFONT& CScaledCanvas::FitText(const std::string& text) const
{
    // A table prints the same figures in the same font row after row, and
    // each fit costs the device a measure or more.
    auto found = m_pFontSet->fitted.find(text);
    if (found == m_pFontSet->fitted.end())
        found = m_pFontSet->fitted.emplace(text, MeasureFit(text, m_Font, m_pFontSet->device)).first;
    return found->second;
}

LOGFONT CScaledCanvas::MeasureFit(const std::string& text, const LOGFONT& font, LOGFONT device) const
{
    const double wanted = m_pLayout->MeasureText(text, font).cx * m_dScale;
    if (wanted <= 0.0)
        return device;
    const double room = wanted * (1.0 + kFitTolerance) + 1.0;
    int drawn = m_device.MeasureText(text, device).cx;
    // Scaled down by the overrun, rounded toward a smaller font, and never
    // to nothing. A device that rounds its letters' widths may still draw
    // the smaller font too wide: it is made smaller again, by the overrun
    // left or, when that rounds to the same size, by one font unit.
    const std::int32_t sign = device.lfHeight < 0 ? -1 : 1;
    for (int step = 0; drawn > room && step < kMaxFitSteps; ++step) {
        auto height = static_cast<std::int32_t>(std::trunc(device.lfHeight * wanted / drawn));
        if (step > 0 && height == device.lfHeight)
            height -= sign;
        if (height == 0) {
            device.lfHeight = sign;
            break;
        }
        device.lfHeight = height;
        drawn = m_device.MeasureText(text, device).cx;
    }
    return device;
}

void CScaledCanvas::SetTextColour(CColour colour)
{
    if (m_bColourSet && colour == m_TextColour)
        return;
    m_TextColour = colour;
    m_bColourSet = true;
    m_device.SetTextColour(colour);
}

void CScaledCanvas::FillRect(const CRect& rect, CColour colour)
{
    if (Draws() && !rect.IsEmpty())
        m_device.FillRect(MapRect(rect), colour);
}

void CScaledCanvas::FrameRect(const CRect& rect, CColour colour)
{
    if (Draws() && !rect.IsEmpty())
        m_device.FrameRect(MapRect(rect), colour);
}

void CScaledCanvas::DrawLine(CPoint from, CPoint to, CColour colour)
{
    if (!Draws() || from == to)
        return;
    const CPoint a = Map(from);
    CPoint b = Map(to);
    if (a == b) {
        // Shorter than a device unit: one unit in the line's main direction.
        if (std::abs(to.x - from.x) >= std::abs(to.y - from.y))
            b.x += to.x > from.x ? 1 : -1;
        else
            b.y += to.y > from.y ? 1 : -1;
    }
    m_device.DrawLine(a, b, colour);
}

void CScaledCanvas::DrawPolyline(const std::vector<CPoint>& points, CColour colour)
{
    if (!Draws())
        return;
    std::vector<CPoint> mapped;
    mapped.reserve(points.size());
    for (CPoint p : points)
        mapped.push_back(Map(p));
    m_device.DrawPolyline(mapped, colour);
}

void CScaledCanvas::DrawEllipse(const CRect& bounds, CColour fill, CColour rim)
{
    if (Draws() && !bounds.IsEmpty())
        m_device.DrawEllipse(MapRect(bounds), fill, rim);
}

void CScaledCanvas::DrawText(const CRect& rect, const std::string& text, TextAlign align)
{
    if (Draws() && !rect.IsEmpty())
        m_device.DrawText(MapRect(rect), text, align);
}

void CScaledCanvas::TextOut(CPoint at, const std::string& text)
{
    if (!Draws())
        return;
    // A line drawn a character at a time is placed by the layout already,
    // and a letter's width is all rounding.
    if (!m_pFontSet || !m_pLayout || CountCharacters(text) < 2) {
        m_device.TextOut(Map(at), text);
        return;
    }
    const LOGFONT& set = m_pFontSet->device;
    const LOGFONT& fitted = FitText(text);
    if (fitted.lfHeight == set.lfHeight) {
        m_device.TextOut(Map(at), text);
        return;
    }
    // Drawn smaller, the text keeps the baseline the font set gives it, and
    // so stands on one line with the text drawn beside it.
    CPoint to = Map(at);
    to.y += m_device.GetAscent(set) - m_device.GetAscent(fitted);
    m_device.SetFont(fitted);
    m_device.TextOut(to, text);
    m_device.SetFont(set);
}

int CScaledCanvas::GetAscent(const LOGFONT& font) const
{
    if (!Draws())
        return 0;
    return static_cast<int>(std::lround(m_device.GetAscent(GetDeviceFont(font)) / m_dScale));
}

void CScaledCanvas::SetClip(const CRect& rect)
{
    if (Draws())
        m_device.SetClip(MapRect(rect));
}

void CScaledCanvas::ResetClip() { m_device.ResetClip(); }
