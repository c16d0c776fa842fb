// How soon a hit is heard: the time from restartLane() to the first
// non-silent sample of that lane in the mixed output, over 50 restarts.
// Uses the real device if there is one, else SDL's dummy driver. A real
// device adds its own output latency on top, which is not measured here.
#include "sdl_game_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRestarts = 50;

// Watches the mix on SDL's audio thread; touches no Mix_* function there.
struct FirstSound {
    std::mutex mutex;
    std::condition_variable changed;
    int rate = 0;
    int bufferFrames = 0;
    bool silent = true;                         // the whole last buffer was silent
    std::optional<Clock::time_point> heardAt;   // when the first sound after arming was mixed

    static void onMix(void* self, std::uint8_t* stream, int bytes)
    {
        auto& probe = *static_cast<FirstSound*>(self);
        const int frames = bytes / 4;
        const auto now = Clock::now();
        int first = -1;
        for (int frame = 0; frame < frames && first < 0; ++frame) {
            std::int16_t left;
            std::memcpy(&left, stream + 4 * frame, sizeof left);
            if (left != 0)
                first = frame;
        }
        {
            std::lock_guard lock(probe.mutex);
            probe.bufferFrames = frames;
            probe.silent = first < 0;
            if (first >= 0 && !probe.heardAt)
                probe.heardAt = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(first) / probe.rate));
        }
        probe.changed.notify_all();
    }
};

std::unique_ptr<SdlGameSound> openSound()
{
    auto sound = std::make_unique<SdlGameSound>(defaultSoundDirs());
    int rate = 0;
    if (Mix_QuerySpec(&rate, nullptr, nullptr) || std::getenv("SDL_AUDIODRIVER"))
        return sound;
    std::puts("no audio device: measuring on SDL's dummy driver");
    sound.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::make_unique<SdlGameSound>(defaultSoundDirs());
}

} // namespace

int main()
{
    const auto sound = openSound();
    FirstSound probe;
    if (!Mix_QuerySpec(&probe.rate, nullptr, nullptr)) {
        std::puts("no audio device: nothing measured");
        return 0;
    }
    Mix_SetPostMix(&FirstSound::onMix, &probe);

    double total = 0;
    double worst = 0;
    int heard = 0;
    for (int restart = 0; restart < kRestarts; ++restart) {
        std::unique_lock lock(probe.mutex);
        // Start from silence so the first sound is this lane's.
        probe.changed.wait_for(lock, std::chrono::seconds(5), [&] { return probe.silent; });
        probe.heardAt.reset();
        const double bufferSeconds = double(probe.bufferFrames) / probe.rate;
        lock.unlock();
        // Presses come at any moment, not just after a mix: spread the calls
        // evenly over one buffer period.
        std::this_thread::sleep_for(std::chrono::duration<double>(bufferSeconds * (restart % 10) / 10));

        const auto called = Clock::now();
        sound->restartLane(restart % 4);

        lock.lock();
        if (!probe.changed.wait_for(lock, std::chrono::seconds(5), [&] { return probe.heardAt.has_value(); }))
            continue;
        const double ms = std::chrono::duration<double, std::milli>(*probe.heardAt - called).count();
        total += ms;
        worst = std::max(worst, ms);
        ++heard;
    }
    Mix_SetPostMix(nullptr, nullptr);

    std::printf("audio driver %s, %d Hz, %d-frame buffers (%.1f ms)\n", SDL_GetCurrentAudioDriver(), probe.rate,
        probe.bufferFrames, 1000.0 * probe.bufferFrames / probe.rate);
    if (heard == 0) {
        std::puts("no restart was heard (are the sound files beside the program?)");
        return 0;
    }
    std::printf("restart to first sound mixed, %d of %d restarts heard: mean %.2f ms, worst %.2f ms\n", heard,
        kRestarts, total / heard, worst);
    return 0;
}
