/*
 * Update turns the chart's packed RGB bytes into the cairo surface, making a new surface only when
 * the size changes and skipping the copy when the render count has not moved. Draw calls it, then
 * paints the surface through the device's cairo context, or else a bitmap.
 */
#include "app/ui/chart_bitmap.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cairo.h>

CChartBitmap::~CChartBitmap()
{
    // This runs before m_Pixels is freed, so the surface never outlives the pixels it was made
    // over.
    if (m_pSurface)
        cairo_surface_destroy(m_pSurface);
}

bool CChartBitmap::Update(const CImageRGB& image, std::uint64_t renders)
{
    // A 100 x 50 picture needs at least 15000 bytes, three per pixel.
    const bool valid = image.width > 0 && image.height > 0 &&
                       image.rgb.size() >= 3 * static_cast<std::size_t>(image.width) * image.height;
    if (!valid)
        return false;
    const bool sameSize = m_pSurface && cairo_image_surface_get_width(m_pSurface) == image.width &&
                          cairo_image_surface_get_height(m_pSurface) == image.height;
    if (sameSize && renders == m_nRenders)
        return true;
    if (!sameSize) {
        if (m_pSurface)
            cairo_surface_destroy(m_pSurface);
        // m_Pixels is resized only once no surface points into it. A failure below leaves the
        // surface null, so the next call tries again.
        m_pSurface = nullptr;
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, image.width);
        if (stride <= 0)
            return false;
        // The RGB24 stride is bytes per row: width 100 gives 400 bytes, which is 100 words a row.
        const std::size_t words = static_cast<std::size_t>(stride / 4) * image.height;
        ReserveWithRoom(m_Pixels, words);
        m_Pixels.resize(words);
        m_pSurface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_Pixels.data()),
                                                         CAIRO_FORMAT_RGB24, image.width, image.height, stride);
        if (cairo_surface_status(m_pSurface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(m_pSurface);
            m_pSurface = nullptr;
            return false;
        }
    }
    // RGB24 keeps a pixel in a native 32-bit word, red in bits 16-23.
    cairo_surface_flush(m_pSurface);
    unsigned char* rows = cairo_image_surface_get_data(m_pSurface);
    const int stride = cairo_image_surface_get_stride(m_pSurface);
    const unsigned char* from = image.rgb.data();
    for (int y = 0; y < image.height; ++y) {
        // Rows are addressed by the surface's stride, not by the width.
        auto* to = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x, from += 3)
            to[x] = (std::uint32_t{from[0]} << 16) | (std::uint32_t{from[1]} << 8) | from[2];
    }
    cairo_surface_mark_dirty(m_pSurface);
    m_nRenders = renders;
    ++m_nBuilds;
    return true;
}

bool CChartBitmap::Draw(wxDC& dc, const CImageRGB& image, std::uint64_t renders)
{
    if (!Update(image, renders))
        return false;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (cr) {
        cairo_save(cr);
        cairo_set_source_surface(cr, m_pSurface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        return true;
    }
    // A device of its own kind (a printer's): a bitmap of the picture.
    const wxImage picture(image.width, image.height, const_cast<unsigned char*>(image.rgb.data()), true);
    dc.DrawBitmap(wxBitmap(picture), 0, 0);
    return true;
}
