#pragma once

#include "arming_heights.h"
#include "control_names.h"
#include "game.h"
#include "game_window.h"
#include "silent_sound.h"
#include "unit_random.h"

#include <QAction>
#include <QTimer>

// The real game window over silent sound with a fixed seed: what the
// in-process benchmarks drive. Build it after the application object.
struct WindowFixture {
    SilentSound sound;
    UnitRandom unit{20240601};
    ArmingHeights heights{[this] { return unit(); }};
    Game game{sound, sound, heights};
    GameWindow window{game, [](QWidget*) {}};

    QTimer* timer() const { return window.findChild<QTimer*>(controlNames::tickTimer); }
    void start() { window.findChild<QAction*>(controlNames::startCommand)->trigger(); }
};
