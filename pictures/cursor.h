#pragma once

#include <QImage>

// The game window's pointer: a white glove reaching to the upper left. Clicks land on
// the tip of the pointing finger, pixel (1, 1).
// Drawn at `ratio` device pixels per pixel, each of its pixels a block of whole device pixels.
QImage gloveCursor(qreal ratio);
