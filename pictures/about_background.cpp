#include "about_background.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The window shows the top-left 298 x 125; its texts run down the left side and its
// buttons down the right, so the sphere stands in the gap between them.
constexpr QPointF kCentre(165, 60);
constexpr double kRadius = 41;

const QColor kPale(212, 212, 218);
const QColor kWhite(255, 255, 255);

void paintGround(QPainter& painter, const QRect& area)
{
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0.0, QColor(40, 40, 46));
    ground.setColorAt(0.5, QColor(22, 22, 26));
    ground.setColorAt(1.0, QColor(10, 10, 12));
    painter.fillRect(area, ground);

    // A soft light behind the sphere lifts it off the dark.
    paintGlow(painter, kCentre, kRadius * 2.2, kRadius * 1.6, withAlpha(kPale, 40));
    // A faint line of light where the floor meets the dark.
    paintGlow(painter, QPointF(kCentre.x(), kCentre.y() + kRadius * 0.95), 170, 10, withAlpha(kPale, 28));
}

// Bands of pale light across the top, thinning and fading downwards.
void paintBands(QPainter& painter, int width)
{
    struct Band {
        double top, height;
        int alpha;
    };
    const Band bands[] = {{0, 7, 210}, {10, 5, 170}, {18, 4, 130}, {25, 3, 90}, {31, 2, 55}};
    for (const Band& band : bands) {
        QLinearGradient edge(QPointF(0, band.top), QPointF(0, band.top + band.height));
        edge.setColorAt(0.0, withAlpha(kPale, band.alpha));
        edge.setColorAt(0.6, withAlpha(kPale, band.alpha * 8 / 10));
        edge.setColorAt(1.0, withAlpha(kPale, band.alpha / 4));
        painter.fillRect(QRectF(0, band.top, width, band.height), edge);
    }
}

void paintShadow(QPainter& painter)
{
    const QPointF foot(kCentre.x() + kRadius * 0.25, kCentre.y() + kRadius * 0.98);
    paintGlow(painter, foot, kRadius * 1.05, kRadius * 0.17, withAlpha(Qt::black, 200));
    // Glass gathers the light into a bright spot inside its own shadow.
    paintGlow(painter, foot + QPointF(kRadius * 0.35, 0), kRadius * 0.3, kRadius * 0.06, withAlpha(kPale, 120));
}

void paintSphere(QPainter& painter)
{
    QPainterPath sphere;
    sphere.addEllipse(kCentre, kRadius, kRadius);

    // Clear glass shows the room upside down: the light from above pools at the bottom.
    QRadialGradient body(kCentre + QPointF(0, kRadius * 0.45), kRadius * 1.25);
    body.setColorAt(0.0, QColor(206, 206, 214));
    body.setColorAt(0.35, QColor(138, 138, 146));
    body.setColorAt(0.75, QColor(78, 78, 86));
    body.setColorAt(1.0, QColor(48, 48, 54));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(sphere);

    painter.save();
    painter.setClipPath(sphere);
    // The bands, bent by the glass: arched over the top, turned over at the bottom.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(withAlpha(kPale, 70 - 18 * i), 3.0 - i * 0.7));
        const double inset = kRadius * (0.12 + 0.14 * i);
        painter.drawArc(QRectF(kCentre.x() - kRadius + inset, kCentre.y() - kRadius + inset, 2 * (kRadius - inset),
                               2 * (kRadius - inset)),
                        35 * 16, 110 * 16);
        painter.setPen(QPen(withAlpha(kWhite, 90 - 25 * i), 2.4 - i * 0.6));
        const double drop = kRadius * (0.55 + 0.14 * i);
        painter.drawArc(
            QRectF(kCentre.x() - kRadius * 0.75, kCentre.y() + drop - kRadius * 0.4, kRadius * 1.5, kRadius * 0.5),
            200 * 16, 140 * 16);
    }
    painter.restore();

    // Rim: glass seen edge-on catches the light.
    QLinearGradient rim(kCentre - QPointF(kRadius, kRadius), kCentre + QPointF(kRadius, kRadius));
    rim.setColorAt(0.0, withAlpha(kWhite, 170));
    rim.setColorAt(0.5, withAlpha(kPale, 60));
    rim.setColorAt(1.0, withAlpha(kWhite, 140));
    painter.setPen(QPen(QBrush(rim), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentre, kRadius - 0.7, kRadius - 0.7);
}

void paintHighlights(QPainter& painter)
{
    // The broad window of light, upper left...
    painter.save();
    painter.translate(kCentre + QPointF(-kRadius * 0.4, -kRadius * 0.45));
    painter.rotate(-35);
    paintGlow(painter, QPointF(0, 0), kRadius * 0.36, kRadius * 0.2, withAlpha(kWhite, 235));
    painter.restore();
    // ...and a small hard glint, lower right.
    paintGlow(painter, kCentre + QPointF(kRadius * 0.5, kRadius * 0.5), kRadius * 0.1, kRadius * 0.1,
              withAlpha(kWhite, 255));
}

} // namespace

QImage aboutBackground(qreal ratio)
{
    constexpr QSize kSize(300, 200);
    QImage image = opaqueCanvas(kSize, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGround(painter, QRect(QPoint(0, 0), kSize));
    paintBands(painter, kSize.width());
    paintShadow(painter);
    paintSphere(painter);
    paintHighlights(painter);
    painter.end();
    addGrain(image, 2, 0x5eed0005u);
    return image;
}
