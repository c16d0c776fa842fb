#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <future>

// One of the game's pictures at the pixel ratio of the screen that shows it
// (device pixels per pixel: 1 at 96 dpi, 1.5 at 150 %, 2 at 200 %). It is drawn
// afresh whenever it is asked for at another ratio, so its edges fall on whole
// device pixels wherever the window goes. At a ratio of 1 it is the drawing's
// 1x output, ready-made among the game's resources: drawing it would cost the
// start-up more than reading it. At another ratio its first drawing runs on a
// thread of its own while the window is being built, and is waited for when
// the picture is first needed.
class RatioPicture {
public:
    using Drawing = QImage (*)(qreal ratio);

    // `readyMade` is the resource holding what `draw` makes at ratio 1; the picture
    // starts at `ratio`.
    RatioPicture(QString readyMade, Drawing draw, qreal ratio);

    // The picture for `ratio`, drawn first if it was last made for another.
    const QPixmap& at(qreal ratio);
    bool isFor(qreal ratio) const { return ratio == ratio_; }

    // The size in pixels of what it holds, the same at every ratio.
    QSize size();

private:
    void make(qreal ratio);
    void take(const QPixmap& made);
    void finishDrawing();

    QString readyMade_;
    Drawing draw_;
    qreal ratio_;
    std::future<QImage> drawing_;
    QPixmap pixmap_;
    QSize size_;
};
