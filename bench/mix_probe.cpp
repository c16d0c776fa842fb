/*
 * Times the game's mixes and notes when sound first leaves the mixer, passing both from the
 * stream's thread to a waiting one. Each mix runs mixing(), then mixed(), which stores the
 * duration, updates the silence flag and perhaps sets heardAt_. A measurement calls
 * armAfterSilence(), triggers a sound, then calls waitHeard(); both block on the one semaphore
 * changed_.
 */
#include "mix_probe.h"

#include "engine_loader.h"
#include "mix_format.h"

#include <iostream>

namespace {

// Waits on `changed` until `done` holds; false after `limit`.
template <typename Done> bool waitFor(std::counting_semaphore<>& changed, std::chrono::seconds limit, Done done)
{
    const auto end = MixProbe::Clock::now() + limit;
    // A wake-up may be left over from an earlier change, so the condition decides, not the
    // semaphore; it gets one last look at the deadline.
    while (!done()) {
        if (!changed.try_acquire_until(end))
            return done();
    }
    return true;
}

} // namespace

MixProbe::MixProbe(std::size_t capacity)
    : durations_(capacity)
{
}

void MixProbe::startTiming()
{
    timing_.store(true, std::memory_order_release);
}

double MixProbe::periodMs() const
{
    // Gives 0 until a first mix has stored its size.
    return 1000.0 * bufferFrames_.load(std::memory_order_relaxed) / mixFormat::kRate;
}

void MixProbe::mixing()
{
    started_ = Clock::now();
}

void MixProbe::mixed(const MixSource::Sample* samples, int frames)
{
    // Read before the scan below, so the probe's own work stays out of the duration.
    const auto now = Clock::now();
    if (timing_.load(std::memory_order_acquire)) {
        if (const std::size_t timed = timed_.load(std::memory_order_relaxed); timed < durations_.size()) {
            durations_[timed] = std::chrono::duration<float, std::milli>(now - started_).count();
            // Stored after the entry it counts, so finish() reads only completed ones; once
            // durations_ is full, later mixes go untimed.
            timed_.store(timed + 1, std::memory_order_release);
        }
    }

    int first = -1;
    for (int sample = 0; sample < 2 * frames && first < 0; ++sample) {
        if (samples[sample] != 0)
            first = sample / 2;
    }
    bufferFrames_.store(frames, std::memory_order_relaxed);
    // Only a change wakes the waits, not every mix.
    const bool silent = first < 0;
    if (!silent)
        silent_.store(false, std::memory_order_release);
    else if (!silent_.exchange(true, std::memory_order_acq_rel))
        changed_.release();
    if (first >= 0) {
        // Mixed by now, `first` frames into the buffer.
        const auto heard = now +
            std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(double(first) / mixFormat::kRate));
        Clock::rep none = 0;
        // Succeeds only from 0, so later buffers of the same sound leave the first time standing.
        if (heardAt_.compare_exchange_strong(none, heard.time_since_epoch().count(), std::memory_order_release,
                                             std::memory_order_relaxed))
            changed_.release();
    }
}

bool MixProbe::armAfterSilence(std::chrono::seconds limit)
{
    const bool quiet = waitFor(changed_, limit, [this] { return silent_.load(std::memory_order_acquire); });
    // Cleared even when the wait timed out; clearing before silence would let the previous sound's
    // tail count as the new one.
    heardAt_.store(0, std::memory_order_release);
    return quiet;
}

std::optional<MixProbe::Clock::time_point> MixProbe::waitHeard(std::chrono::seconds limit)
{
    if (!waitFor(changed_, limit, [this] { return heardAt_.load(std::memory_order_acquire) != 0; }))
        return std::nullopt;
    return Clock::time_point(Clock::duration(heardAt_.load(std::memory_order_acquire)));
}

std::vector<double> MixProbe::finish()
{
    timing_.store(false, std::memory_order_release);
    const std::size_t timed = timed_.load(std::memory_order_acquire);
    return {durations_.begin(), durations_.begin() + static_cast<std::ptrdiff_t>(timed)};
}

std::unique_ptr<BackgroundGameSound> openPlayersSound(MixProbe& probe, const SoundDirs& dirs)
{
    // `dirs` is captured by copy because the loader runs on the sound thread, while the caller's
    // argument may be a temporary.
    auto sound = std::make_unique<BackgroundGameSound>(
        [dirs, &probe](std::stop_token) { return loadSound(dirs, std::cerr, &probe); }, std::cerr);
    sound->startMusic();
    if (!sound->waitUntilOpen(std::chrono::seconds(10)))
        return nullptr;
    return sound;
}
