#pragma once

#include <QObject>

class Game;
class QMainWindow;

// A player who never misses: right after every tick of Timer1 it presses the
// key of each lane whose bar has just entered the judgement window, through
// the window's own key path. Should a game still be lost, it starts the next.
class Autoplayer : public QObject {
public:
    Autoplayer(QMainWindow& window, const Game& game);

    int restarts() const { return restarts_; }

private:
    void afterTick();

    QMainWindow& window_;
    const Game& game_;
    int restarts_ = 0;
};
