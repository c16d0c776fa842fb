#pragma once

#include "mix_source.h"
#include "mixed_hits.h"

// The game's sounds as the sound thread plays them: the tune and a hit sound
// per lane, on whatever stream is open (game_mix.h; the tests drive a fake).
// Every call comes from the sound thread, but for restartLane(), which a hit
// on an open stream makes from the window's thread (background_game_sound.h).
class SoundMix {
public:
    static constexpr int kLanes = MixedHits::kLanes;

    virtual ~SoundMix() = default;

    // The tune from `seconds` into it.
    virtual void playMusicFrom(double seconds) = 0;
    virtual void stopMusic() = 0;
    // Brings the tune from `seconds` on, for a while, into memory now: the
    // stream's thread plays it where it lies on disk and must never wait for
    // it. Unlike the others, it may come while a lane is being restarted.
    virtual void readMusicAhead(double seconds) = 0;
    virtual void restartLane(int lane) = 0;
    // How long the tune lasts; 0 without one.
    virtual double musicSeconds() const = 0;
    // When a stream last pulled the mix.
    virtual MixSource::Clock::time_point lastMixAt() const = 0;
    // What became of the hits that reached the mix; unlike the others, it
    // may come from any thread.
    virtual MixedHits mixedHits() const = 0;
};
