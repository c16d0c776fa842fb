#pragma once

#include <QPixmap>
#include <QWidget>

// A falling bar: one opaque picture, drawn at its natural size. It moves every
// tick, so it paints with a single pixmap copy rather than a label's styled
// drawing, and nothing behind it is painted first.
class BarPicture : public QWidget {
public:
    // `picture`, and each one shown after it, must outlive the bar.
    BarPicture(const QPixmap& picture, QWidget* parent);

    // Shows `picture` from now on; showing the one already shown does nothing.
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* picture_;
};
