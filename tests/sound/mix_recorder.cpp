#include "mix_recorder.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <SDL_mixer.h>

namespace {

constexpr auto kSafetyTimeout = std::chrono::seconds(15);

} // namespace

MixRecorder::MixRecorder()
{
    Mix_SetPostMix(&MixRecorder::onMix, this);
}

MixRecorder::~MixRecorder()
{
    Mix_SetPostMix(nullptr, nullptr); // takes the audio lock: no callback runs after this
}

// Runs on SDL's audio thread: copies samples only, no Mix_* calls.
void MixRecorder::onMix(void* self, std::uint8_t* stream, int bytes)
{
    auto& recorder = *static_cast<MixRecorder*>(self);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t));
    {
        std::lock_guard lock(recorder.mutex_);
        recorder.bufferFrames_ = frames;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            std::int16_t left;
            std::memcpy(&left, stream + frame * 2 * sizeof left, sizeof left);
            recorder.left_.push_back(left);
        }
    }
    recorder.mixed_.notify_all();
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
    return mixed_.wait_for(lock, kSafetyTimeout, [&] { return done(left_); });
}

bool MixRecorder::waitForFrames(std::size_t count)
{
    return waitUntil([count](const Samples& samples) { return samples.size() >= count; });
}

std::optional<std::size_t> firstAudible(const MixRecorder::Samples& samples, std::size_t from, int threshold)
{
    for (std::size_t frame = from; frame < samples.size(); ++frame) {
        if (std::abs(samples[frame]) >= threshold)
            return frame;
    }
    return std::nullopt;
}
