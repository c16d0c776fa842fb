#pragma once

#include <QImage>

// The program's 32 x 32 icon: a blue N and a red eighth note on white.
QImage programIcon();
