#include "pictures.h"

#include "about_background.h"
#include "badges.h"
#include "cursor.h"
#include "game_pictures.h"
#include "icon.h"
#include "layout.h"
#include "twips.h"

namespace pictures {

namespace {

    struct Source {
        const char* readyMade;
        RatioPicture::Drawing draw;
    };

    // Each ready-made file is what tools/make_pictures writes for its drawing. The
    // backdrop and the button pictures are drawn only as far as their window and
    // buttons show them. In the order of Id.
    const Source kSources[] = {
        {":/pictures/background.ppm", [](qreal at) { return gameBackground(at, pixelSize(layout::clientArea)); }},
        {":/pictures/button_red.ppm", [](qreal at) { return redButton(at, pixelSize(layout::buttonA)); }},
        {":/pictures/button_yellow.ppm", [](qreal at) { return yellowButton(at, pixelSize(layout::buttonD)); }},
        {":/pictures/button_green.ppm", [](qreal at) { return greenButton(at, pixelSize(layout::buttonS)); }},
        {":/pictures/hit.ppm", ::hitBadge},
        {":/pictures/miss.ppm", ::missBadge},
        {":/pictures/fresh_bar.ppm", ::freshBar},
        {":/pictures/icon.png", programIcon},
        {":/pictures/cursor.png", gloveCursor},
        {":/pictures/about_background.jpg", ::aboutBackground},
    };
    static_assert(std::size(kSources) == aboutBackground + 1, "one source for each picture");

} // namespace

RatioPicture of(Id id, qreal ratio)
{
    const Source& source = kSources[id];
    return {QString::fromLatin1(source.readyMade), source.draw, ratio};
}

void readAhead(qreal ratio)
{
    if (ratio != 1)
        return;
    // All but the version window's backdrop, the last, which shows only when asked for.
    for (int id = 0; id < aboutBackground; ++id)
        QPixmap(QString::fromLatin1(kSources[id].readyMade));
}

QIcon windowIcon(qreal ratio)
{
    QIcon icon(QString::fromLatin1(kSources[pictures::icon].readyMade));
    if (ratio != 1)
        icon.addPixmap(QPixmap::fromImage(programIcon(ratio)));
    return icon;
}

} // namespace pictures
