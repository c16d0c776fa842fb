/*
 * Paints a slanting slate gradient on a fresh canvas.
 */
#include "slate.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>

QImage slateGround(QSize size, QSize shown, qreal ratio)
{
    QImage image = opaqueCanvas(shown.boundedTo(size), ratio);
    QPainter painter(&image);
    // Spans the full size, not the shown part, so a cut canvas matches the same corner of the
    // whole ground.
    QLinearGradient fall(QPointF(0, 0), QPointF(size.width() * 0.25, size.height()));
    fall.setColorAt(0.0, QColor(46, 54, 66));
    fall.setColorAt(0.6, QColor(31, 37, 46));
    fall.setColorAt(1.0, QColor(20, 24, 30));
    painter.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), fall);
    return image;
}
