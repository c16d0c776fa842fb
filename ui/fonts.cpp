#include "fonts.h"

#include <QFont>
#include <QStringList>

void fonts::installSubstitutes()
{
    // A brush-script face reads closest to the clerical-script face; the
    // gothic face falls back on IPA's proportional gothic. Each list ends in
    // a face that has every Latin and Japanese glyph the game shows.
    const QStringList brush = {QStringLiteral("AoyagiKouzanFontT"), QStringLiteral("IPAPGothic")};
    QFont::insertSubstitutions(reisho, brush);
    QFont::insertSubstitutions(reishoProportional, brush);
    QFont::insertSubstitutions(gothicProportional, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
}

QFont fonts::sized(const QString& face, qreal points)
{
    QFont font(face);
    font.setPointSizeF(points);
    return font;
}
