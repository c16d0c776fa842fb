#pragma once

#include "background_game_sound.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Watches SDL_mixer's mixing callback from the inside: the music hook runs
// first in every callback (the game plays its music on a channel, so the hook
// is free) and the post-mix hook last. Keeps when each callback began, how
// long it took, and when the first sound after arm() was mixed. Touches no
// Mix_* function on the audio thread.
class MixProbe {
public:
    using Clock = std::chrono::steady_clock;

    // Installs the hooks on the open mixer; `capacity` callbacks are timed.
    explicit MixProbe(std::size_t capacity = 0);
    ~MixProbe();
    MixProbe(const MixProbe&) = delete;
    MixProbe& operator=(const MixProbe&) = delete;

    int rate() const { return rate_; }
    double periodMs() const;

    // Forgets the last sound heard, once a whole buffer has been silent.
    bool armAfterSilence(std::chrono::seconds limit);
    // When the first non-silent sample after arming left the mixer.
    std::optional<Clock::time_point> waitHeard(std::chrono::seconds limit);

    // Takes the hooks away and gives the milliseconds each timed callback took, in order.
    std::vector<double> finish();

private:
    static void onStart(void* self, std::uint8_t* stream, int bytes);
    static void onEnd(void* self, std::uint8_t* stream, int bytes);
    void unhook();

    int rate_ = 0;
    Clock::time_point started_;
    std::vector<float> durations_; // written by the audio thread only, read after the hooks are gone
    std::size_t timed_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int bufferFrames_ = 0;
    bool silent_ = true;
    std::optional<Clock::time_point> heardAt_;
};

// The game's sound as the player gets it, the engine module loaded on the
// sound thread, with a stream that a START opened and the tune halted at
// once; null if no stream opens.
std::unique_ptr<BackgroundGameSound> openPlayersSound();
