#pragma once

#include "wave_file.h"

#include <atomic>
#include <string>
#include <thread>

struct pa_simple;

// Records the default sink's monitor through libpulse (PulseAudio itself, or
// PipeWire through pipewire-pulse) on a thread of its own, and stamps each
// recorded frame on CLOCK_MONOTONIC with when the sink plays it.
//
// The stamp: after every read, the next frame to read was played as long ago
// as the stream's latency says (the monitor's delay plus what waits in the
// stream), so frame 0 was played at now - latency - frames read / rate; the
// median over all reads leaves out reads the scheduler delayed. The recorder's
// own buffering is thereby left out of the stamps.
//
// The check: each read also bounds frame 0 from the other side, since its
// frames had reached the recorder by the time the read returned. The earliest
// of these bounds is where the frames arrived soonest; stampAfterArrival()
// says how far the stamps lie after it. A null sink "plays" a block as soon as
// it has rendered it on PipeWire (about 0), while PulseAudio's renders ahead
// and plays it later, as a card would (a few ms).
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
    // How far after the soonest arrival the stamps lie (see above).
    double stampAfterArrivalSeconds() const { return stampAfterArrivalSeconds_; }
    // What stamping each frame with its read's arrival would add: the median
    // lateness of the reads after the soonest one.
    double recorderDelaySeconds() const { return recorderDelaySeconds_; }

private:
    void record();

    pa_simple* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::vector<std::int16_t> samples_;
    std::vector<double> firstFrameStamps_;   // one per read, from the reported latency
    std::vector<double> firstFrameArrivals_; // one per read
    double firstFrameSeconds_ = 0;
    double stampAfterArrivalSeconds_ = 0;
    double recorderDelaySeconds_ = 0;
    std::thread thread_;
};

// CLOCK_MONOTONIC now, in seconds.
double monotonicSeconds();

// Writes a 16-bit PCM WAV file; throws std::runtime_error if it cannot.
void writeWave(const std::string& path, const Recording& recording);
