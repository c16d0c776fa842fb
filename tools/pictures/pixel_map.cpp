/*
 * Holds rows of characters with a colour table and stamps them onto an image cell by cell; rows
 * may differ in length.
 */
#include "pixel_map.h"

#include <algorithm>

// Only views of the rows are kept, so the text behind them must outlive the map.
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
    int y = topLeft.y();
    for (std::string_view row : rows_) {
        int x = topLeft.x();
        for (char cell : row) {
            const auto entry =
                std::find_if(palette_.begin(), palette_.end(), [cell](const auto& e) { return e.first == cell; });
            // Cells beyond the image are skipped, so a stamp may hang over an edge.
            if (entry != palette_.end() && image.rect().contains(x, y))
                image.setPixelColor(x, y, entry->second);
            ++x;
        }
        ++y;
    }
}
