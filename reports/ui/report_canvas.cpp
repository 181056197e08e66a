#include "reports/ui/report_canvas.h"

#include "draw/measure_cache.h"

#include <cmath>

namespace {

// The measure draws a font of h twips at h / 4 pixels.
constexpr int kTwipsPerMeasuredPixel = 4;
// The canvas sizes its fonts in sixteenths of a device unit.
constexpr int kFontUnitsPerPixel = 16;

}  // namespace

CWxTwipsMeasure::CWxTwipsMeasure() : m_bitmap(8, 8)
{
    m_dc.SelectObject(m_bitmap);
    m_pCanvas = std::make_unique<CWxCanvas>(m_dc);
}

CSize CWxTwipsMeasure::MeasureText(const std::string& text, const LOGFONT& font) const
{
    LOGFONT measured = font;
    measured.lfHeight = static_cast<std::int32_t>(std::lround(static_cast<double>(font.lfHeight) / kTwipsPerMeasuredPixel));
    const CSize size = m_pCanvas->MeasureText(text, measured);
    return {size.cx * kTwipsPerMeasuredPixel, size.cy * kTwipsPerMeasuredPixel};
}

std::shared_ptr<const ITextMeasure> GetReportMeasure()
{
    // Shared while anything holds it; a static copy would outlive the toolkit.
    static std::weak_ptr<const ITextMeasure> shared;
    std::shared_ptr<const ITextMeasure> measure = shared.lock();
    if (!measure) {
        measure = std::make_shared<CMeasureCache>(std::make_unique<CWxTwipsMeasure>());
        shared = measure;
    }
    return measure;
}

CReportDcCanvas::CReportDcCanvas(wxDC& dc, double devicePerTwip, CPoint origin, const ITextMeasure& layout)
    : m_device(dc, dc.GetPPI().y * kFontUnitsPerPixel),
      m_scaled(m_device, devicePerTwip, origin, kFontUnitsPerPixel, &layout)
{
}
