#pragma once

#include "wave_file.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

struct pa_simple;

// Records the default sink's monitor through libpulse (PulseAudio itself, or
// PipeWire through pipewire-pulse) on a thread of its own, and keeps where
// each recorded frame lies on CLOCK_MONOTONIC.
//
// The stamp: after every read, the next frame to read was captured as long ago
// as the stream's latency says (the source's own delay plus what waits in the
// stream), so frame 0 lies at now - latency - frames read / rate. Each read
// gives one such estimate; the median of them is kept, which leaves out reads
// the scheduler delayed. The recorder's own buffering is thereby taken out of
// the stamps; the calibration (click_player.h) checks that it is.
class MonitorRecorder {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    explicit MonitorRecorder(const std::string& source); // throws std::runtime_error
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Stops recording and returns what was recorded so far.
    Recording stop();
    // CLOCK_MONOTONIC seconds of the recording's frame 0.
    double firstFrameSeconds() const { return firstFrameSeconds_; }

private:
    void record();

    pa_simple* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::vector<std::int16_t> samples_;
    std::vector<double> firstFrameEstimates_;
    double firstFrameSeconds_ = 0;
    std::thread thread_;
};

// CLOCK_MONOTONIC now, in seconds.
double monotonicSeconds();

// Writes a 16-bit PCM WAV file; throws std::runtime_error if it cannot.
void writeWave(const std::string& path, const Recording& recording);
