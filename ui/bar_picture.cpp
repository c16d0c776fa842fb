/*
 * Paints a borrowed picture, asking it for the current pixel ratio's pixmap at each paint.
 */
#include "bar_picture.h"

#include "ratio_picture.h"

#include <QPainter>

BarPicture::BarPicture(RatioPicture& picture, QWidget* parent)
    : QWidget(parent)
    , picture_(&picture)
{
    // Qt then erases nothing first, so paintEvent must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarPicture::setPicture(RatioPicture& picture)
{
    if (picture_ == &picture)
        return;
    picture_ = &picture;
    update();
}

void BarPicture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_->at(devicePixelRatioF()));
}
