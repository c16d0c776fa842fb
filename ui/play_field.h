#pragma once

#include "game_state.h"

#include <QFrame>
#include <QPixmap>

#include <array>

class BarPicture;
class QLabel;

// The play field: a sunken frame whose inner area clips the falling bars, the
// lane guides, the judgement line, the title, the credit and GAME OVER.
class PlayField : public QFrame {
public:
    explicit PlayField(QWidget* parent);

    // Brings every control of the field in line with the game.
    void display(const GameState& state);

private:
    BarPicture* makeBar(int index, QWidget* area);
    QWidget* makeLine(int index, QColor colour, QWidget* area);
    const QPixmap& pictureOf(Look look) const;

    QPixmap freshBar_;
    QPixmap hitBadge_;
    QPixmap missBadge_;
    std::array<BarPicture*, 5> bars_{};
    std::array<QWidget*, 5> lines_{};
    QLabel* gameOver_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* credit_ = nullptr;
};
