#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <string_view>
#include <utility>
#include <vector>

// A picture written out pixel by pixel: one string per row, one character per pixel,
// each character looked up in the palette. Characters missing from the palette are
// left untouched, so a map can be stamped over a drawing. On an image of more than one
// device pixel per pixel, each cell fills the device pixels whose centres it covers, so
// its edges stay hard.
class PixelMap {
public:
    using Palette = std::vector<std::pair<char, QColor>>;

    PixelMap(std::vector<std::string_view> rows, Palette palette);

    int width() const;
    int height() const;

    // `topLeft` is in pixels, as the image's painter counts them.
    void stampOnto(QImage& image, QPoint topLeft) const;

private:
    std::vector<std::string_view> rows_;
    Palette palette_;
};
