#pragma once

#include <vector>

// Plays a known sound `count` times, `everySeconds` apart, through a playback
// stream of its own that asks the server for a 10 ms buffer, and returns when
// each copy was written, on CLOCK_MONOTONIC. Found again in the monitor's
// recording, the copies show what any client's sound takes through the server
// from its write to the monitor: the yardstick for the game's hits, and a check
// of the recorder's stamps, which must never put a copy before its write.
// Throws std::runtime_error without a server.
std::vector<double> playClicks(const std::vector<float>& sound, int rate, int count, double everySeconds);
