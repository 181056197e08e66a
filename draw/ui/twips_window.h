#pragma once
// The scrolled window a page laid out in twips is painted in (a report, a
// worksheet): screen pixels per twip from the screen's resolution, a white
// background, and every scroll and paint drawn whole from the page, so
// nothing left on screen is shifted. Nothing here fails.

#include <wx/scrolwin.h>

class CTwipsWindow : public wxScrolledCanvas {
public:
    CTwipsWindow(wxWindow* parent, const wxString& name);

    double PixelsPerTwip() const { return m_dPixelsPerTwip; }
    int Pixels(double twips) const;
    int Twips(int pixels) const;

protected:
    // Draws the page on the cleared window; `scrolled` is the page's pixel
    // at the window's top left corner.
    virtual void PaintTwips(wxDC& dc, const wxPoint& scrolled) = 0;

private:
    void OnPaint(wxPaintEvent&);

    double m_dPixelsPerTwip;
};
