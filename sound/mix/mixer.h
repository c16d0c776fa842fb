#pragma once

#include "mix_source.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

// The game's mixer: a few sounds in the mix format (mix_format.h), each of
// which can be restarted from any frame of it at any time, mixed into the
// buffers an audio stream asks for. A sound plays on one of two voices of
// its own: a restart fades the sounding start out quickly on one voice while
// the new start plays on the other, so no restart clicks and no sound ever
// takes another's voice.
//
// Sounds are added before any stream mixes. Restarts and stops may come from
// any thread, one at a time; they are handed to the stream's thread without
// a lock, so a realtime stream never waits on the game's threads.
class Mixer final : public MixSource {
public:
    using SoundId = int;

    // `samples` are interleaved stereo frames, which must outlive the mixer;
    // `gain` scales them (1 plays them as they are).
    SoundId addSound(std::span<const Sample> samples, float gain);

    // Fades the sound out if it plays and plays it from `frame` frames into
    // it; nothing past its end. Heard from the next mix on.
    void restartFrom(SoundId sound, long frame);
    // Fades the sound out, from the next mix on.
    void stop(SoundId sound);
    // How many frames the sound lasts.
    long frames(SoundId sound) const;

    // Writes the next `frames` frames of the mix over `out`: for the stream's thread.
    void mix(Sample* out, int frames) override;
    Clock::time_point lastMixAt() const override;

    // What became of a sound's restarts so far: started in a mix, or left
    // out because the queue to the stream's thread was full.
    struct Restarts {
        long started = 0;
        long queueFull = 0;
    };
    Restarts restarts(SoundId sound) const;

    // Frames over which a restart or a stop fades a sound out: 3 ms, short
    // enough to go unheard, long enough not to click.
    static constexpr int kFadeFrames = 144;

private:
    struct Voice {
        long next = 0;    // frame of the sound it plays next
        long end = 0;     // it stops here: the sound's end, or its fade's
        int fadeFrom = 0; // frames left in the fade when it began; 0 while not fading
    };
    struct Sound {
        std::span<const Sample> samples;
        std::int32_t gain; // of 1 << 15
        std::array<Voice, 2> voices;
        int sounding = 0; // the voice of the latest start
    };
    // Counted on the stream's thread and the callers' alike, so atomics,
    // kept apart from the sounds: those are copied as they are added.
    struct RestartCounts {
        std::atomic<long> started{0};
        std::atomic<long> queueFull{0};
    };
    static_assert(std::atomic<long>::is_always_lock_free, "the stream's thread counts without a lock");
    // More sounds than the game has; a fixed number, so counting never allocates.
    static constexpr std::size_t kMostSounds = 8;

    // A restart from `frame`, or a stop (kStop), on its way to the stream's thread.
    struct Command {
        SoundId sound = 0;
        long frame = 0;
    };
    static constexpr long kStop = -1;
    // Hits and starts that wait for the next mix: far more than a game
    // sends in a buffer's time. Only a server that takes no sound lets it
    // fill, and then the newest are not heard, as nothing is, and counted.
    static constexpr std::size_t kWaiting = 256;

    static constexpr int kChannels = 2;
    // The mix is summed in blocks of this many frames, so a stream of any
    // buffer size mixes without allocating.
    static constexpr int kBlockFrames = 512;

    bool knows(SoundId sound) const;
    void send(Command command);
    void takeCommands();
    static void fadeOut(Voice& voice);
    void mixBlock(Sample* out, int frames);
    void mixVoice(const Sound& sound, Voice& voice, std::int32_t* into, int frames) const;

    std::vector<Sound> sounds_;
    std::array<RestartCounts, kMostSounds> restartCounts_{};
    // A ring from the callers to the stream's thread: each side moves its own count on.
    std::array<Command, kWaiting> waiting_{};
    std::atomic<std::size_t> sent_{0};
    std::atomic<std::size_t> taken_{0};
    std::array<std::int32_t, kBlockFrames * kChannels> sum_{}; // a block before it is clipped to 16 bits
    std::atomic<Clock::rep> lastMix_{0};
};
