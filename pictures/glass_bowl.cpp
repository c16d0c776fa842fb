/*
 * Paints a glowing glass bowl in layers, from back to front. paintGlassBowl turns the body
 * rectangle into a BowlShape once, and the painting steps take their positions and sizes from it,
 * so the bowl keeps its proportions at different sizes. The halo is added to the background first;
 * foot, outer wall, opening and reflections then go over it, each partly covering the one before.
 */
#include "glass_bowl.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

const QColor kWhite(255, 255, 255);

struct BowlShape {
    QRectF rim;     // the opening, seen from slightly above
    QPointF bottom; // lowest point of the glass
    double width;
};

// The rim takes the top 30 % of the body. For a body at (12, 92) of 177 x 150 it is 45 high, and
// the bottom point is (100.5, 242).
BowlShape shapeOf(const QRectF& body)
{
    const double rimHeight = body.height() * 0.3;
    return {QRectF(body.left(), body.top(), body.width(), rimHeight), QPointF(body.center().x(), body.bottom()),
            body.width()};
}

// Outside of the glass: down from the rim's ends, round the bottom, back along the front lip.
QPainterPath outsidePath(const BowlShape& s)
{
    const double rimY = s.rim.center().y();
    // The walls stay steep for four fifths of the way down, then turn in: with the rim's middle at
    // 114.5 and the bottom at 242, this is 216.5.
    const double shoulderY = rimY + (s.bottom.y() - rimY) * 0.8;
    const double w = s.width;
    QPainterPath path;
    path.moveTo(s.rim.left(), rimY);
    // The last control point lies level with the bottom, as does the first of the next curve, so
    // the two halves meet there without a kink.
    path.cubicTo(s.rim.left() + w * 0.01, shoulderY, s.bottom.x() - w * 0.3, s.bottom.y(), s.bottom.x(), s.bottom.y());
    path.cubicTo(s.bottom.x() + w * 0.3, s.bottom.y(), s.rim.right() - w * 0.01, shoulderY, s.rim.right(), rimY);
    // The arc starts at the rim's right end, where the curve stopped. A negative sweep runs
    // clockwise through the front half; a positive one would follow the back edge and take in the
    // opening.
    path.arcTo(s.rim, 0, -180);
    path.closeSubpath();
    return path;
}

// Keeps thin lines visible on small bowls: a share of 0.014 gives about 2.5 for a width of 177,
// but 0.59 for a width of 42, which is raised to 1.
double penWidth(const BowlShape& s, double share)
{
    return std::max(1.0, s.width * share);
}

void paintFoot(QPainter& painter, const BowlShape& s, const BowlTint& tint)
{
    // The foot reaches from 0.03 of the width above the bottom point to 0.04 below it. It is
    // painted before the outer wall, which hides its upper part.
    const QRectF foot(s.bottom.x() - s.width * 0.17, s.bottom.y() - s.width * 0.03, s.width * 0.34, s.width * 0.07);
    QLinearGradient gradient(foot.topLeft(), foot.bottomLeft());
    gradient.setColorAt(0, mix(tint.glass, tint.light, 0.3));
    gradient.setColorAt(1, mix(tint.glass, Qt::black, 0.5));
    painter.setPen(QPen(withAlpha(tint.light, 150), penWidth(s, 0.006)));
    painter.setBrush(gradient);
    painter.drawEllipse(foot);
}

void paintOutside(QPainter& painter, const BowlShape& s, const BowlTint& tint)
{
    const QPainterPath path = outsidePath(s);
    const double depth = s.bottom.y() - s.rim.center().y();
    // Light gathers low in the bowl and fades into deep glass towards the walls.
    QRadialGradient glow(QPointF(s.bottom.x(), s.bottom.y() - depth * 0.45), s.width * 0.6,
                         QPointF(s.bottom.x(), s.bottom.y() - depth * 0.3));
    // Stop 0 falls on the gradient's focal point, 0.3 of the depth above the bottom and lower than
    // the circle's centre at 0.45, which pulls the brightest spot down.
    glow.setColorAt(0.0, mix(tint.light, kWhite, 0.35));
    glow.setColorAt(0.35, tint.light);
    glow.setColorAt(0.75, tint.glass);
    glow.setColorAt(1.0, mix(tint.glass, Qt::black, 0.45));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(path);

    // Glass is brightest where it is seen edge-on.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(mix(tint.light, kWhite, 0.4), 190), penWidth(s, 0.014)));
    painter.drawPath(path);
}

