#include "bar_picture.h"

#include <QPainter>

BarPicture::BarPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarPicture::setPicture(const QPixmap& picture)
{
    picture_ = &picture;
    update();
}

void BarPicture::paintEvent(QPaintEvent*)
{
    if (picture_)
        QPainter(this).drawPixmap(0, 0, *picture_);
}
