#pragma once

#include "layout.h"

#include <QRect>
#include <QSize>

// Qt's device-independent pixels are 96 dpi pixels, the layout's pixels: the
// window keeps its proportions at any scale factor.
inline QRect toQRect(const layout::PixelBox& box)
{
    return {box.x, box.y, box.width, box.height};
}
inline QRect pixelRect(const layout::Box& box)
{
    return toQRect(box.inPixels());
}
inline QSize pixelSize(const layout::Box& box)
{
    return pixelRect(box).size();
}
