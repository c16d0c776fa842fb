#pragma once

#include <QFont>
#include <QString>

// The faces the game's texts ask for. Where they are not installed, faces
// from Debian's font packages stand in for them.
namespace fonts {
inline const QString reisho = QStringLiteral("ＤＦ隷書体");
inline const QString reishoProportional = QStringLiteral("ＤＦＰ隷書体");
inline const QString gothicProportional = QStringLiteral("ＭＳ Ｐゴシック");

// Registers the stand-ins; call once after the application object exists.
void installSubstitutes();

// FACE at exactly POINTS points: the window's sizes are quarter points
// (15.75, 14.25, 21.75), which QFont's (face, int) constructor would cut.
QFont sized(const QString& face, qreal points);
} // namespace fonts
