#pragma once

#include "game_sound.h"
#include "system_bell.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// Stands in for the sound and the bell. It keeps every call the rules make,
// a byte each, so that a run of a million ticks fits; counts what the long
// runs check; and notes when a lane was last restarted, which the benchmarks
// time a key-down against.
class RecordingSound : public GameSound, public SystemBell {
public:
    void startMusic() override
    {
        record(kMusicOn);
        ++musicStarts;
        restartsThisGame = 0;
    }
    void stopMusic() override { record(kMusicOff); }
    void restartLane(int lane) override
    {
        lastRestart = std::chrono::steady_clock::now();
        record(static_cast<std::int8_t>(lane));
        ++restarts;
        ++restartsThisGame;
    }
    void ring() override
    {
        record(kBell);
        ++bells;
    }

    // The calls since the last clearCalls(), in order, as short words:
    // "music on", "music off", "lane 2", "bell".
    std::vector<std::string> calls() const
    {
        std::vector<std::string> words;
        for (std::int8_t call : calls_) {
            switch (call) {
            case kMusicOn:
                words.push_back("music on");
                break;
            case kMusicOff:
                words.push_back("music off");
                break;
            case kBell:
                words.push_back("bell");
                break;
            default:
                words.push_back("lane " + std::to_string(call));
            }
        }
        return words;
    }
    // Forgets the calls so far; the counts go on.
    void clearCalls() { calls_.clear(); }

    long musicStarts = 0;
    long bells = 0;
    long restarts = 0;
    long restartsThisGame = 0; // since the last START asked for the music
    std::chrono::steady_clock::time_point lastRestart;

private:
    // A lane's call is its number, 0..3; the others lie below.
    static constexpr std::int8_t kMusicOn = -1;
    static constexpr std::int8_t kMusicOff = -2;
    static constexpr std::int8_t kBell = -3;

    void record(std::int8_t call) { calls_.push_back(call); }

    std::vector<std::int8_t> calls_;
};
