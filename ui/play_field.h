#pragma once

#include "game_state.h"
#include "ratio_picture.h"

#include <QFrame>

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
    RatioPicture& pictureOf(Look look);

    RatioPicture freshBar_;
    RatioPicture hitBadge_;
    RatioPicture missBadge_;
    std::array<BarPicture*, 5> bars_{};
    std::array<QWidget*, 5> lines_{};
    QLabel* gameOver_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* credit_ = nullptr;
};
