#pragma once
// The tissue view's few drawing primitives on a wx device context, drawn
// the way the view's layout counts pixels: rectangles cover their left and
// top edges but not their right and bottom ones, lines leave out their end
// point, and text is black on a transparent background.

#include "app/tissue_view_logic.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <map>

class CWxTissueCanvas : public CTissueCanvas {
public:
    explicit CWxTissueCanvas(wxDC& dc);

    CTissueTextSize MeasureText(const std::string& text, int fontPixelHeight) const override;
    void SetFont(int fontPixelHeight) override;
    void FillRect(const CTissueRect& rect, CTissueRGB colour) override;
    void FrameRect(const CTissueRect& rect, CTissueRGB colour) override;
    void DrawLine(int x0, int y0, int x1, int y1, CTissueRGB colour) override;
    void DrawText(const CTissueRect& rect, const std::string& text, TissueTextAlign align) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    // "Arial" at normal weight, one font a height for the canvas's life.
    const wxFont& LabelFont(int fontPixelHeight) const;
    void Fill(int left, int top, int right, int bottom, CTissueRGB colour);

    wxDC& m_dc;
    int m_nPpi;
    mutable std::map<int, wxFont> m_fonts;
};
