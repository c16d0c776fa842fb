#pragma once

#include "game_parts.h"
#include "recording_sound.h"
#include "unit_random.h"

#include <cstdint>
#include <functional>
#include <utility>

// The game wired as the player's, over a recording sound. Its arming heights
// are chosen before the wiring, as the player's are: drawn from a fixed seed
// (the same run every time) or from a draw of the test's own. Build it after
// the application object and the font stand-ins.
struct RecordedGame {
    explicit RecordedGame(std::uint64_t seed)
        : RecordedGame([unit = UnitRandom(seed)]() mutable { return unit(); })
    {
    }
    explicit RecordedGame(std::function<double()> unitDraw)
        : parts(sound, sound, std::move(unitDraw))
    {
    }

    RecordingSound sound;
    GameParts parts;
};

// A draw that always gives 0: every arming height is 0, so the four bars fall
// level and reach the judgement window together.
inline double levelBarsDraw()
{
    return 0.0;
}
