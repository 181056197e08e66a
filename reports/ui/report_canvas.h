#pragma once
// The printed reports on a wx device context: the text measure every report
// is laid out with, and the canvas that draws a report's twips onto a
// window, a printer or a preview.
//
// The measure answers in twips at one fixed size whatever the display's
// resolution: each font is measured at a quarter of its height in twips as
// pixels (a 10-point font at 50 pixels), so that a layout and its page count
// are the same on every machine and on paper. The canvas maps twips to
// device units by a scale and an origin, makes its fonts in sixteenths of a
// device unit and compensates them against that measure (draw/scaled_canvas.h),
// so that text keeps to the columns it was laid out in. Nothing fails.

#include "draw/canvas.h"
#include "draw/scaled_canvas.h"
#include "draw/ui/wx_canvas.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <map>
#include <memory>
#include <string>

class CWxTwipsMeasure : public ITextMeasure {
public:
    CWxTwipsMeasure();
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override;

private:
    wxBitmap m_bitmap;
    mutable wxMemoryDC m_dc;
    // Measures at the measure's own size, by the font's entry and family.
    mutable std::unique_ptr<CWxCanvas> m_pCanvas;
};

// The measure the report windows share, made when the first of them needs it
// (the toolkit must be running) and gone with the last; it remembers what it
// measured.
std::shared_ptr<const ITextMeasure> GetReportMeasure();

// Twips onto `dc`: twips point (x, y) lands at device point
// origin + (x, y) x devicePerTwip.
class CReportDcCanvas {
public:
    CReportDcCanvas(wxDC& dc, double devicePerTwip, CPoint origin, const ITextMeasure& layout);
    ICanvas& Get() { return m_scaled; }

private:
    CWxCanvas m_device;
    CScaledCanvas m_scaled;
};
