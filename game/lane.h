#pragma once

#include <array>

// Lanes are numbered 0 to 3 from left to right: keys A, S, D and F.
inline constexpr int kLaneCount = 4;

// Key codes of the four lane keys (the letters' upper-case character codes).
inline constexpr std::array<int, kLaneCount> kLaneKeyCodes = {65, 83, 68, 70};
