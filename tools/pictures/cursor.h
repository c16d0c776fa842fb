#pragma once

#include <QImage>
#include <QPoint>

// The game window's pointer: a white glove reaching to the upper left.
QImage gloveCursor();

// The tip of the pointing finger, where clicks land.
inline constexpr QPoint kGloveHotSpot(1, 1);
