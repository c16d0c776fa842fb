#include "picture_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include <utility>

PictureButton::PictureButton(const QString& caption, RatioPicture picture, QWidget* parent)
    : QPushButton(caption, parent)
    , picture_(std::move(picture))
{
    // Enter presses a focused button, as Space does; none of them is the default button.
    setAutoDefault(true);
    setDefault(false);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.drawPixmap(0, 0, picture_.at(devicePixelRatioF()));

    // A pressed button sinks: its frame turns and its caption moves one pixel.
    const bool sunken = isDown();
    qDrawWinButton(&painter, area, palette(), sunken);

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.setFont(font());
    const QRect captionArea = sunken ? area.translated(1, 1) : area;
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = area.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
