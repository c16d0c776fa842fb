#include "ratio_picture.h"

#include <cmath>
#include <utility>

RatioPicture::RatioPicture(QString readyMade, Drawing draw, qreal ratio)
    : readyMade_(std::move(readyMade))
    , draw_(draw)
    , ratio_(ratio)
{
    if (ratio == 1)
        take(QPixmap(readyMade_));
    else
        drawing_ = std::async(std::launch::async, draw_, ratio);
}

const QPixmap& RatioPicture::at(qreal ratio)
{
    if (isFor(ratio))
        finishDrawing();
    else
        make(ratio);
    return pixmap_;
}

QSize RatioPicture::size()
{
    finishDrawing();
    return size_;
}

void RatioPicture::make(qreal ratio)
{
    finishDrawing();
    ratio_ = ratio;
    take(ratio == 1 ? QPixmap(readyMade_) : QPixmap::fromImage(draw_(ratio)));
}

void RatioPicture::finishDrawing()
{
    // A pixmap is made on the window's thread only; the drawing is a plain image.
    if (drawing_.valid())
        take(QPixmap::fromImage(drawing_.get()));
}

void RatioPicture::take(const QPixmap& made)
{
    pixmap_ = made;
    // A drawing covers its pixels with whole device pixels, rounded up, so its
    // size in pixels is the whole part of its device-independent size.
    const QSizeF exact = pixmap_.deviceIndependentSize();
    size_ = QSize(static_cast<int>(std::floor(exact.width())), static_cast<int>(std::floor(exact.height())));
}
