/*
 * Draws the program's icon from vector paths on a 32-unit square. drawIcon scales the painter to
 * the wanted size and paints each shape twice, first as a shadow and then as the face. programIcon
 * and desktopIcon differ only in edge smoothing and in how the size is given.
 */
#include "icon.h"

#include "paint_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// All shapes are laid out on a 32-unit square.
constexpr double kDesignSize = 32.0;

QPainterPath letterN()
{
    QPainterPath path;
    path.addRect(QRectF(2, 2, 3, 16));
    QPainterPath rightStem;
    rightStem.addRect(QRectF(12, 2, 3, 16));
    QPainterPath diagonal;
    diagonal.addPolygon(QPolygonF({{2, 2}, {5, 2}, {15, 18}, {12, 18}}));
    // Uniting the parts matters: under the path's default odd-even fill, merely adding them would
    // leave holes where the diagonal crosses the stems.
    return path.united(rightStem).united(diagonal);
}

QPainterPath eighthNote()
{
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 4.6, 2.9);
    QPainterPath stem;
    stem.addRect(QRectF(22, 3, 2, 22));

    // The flag: a hook from the top of the stem out to the right and back in.
    QPainterPath flag(QPointF(23, 3.5));
    flag.cubicTo(26.5, 6.5, 31.5, 9, 30.8, 12.8);
    flag.cubicTo(30.2, 15.8, 27.5, 17.4, 24, 19);
    QPainterPathStroker stroker;
    stroker.setWidth(2.0);
    stroker.setCapStyle(Qt::FlatCap);
    // The rotation applies first, while the head is still centred on the origin, so it tilts in
    // place before moving to the stem's foot.
    return QTransform().translate(19.4, 25.3).rotate(-30).map(head).united(stem).united(stroker.createStroke(flag));
}

void paintWithShadow(QPainter& painter, const QPainterPath& shape, const QColor& face, const QColor& shadow)
{
    painter.fillPath(shape.translated(1, 1), shadow);
    painter.fillPath(shape, face);
}

QImage drawIcon(int size, bool smooth)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.scale(size / kDesignSize, size / kDesignSize);
    paintWithShadow(painter, letterN(), QColor(0, 0, 255), QColor(0, 0, 128));
    paintWithShadow(painter, eighthNote(), QColor(255, 0, 0), QColor(128, 0, 0));
    return image;
}

} // namespace

QImage programIcon(qreal ratio)
{
    QImage image = drawIcon(devicePixels(QSize(32, 32), ratio).width(), false);
    // Set only after drawing, because a painter opened on an image with a ratio would scale the
    // shapes a second time.
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage desktopIcon(int size)
{
    return drawIcon(size, true);
}
