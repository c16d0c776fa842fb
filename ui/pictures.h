#pragma once

#include <QString>

// The game's built-in pictures (made by tools/make_pictures).
namespace pictures {
inline const QString background = QStringLiteral(":/pictures/background.png");
inline const QString buttonRed = QStringLiteral(":/pictures/button_red.png");
inline const QString buttonYellow = QStringLiteral(":/pictures/button_yellow.png");
inline const QString buttonGreen = QStringLiteral(":/pictures/button_green.png");
inline const QString hitBadge = QStringLiteral(":/pictures/hit.png");
inline const QString missBadge = QStringLiteral(":/pictures/miss.png");
inline const QString freshBar = QStringLiteral(":/pictures/fresh_bar.png");
inline const QString icon = QStringLiteral(":/pictures/icon.png");
inline const QString cursor = QStringLiteral(":/pictures/cursor.png");
inline const QString aboutBackground = QStringLiteral(":/pictures/about_background.jpg");
} // namespace pictures
