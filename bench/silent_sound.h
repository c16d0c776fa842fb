#pragma once

#include "game_sound.h"
#include "system_bell.h"

#include <chrono>

// Sound and bell that make no noise: what the benchmarks measure is the game,
// not the mixer. Remembers when a lane was last asked to restart.
class SilentSound : public GameSound, public SystemBell {
public:
    void startMusic() override {}
    void stopMusic() override {}
    void restartLane(int) override
    {
        lastRestart = std::chrono::steady_clock::now();
        ++restarts;
    }
    void ring() override {}

    std::chrono::steady_clock::time_point lastRestart;
    long restarts = 0;
};
