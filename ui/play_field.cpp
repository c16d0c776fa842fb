/*
 * Builds the play field and keeps its controls in step with the game. The frame holds one inner
 * area, and the bars, lines, badges and texts are children of that area, stacked in the order the
 * constructor makes them. display() then copies a GameState onto them, pairing bars by index. The
 * bars share three pictures owned by the field, and a bar changes its look by being given another
 * of them.
 */
#include "play_field.h"

#include "bar_picture.h"
#include "control_names.h"
#include "field_line.h"
#include "fonts.h"
#include "pictures.h"
#include "text_label.h"
#include "twips.h"

#include <QLabel>

namespace {

QLabel* makeColouredText(const char* name, const QString& text, QColor colour, const QFont& font, QRect box,
                         QWidget* area)
{
    QLabel* label = makeTextLabel(name, text, font, box, area);
    setTextColour(label, colour);
    return label;
}

void makeImage(const char* name, RatioPicture& picture, const layout::Box& box, QWidget* area)
{
    auto* image = new BarPicture(picture, area);
    image->setObjectName(name);
    // The layout gives only the corner; the size comes from the picture, which waits for its
    // drawing if that still runs.
    image->setGeometry(QRect(pixelRect(box).topLeft(), picture.size()));
    // Stays hidden: display() shows a badge by giving a bar the badge's picture.
    image->hide();
}

} // namespace

PlayField::PlayField(QWidget* parent)
    : QFrame(parent)
    , freshBar_(pictures::of(pictures::freshBar, devicePixelRatioF()))
    , hitBadge_(pictures::of(pictures::hitBadge, devicePixelRatioF()))
    , missBadge_(pictures::of(pictures::missBadge, devicePixelRatioF()))
{
    setObjectName(controlNames::playField);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(layout::playFieldFramePixels);
    // Both Tab and a click can give the field the focus, so a click here takes it off a lane
    // button.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    // The field is painted in the colour scheme's menu-text colour, by its
    // inner area: the frame covers the rest.
    QPalette palette = this->palette();
    // The inner area inherits this palette and fills itself with the Window colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    setPalette(palette);

    // The inner area clips its children, so a bar above the field shows only its lower part.
    // It paints the field's ground: being opaque, it spares the frame around
    // it a repaint each time a bar moves.
    auto* area = new QWidget(this);
    constexpr int frame = layout::playFieldFramePixels;
    // The offset equals the line width set above, so the area starts just inside the frame and
    // does not cover it.
    area->setGeometry(frame, frame, layout::fieldInnerArea.width, layout::fieldInnerArea.height);
    // Clicks on the area and its children fall through to the field, which takes the focus.
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->setAutoFillBackground(true);

    // Made from the bottommost to the topmost: each covers those made before it.
    lines_[0] = makeLine(0, Qt::red, area);
    lines_[1] = makeLine(1, QColor(255, 255, 0), area);
    lines_[2] = makeLine(2, Qt::red, area);
    lines_[3] = makeLine(3, QColor(255, 0, 255), area);
    bars_[0] = makeBar(0, area);
    bars_[1] = makeBar(1, area);
    bars_[2] = makeBar(2, area);
    makeImage(controlNames::hitBadge, hitBadge_, layout::hitBadge, area);
    makeImage(controlNames::missBadge, missBadge_, layout::missBadge, area);
    gameOver_ = makeColouredText(controlNames::gameOver, QStringLiteral("GAME OVER"), QColor(0, 255, 0),
                                 fonts::sized(fonts::gothicProportional, 24), pixelRect(layout::gameOver), area);
    // display() uses all five entries unchecked, so kSpareBar must be 4, the one index the other
    // assignments leave.
    bars_[kSpareBar] = makeBar(kSpareBar, area);
    // Made after bars 0 to 2, the spare bar and GAME OVER, so it is drawn across them; only the
    // title, the credit and bar 3 lie above it.
    lines_[4] = makeLine(4, QColor(0, 255, 0), area);
    title_ = makeColouredText(controlNames::title, QStringLiteral("Nolu"), QColor(0, 255, 0),
                              fonts::sized(fonts::reisho, 48), pixelRect(layout::title), area);
    credit_ = makeColouredText(controlNames::credit, QStringLiteral("(C) 2026 Nolu"), QColor(255, 0, 0),
                               fonts::sized(fonts::reisho, 12), pixelRect(layout::credit), area);
    bars_[3] = makeBar(3, area);

    gameOver_->hide();
}

BarPicture* PlayField::makeBar(int index, QWidget* area)
{
    // Every bar starts with the fresh look; display() sets the real one.
    auto* bar = new BarPicture(freshBar_, area);
    bar->setObjectName(QString::fromStdString(controlNames::bar(index)));
    bar->hide();
    return bar;
}

QWidget* PlayField::makeLine(int index, QColor colour, QWidget* area)
{
    auto* line = new FieldLine(colour, area);
    line->setObjectName(QString::fromStdString(controlNames::line(index)));
    // The index picks both the name and the place, which stays fixed; later only the visibility
    // changes.
    line->setGeometry(toQRect(layout::lines[index].inPixels()));
    line->hide();
    return line;
}

// Returns a reference because a RatioPicture holds a std::future and cannot be copied.
RatioPicture& PlayField::pictureOf(Look look)
{
    switch (look) {
    case Look::HitBadge:
        return hitBadge_;
    case Look::MissBadge:
        return missBadge_;
    case Look::FreshBar:
        break;
    }
    // Reached for FreshBar. With no default in the switch, compilers can warn when a new Look has
    // no case.
    return freshBar_;
}

void PlayField::display(const GameState& state)
{
    // A bar's index also fixes its stacking, so reordering the state's bars would change which one
    // covers which.
    for (size_t i = 0; i < bars_.size(); ++i) {
        const Bar& bar = state.bars[i];
        BarPicture* image = bars_[i];
        RatioPicture& picture = pictureOf(bar.look);
        image->setPicture(picture);
        // Every look is seen at its natural size with its corner at (left, top).
        image->setGeometry(QRect(QPoint(layout::pixels(bar.left), layout::pixels(bar.top)), picture.size()));
        // Comes after the picture and the geometry, so a bar that appears is already in place with
        // its new look.
        image->setVisible(bar.visible);
    }
    for (QWidget* line : lines_)
        line->setVisible(state.linesVisible);
    gameOver_->setVisible(state.gameOverVisible);
    title_->setVisible(state.titleVisible);
    credit_->setVisible(state.creditVisible);
}
