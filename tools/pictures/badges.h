#pragma once

#include <QImage>

// The looks a bar takes once judged: the HIT badge and the Miss badge, 34 x 22 each.
QImage hitBadge();
QImage missBadge();
