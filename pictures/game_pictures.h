#pragma once

#include <QImage>

// Each picture is drawn at `ratio` device pixels per pixel: 1 for a 96 dpi screen, 2 for
// one at 200 %. Its size in pixels, its colours and its content are the same at every ratio.

// The game window's backdrop: the violet bowl glowing behind the play field.
QImage gameBackground(qreal ratio);

// The three lane buttons' pictures: the same bowl, glowing in the lane's colour.
QImage redButton(qreal ratio);
QImage yellowButton(qreal ratio);
QImage greenButton(qreal ratio);

// A bar that has not been judged yet.
QImage freshBar(qreal ratio);
