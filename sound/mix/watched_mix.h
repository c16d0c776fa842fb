#pragma once

#include "mix_source.h"

// Sees every mix of a source as it leaves it, on the stream's thread: for
// those that record or time the sound. It must only copy and count, with no
// lock and no allocation.
class MixWatch {
public:
    virtual ~MixWatch() = default;
    // A stream asked for a mix, about to be made.
    virtual void mixing() { }
    virtual void mixed(const MixSource::Sample* samples, int frames) = 0;
};

// A source with a watch around it, for a stream to pull instead of the
// source itself: the player's game pulls its mixer with nothing in between.
// The source and the watch must outlive every stream that pulls this.
class WatchedMix final : public MixSource {
public:
    WatchedMix(MixSource& source, MixWatch& watch);

    void mix(Sample* out, int frames) override;
    Clock::time_point lastMixAt() const override;

private:
    MixSource& source_;
    MixWatch& watch_;
};
