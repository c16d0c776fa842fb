#pragma once

#include "ratio_picture.h"

#include <QPushButton>

// A push button that shows a picture behind its caption. The picture is
// larger than the button and is cut to it from its top-left corner.
class PictureButton : public QPushButton {
public:
    PictureButton(const QString& caption, RatioPicture picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RatioPicture picture_;
};
