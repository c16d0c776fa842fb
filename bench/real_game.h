#pragma once

#include "about_window.h"
#include "arming_heights.h"
#include "desktop_bell.h"
#include "game.h"
#include "game_window.h"
#include "machine_sys_info.h"
#include "sdl_game_sound.h"
#include "unit_random.h"

// The game's parts built and wired in the same order as app/main.cpp does,
// so the benchmarks pay for what the player's start-up pays for. Build it
// after the application object and the font stand-ins.
struct RealGame {
    SdlGameSound sound{defaultSoundDirs()};
    DesktopBell bell;
    UnitRandom unit{UnitRandom::freshSeed()};
    ArmingHeights heights{[this] { return unit(); }};
    Game game{sound, bell, heights};
    MachineSysInfo machine;
    SysInfoServices sysInfo = machine.services();
    GameWindow window{game, [this](QWidget* owner) { showAboutWindow(owner, sysInfo); }};
};
