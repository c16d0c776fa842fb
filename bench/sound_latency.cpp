// How soon the game's sounds are heard, through the sound thread as the
// player's game asks for them: from restartLane() to the lane's first mixed
// sample, over 200 restarts at every moment of a buffer; and START on an open
// stream: how long startMusic() keeps the caller, and how soon the tune's
// first note is mixed after it. SDL's dummy driver mixes in real time like a device; a real
// device adds its own output latency, not measured here. The sounds are the
// tests' stand-ins, which sound from their first frame: the figures are the
// mixing's, not the attack of a sound file.
#include "mix_format.h"
#include "mix_probe.h"
#include "report.h"
#include "statistics.h"
#include "test_sounds.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = MixProbe::Clock;
constexpr int kRestarts = 200;
constexpr int kStarts = 20;
constexpr double kTargetRestartMs = 6.0;
constexpr double kTargetStartCallMs = 1.0;
constexpr auto kLimit = std::chrono::seconds(5);

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Calls `act` at a moment spread evenly over one buffer period, from silence,
// and gives how long the call took and how soon its sound was mixed. `quiet`
// then silences what it started, if it would go on for long.
template <typename Act, typename Quiet>
bool measureOnce(MixProbe& probe, int index, Act act, Quiet quiet, std::vector<double>& callMs,
                 std::vector<double>& heardMs)
{
    if (!probe.armAfterSilence(kLimit))
        return false;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(probe.periodMs() * (index % 10) / 10));
    const auto called = Clock::now();
    act();
    const auto returned = Clock::now();
    const auto heard = probe.waitHeard(kLimit);
    if (!heard)
        return false;
    callMs.push_back(msBetween(called, returned));
    heardMs.push_back(msBetween(called, *heard));
    quiet();
    return true;
}

} // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const TestSounds files;
    MixProbe probe;
    const auto opened = openPlayersSound(probe, {files.dir()});
    if (!opened) {
        reportRow("Lane restart to first mixed sample", "not measured: no stream opened");
        return 0;
    }
    BackgroundGameSound& sound = *opened;
    // The game goes on, its short tune over: the stream stays open and silent.
    std::this_thread::sleep_for(std::chrono::duration<double>(TestSounds::kTuneLength + 0.3));

    std::vector<double> restartCall;
    std::vector<double> restartHeard;
    for (int restart = 0; restart < kRestarts; ++restart)
        measureOnce(
            probe, restart, [&] { sound.restartLane(restart % 4); }, [] {}, restartCall, restartHeard);

    std::vector<double> startCall;
    std::vector<double> startHeard;
    for (int start = 0; start < kStarts; ++start)
        measureOnce(
            probe, start, [&] { sound.startMusic(); }, [&] { sound.stopMusic(); }, startCall, startHeard);

    const double period = probe.periodMs();
    const std::string buffer = std::to_string(static_cast<int>(period * mixFormat::kRate / 1000 + 0.5)) +
        "-frame buffers, " + SDL_GetCurrentAudioDriver() + " driver";
    if (restartHeard.empty() || startHeard.empty()) {
        reportRow("Lane restart / START to first mixed sample",
                  "not measured: nothing was heard (sound files beside the program?)");
        return 0;
    }
    const Summary heard = summarize(restartHeard);
    double mean = 0;
    for (const double ms : restartHeard)
        mean += ms / static_cast<double>(restartHeard.size());
    reportRow("Lane restart to first mixed sample, mean / p99 / worst of " + std::to_string(restartHeard.size()) +
                  " (" + buffer + ")",
              fixed(mean, 2) + " / " + fixed(heard.p99, 2) + " / " + fixed(heard.max, 2) + " ms",
              "worst <= " + fixed(kTargetRestartMs, 0) + " ms", verdict(heard.max <= kTargetRestartMs));
    const Summary call = summarize(startCall);
    const Summary first = summarize(startHeard);
    reportRow("START: startMusic() call, worst of " + std::to_string(startCall.size()),
              fixed(call.max * 1000, 0) + " us", "<= " + fixed(kTargetStartCallMs, 0) + " ms",
              verdict(call.max <= kTargetStartCallMs));
    reportRow("START to the tune's first mixed sample, worst of " + std::to_string(startHeard.size()),
              fixed(first.max, 2) + " ms", "<= one buffer (" + fixed(period, 1) + " ms)", verdict(first.max <= period));
    std::printf("sound_restart_mean_ms=%.3f\n", mean);
    return 0;
}
