#pragma once

#include "mixed_hits.h"

#include <array>
#include <string>

// What became of the hits the game asked for, for those who check that every
// press that scored was heard: the server tests read it from the game
// (NOLU_HIT_ACCOUNT), the sound's own tests from BackgroundGameSound.
struct HitAccount {
    long asked = 0;                               // every press that scored
    std::array<long, MixedHits::kLanes> played{}; // by lane: began to sound in the mix
    // Left out, each for its reason:
    long beforeLoading = 0; // pressed while the sounds were still loading
    long tooLate = 0;       // waited for a stream to open longer than a hit may
    long noStream = 0;      // came while no stream was open: not yet, or lost
    long queueFull = 0;     // the mixer had no room: its server took no sound
    long noSound = 0;       // the game has no sound for it, which it says as it loads

    long playedInAll() const;
    long leftOut() const;
    // Asked but neither played nor left out yet: on their way to the mix.
    long waiting() const;
};

// key=value words on one line: "asked=44 played=11,11,11,11 before_loading=0 ...".
std::string describe(const HitAccount& account);
