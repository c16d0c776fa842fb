/*
 * Builds the icon in memory from two character maps, one letter and one note. Each map is stamped
 * twice, in a dark and a bright shade of one hue, onto a white 32 x 32 image.
 */
#include "icon.h"

#include "pixel_map.h"

namespace {

// Kept to the sixteen classic colours, each shape with a one-pixel drop shadow.
const std::vector<std::string_view> kLetterN = {
    "###.......###",
    "####......###",
    "####......###",
    "#####.....###",
    "######....###",
    "######....###",
    "###.###...###",
    "###..###..###",
    "###..###..###",
    "###...###.###",
    "###....######",
    "###....######",
    "###.....#####",
    "###......####",
    "###......####",
    "###.......###",
};

// Sixteen columns by 25 rows: stamped at x = 15 it fills columns 15 to 30, and its shadow takes
// column 31, the last one.
const std::vector<std::string_view> kEighthNote = {
    ".......##.......",
    ".......###......",
    ".......####.....",
    ".......##.##....",
    ".......##..##...",
    ".......##...##..",
    ".......##....##.",
    ".......##....##.",
    ".......##.....##",
    ".......##.....##",
    ".......##.....##",
    ".......##....##.",
    ".......##....##.",
    ".......##...##..",
    ".......##..##...",
    ".......##.......",
    ".......##.......",
    ".......##.......",
    ".......##.......",
    "....#####.......",
    "..#######.......",
    ".########.......",
    "########........",
    "#######.........",
    ".#####..........",
};

void stampWithShadow(QImage &image, const std::vector<std::string_view> &shape, QPoint at,
                     const QColor &face, const QColor &shadow)
{
    // The shadow goes first, so the face covers it wherever they overlap and only the lower right
    // edge shows.
    PixelMap(shape, {{'#', shadow}}).stampOnto(image, at + QPoint(1, 1));
    PixelMap(shape, {{'#', face}}).stampOnto(image, at);
}

} // namespace

QImage programIcon()
{
    QImage image(32, 32, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the stamps colour only the '#' cells.
    image.fill(Qt::white);
    stampWithShadow(image, kLetterN, QPoint(2, 2), QColor(0, 0, 255), QColor(0, 0, 128));
    stampWithShadow(image, kEighthNote, QPoint(15, 3), QColor(255, 0, 0), QColor(128, 0, 0));
    return image;
}
