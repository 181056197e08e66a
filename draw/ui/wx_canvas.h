#pragma once
// The canvas on a wx device context, in the context's logical units, drawn
// the way the layouts count them: rectangles cover their left and top edges
// but not their right and bottom ones, upright and level lines leave out
// their end point, and text is black on a transparent background until a
// colour is set. Fonts are made from their entries for the resolution given,
// each once for the canvas's life, and measured for their ascent at most
// once (a report asks for it at every line it draws smaller). Nothing
// fails: the toolkit draws what it can.

#include "draw/canvas.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <map>
#include <optional>
#include <string>

class CWxCanvas : public ICanvas {
public:
    // `ppi`: the resolution the fonts are made for; 0 takes the device's.
    explicit CWxCanvas(wxDC& dc, int ppi = 0);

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
    int GetAscent(const LOGFONT& font) const override;
    void SetClip(const CRect& rect) override;
    void ResetClip() override;

private:
    // A font made, and its ascent once it was asked for.
    struct CFont {
        wxFont font;
        std::optional<int> ascent;
    };
    CFont& Entry(const LOGFONT& font) const;
    const wxFont& Font(const LOGFONT& font) const;
    void Fill(int left, int top, int right, int bottom, CColour colour);

    wxDC& m_dc;
    int m_nPpi;
    // By the font's entry and family.
    mutable std::map<std::string, CFont> m_fonts;
};
