/*
 * Stamps a picture made of text rows onto an image, writing its device pixels directly instead of
 * through a painter. Each character found in the palette becomes one block of device pixels, cut
 * to the image and then filled.
 */
#include "pixel_map.h"

#include <algorithm>
#include <cmath>

namespace {

void fill(QImage& image, const QRect& block, const QColor& colour)
{
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            image.setPixelColor(x, y, colour);
}

} // namespace

PixelMap::PixelMap(std::vector<std::string_view> rows, Palette palette)
    : rows_(std::move(rows))
    , palette_(std::move(palette))
{
}

int PixelMap::width() const
{
    std::size_t widest = 0;
    for (std::string_view row : rows_)
        widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

int PixelMap::height() const
{
    return static_cast<int>(rows_.size());
}

void PixelMap::stampOnto(QImage& image, QPoint topLeft) const
{
    const qreal ratio = image.devicePixelRatio();
    const auto edge = [ratio](int pixel) { return static_cast<int>(std::lround(pixel * ratio)); };
    int y = topLeft.y();
    for (std::string_view row : rows_) {
        int x = topLeft.x();
        for (char cell : row) {
            const auto entry =
                std::find_if(palette_.begin(), palette_.end(), [cell](const auto& e) { return e.first == cell; });
            if (entry != palette_.end()) {
                // A cell ends one device pixel before the next one's rounded edge, so neighbours
                // leave no gap and never overlap: at ratio 1.5, cell 0 covers device pixels 0 to 1
                // and cell 1 only pixel 2.
                const QRect block = QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + 1) - 1, edge(y + 1) - 1));
                fill(image, block & image.rect(), entry->second);
            }
            ++x;
        }
        ++y;
    }
}
