/*
 * Looks the family up on each call, then sets its size in fractional points.
 */
#include "fonts.h"

#include <QFontDatabase>

QString fonts::family(const Face& face)
{
    return QFontDatabase::hasFamily(face.named) ? face.named : face.standIn;
}

QFont fonts::sized(const Face& face, qreal points)
{
    QFont font(family(face));
    font.setPointSizeF(points);
    return font;
}
