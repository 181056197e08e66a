/*
 * Builds colours and view rectangles from their components, and sizes images, clamping negative
 * sizes to zero and reusing spare capacity.
 */
#include "chart3d/types.h"

CColor3D SetRGBD(double red, double green, double blue, double alpha)
{
    return CColor3D{red, green, blue, alpha};
}

CViewRect AssignViewR(double left, double top, double right, double bottom)
{
    return CViewRect{left, top, right, bottom};
}

void CImageRGB::Resize(int w, int h)
{
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    const std::size_t bytes = 3 * static_cast<std::size_t>(width) * height;
    ReserveWithRoom(rgb, bytes);
    rgb.resize(bytes);
}
