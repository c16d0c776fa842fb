#pragma once

#include <QPixmap>
#include <QWidget>

// A falling bar: one opaque picture, drawn at its natural size. It moves every
// tick, so it paints with a single pixmap copy rather than a label's styled
// drawing, and nothing behind it is painted first.
class BarPicture : public QWidget {
public:
    explicit BarPicture(QWidget* parent);

    // Shows `picture` from now on; it must outlive the bar.
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* picture_ = nullptr;
};
