#pragma once

#include "ratio_picture.h"

#include <QIcon>

// The game's built-in pictures (pictures/ draws them), each made for `ratio`
// device pixels per pixel to begin with.
namespace pictures {
RatioPicture background(qreal ratio);
RatioPicture buttonRed(qreal ratio);
RatioPicture buttonYellow(qreal ratio);
RatioPicture buttonGreen(qreal ratio);
RatioPicture hitBadge(qreal ratio);
RatioPicture missBadge(qreal ratio);
RatioPicture freshBar(qreal ratio);
RatioPicture icon(qreal ratio);
RatioPicture cursor(qreal ratio);
RatioPicture aboutBackground(qreal ratio);

// The windows' icon: the 32 px icon, and its drawing for `ratio` too where that is not 1.
QIcon windowIcon(qreal ratio);
} // namespace pictures
