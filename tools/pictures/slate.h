#pragma once

#include <QImage>
#include <QSize>

// The dark slate ground behind the game window and its buttons.
QImage slateGround(QSize size);
