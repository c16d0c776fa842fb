/*
 * Paints a smooth-edged ellipse that fills the widget and lets mouse events through.
 */
#include "disc.h"

#include <QPainter>

Disc::Disc(QColor fill, QWidget* parent)
    : QWidget(parent)
    , fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Disc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    // The half-pixel inset keeps the smoothed edge inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
