#include "ratio_picture.h"

#include <cmath>
#include <utility>

RatioPicture::RatioPicture(QString readyMade, Drawing draw, qreal ratio)
    : readyMade_(std::move(readyMade))
    , draw_(draw)
{
    make(ratio);
}

const QPixmap& RatioPicture::at(qreal ratio)
{
    if (!isFor(ratio))
        make(ratio);
    return pixmap_;
}

void RatioPicture::make(qreal ratio)
{
    ratio_ = ratio;
    pixmap_ = ratio == 1 ? QPixmap(readyMade_) : QPixmap::fromImage(draw_(ratio));
    // A drawing covers its pixels with whole device pixels, rounded up, so its
    // size in pixels is the whole part of its device-independent size.
    const QSizeF exact = pixmap_.deviceIndependentSize();
    size_ = QSize(static_cast<int>(std::floor(exact.width())), static_cast<int>(std::floor(exact.height())));
}
