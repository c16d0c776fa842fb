#pragma once

#include <QImage>
#include <QSize>

// The dark slate ground behind the game window and its buttons, `size` pixels drawn at
// `ratio` device pixels each; the canvas holds its top-left part `shown` (cut to `size`).
QImage slateGround(QSize size, QSize shown, qreal ratio);
