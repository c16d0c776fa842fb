#pragma once

#include <QImage>

// The looks a bar takes once judged: the HIT badge and the Miss badge, 34 x 22 each.
// Drawn at `ratio` device pixels per pixel; the letters' pixels become blocks of whole
// device pixels.
QImage hitBadge(qreal ratio);
QImage missBadge(qreal ratio);
