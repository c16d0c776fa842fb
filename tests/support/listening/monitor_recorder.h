#pragma once

#include "monitor_source.h"
#include "wave_file.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Records the default sink's monitor (monitor_source.h: PipeWire's own
// interface where PipeWire serves, else libpulse) and stamps each recorded
// frame on CLOCK_MONOTONIC with when the sink played it.
//
// The stamp: every piece the source delivers says when the sink played the
// frame after it, which places frame 0 that many frames earlier. Each frame
// takes the median of these estimates over the piece that delivered it and
// those of the next half second: the median leaves out pieces libpulse's
// reads stamped late because the scheduler delayed them, and a pause in the
// stream moves only the stamps after it (PulseAudio's null sink sends its
// monitor nothing while nothing plays). PipeWire's pieces carry its graph's
// clock: each frame takes its own piece's stamp, exact on either side of a
// skip. The recorder's own buffering is thereby left out of the stamps; the
// probe's test clicks (click_player.h) check them.
class MonitorRecorder {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = MonitorSource::kChannels;

    MonitorRecorder(); // throws std::runtime_error
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Waits until the stamps can be trusted (recordingSettled), at most
    // `timeoutSeconds`; returns whether they can. Whatever is pressed or
    // played before then is stamped by a clock that has not found its place.
    bool waitUntilSettled(double timeoutSeconds) const;

    // Stops recording and returns what was recorded so far.
    Recording stop();

    // When the sink played the frame, in CLOCK_MONOTONIC seconds; and the frame
    // the sink played at a time. Valid once stopped.
    double secondsOf(std::size_t frame) const;
    std::size_t frameOf(double seconds) const;
    // The stream's latency that the stamps take out, the median over reads.
    double latencySeconds() const;
    // Whether the recording runs on without a pause between the two frames,
    // so that their stamps can be compared: PulseAudio's monitor now and then
    // skips stretches that its sink played, and a recording stream may miss a
    // cycle of PipeWire's graph. Estimated stamps (noSkipBetween) also need
    // none in the half second after the later frame, whose reads place it.
    bool continuous(std::size_t fromFrame, std::size_t toFrame) const;

    // One piece of the stream, as stamped.
    struct Read {
        double framesBefore = 0;   // frames recorded before the next one to read
        double firstFrame = 0;     // where this piece places frame 0
        double latencySeconds = 0; // as the server reported it
    };

private:
    void take(const std::int16_t* samples, std::size_t frames, double nextPlayedAt, double latencySeconds);
    // Where frame 0 lies as seen from the frame's part of the stream.
    double firstFrameFor(double frame) const;

    std::atomic<bool> settled_{false};
    // Filled on the source's thread until it stops, read after.
    std::vector<std::int16_t> samples_;
    std::vector<Read> reads_;
    std::unique_ptr<MonitorSource> source_;
};

// Whether the reads show no stretch skipped between the two frames: the
// reads of the quarter second before the first frame and those of the
// quarter second after the last place frame 0 alike (their medians), within
// a few milliseconds. A skip places every later frame 0 later; the median
// leaves out reads the scheduler delayed, and the two spans do not overlap,
// so a skip right after the first frame shows. No reads on either side: not
// known to be continuous.
bool noSkipBetween(const std::vector<MonitorRecorder::Read>& reads, double fromFrame, double toFrame, int rate);

// The exactly stamped piece that delivered the frame, the last one for a
// frame past the end; READS must not be empty.
const MonitorRecorder::Read& pieceHolding(const std::vector<MonitorRecorder::Read>& reads, double frame);

// Whether exactly stamped pieces show no skip between the two frames: the
// pieces holding them place frame 0 alike.
bool noSkipBetweenExact(const std::vector<MonitorRecorder::Read>& reads, double fromFrame, double toFrame);

// Whether the last quarter second of reads reports a short latency (50 ms at
// most) and its two halves place frame 0 alike (their medians, within a few
// milliseconds). A monitor that has just started, or whose sink has just
// woken, delivers nothing for a while (PulseAudio's null sink: two seconds),
// then reports a latency that only slowly falls to what it is (from 0.69 s,
// over about a second).
bool recordingSettled(const std::vector<MonitorRecorder::Read>& reads, int rate);

// CLOCK_MONOTONIC now, in seconds.
double monotonicSeconds();

// Writes a 16-bit PCM WAV file; throws std::runtime_error if it cannot.
void writeWave(const std::string& path, const Recording& recording);
