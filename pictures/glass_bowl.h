#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The colours of one glowing bowl: the deep glass at its edges and the light inside it.
struct BowlTint {
    QColor glass;
    QColor light;
};

// The game's emblem: a glass bowl lit from within, with its halo and the pool of light
// it throws on the ground. `body` spans the bowl from rim to bottom; the halo and the
// pool reach well beyond it.
void paintGlassBowl(QPainter& painter, const QRectF& body, const BowlTint& tint);
