#pragma once

#include "wave_file.h"

#include <atomic>
#include <string>
#include <thread>

struct pa_simple;

// Records the default sink's monitor through libpulse (PulseAudio itself, or
// PipeWire through pipewire-pulse) on a thread of its own, and stamps each
// recorded frame on CLOCK_MONOTONIC.
//
// The stamps need nothing the server reports about its latency, which
// pipewire-pulse and PulseAudio report differently: each read of the stream
// says that its frames had left the server by the time they arrived, so frame 0
// left at the latest at arrival - frames read so far / rate. The earliest of
// these over all reads is frame 0's stamp, and frame n lies n / rate after it
// (the null sink runs on the same clock). What the recorder adds, its buffering
// and the wake-ups of its thread, is the arrival's lateness after the stamp:
// recorderDelaySeconds() gives its median, which the stamps leave out.
// A block the server hands on at once gets stamps spread back over its
// length, as a card would play it: within one block (a PipeWire quantum, a
// PulseAudio render) of the moment the server handed the sound on.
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
    // The median lateness of the reads' arrivals after their frames' stamps.
    double recorderDelaySeconds() const { return recorderDelaySeconds_; }

private:
    void record();

    pa_simple* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::vector<std::int16_t> samples_;
    std::vector<double> firstFrameBounds_; // one per read
    double firstFrameSeconds_ = 0;
    double recorderDelaySeconds_ = 0;
    std::thread thread_;
};

// CLOCK_MONOTONIC now, in seconds.
double monotonicSeconds();

// Writes a 16-bit PCM WAV file; throws std::runtime_error if it cannot.
void writeWave(const std::string& path, const Recording& recording);
