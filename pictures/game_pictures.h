#pragma once

#include <QImage>
#include <QSize>

// Each picture is drawn at `ratio` device pixels per pixel: 1 for a 96 dpi screen, 2 for
// one at 200 %. Its size in pixels, its colours and its content are the same at every ratio.
// A window shows only the top-left part of the backdrop and of the button pictures; drawn
// for it, they hold only the `shown` part (cut to the picture), which saves the start-up
// most of their drawing on a screen at another scale than 100 %.

// The game window's backdrop: the violet bowl glowing behind the play field.
inline constexpr QSize kBackgroundSize(305, 438);
QImage gameBackground(qreal ratio, QSize shown);

// The three lane buttons' pictures: the same bowl, glowing in the lane's colour.
inline constexpr QSize kButtonPictureSize(145, 69);
QImage redButton(qreal ratio, QSize shown);
QImage yellowButton(qreal ratio, QSize shown);
QImage greenButton(qreal ratio, QSize shown);

// A bar that has not been judged yet.
QImage freshBar(qreal ratio);
