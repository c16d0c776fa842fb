#pragma once

#include <QImage>

// The About window's backdrop: a grey glass sphere on a dark ground under pale bands.
// Drawn at `ratio` device pixels per pixel.
QImage aboutBackground(qreal ratio);
