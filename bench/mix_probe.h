#pragma once

#include "background_game_sound.h"
#include "mixer.h"
#include "sound_files.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Watches the game's mixer from the inside, through the sound engine: when
// each mix began, how long it took, and when the first sound after
// armAfterSilence() was mixed.
class MixProbe final : public Mixer::Watch {
public:
    using Clock = std::chrono::steady_clock;

    // Watches every mix from now on; `capacity` mixes are timed.
    explicit MixProbe(std::size_t capacity = 0);
    ~MixProbe() override;
    MixProbe(const MixProbe&) = delete;
    MixProbe& operator=(const MixProbe&) = delete;

    double periodMs() const;

    // Forgets the last sound heard, once a whole buffer has been silent.
    bool armAfterSilence(std::chrono::seconds limit);
    // When the first non-silent sample after arming left the mixer.
    std::optional<Clock::time_point> waitHeard(std::chrono::seconds limit);

    // Stops watching and gives the milliseconds each timed mix took, in order.
    std::vector<double> finish();

private:
    void mixing() override;
    void mixed(const Mixer::Sample* samples, int frames) override;
    void unhook();

    Clock::time_point started_;
    std::vector<float> durations_; // written by the stream's thread only, read once the watch is gone
    std::size_t timed_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int bufferFrames_ = 0;
    bool silent_ = true;
    std::optional<Clock::time_point> heardAt_;
};

// The game's sound as the player gets it, the engine module loaded on the
// sound thread, with the sound files of `dirs` and a stream that a START
// opened: the tune plays from its beginning. Null if no stream opens.
std::unique_ptr<BackgroundGameSound> openPlayersSound(const SoundDirs& dirs = defaultSoundDirs());
