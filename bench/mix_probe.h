#pragma once

#include "background_game_sound.h"
#include "sound_files.h"
#include "watched_mix.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <semaphore>
#include <vector>

// Watches the game's mix from around the stream's callback, handed to the
// sound engine as the sound is made: when each mix began, how long it took,
// and when the first sound after armAfterSilence() was mixed. On the stream's
// thread it only writes atomics and room it was given beforehand, and wakes
// the waits through a semaphore, which takes no lock.
class MixProbe final : public MixWatch {
public:
    using Clock = std::chrono::steady_clock;

    // `capacity` mixes are timed, from startTiming() on.
    explicit MixProbe(std::size_t capacity = 0);
    MixProbe(const MixProbe&) = delete;
    MixProbe& operator=(const MixProbe&) = delete;

    void startTiming();
    double periodMs() const;

    // Forgets the last sound heard, once a whole buffer has been silent.
    bool armAfterSilence(std::chrono::seconds limit);
    // When the first non-silent sample after arming left the mixer.
    std::optional<Clock::time_point> waitHeard(std::chrono::seconds limit);

    // Stops timing and gives the milliseconds each timed mix took, in order.
    std::vector<double> finish();

private:
    void mixing() override;
    void mixed(const MixSource::Sample* samples, int frames) override;

    Clock::time_point started_;    // the stream's thread's own
    std::vector<float> durations_; // sized before any mix: the stream's thread writes the first timed_ of them
    std::atomic<bool> timing_ = false;
    std::atomic<std::size_t> timed_ = 0;

    std::atomic<int> bufferFrames_ = 0;
    std::atomic<bool> silent_ = true;
    std::atomic<Clock::rep> heardAt_ = 0;  // 0 while nothing was heard since arming
    std::counting_semaphore<> changed_{0}; // a buffer fell silent, or the first sound after arming came
};

// The game's sound as the player gets it, the engine module loaded on the
// sound thread, with the sound files of `dirs` and a stream that a START
// opened: the tune plays from its beginning. The stream pulls its mix through
// `probe`, which must outlive the sound. Null if no stream opens.
std::unique_ptr<BackgroundGameSound> openPlayersSound(MixProbe& probe, const SoundDirs& dirs = defaultSoundDirs());
