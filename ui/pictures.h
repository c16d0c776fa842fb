#pragma once

#include <QString>

// The game's built-in pictures (drawn by the make_pictures tool, tools/pictures/).
namespace pictures {
inline const QString background = QStringLiteral(":/pictures/background.ppm");
inline const QString buttonRed = QStringLiteral(":/pictures/button_red.ppm");
inline const QString buttonYellow = QStringLiteral(":/pictures/button_yellow.ppm");
inline const QString buttonGreen = QStringLiteral(":/pictures/button_green.ppm");
inline const QString hitBadge = QStringLiteral(":/pictures/hit.ppm");
inline const QString missBadge = QStringLiteral(":/pictures/miss.ppm");
inline const QString freshBar = QStringLiteral(":/pictures/fresh_bar.ppm");
inline const QString icon = QStringLiteral(":/pictures/icon.png");
inline const QString cursor = QStringLiteral(":/pictures/cursor.png");
inline const QString aboutBackground = QStringLiteral(":/pictures/about_background.jpg");
} // namespace pictures
