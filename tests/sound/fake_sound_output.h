#pragma once

#include "sound_mix.h"
#include "sound_outlet.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The sound thread's two parts in one fake: an outlet whose server the test
// switches on and off, and the mix it plays. It keeps what reached it as
// words, each after the time the test set: "5.0 open", "5.0 music from 3.5",
// "9.0 music off", "9.2 lane 2", "10.0 close".
class FakeSoundOutput : public SoundOutlet, public SoundMix {
public:
    using Clock = std::chrono::steady_clock;

    double now = 0; // seconds, set by the test
    // The time on the test's clock: a stream that takes sound has just mixed.
    std::function<Clock::time_point()> clock = [] { return Clock::now(); };
    bool serverUp = true;
    bool serverOpensStreams = true;             // false: it answers, but every open fails
    bool streamDied = false;                    // the open stream stopped taking sound
    std::optional<Clock::time_point> lastAsked; // when the server last asked for sound; none: it asks all along
    double tuneSeconds = 60;
    std::string serverName = "PipeWire";
    std::vector<std::string> calls;

    std::string findServer() override { return serverUp ? "" : "no server"; }
    Opened open() override
    {
        if (!serverUp)
            return {false, "no server"};
        if (!serverOpensStreams)
            return {false, "the server would not open a stream"};
        note("open");
        streamDied = false;
        return {true, "the fake server"};
    }
    void close() override { note("close"); }
    std::string lost() override { return streamDied ? "the server died" : ""; }
    std::string server() const override { return serverName; }

    void playMusicFrom(double seconds) override { note("music from " + tenths(seconds)); }
    void stopMusic() override { note("music off"); }
    void readMusicAhead(double) override { }
    void restartLane(int lane) override
    {
        note("lane " + std::to_string(lane));
        ++hitsStarted_.at(static_cast<std::size_t>(lane));
    }
    double musicSeconds() const override { return tuneSeconds; }
    Clock::time_point lastMixAt() const override { return lastAsked ? *lastAsked : clock(); }
    MixedHits mixedHits() const override
    {
        MixedHits hits;
        for (std::size_t lane = 0; lane < hits.started.size(); ++lane)
            hits.started[lane] = hitsStarted_[lane];
        return hits;
    }

private:
    static std::string tenths(double seconds)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", seconds);
        return text;
    }
    void note(const std::string& what) { calls.push_back(tenths(now) + " " + what); }

    std::array<std::atomic<long>, kLanes> hitsStarted_{};
};
