#pragma once
// The 3D chart's picture, kept where the toolkit draws from. GTK draws with
// cairo, so the picture is held in a cairo image of the window's size: a new
// picture from the chart (its render count moved) is written over the
// image's own pixels in one pass, and a paint hands the image to the
// device's cairo context as it stands, with no conversion and no allocation.
// Only a new size makes a new image, over pixels of its own that grow with
// room to spare, so that resizing the window takes no fresh memory at each
// step. A device that is not drawn with cairo
// gets a bitmap made from the picture.

#include "chart3d/types.h"

#include <cstdint>
#include <vector>

class wxDC;
typedef struct _cairo_surface cairo_surface_t;

class CChartBitmap {
public:
    CChartBitmap() = default;
    ~CChartBitmap();
    CChartBitmap(const CChartBitmap&) = delete;
    CChartBitmap& operator=(const CChartBitmap&) = delete;

    // Draws `image` at the device's origin; `renders` is the chart view's
    // render count after it painted `image`. False when the image holds no
    // picture.
    bool Draw(wxDC& dc, const CImageRGB& image, std::uint64_t renders);

    // Pictures copied out of the chart's image so far.
    int GetBuildCount() const { return m_nBuilds; }

private:
    bool Update(const CImageRGB& image, std::uint64_t renders);

    // The image's pixels; the surface is made over them.
    std::vector<std::uint32_t> m_Pixels;
    cairo_surface_t* m_pSurface = nullptr;
    std::uint64_t m_nRenders = 0;
    int m_nBuilds = 0;
};
