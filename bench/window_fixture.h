#pragma once

#include "control_names.h"
#include "recorded_game.h"

#include <QAction>
#include <QTimer>

// The game wired as the player's, over a recording sound with a fixed seed
// or the arming heights of unitDraw: what the in-process benchmarks drive.
// Build it after the application object.
struct WindowFixture : RecordedGame {
    WindowFixture()
        : RecordedGame(20240601)
    {
    }
    explicit WindowFixture(std::function<double()> unitDraw)
        : RecordedGame(std::move(unitDraw))
    {
    }

    GameWindow& window = parts.window;
    Game& game = parts.game;

    QTimer* timer() const { return window.findChild<QTimer*>(controlNames::tickTimer); }
    void start() { window.findChild<QAction*>(controlNames::startCommand)->trigger(); }
};
