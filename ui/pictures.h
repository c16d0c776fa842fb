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

// The windows' icon: the 32 px icon, and its drawing for `ratio` too where that is not 1.
QIcon windowIcon(qreal ratio);
} // namespace pictures
