#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// Where a recording comes from: the monitor of the server's default sink, in
// interleaved 16-bit stereo. A source delivers what it records in pieces, on
// a thread of its own, each with the moment the sink played the frame right
// after the piece (CLOCK_MONOTONIC seconds) and the stream latency that moment
// was worked out from.
class MonitorSource {
public:
    static constexpr int kChannels = 2;
    using Deliver = std::function<void(const std::int16_t* samples, std::size_t frames, double nextPlayedAt,
                                       double latencySeconds)>;

    virtual ~MonitorSource() = default;

    // Whether each piece's moment is exact (a clock's reading for that piece),
    // rather than an estimate that only a median over many pieces makes good.
    virtual bool exactStamps() const = 0;

    // Ends the recording: once it returns, no delivery runs and none follows.
    virtual void stop() = 0;
};

// PipeWire's own interface where a PipeWire server answers, stamped with its
// graph's clock; else libpulse (PulseAudio), stamped from the latency the
// stream reports. Throws std::runtime_error when neither server lets it record.
std::unique_ptr<MonitorSource> recordDefaultMonitor(int rate, MonitorSource::Deliver deliver);

// Each alone, for recordDefaultMonitor; the PipeWire one returns null when no
// PipeWire server answers.
std::unique_ptr<MonitorSource> recordPipeWireMonitor(int rate, MonitorSource::Deliver deliver);
std::unique_ptr<MonitorSource> recordPulseMonitor(int rate, MonitorSource::Deliver deliver);
