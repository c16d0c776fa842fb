#pragma once

#include <vector>

// Plays a known sound through a playback stream of its own and says when each
// copy leaves the server, on CLOCK_MONOTONIC: after each write, the stream's
// latency is how long until the last written frame plays.
//
// Found again in the monitor's recording, the copies show what the
// recorder's stamps are worth: each one's recorded onset minus its predicted
// time is the recorder's error (plus the prediction's), which should be about 0.
// Returns the predicted times; throws std::runtime_error without a server.
std::vector<double> playClicks(const std::vector<float>& sound, int rate, int count, double everySeconds);