void paintOpening(QPainter& painter, const BowlShape& s, const BowlTint& tint)
{
    // The far inside wall, lit from below by what the bowl holds.
    QLinearGradient inside(s.rim.topLeft(), s.rim.bottomLeft());
    inside.setColorAt(0.0, mix(tint.glass, Qt::black, 0.25));
    inside.setColorAt(0.55, mix(tint.glass, tint.light, 0.55));
    inside.setColorAt(1.0, mix(tint.light, kWhite, 0.55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(inside);
    painter.drawEllipse(s.rim);

    // The lip: a bright ring, whitest along the back edge.
    painter.setBrush(Qt::NoBrush);
    // This stroke straddles the rim's edge, so it also covers the seam between the opening and the
    // outer wall.
    painter.setPen(QPen(mix(tint.light, kWhite, 0.3), penWidth(s, 0.018)));
    painter.drawEllipse(s.rim);
    painter.setPen(QPen(withAlpha(kWhite, 210), penWidth(s, 0.008)));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right: this one runs
    // from 25 to 155 degrees, along the back.
    painter.drawArc(s.rim.adjusted(s.width * 0.01, 0, -s.width * 0.01, 0), 25 * 16, 130 * 16);
}

void paintHighlights(QPainter& painter, const BowlShape& s)
{
    const double rimY = s.rim.center().y();
    const double depth = s.bottom.y() - rimY;
    const double w = s.width;
    const double left = s.rim.left();

    // A long reflection curving down the left wall.
    QPainterPath streak;
    streak.moveTo(left + w * 0.07, rimY + depth * 0.22);
    streak.cubicTo(left + w * 0.08, rimY + depth * 0.65, left + w * 0.2, rimY + depth * 0.88, left + w * 0.33,
                   rimY + depth * 0.95);
    // The second curve returns to the starting point by a line further inside, which closes the
    // streak into a thin crescent.
    streak.cubicTo(left + w * 0.24, rimY + depth * 0.8, left + w * 0.15, rimY + depth * 0.6, left + w * 0.07,
                   rimY + depth * 0.22);
    QLinearGradient fade(QPointF(left, rimY), QPointF(left, s.bottom.y()));
    fade.setColorAt(0.0, withAlpha(kWhite, 230));
    fade.setColorAt(1.0, withAlpha(kWhite, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawPath(streak);

    // A small window of light on the right shoulder.
    paintGlow(painter, QPointF(s.rim.right() - w * 0.17, rimY + depth * 0.38), w * 0.055, depth * 0.09,
              withAlpha(kWhite, 230));
}

} // namespace

void paintGlassBowl(QPainter& painter, const QRectF& body, const BowlTint& tint)
{
    const BowlShape s = shapeOf(body);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Light adds to what lies behind it, as a real glow would.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    const QPointF heart(body.center().x(), body.center().y() + body.height() * 0.05);
    // paintGlow sets no composition mode of its own, so these glows add up with each other and the
    // background.
    paintGlow(painter, heart, s.width * 1.3, s.width * 1.4, withAlpha(tint.glass, 210));
    paintGlow(painter, heart, s.width * 0.8, s.width * 0.75, withAlpha(tint.light, 110));
    paintGlow(painter, QPointF(s.rim.center().x(), s.rim.top()), s.width * 0.5, s.width * 0.4,
              withAlpha(tint.light, 120));
    paintGlow(painter, QPointF(s.bottom.x(), s.bottom.y() + body.height() * 0.06), s.width * 0.8, body.height() * 0.14,
              withAlpha(tint.light, 150));
    // Must come before the solid parts: in Plus mode their dark shades could only brighten what
    // lies beneath.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    paintFoot(painter, s, tint);
    paintOutside(painter, s, tint);
    paintOpening(painter, s, tint);
    paintHighlights(painter, s);

    painter.restore();
}
