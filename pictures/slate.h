#pragma once

#include <QImage>
#include <QSize>

// The dark slate ground behind the game window and its buttons, `size` pixels drawn at
// `ratio` device pixels each.
QImage slateGround(QSize size, qreal ratio);
