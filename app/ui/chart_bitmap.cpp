#include "app/ui/chart_bitmap.h"

#include <wx/image.h>

const wxBitmap& CChartBitmap::Get(const CImageRGB& image, std::uint64_t renders)
{
    const bool sameSize = m_bitmap.IsOk() && m_bitmap.GetWidth() == image.width && m_bitmap.GetHeight() == image.height;
    if (sameSize && renders == m_nRenders)
        return m_bitmap;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() < 3 * static_cast<std::size_t>(image.width) * image.height) {
        m_bitmap = wxBitmap();
    } else {
        // The image's rows are laid out as wxImage keeps them; the wxImage
        // only borrows them for the copy into the bitmap.
        const wxImage picture(image.width, image.height, const_cast<unsigned char*>(image.rgb.data()), true);
        m_bitmap = wxBitmap(picture);
    }
    m_nRenders = renders;
    ++m_nBuilds;
    return m_bitmap;
}
