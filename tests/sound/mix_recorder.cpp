/*
 * The stream's thread appends to a buffer of fixed size and then publishes the new length; a
 * test's thread takes that length first and looks only at the samples below it. The waits poll
 * this growing view with a predicate until it holds or time runs out.
 */
#include "mix_recorder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr auto kSafetyTimeout = std::chrono::seconds(15);
// Longer than any test records: a minute at the mix rate.
constexpr std::size_t kRoomFrames = 60 * 48000;
// How often a wait looks again: well under a buffer of the dummy driver.
constexpr auto kLookEvery = std::chrono::milliseconds(1);

} // namespace

MixRecorder::MixRecorder()
    : left_(kRoomFrames)
{
}

// Runs on the stream's thread: copies samples only.
void MixRecorder::mixed(const MixSource::Sample* samples, int frames)
{
    const std::size_t had = frames_.load(std::memory_order_relaxed);
    // Once the room is full this is 0: further frames are dropped and the count stands still at
    // 2,880,000.
    const std::size_t kept = std::min(static_cast<std::size_t>(frames), left_.size() - had);
    for (std::size_t frame = 0; frame < kept; ++frame)
        left_[had + frame] = samples[2 * frame];
    bufferFrames_.store(static_cast<std::size_t>(frames), std::memory_order_relaxed);
    // Stored last, with release: whoever acquires this count in frames() also sees the samples
    // below it and the buffer size.
    frames_.store(had + kept, std::memory_order_release);
}

std::size_t MixRecorder::frames() const
{
    return frames_.load(std::memory_order_acquire);
}

std::size_t MixRecorder::bufferFrames() const
{
    return bufferFrames_.load(std::memory_order_relaxed);
}

MixRecorder::Samples MixRecorder::samples() const
{
    return {left_.data(), frames()};
}

bool MixRecorder::waitUntil(const std::function<bool(Samples)>& done) const
{
    const auto end = std::chrono::steady_clock::now() + kSafetyTimeout;
    while (!done(samples())) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(kLookEvery);
    }
    return true;
}

bool MixRecorder::waitForFrames(std::size_t count) const
{
    return waitUntil([count](Samples samples) { return samples.size() >= count; });
}

std::optional<std::size_t> firstAudible(MixRecorder::Samples samples, std::size_t from, int threshold)
{
    for (std::size_t frame = from; frame < samples.size(); ++frame) {
        // The sample widens to int first, so -32768 gives 32768 instead of overflowing.
        if (std::abs(samples[frame]) >= threshold)
            return frame;
    }
    return std::nullopt;
}
