/*
 * Collects the left channel of each mix on the stream's thread, while the test's thread reads it
 * or sleeps until it holds what the test wants. One mutex guards the samples and the latest buffer
 * size.
 */
#include "mix_recorder.h"

#include <chrono>
#include <cstdlib>

namespace {

constexpr auto kSafetyTimeout = std::chrono::seconds(15);

} // namespace

MixRecorder::MixRecorder()
{
    Mixer::watchEveryMix(this);
}

MixRecorder::~MixRecorder()
{
    Mixer::watchEveryMix(nullptr); // no mix reaches this after that
}

// Runs on the stream's thread: copies samples only.
void MixRecorder::mixed(const Mixer::Sample* samples, int frames)
{
    {
        std::lock_guard lock(mutex_);
        bufferFrames_ = static_cast<std::size_t>(frames);
        for (int frame = 0; frame < frames; ++frame)
            left_.push_back(samples[2 * frame]);
    }
    mixed_.notify_all();
}

std::size_t MixRecorder::frames() const
{
    std::lock_guard lock(mutex_);
    return left_.size();
}

std::size_t MixRecorder::bufferFrames() const
{
    std::lock_guard lock(mutex_);
    return bufferFrames_;
}

MixRecorder::Samples MixRecorder::samples() const
{
    std::lock_guard lock(mutex_);
    return left_;
}

bool MixRecorder::waitUntil(const std::function<bool(const Samples&)>& done)
{
    std::unique_lock lock(mutex_);
    // `done` runs with the mutex held, so it must not call frames() or samples(), which lock it
    // again. It is checked before the first sleep too, so samples already there count.
    return mixed_.wait_for(lock, kSafetyTimeout, [&] { return done(left_); });
}

bool MixRecorder::waitForFrames(std::size_t count)
{
    return waitUntil([count](const Samples& samples) { return samples.size() >= count; });
}

std::optional<std::size_t> firstAudible(const MixRecorder::Samples& samples, std::size_t from, int threshold)
{
    for (std::size_t frame = from; frame < samples.size(); ++frame) {
        // The sample is widened to int first, so even -32768 has a level: 32768.
        if (std::abs(samples[frame]) >= threshold)
            return frame;
    }
    return std::nullopt;
}
