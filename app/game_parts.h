#pragma once

#include "about_window.h"
#include "arming_heights.h"
#include "game.h"
#include "game_window.h"
#include "machine_sys_info.h"

#include <functional>
#include <utility>

// The rules and the windows, built and wired in order over a sound and a bell
// that outlive them, with arming heights drawn from unitDraw. The player's
// game hands in the real sound (PlayerGame); the tests and benchmarks hand in
// a recording one, so they drive the same wiring the player gets. Build it
// after the application object and the font stand-ins.
struct GameParts {
    GameParts(GameSound& sound, SystemBell& bell, std::function<double()> unitDraw)
        : heights(std::move(unitDraw))
        , game(sound, bell, heights)
    {
    }

    ArmingHeights heights;
    Game game;
    MachineSysInfo machine;
    SysInfoServices sysInfo = machine.services();
    GameWindow window{game, [this](QWidget* owner) { showAboutWindow(owner, sysInfo); }};
};
