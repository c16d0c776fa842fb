#pragma once

#include "game_sound.h"
#include "system_bell.h"

#include <array>

// Counts what the rules ask of the sound, for runs far too long to record
// every call. Restarts are counted per game: START asks for the music.
class CountingSound : public GameSound, public SystemBell {
public:
    void startMusic() override
    {
        ++musicStarts;
        restartsThisGame = 0;
    }
    void stopMusic() override { ++musicStops; }
    void restartLane(int lane) override
    {
        ++restarts[lane];
        ++restartsThisGame;
    }
    void ring() override { ++bells; }

    long musicStarts = 0;
    long musicStops = 0;
    long bells = 0;
    long restartsThisGame = 0;
    std::array<long, 4> restarts{};
};
