#pragma once
// The 3D chart's picture as a bitmap the window can blit. Making a bitmap
// from the image costs a pass over every pixel and a copy to the display, so
// the bitmap is kept and filled again only when the chart painted a new
// picture (its render count moved); a picture of the same size is copied
// into the bitmap's own pixels, and only a new size makes a new bitmap.

#include "chart3d/types.h"

#include <wx/bitmap.h>

#include <cstdint>

class CChartBitmap {
public:
    // `renders` is the chart view's render count after it painted `image`.
    const wxBitmap& Get(const CImageRGB& image, std::uint64_t renders);

    // Pictures put into the bitmap so far.
    int GetBuildCount() const { return m_nBuilds; }

private:
    wxBitmap m_bitmap;
    std::uint64_t m_nRenders = 0;
    int m_nBuilds = 0;
};
