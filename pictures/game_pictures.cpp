#include "game_pictures.h"

#include "glass_bowl.h"
#include "layout.h"
#include "paint_kit.h"
#include "slate.h"

#include <QPainter>

namespace {

// The window shows only the top-left corner of the backdrop, its client area, and
// the play field covers most of that: the bowl sits behind the field (layout::playField)
// so its light spills out round the field's edges.
constexpr QRectF kBackgroundBowl(12, 92, 177, 150);

// Buttons show only the top-left corner of their picture, their own size
// (layout::buttonA and its neighbours).
constexpr QRectF kButtonBowl(9, 4, 42, 24);

QImage buttonPicture(const BowlTint& tint, quint32 grainSeed, qreal ratio, QSize shown)
{
    QImage image = slateGround(kButtonPictureSize, shown, ratio);
    QPainter painter(&image);
    paintGlassBowl(painter, kButtonBowl, tint);
    painter.end();
    addGrain(image, 2, grainSeed);
    return image;
}

} // namespace

QImage gameBackground(qreal ratio, QSize shown)
{
    QImage image = slateGround(kBackgroundSize, shown, ratio);
    QPainter painter(&image);
    paintGlassBowl(painter, kBackgroundBowl, {QColor(96, 36, 200), QColor(255, 84, 226)});
    painter.end();
    addGrain(image, 2, 0x5eed0001u);
    return image;
}

QImage redButton(qreal ratio, QSize shown)
{
    return buttonPicture({QColor(150, 10, 24), QColor(255, 96, 70)}, 0x5eed0002u, ratio, shown);
}

QImage yellowButton(qreal ratio, QSize shown)
{
    return buttonPicture({QColor(168, 118, 0), QColor(255, 244, 120)}, 0x5eed0003u, ratio, shown);
}

QImage greenButton(qreal ratio, QSize shown)
{
    return buttonPicture({QColor(0, 118, 44), QColor(128, 255, 132)}, 0x5eed0004u, ratio, shown);
}

QImage freshBar(qreal ratio)
{
    QImage image = opaqueCanvas(QSize(layout::freshBar.inPixels().width, layout::freshBar.inPixels().height), ratio);
    image.fill(QColor(0, 255, 255));
    return image;
}
