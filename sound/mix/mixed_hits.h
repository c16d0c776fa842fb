#pragma once

#include <array>

// What became of the lanes' hits that reached the mix, as the mix counts them.
struct MixedHits {
    static constexpr int kLanes = 4;
    std::array<long, kLanes> started{}; // by lane: each began to sound
    long queueFull = 0;                 // the mixer had no room for them
    long noSound = 0;                   // the lane's file could not be had, which was said
};
