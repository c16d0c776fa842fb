#include "play_field.h"

#include "fonts.h"
#include "pictures.h"
#include "text_label.h"
#include "twips.h"

#include <QLabel>

namespace {

// Inner area of the field, inside its 2 px frame: 2715 x 3675 twips.
constexpr int kFrameWidth = 2;
const QRect kInnerArea(kFrameWidth, kFrameWidth, 181, 245);

QLabel* makeColouredText(const char* name, const QString& text, QColor colour, const QFont& font, QRect box,
                         QWidget* area)
{
    QLabel* label = makeTextLabel(name, text, font, box, area);
    setTextColour(label, colour);
    return label;
}

QLabel* makeImage(const char* name, const QPixmap& picture, QPoint corner, QWidget* area)
{
    auto* image = new QLabel(area);
    image->setObjectName(QString::fromLatin1(name));
    image->setPixmap(picture);
    image->setGeometry(QRect(corner, picture.deviceIndependentSize().toSize()));
    image->hide();
    return image;
}

} // namespace

PlayField::PlayField(QWidget* parent)
    : QFrame(parent),
      freshBar_(pictures::freshBar),
      hitBadge_(pictures::hitBadge),
      missBadge_(pictures::missBadge)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(kFrameWidth);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    // The field is painted in the colour scheme's menu-text colour.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    setPalette(palette);

    // The inner area clips its children, so a bar above the field shows only its lower part.
    auto* area = new QWidget(this);
    area->setGeometry(kInnerArea);
    area->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Made from the bottommost to the topmost: each covers those made before it.
    const int guideBottom = twipsToPixels(4920);
    lines_[0] = makeLine(0, Qt::red, {twipsToPixels(480) - 1, 0, 2, guideBottom}, area);
    lines_[1] = makeLine(1, QColor(255, 255, 0), {twipsToPixels(1080) - 1, 0, 2, guideBottom}, area);
    lines_[2] = makeLine(2, Qt::red, {twipsToPixels(1680) - 1, 0, 2, guideBottom}, area);
    lines_[3] = makeLine(3, QColor(255, 0, 255), {0, twipsToPixels(3000) - 1, twipsToPixels(3000), 2}, area);
    bars_[0] = makeBar(0, area);
    bars_[1] = makeBar(1, area);
    bars_[2] = makeBar(2, area);
    makeImage("hit", hitBadge_, twipsRect(840, 2040, 0, 0).topLeft(), area);
    makeImage("miss", missBadge_, twipsRect(1320, 2040, 0, 0).topLeft(), area);
    gameOver_ = makeColouredText("ll", QStringLiteral("GAME OVER"), QColor(0, 255, 0), QFont(fonts::gothicProportional, 24),
                         twipsRect(720, 960, 1335, 975), area);
    bars_[kSpareBar] = makeBar(kSpareBar, area);
    lines_[4] = makeLine(4, QColor(0, 255, 0), {twipsToPixels(2180) - 1, 0, 2, guideBottom}, area);
    title_ = makeColouredText("Label5", QStringLiteral("Nolu"), QColor(0, 255, 0), QFont(fonts::reisho, 48),
                      twipsRect(360, 720, 2055, 1095), area);
    credit_ = makeColouredText("Label3", QStringLiteral("(C) 2026 Nolu"), QColor(255, 0, 0), QFont(fonts::reisho, 12),
                       twipsRect(0, 2520, 2655, 495), area);
    bars_[3] = makeBar(3, area);

    gameOver_->hide();
    shownLooks_.fill(Look::FreshBar);
}

QLabel* PlayField::makeBar(int index, QWidget* area)
{
    auto* bar = new QLabel(area);
    bar->setObjectName(QStringLiteral("ber(%1)").arg(index));
    bar->setPixmap(freshBar_);
    bar->hide();
    return bar;
}

QWidget* PlayField::makeLine(int index, QColor colour, QRect pixels, QWidget* area)
{
    auto* line = new QWidget(area);
    line->setObjectName(QStringLiteral("Line1(%1)").arg(index));
    line->setGeometry(pixels);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->hide();
    return line;
}

const QPixmap& PlayField::pictureOf(Look look) const
{
    switch (look) {
    case Look::HitBadge:
        return hitBadge_;
    case Look::MissBadge:
        return missBadge_;
    case Look::FreshBar:
        break;
    }
    return freshBar_;
}

void PlayField::display(const GameState& state)
{
    for (size_t i = 0; i < bars_.size(); ++i) {
        const Bar& bar = state.bars[i];
        QLabel* image = bars_[i];
        if (shownLooks_[i] != bar.look) {
            image->setPixmap(pictureOf(bar.look));
            shownLooks_[i] = bar.look;
        }
        // Every look is seen at its natural size with its corner at (left, top).
        const QSize natural = pictureOf(bar.look).deviceIndependentSize().toSize();
        image->setGeometry(QRect(QPoint(twipsToPixels(bar.left), twipsToPixels(bar.top)), natural));
        image->setVisible(bar.visible);
    }
    for (QWidget* line : lines_)
        line->setVisible(state.linesVisible);
    gameOver_->setVisible(state.gameOverVisible);
    title_->setVisible(state.titleVisible);
    credit_->setVisible(state.creditVisible);
}
