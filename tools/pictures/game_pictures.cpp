#include "game_pictures.h"

#include "glass_bowl.h"
#include "paint_kit.h"
#include "slate.h"

#include <QPainter>

namespace {

// The window shows only the top-left 201 x 387 of the backdrop, and the play field
// covers 8..193 x 56..305 of that: the bowl sits behind the field so its light spills
// out round the field's edges.
constexpr QRectF kBackgroundBowl(12, 92, 177, 150);

// Buttons show only about the top-left 60 x 33 of their picture.
constexpr QRectF kButtonBowl(9, 4, 42, 24);

QImage buttonPicture(const BowlTint &tint, quint32 grainSeed)
{
    QImage image = slateGround(QSize(145, 69));
    QPainter painter(&image);
    paintGlassBowl(painter, kButtonBowl, tint);
    painter.end();
    addGrain(image, 2, grainSeed);
    return image;
}

} // namespace

QImage gameBackground()
{
    QImage image = slateGround(QSize(305, 438));
    QPainter painter(&image);
    paintGlassBowl(painter, kBackgroundBowl, {QColor(96, 36, 200), QColor(255, 84, 226)});
    painter.end();
    addGrain(image, 2, 0x5eed0001u);
    return image;
}

QImage redButton()
{
    return buttonPicture({QColor(150, 10, 24), QColor(255, 96, 70)}, 0x5eed0002u);
}

QImage yellowButton()
{
    return buttonPicture({QColor(168, 118, 0), QColor(255, 244, 120)}, 0x5eed0003u);
}

QImage greenButton()
{
    return buttonPicture({QColor(0, 118, 44), QColor(128, 255, 132)}, 0x5eed0004u);
}

QImage freshBar()
{
    QImage image = opaqueCanvas(QSize(24, 4));
    image.fill(QColor(0, 255, 255));
    return image;
}
