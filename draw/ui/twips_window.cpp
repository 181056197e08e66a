/*
 * Converts between twips and screen pixels with the screen's vertical resolution, which is read
 * once at construction. Each paint clears a buffered device to white and hands PaintTwips the page
 * point at the window's top left corner.
 */
#include "draw/ui/twips_window.h"

#include "draw/geometry.h"

#include <wx/dcbuffer.h>
#include <wx/dcscreen.h>

#include <cmath>

CTwipsWindow::CTwipsWindow(wxWindow* parent, const wxString& name)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, name),
      m_dPixelsPerTwip(wxScreenDC().GetPPI().y / static_cast<double>(kTwipsPerInch))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    EnableScrolling(false, false);
    Bind(wxEVT_PAINT, &CTwipsWindow::OnPaint, this);
}

// ceil counts a partial pixel as a whole one.
int CTwipsWindow::Pixels(double twips) const { return static_cast<int>(std::ceil(twips * m_dPixelsPerTwip)); }

int CTwipsWindow::Twips(int pixels) const { return static_cast<int>(std::lround(pixels / m_dPixelsPerTwip)); }

void CTwipsWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    PaintTwips(dc, CalcUnscrolledPosition(wxPoint(0, 0)));
}
