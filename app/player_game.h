#pragma once

#include "background_game_sound.h"
#include "desktop_bell.h"
#include "game_parts.h"
#include "sound_engine_loader.h"
#include "unit_random.h"

#include <iostream>

// The game as the player gets it: the sound first, since the rules hold on to
// it, on a thread of its own that loads the sound engine and its files once
// the window shows and opens a stream only while a game runs; the desktop's
// bell; a fresh seed. The start-up benchmarks build the same, so they pay for
// what the player's start-up pays for.
struct PlayerGame {
    BackgroundGameSound sound{[](std::stop_token) { return loadSoundOutput(defaultSoundDirs(), std::cerr); },
                              std::cerr};
    DesktopBell bell;
    UnitRandom unit{UnitRandom::freshSeed()};
    GameParts parts{sound, bell, [this] { return unit(); }};
};
