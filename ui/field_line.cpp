/*
 * Fills the widget's whole rectangle with its one colour on each paint.
 */
#include "field_line.h"

#include <QPainter>

FieldLine::FieldLine(QColor colour, QWidget* parent)
    : QWidget(parent)
    , colour_(colour)
{
}

void FieldLine::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colour_);
}
