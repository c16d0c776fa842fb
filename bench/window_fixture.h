#pragma once

#include "control_names.h"
#include "recorded_game.h"

#include <QAction>
#include <QTimer>

// The game wired as the player's, over a recording sound with a fixed seed:
// what the in-process benchmarks drive. Build it after the application object.
struct WindowFixture : RecordedGame {
    WindowFixture()
        : RecordedGame(20240601)
    {
    }

    GameWindow& window = parts.window;
    Game& game = parts.game;

    QTimer* timer() const { return window.findChild<QTimer*>(controlNames::tickTimer); }
    void start() { window.findChild<QAction*>(controlNames::startCommand)->trigger(); }
};
