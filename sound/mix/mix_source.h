#pragma once

#include <chrono>
#include <cstdint>

// What a stream pulls its sound from, on the stream's own thread: the game's
// mixer, or a watch around it that a test or a benchmark puts in between
// (watched_mix.h). Nothing behind it may wait or allocate.
class MixSource {
public:
    using Sample = std::int16_t;
    using Clock = std::chrono::steady_clock;

    virtual ~MixSource() = default;

    // Writes the next `frames` frames of interleaved stereo over `out`.
    virtual void mix(Sample* out, int frames) = 0;
    // When a stream last asked for a mix: a server that hung stops asking.
    virtual Clock::time_point lastMixAt() const = 0;
};
