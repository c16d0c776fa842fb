#include "badges.h"

#include "layout.h"
#include "paint_kit.h"
#include "pixel_map.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Both badges have the size of the HIT badge image of the play field.
constexpr QSize kBadgeSize(layout::hitBadge.inPixels().width, layout::hitBadge.inPixels().height);
const QColor kLetterYellow(255, 255, 0);

// Letters are drawn pixel by pixel: a font this small would blur, and would differ
// with whatever fonts a machine has installed.
const PixelMap::Palette kLetterInk = {{'#', kLetterYellow}};

const std::vector<std::string_view> kHitRows = {
    "##..##.##.######", "##..##.##.######", "##..##.##...##..", "######.##...##..",
    "##..##.##...##..", "##..##.##...##..", "##..##.##...##..",
};

const std::vector<std::string_view> kMissRows = {
    "##...##.##.........",  "###.###............",  "#######.##..###..###", "##.#.##.##.##...##..",
    "##...##.##..##...##.", "##...##.##...##...##", "##...##.##.###..###.",
};

// A comic burst: spikes of two lengths round an ellipse filling the badge.
QPolygonF burstOutline()
{
    constexpr int kSpikes = 14;
    const QPointF centre(kBadgeSize.width() / 2.0, kBadgeSize.height() / 2.0);
    QPolygonF outline;
    for (int i = 0; i < 2 * kSpikes; ++i) {
        const double angle = std::numbers::pi * i / kSpikes + 0.11;
        const bool tip = i % 2 == 0;
        const double reach = tip ? ((i / 2) % 2 == 0 ? 1.0 : 0.9) : 0.7;
        outline << centre + QPointF(std::cos(angle) * 17.5 * reach, std::sin(angle) * 11.5 * reach);
    }
    return outline;
}

QImage badge(const QColor& burst, const QColor& shade, const std::vector<std::string_view>& word, qreal ratio)
{
    QImage image = opaqueCanvas(kBadgeSize, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kBadgeSize.width() / 2.0, kBadgeSize.height() / 2.0);
    QRadialGradient fill(centre, 17.0);
    fill.setColorAt(0.0, mix(burst, Qt::white, 0.25));
    fill.setColorAt(0.5, burst);
    fill.setColorAt(1.0, mix(burst, Qt::black, 0.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(burstOutline());
    painter.end();

    // A dark rim round every letter keeps yellow apart from the burst.
    const PixelMap letters(word, kLetterInk);
    const PixelMap rim(word, {{'#', shade}});
    const QPoint at((kBadgeSize.width() - letters.width()) / 2, (kBadgeSize.height() - letters.height()) / 2);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            rim.stampOnto(image, at + QPoint(dx, dy));
    letters.stampOnto(image, at);
    return image;
}

} // namespace

QImage hitBadge(qreal ratio)
{
    return badge(QColor(235, 0, 0), QColor(90, 0, 0), kHitRows, ratio);
}

QImage missBadge(qreal ratio)
{
    return badge(QColor(64, 0, 255), QColor(16, 0, 80), kMissRows, ratio);
}
