#pragma once

#include <QFont>
#include <QString>

// The faces the game's texts are set in. The window was drawn for two
// clerical-script faces and a proportional gothic, all Windows faces: a
// machine that has them sets the texts in them. Elsewhere faces from Debian's
// font packages take their place (the game's Debian package depends on them,
// the Windows game carries them in its folder): a brush-script face reads
// closest to the clerical script; Ume's proportional gothic has every
// Japanese glyph the game shows, and letters narrow enough for every text to
// fit its box, under Windows' font engine too (IPA's and VL's take up to 3 px
// more than the boxes of "GAME" and of the version). A text asks for
// whichever of the two the font database holds, by that name: a face Qt has
// to find through substitutes or fallbacks costs a search of every installed
// font, the largest share of the window's start-up after reading the font
// configuration.
namespace fonts {
struct Face {
    QString named;
    QString standIn;
};
inline const Face reisho{QStringLiteral("ＤＦ隷書体"), QStringLiteral("AoyagiKouzanFontT")};
inline const Face reishoProportional{QStringLiteral("ＤＦＰ隷書体"), QStringLiteral("AoyagiKouzanFontT")};
inline const Face gothicProportional{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Ume P Gothic")};

// The family FACE's texts are set in: its named face where the font database
// has it, its stand-in otherwise. Needs the application object.
QString family(const Face& face);

// FACE at exactly POINTS points: the window's sizes are quarter points
// (15.75, 14.25, 21.75), which QFont's (face, int) constructor would cut.
QFont sized(const Face& face, qreal points);
} // namespace fonts
