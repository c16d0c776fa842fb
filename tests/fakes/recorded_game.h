#pragma once

#include "game_parts.h"
#include "recording_sound.h"
#include "unit_random.h"

#include <cstdint>

// The game wired as the player's, over a recording sound, its arming heights
// drawn from a fixed seed: the same run every time. Build it after the
// application object and the font stand-ins.
struct RecordedGame {
    explicit RecordedGame(std::uint64_t seed)
        : unit(seed)
    {
    }

    RecordingSound sound;
    UnitRandom unit;
    GameParts parts{sound, sound, [this] { return unit(); }};
};
