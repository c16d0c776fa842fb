#pragma once

#include "ratio_picture.h"

#include <QIcon>

// The game's built-in pictures (pictures/ draws them).
namespace pictures {
enum Id {
    background,
    buttonRed,
    buttonYellow,
    buttonGreen,
    hitBadge,
    missBadge,
    freshBar,
    icon,
    cursor,
    aboutBackground,
};

// Picture `id`, made for `ratio` device pixels per pixel to begin with.
RatioPicture of(Id id, qreal ratio);

// Reads the game window's ready-made pictures into Qt's pixmap cache, where
// its pictures find them as it is built, when the screen shows them at
// `ratio` 1; at another ratio they are drawn as the window is built.
void readAhead(qreal ratio);

// The windows' icon: the 32 px icon, and its drawing for `ratio` too where that is not 1.
QIcon windowIcon(qreal ratio);
} // namespace pictures
