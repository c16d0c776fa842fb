#pragma once

#include <QWidget>

class RatioPicture;

// An image of the play field (a falling bar, a badge): one opaque picture,
// drawn at its natural size. A bar moves every tick, so it paints with a single
// pixmap copy rather than a label's styled drawing, and nothing behind it is
// painted first.
class BarPicture : public QWidget {
public:
    // `picture`, and each one shown after it, must outlive the image.
    BarPicture(RatioPicture& picture, QWidget* parent);

    // Shows `picture` from now on; showing the one already shown does nothing.
    void setPicture(RatioPicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RatioPicture* picture_;
};
