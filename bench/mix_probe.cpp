/*
 * Times the engine's mixes by registering the probe as their watch. mixing() stamps the start;
 * mixed() stores the duration, then publishes under the mutex whether the buffer was silent and
 * when sound first came, which wakes the waiting callers. Durations carry no lock, so finish()
 * unhooks before it reads them.
 */
#include "mix_probe.h"

#include "engine_loader.h"
#include "mix_format.h"

#include <iostream>

namespace {

// The mixer that plays is the engine's, not a copy linked in here.
void watchTheEnginesMixes(Mixer::Watch* watch)
{
    if (const EngineEntries* engine = openEngine(std::cerr, "no sound"))
        engine->watchEveryMix(watch);
}

} // namespace

MixProbe::MixProbe(std::size_t capacity)
    : durations_(capacity)
{
    watchTheEnginesMixes(this);
}

MixProbe::~MixProbe()
{
    unhook();
}

void MixProbe::unhook()
{
    watchTheEnginesMixes(nullptr); // no mix reaches this after that
}

// Gives 0 until a first mix has reported its buffer size.
double MixProbe::periodMs() const
{
    std::lock_guard lock(mutex_);
    return 1000.0 * bufferFrames_ / mixFormat::kRate;
}

void MixProbe::mixing()
{
    started_ = Clock::now();
}

void MixProbe::mixed(const Mixer::Sample* samples, int frames)
{
    const auto now = Clock::now();
    // Mixes beyond the capacity go untimed, so the vector never grows during a mix.
    if (timed_ < durations_.size())
        durations_[timed_++] = std::chrono::duration<float, std::milli>(now - started_).count();

    int first = -1;
    // Two interleaved samples make a frame: a first sound at sample 5 lies in frame 2.
    for (int sample = 0; sample < 2 * frames && first < 0; ++sample) {
        if (samples[sample] != 0)
            first = sample / 2;
    }
    {
        std::lock_guard lock(mutex_);
        bufferFrames_ = frames;
        silent_ = first < 0;
        // Later buffers leave the time alone until armAfterSilence() clears it.
        if (first >= 0 && !heardAt_) {
            // Mixed by now, `first` frames into the buffer.
            heardAt_ = now +
                std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(double(first) / mixFormat::kRate));
        }
    }
    changed_.notify_all();
}

bool MixProbe::armAfterSilence(std::chrono::seconds limit)
{
    std::unique_lock lock(mutex_);
    const bool quiet = changed_.wait_for(lock, limit, [this] { return silent_; });
    // Cleared under the lock the wait returned with, so no mix can publish a sound between the
    // silence and the reset.
    heardAt_.reset();
    return quiet;
}

std::optional<MixProbe::Clock::time_point> MixProbe::waitHeard(std::chrono::seconds limit)
{
    std::unique_lock lock(mutex_);
    // On a timeout the result is empty.
    changed_.wait_for(lock, limit, [this] { return heardAt_.has_value(); });
    return heardAt_;
}

std::vector<double> MixProbe::finish()
{
    unhook();
    return {durations_.begin(), durations_.begin() + static_cast<std::ptrdiff_t>(timed_)};
}

std::unique_ptr<BackgroundGameSound> openPlayersSound(const SoundDirs& dirs)
{
    auto sound = std::make_unique<BackgroundGameSound>(
        [dirs](std::stop_token) { return loadSoundOutput(dirs, std::cerr); }, std::cerr);
    // The START comes before the wait because it is what opens the stream.
    sound->startMusic();
    if (!sound->waitUntilOpen(std::chrono::seconds(10)))
        return nullptr;
    return sound;
}
