#include "pictures.h"

#include "about_background.h"
#include "badges.h"
#include "cursor.h"
#include "game_pictures.h"
#include "icon.h"
#include "layout.h"
#include "twips.h"

// Each ready-made file is what tools/make_pictures writes for its drawing. The
// backdrop and the button pictures are drawn only as far as their window and
// buttons show them.
namespace pictures {

RatioPicture background(qreal ratio)
{
    return {QStringLiteral(":/pictures/background.ppm"),
            [](qreal at) { return gameBackground(at, pixelSize(layout::clientArea)); }, ratio};
}

RatioPicture buttonRed(qreal ratio)
{
    return {QStringLiteral(":/pictures/button_red.ppm"),
            [](qreal at) { return redButton(at, pixelSize(layout::buttonA)); }, ratio};
}

RatioPicture buttonYellow(qreal ratio)
{
    return {QStringLiteral(":/pictures/button_yellow.ppm"),
            [](qreal at) { return yellowButton(at, pixelSize(layout::buttonD)); }, ratio};
}

RatioPicture buttonGreen(qreal ratio)
{
    return {QStringLiteral(":/pictures/button_green.ppm"),
            [](qreal at) { return greenButton(at, pixelSize(layout::buttonS)); }, ratio};
}

RatioPicture hitBadge(qreal ratio)
{
    return {QStringLiteral(":/pictures/hit.ppm"), ::hitBadge, ratio};
}

RatioPicture missBadge(qreal ratio)
{
    return {QStringLiteral(":/pictures/miss.ppm"), ::missBadge, ratio};
}

RatioPicture freshBar(qreal ratio)
{
    return {QStringLiteral(":/pictures/fresh_bar.ppm"), ::freshBar, ratio};
}

RatioPicture icon(qreal ratio)
{
    return {QStringLiteral(":/pictures/icon.png"), programIcon, ratio};
}

RatioPicture cursor(qreal ratio)
{
    return {QStringLiteral(":/pictures/cursor.png"), gloveCursor, ratio};
}

RatioPicture aboutBackground(qreal ratio)
{
    return {QStringLiteral(":/pictures/about_background.jpg"), ::aboutBackground, ratio};
}

QIcon windowIcon(qreal ratio)
{
    QIcon icon(QStringLiteral(":/pictures/icon.png"));
    if (ratio != 1)
        icon.addPixmap(QPixmap::fromImage(programIcon(ratio)));
    return icon;
}

} // namespace pictures
