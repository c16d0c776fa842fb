/*
 * Helpers shared by the pictures: colour arithmetic, canvases, glows and grain. A canvas carries
 * its ratio, so painters on it work in plain pixels. addGrain instead changes the device pixels
 * directly, after the caller has finished painting.
 */
#include "paint_kit.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Adding 0.5 rounds instead of cutting off: a quarter of the way from 0 to 255 gives 64, not
    // 63.
    const auto blend = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()),
                  blend(a.alpha(), b.alpha()));
}

QSize devicePixels(QSize size, qreal ratio)
{
    // Rounded up so that no edge is lost: 34 x 22 at 1.25 becomes 43 x 28.
    return QSize(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
}

QImage opaqueCanvas(QSize size, qreal ratio)
{
    QImage image(devicePixels(size, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

void paintGlow(QPainter& painter, QPointF centre, double rx, double ry, const QColor& core)
{
    QRadialGradient gradient(QPointF(0, 0), rx);
    gradient.setColorAt(0.0, core);
    gradient.setColorAt(0.4, withAlpha(core, core.alpha() * 45 / 100));
    gradient.setColorAt(0.75, withAlpha(core, core.alpha() * 12 / 100));
    gradient.setColorAt(1.0, withAlpha(core, 0));
    painter.save();
    painter.translate(centre);
    // Squashes the circle and its gradient together into an ellipse; rx must not be zero.
    painter.scale(1.0, ry / rx);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

// Needs a 32-bit pixel format. A zero seed is replaced by 1, since xorshift would never leave
// zero.
void addGrain(QImage& image, int amplitude, quint32 seed)
{
    // xorshift32: tiny, and the same sequence on every platform.
    quint32 state = seed ? seed : 1u;
    const int span = 2 * amplitude + 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // An amplitude of 2 gives a span of 5 and shifts from -2 to 2.
            const int delta = static_cast<int>(state % static_cast<quint32>(span)) - amplitude;
            const auto shift = [delta](int v) { return std::clamp(v + delta, 0, 255); };
            const QRgb p = line[x];
            line[x] = qRgba(shift(qRed(p)), shift(qGreen(p)), shift(qBlue(p)), qAlpha(p));
        }
    }
}
