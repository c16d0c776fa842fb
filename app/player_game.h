#pragma once

#include "background_game_sound.h"
#include "desktop_bell.h"
#include "game_parts.h"
#include "sdl_game_sound.h"
#include "unit_random.h"

// The game as the player gets it: the sound first, since the rules hold on to
// it, loading on a thread of its own so that the window shows without waiting
// for the audio device or the music; the desktop's bell; a fresh seed. The
// start-up benchmarks build the same, so they pay for what the player's
// start-up pays for.
struct PlayerGame {
    BackgroundGameSound sound{
        [](std::stop_token stop) { return std::make_unique<SdlGameSound>(defaultSoundDirs(), std::cerr, stop); }};
    DesktopBell bell;
    UnitRandom unit{UnitRandom::freshSeed()};
    GameParts parts{sound, bell, [this] { return unit(); }};
};
