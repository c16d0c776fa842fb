#pragma once

#include "mixer.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// Keeps the left channel of everything the mixer mixes, so tests can read
// what would have reached the speakers. The dummy driver mixes in real time;
// tests wait on mixed frames, with a generous safety timeout.
class MixRecorder final : public Mixer::Watch {
public:
    using Samples = std::vector<std::int16_t>;

    MixRecorder();
    ~MixRecorder() override;
    MixRecorder(const MixRecorder&) = delete;
    MixRecorder& operator=(const MixRecorder&) = delete;

    std::size_t frames() const;
    std::size_t bufferFrames() const;
    Samples samples() const;

    // Blocks until `done` holds for the samples so far; false on timeout.
    bool waitUntil(const std::function<bool(const Samples&)>& done);
    bool waitForFrames(std::size_t count);

private:
    void mixed(const Mixer::Sample* samples, int frames) override;

    mutable std::mutex mutex_;
    std::condition_variable mixed_;
    Samples left_;
    std::size_t bufferFrames_ = 0;
};

// The first frame at or after `from` whose level reaches `threshold`.
std::optional<std::size_t> firstAudible(const MixRecorder::Samples& samples, std::size_t from, int threshold);
