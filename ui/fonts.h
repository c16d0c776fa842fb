#pragma once

#include <QFont>
#include <QString>

// The faces the game's texts are set in. The window was drawn for a
// clerical-script face and a proportional gothic, both Windows faces.
// Elsewhere faces from Debian's font packages, which the game's package
// depends on, take their place: a brush-script face reads closest to the
// clerical script, and IPA's proportional gothic has every Japanese glyph the
// game shows. They are asked for by their own names: a face Qt has to find
// through substitutes costs a search of every installed font, the largest
// share of the window's start-up after reading the font configuration.
namespace fonts {
#ifdef Q_OS_WIN
inline const QString reisho = QStringLiteral("ＤＦ隷書体");
inline const QString reishoProportional = QStringLiteral("ＤＦＰ隷書体");
inline const QString gothicProportional = QStringLiteral("ＭＳ Ｐゴシック");
#else
inline const QString reisho = QStringLiteral("AoyagiKouzanFontT");
inline const QString reishoProportional = reisho;
inline const QString gothicProportional = QStringLiteral("IPAPGothic");
#endif

// FACE at exactly POINTS points: the window's sizes are quarter points
// (15.75, 14.25, 21.75), which QFont's (face, int) constructor would cut.
QFont sized(const QString& face, qreal points);
} // namespace fonts
