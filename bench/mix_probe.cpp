#include "mix_probe.h"

#include "engine_loader.h"

#include <SDL_mixer.h>

#include <cstring>
#include <iostream>

MixProbe::MixProbe(std::size_t capacity)
    : durations_(capacity)
{
    Mix_QuerySpec(&rate_, nullptr, nullptr);
    Mix_HookMusic(&MixProbe::onStart, this);
    Mix_SetPostMix(&MixProbe::onEnd, this);
}

MixProbe::~MixProbe()
{
    unhook();
}

void MixProbe::unhook()
{
    // Each takes the audio lock: no callback runs after these.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);
}

double MixProbe::periodMs() const
{
    std::lock_guard lock(mutex_);
    return rate_ > 0 ? 1000.0 * bufferFrames_ / rate_ : 0;
}

void MixProbe::onStart(void* self, std::uint8_t*, int)
{
    static_cast<MixProbe*>(self)->started_ = Clock::now();
}

void MixProbe::onEnd(void* self, std::uint8_t* stream, int bytes)
{
    auto& probe = *static_cast<MixProbe*>(self);
    const auto now = Clock::now();
    if (probe.timed_ < probe.durations_.size())
        probe.durations_[probe.timed_++] = std::chrono::duration<float, std::milli>(now - probe.started_).count();

    const int frames = bytes / 4;
    int first = -1;
    for (int sample = 0; sample < 2 * frames && first < 0; ++sample) {
        std::int16_t value;
        std::memcpy(&value, stream + 2 * sample, sizeof value);
        if (value != 0)
            first = sample / 2;
    }
    {
        std::lock_guard lock(probe.mutex_);
        probe.bufferFrames_ = frames;
        probe.silent_ = first < 0;
        if (first >= 0 && !probe.heardAt_) {
            // Mixed by now, `first` frames into the buffer.
            probe.heardAt_ = now +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(first) / probe.rate_));
        }
    }
    probe.changed_.notify_all();
}

bool MixProbe::armAfterSilence(std::chrono::seconds limit)
{
    std::unique_lock lock(mutex_);
    const bool quiet = changed_.wait_for(lock, limit, [this] { return silent_; });
    heardAt_.reset();
    return quiet;
}

std::optional<MixProbe::Clock::time_point> MixProbe::waitHeard(std::chrono::seconds limit)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [this] { return heardAt_.has_value(); });
    return heardAt_;
}

std::vector<double> MixProbe::finish()
{
    unhook();
    return {durations_.begin(), durations_.begin() + static_cast<std::ptrdiff_t>(timed_)};
}

std::unique_ptr<BackgroundGameSound> openPlayersSound()
{
    auto sound = std::make_unique<BackgroundGameSound>(
        [](std::stop_token) { return loadSoundOutput(defaultSoundDirs(), std::cerr); }, std::cerr);
    sound->startMusic();
    if (!sound->waitUntilOpen(std::chrono::seconds(10)))
        return nullptr;
    Mix_HaltChannel(-1);
    return sound;
}
