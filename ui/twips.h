#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

// The window's layout is given in twips: 1/1440 inch, 15 twips per pixel at
// 96 dpi. Qt's device-independent pixels are 96 dpi pixels, so the window
// keeps its proportions at any scale factor.
inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

inline QRect twipsRect(int x, int y, int width, int height)
{
    return {twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height)};
}
