#pragma once

#include "wave_file.h"

#include <optional>
#include <string>
#include <vector>

// The start of a known sound (a lane's hit, a test click) in a recording,
// found by matching the sound's first milliseconds against the recording:
// the music under a hit shares its notes, so a rise in level alone would not
// tell one from the other.
class HitOnset {
public:
    // The sound from its file (mono), resampled to the recording's rate.
    HitOnset(const std::string& soundFile, int rate);

    // The frame where the sound starts within [fromFrame, toFrame), if it
    // plays there: it must resemble the sound closely (a normalized
    // correlation of at least 0.6), and where it does more than once, the
    // loudest match counts, as a decaying hit resembles itself long after.
    std::optional<std::size_t> find(const std::vector<float>& mono, std::size_t fromFrame, std::size_t toFrame) const;

    // How closely the sound's start resembles the recording where it does most
    // within [fromFrame, toFrame): for telling why a sound was not found.
    double bestLikeness(const std::vector<float>& mono, std::size_t fromFrame, std::size_t toFrame) const;

    // Takes the sound, started at `frame`, out of the recording, at the level
    // the recording holds it.
    void takeOut(std::vector<float>& mono, std::size_t frame) const;

    const std::vector<float>& sound() const { return sound_; }

private:
    struct Match {
        double dot = 0;      // how much of the sound the recording holds there
        double likeness = 0; // the normalized correlation: its shape alone
    };
    Match matchAt(const std::vector<float>& mono, std::size_t frame) const;
    std::size_t lastStart(const std::vector<float>& mono, std::size_t toFrame) const;

    int rate_;
    std::vector<float> sound_;
    std::vector<float> head_; // what is matched: the first 20 ms
    double headEnergy_ = 0;
};

// Where sound `which` of `sounds` starts within [fromFrame, toFrame), as
// HitOnset::find gives it; where another of them starts with it (two lanes
// pressed at once) and the sum resembles neither closely enough, it is
// looked for again once the others found there are taken out.
std::optional<std::size_t> findAmong(const std::vector<HitOnset>& sounds, std::size_t which,
                                     const std::vector<float>& mono, std::size_t fromFrame, std::size_t toFrame);

// The recording's channels averaged, as floats.
std::vector<float> monoOf(const Recording& recording);
