#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// One of the game's pictures at the pixel ratio of the screen that shows it
// (device pixels per pixel: 1 at 96 dpi, 1.5 at 150 %, 2 at 200 %). It is drawn
// afresh whenever it is asked for at another ratio, so its edges fall on whole
// device pixels wherever the window goes. At a ratio of 1 it is the drawing's
// 1x output, ready-made among the game's resources: drawing it would cost the
// start-up more than reading it.
class RatioPicture {
public:
    using Drawing = QImage (*)(qreal ratio);

    // `readyMade` is the resource holding what `draw` makes at ratio 1; the picture
    // starts at `ratio`.
    RatioPicture(QString readyMade, Drawing draw, qreal ratio);

    // The picture for `ratio`, drawn first if it was last made for another.
    const QPixmap& at(qreal ratio);
    bool isFor(qreal ratio) const { return ratio == ratio_; }

    // Its size in pixels, the same at every ratio.
    QSize size() const { return size_; }

private:
    void make(qreal ratio);

    QString readyMade_;
    Drawing draw_;
    qreal ratio_ = 0;
    QPixmap pixmap_;
    QSize size_;
};
