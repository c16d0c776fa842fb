#pragma once

#include <QImage>

// The program's icon: a blue N and a red eighth note on white. The shapes are
// drawn at each size, never scaled, so every size is sharp.

// The 32 x 32 window icon, drawn at `ratio` device pixels per pixel. Its edges stay hard,
// so it keeps to five of the sixteen classic colours.
QImage programIcon(qreal ratio);

// The icon for desktop menus and panels, `size` pixels square, edges smoothed.
QImage desktopIcon(int size);
