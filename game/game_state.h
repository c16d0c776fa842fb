#pragma once

#include "bar.h"
#include "lane.h"

#include <array>

// Twips constants of the play field and its judgement.
inline constexpr int kFallPerTick = 60;
inline constexpr int kRearmBelow = 3800;     // a bar whose top passes this has left the field
inline constexpr int kMissBelow = 3100;      // an unjudged bar whose top passes this is missed
inline constexpr int kJudgeMinInPlay = 2900; // the judgement window during a game, both ends exclusive
inline constexpr int kJudgeMaxInPlay = 3100;
inline constexpr int kStartLift = 5000; // START lifts the armed bars this far above their arming height
inline constexpr int kPointsPerHit = 100;
inline constexpr int kMissesToLose = 10;
inline constexpr int kSpareBar = 4; // ber(4): never shown, never moved

// Everything one game shows and remembers. The window draws it after every
// event; only the rules change it.
struct GameState {
    // Counters are 32-bit: a long game may pass the 16-bit limit without wrapping.
    int score = 0;
    int misses = 0;
    // The window is empty until the first START: 0 < top < 0 holds for no bar.
    int judgeMin = 0;
    int judgeMax = 0;
    // 0 while the lane's current bar is still to be judged or missed.
    std::array<int, kLaneCount> laneFlag{};

    // ber(0)..ber(3) fall in lanes 0..3; ber(4) is the spare that lends the
    // fresh-bar picture. Tops are their places in the window design.
    std::array<Bar, 5> bars{{
        {315, 2040, Look::FreshBar, false},
        {920, 720, Look::FreshBar, false},
        {1520, 240, Look::FreshBar, false},
        {2040, 2880, Look::FreshBar, false},
        {1200, 2520, Look::FreshBar, false},
    }};

    // What the two counters display; refreshed by the tick only.
    int pointsShown = 0;
    int missesShown = 0;

    bool ticking = false;
    bool linesVisible = false; // the four lane guides and the judgement line
    bool gameOverVisible = false;
    bool titleVisible = true;
    bool creditVisible = true;
    bool fTargetEnabled = false; // doubles as the keyboard's "game running" gate
    bool buttonsEnabled = true;  // the A, S and D buttons
};
