#include "app/ui/chart_bitmap.h"

#include <wx/image.h>
#include <wx/rawbmp.h>

#include <cstring>

namespace {

// Copies the image's rows into the bitmap's own pixels; false when the
// bitmap does not offer them in the image's layout.
bool CopyInto(wxBitmap& bitmap, const CImageRGB& image)
{
    wxNativePixelData data(bitmap);
    if (!data || data.GetWidth() != image.width || data.GetHeight() != image.height)
        return false;
    wxNativePixelData::Iterator row(data);
    const unsigned char* from = image.rgb.data();
    for (int y = 0; y < image.height; ++y) {
        wxNativePixelData::Iterator p = row;
        for (int x = 0; x < image.width; ++x, ++p, from += 3) {
            p.Red() = from[0];
            p.Green() = from[1];
            p.Blue() = from[2];
        }
        row.OffsetY(data, 1);
    }
    return true;
}

}  // namespace

const wxBitmap& CChartBitmap::Get(const CImageRGB& image, std::uint64_t renders)
{
    const bool sameSize = m_bitmap.IsOk() && m_bitmap.GetWidth() == image.width && m_bitmap.GetHeight() == image.height;
    if (sameSize && renders == m_nRenders)
        return m_bitmap;
    const bool valid = image.width > 0 && image.height > 0 &&
                       image.rgb.size() >= 3 * static_cast<std::size_t>(image.width) * image.height;
    if (!valid) {
        m_bitmap = wxBitmap();
    } else if (!sameSize || m_bitmap.GetDepth() != 24 || !CopyInto(m_bitmap, image)) {
        // The image's rows are laid out as wxImage keeps them; the wxImage
        // only borrows them for the copy into the bitmap.
        const wxImage picture(image.width, image.height, const_cast<unsigned char*>(image.rgb.data()), true);
        m_bitmap = wxBitmap(picture);
    }
    m_nRenders = renders;
    ++m_nBuilds;
    return m_bitmap;
}
