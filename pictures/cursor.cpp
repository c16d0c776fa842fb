/*
 * Draws the 32 x 32 glove pointer from a character map, one character to a pixel, so its shape can
 * be edited as text and drawn for any screen scale. The rows give the shape, and the three-colour
 * palette in gloveCursor turns them into pixels on a see-through image.
 */
#include "cursor.h"

#include "paint_kit.h"
#include "pixel_map.h"

namespace {

// Black outline, white cloth, light grey on the sides turned away from the light
// (which falls from the upper left, as on the rest of the desktop).
const std::vector<std::string_view> kGlove = {
    ".KKK............................", "KWWgK......KKK..................", "KWWWgK....KWWgK.................",
    "KWWWWgK...KWWWgK...KKK..........", ".KWWWWgK..KWWWgK..KWWgK.........", "..KWWWWgK..KWWWgK.KWWgK.........",
    "...KWWWWgK.KWWWgK.KWWgK.........", "....KWWWWgKKWWWgK.KWWgK.........", ".....KWWWWgKWWWgK.KWWgK..KKK....",
    "......KWWWWgKWWWWgKWWgK.KWWgK...", ".......KWWWWgKWWWgKWWgKKWWggK...", "........KWWWWgKWWgKWWgKWWggK....",
    ".........KWWWWgKWgKWWgKWggK.....", "..........KWWWWWWgKWWgKWgK......", "...........KWWWWgWWgWWWWgK......",
    "............KWWWWgWWgWWWgK......", ".............KWWWWgWgWWWWgK.....", ".............KWWWWWWWWWWggK.....",
    "...........KKKWWWWWWWWWggKgK....", ".......KKKKWWWWWWWWWWWggKWggK...", ".....KKWWWWWWWWWWWWWWggKWgWggK..",
    "....KWWWWWWWgggWWWWWggKWgWggK...", "....KWWWgggggKKKWWWggKWgWggK....", "....KggggKKKK..KWWggKWgWggK.....",
    ".....KKKK.......KggKWgWggK......", ".................KKWgWggK.......", ".................KWgWggK........",
    "..................KWggK.........", "...................KgK..........", "....................K...........",
    "................................", "................................",
};

} // namespace

QImage gloveCursor(qreal ratio)
{
    // The area round the glove needs an alpha channel, so the RGB32 opaqueCanvas would not do
    // here. At a ratio of 1.5 the image is 48 x 48 device pixels.
    QImage image(devicePixels(QSize(32, 32), ratio), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so it is cleared before the glove is stamped.
    image.fill(Qt::transparent);
    PixelMap(kGlove, {{'K', QColor(0, 0, 0)}, {'W', QColor(255, 255, 255)}, {'g', QColor(192, 192, 192)}})
        .stampOnto(image, QPoint(0, 0));
    return image;
}
