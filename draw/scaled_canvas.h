#pragma once
// A canvas in units of its own drawn onto another canvas in that one's
// device units: the printed reports are laid out in twips and drawn onto a
// window or a sheet of paper through it. A point (x, y) lands at
//     origin + (x, y) x scale
// rounded to the nearest device unit.
//
// Nothing drawn vanishes for being small: a line keeps at least one device
// unit of length and is drawn one device unit wide (so a rule one twip thick
// still shows as a pixel), and a rectangle that covers anything keeps at
// least one device unit each way.
//
// Fonts are scaled with the drawing. The device canvas may size fonts in
// units finer than its own (`fontUnits` of them to a device unit), so that a
// scaled font keeps the fraction of a unit its size rounds to. With a layout
// measure, each font is also sized so that a sample line takes as much room
// on the device (scaled) as the layout measure gave it, whatever the device
// makes of a font's nominal size: text drawn stays in the columns the layout
// gave it. Small fonts do not scale smoothly (a device rounds their
// letters' widths), so a line of text that would still come out wider than
// the layout measured it (by more than a device unit and a hundredth) is
// drawn in a font just small enough to keep to its width, as the device
// measures the line in that font, on the baseline the font set would give it
// (its top lower by what the smaller font's ascent falls short), so that it
// stands on one line with the text beside it. MeasureText answers in this
// canvas's units: with a layout measure, the room the layout gives the text
// (which the text drawn keeps to), so that a line drawn a character at a time
// places each character where the layout has it; without one, the device's
// measure scaled back.
//
// Nothing fails: a scale of 0 or less draws nothing, and a device that
// measures nothing gets the fonts unadjusted.

#include "draw/canvas.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CScaledCanvas : public ICanvas {
public:
    // `layout`, when given, must outlive the canvas.
    CScaledCanvas(ICanvas& device, double scale, CPoint origin, int fontUnits = 1,
                  const ITextMeasure* layout = nullptr);

    CSize MeasureText(const std::string& text, const LOGFONT& font) const override;
    void SetFont(const LOGFONT& font) override;
    void SetTextColour(CColour colour) override;
    void FillRect(const CRect& rect, CColour colour) override;
    void FrameRect(const CRect& rect, CColour colour) override;
    void DrawLine(CPoint from, CPoint to, CColour colour) override;
    void DrawPolyline(const std::vector<CPoint>& points, CColour colour) override;
    void DrawEllipse(const CRect& bounds, CColour fill, CColour rim) override;
    void DrawText(const CRect& rect, const std::string& text, TextAlign align) override;
    void TextOut(CPoint at, const std::string& text) override;
    // The device's, in this canvas's units.
    int GetAscent(const LOGFONT& font) const override;
    void SetClip(const CRect& rect) override;
    void ResetClip() override;

    // The device font that `font` is drawn in.
    const LOGFONT& GetDeviceFont(const LOGFONT& font) const;

private:
    int MapX(int x) const;
    int MapY(int y) const;
    CPoint Map(CPoint p) const { return {MapX(p.x), MapY(p.y)}; }
    CRect MapRect(const CRect& rect) const;
    bool Draws() const { return m_dScale > 0.0; }
    // A font's device font, and the device font each line drawn in it was
    // fitted in (FitText), by the line's text.
    struct CDeviceFont {
        LOGFONT device;
        std::unordered_map<std::string, LOGFONT> fitted;
    };
    CDeviceFont& DeviceFontOf(const LOGFONT& font) const;
    // The font set made just small enough for `text` (two characters or
    // more) to keep to the layout's width; its device font when it does.
    // Worked out once for each text and font (MeasureFit).
    const LOGFONT& FitText(const std::string& text) const;
    LOGFONT MeasureFit(const std::string& text, const LOGFONT& font, LOGFONT device) const;

    ICanvas& m_device;
    double m_dScale;
    CPoint m_Origin;
    int m_nFontUnits;
    const ITextMeasure* m_pLayout;
    LOGFONT m_Font;  // the font set, in this canvas's units
    CDeviceFont* m_pFontSet = nullptr;  // its entry in m_fonts; null until a font is set
    CColour m_TextColour;               // the text colour set
    bool m_bColourSet = false;
    // By the font's entry and family; an entry stays where it is.
    mutable std::map<std::string, CDeviceFont> m_fonts;
};
