/*
 * Makes a font whose point size may be a fraction.
 */
#include "fonts.h"

QFont fonts::sized(const QString& face, qreal points)
{
    QFont font(face);
    font.setPointSizeF(points);
    return font;
}
