#pragma once

#include "about_window.h"
#include "arming_heights.h"
#include "background_game_sound.h"
#include "desktop_bell.h"
#include "game.h"
#include "game_window.h"
#include "machine_sys_info.h"
#include "sdl_game_sound.h"
#include "unit_random.h"

// Every part of the game, built and wired in order: the sound first, since the
// rules hold on to it, the window last. The sound loads on a thread of its own,
// so the window shows without waiting for the audio device or the music. The
// benchmarks build the same parts, so they pay for what the player's start-up
// pays for. Build it after the application object and the font stand-ins.
struct GameParts {
    BackgroundGameSound sound{[] { return std::make_unique<SdlGameSound>(defaultSoundDirs()); }};
    DesktopBell bell;
    UnitRandom unit{UnitRandom::freshSeed()};
    ArmingHeights heights{[this] { return unit(); }};
    Game game{sound, bell, heights};
    MachineSysInfo machine;
    SysInfoServices sysInfo = machine.services();
    GameWindow window{game, [this](QWidget* owner) { showAboutWindow(owner, sysInfo); }};
};
