#pragma once

#include "wave_file.h"

#include <optional>
#include <vector>

// A dropout in sound that should have gone on: the server had nothing to
// play (an underrun, a stream cut) and sent silence, or the level fell away
// for an instant and came back.
struct Dropout {
    double atSeconds = 0;
    double lengthMs = 0;
    bool silent = false; // digital silence, rather than a sudden dip in level
};

// Where the recording sounds at all: its first and last frame above silence.
struct SoundSpan {
    double fromSeconds = 0;
    double toSeconds = 0;
    bool empty() const { return toSeconds <= fromSeconds; }
};
SoundSpan soundSpan(const Recording& recording);
// The first frame from fromFrame on above silence, if any.
std::optional<std::size_t> firstSoundFrame(const Recording& recording, std::size_t fromFrame);

// The dropouts between fromSeconds and toSeconds, a span in which the sound
// is expected to run on without a break (music playing):
//   - silence: at least half a millisecond of frames within 2 of zero, with
//     sound of at least -50 dBFS in the 10 ms on either side. The rendered
//     music never rests that long while the tune plays; the tolerance of 2
//     covers a resampler's tail at a silence's edges, and the loud sides
//     tell a cut from quiet sound that rounds to zero now and then;
//   - a dip: 2.5 ms whose level lies 30 dB under the 10 ms before it and the
//     10 ms after it, where music and hits swell and fade far more slowly.
std::vector<Dropout> findDropouts(const Recording& recording, double fromSeconds, double toSeconds);

// The longest run of silence between fromSeconds and toSeconds, in ms: while
// the tune plays it stays near 0, when only hits sound it lasts from one hit's
// end to the next.
double longestSilenceMs(const Recording& recording, double fromSeconds, double toSeconds);

// The share of 50 ms stretches between fromSeconds and toSeconds that hold
// any sound, in percent: about 100 while the tune plays, even with a dropout
// or two; far less where only hits sound, one now and then.
double soundingPercent(const Recording& recording, double fromSeconds, double toSeconds);
