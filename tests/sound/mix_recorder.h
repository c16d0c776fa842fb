#pragma once

#include "watched_mix.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Keeps the left channel of every mix it watches (WatchedMix), so tests can
// read what would have reached the speakers. On the stream's thread it only
// copies into room it was given beforehand and moves a count on: no lock,
// no allocation. The dummy driver mixes in real time; tests wait on mixed
// frames, with a generous safety timeout.
class MixRecorder final : public MixWatch {
public:
    // What was mixed so far; it stays as it is while the recorder lives.
    using Samples = std::span<const std::int16_t>;

    MixRecorder();
    MixRecorder(const MixRecorder&) = delete;
    MixRecorder& operator=(const MixRecorder&) = delete;

    std::size_t frames() const;
    std::size_t bufferFrames() const;
    Samples samples() const;

    // Waits until `done` holds for the samples so far; false on timeout.
    bool waitUntil(const std::function<bool(Samples)>& done) const;
    bool waitForFrames(std::size_t count) const;

private:
    void mixed(const MixSource::Sample* samples, int frames) override;

    std::vector<std::int16_t> left_; // sized once: the stream's thread fills the first frames_
    std::atomic<std::size_t> frames_ = 0;
    std::atomic<std::size_t> bufferFrames_ = 0;
};

// The first frame at or after `from` whose level reaches `threshold`.
std::optional<std::size_t> firstAudible(MixRecorder::Samples samples, std::size_t from, int threshold);
