/*
 * Gathers the pieces a monitor source delivers into one run of samples and turns frame numbers
 * into the times they were played, and back. Each piece leaves a Read in reads_ with its own
 * estimate of when frame 0 was played, and the stamps and the checks for skips are worked out from
 * these. take fills samples_ and reads_ on the source's thread without a lock, so while recording
 * runs other threads may look at settled_ alone. The order is therefore waitUntilSettled, stop,
 * then the questions about frames and times.
 */
#include "monitor_recorder.h"

#include "monitor_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

// Takes a copy, as nth_element reorders it. An even count gives the upper of the two middle
// values: {1, 2, 3, 4} gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Where the reads that delivered frames [from, to] place frame 0, the median
// of their estimates; none without such reads.
std::optional<double> firstFrameBetween(const std::vector<MonitorRecorder::Read>& reads, double from, double to)
{
    std::vector<double> estimates;
    // framesBefore already counts the piece itself: one that delivered frames 960 to 1199 has
    // 1200. Both bounds are inclusive.
    for (const MonitorRecorder::Read& read : reads)
        if (read.framesBefore >= from && read.framesBefore <= to)
            estimates.push_back(read.firstFrame);
    if (estimates.empty())
        return std::nullopt;
    return median(estimates);
}

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char(value >> (8 * i) & 0xff));
}

} // namespace

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::unique_ptr<MonitorSource> recordDefaultMonitor(int rate, MonitorSource::Deliver deliver)
{
    // Passed as a copy, since deliver is needed again below if this returns null.
    if (auto pipewire = recordPipeWireMonitor(rate, deliver))
        return pipewire;
    return recordPulseMonitor(rate, std::move(deliver));
}

MonitorRecorder::MonitorRecorder()
{
    // Room for a long benchmark's minutes: the PipeWire source appends on its realtime thread.
    constexpr std::size_t kReservedSeconds = 120;
    // The buffers must be ready before the source is made, as deliveries can begin before
    // recordDefaultMonitor returns. Pieces of 5 ms make 200 reads a second, half of what is
    // reserved; a recording that outgrows the room still works, but reallocates on the source's
    // thread.
    samples_.reserve(kReservedSeconds * kRate * kChannels);
    reads_.reserve(kReservedSeconds * 400);
    source_ = recordDefaultMonitor(kRate,
                                   [this](const std::int16_t* samples, std::size_t frames, double nextPlayedAt,
                                          double latency) { take(samples, frames, nextPlayedAt, latency); });
}

// Deliveries call into this object, so they must have ended before its buffers go.
MonitorRecorder::~MonitorRecorder()
{
    stop();
}

void MonitorRecorder::take(const std::int16_t* samples, std::size_t frames, double nextPlayedAt, double latencySeconds)
{
    samples_.insert(samples_.end(), samples, samples + frames * kChannels);
    // Counted after the insert, since nextPlayedAt belongs to the frame after this piece. With
    // 48000 frames read and the next played at 101.5 s, frame 0 lies at 100.5 s; had the stream
    // skipped 0.2 s before this piece, it would lie at 100.7 s.
    const double framesRead = double(samples_.size() / kChannels);
    reads_.push_back({framesRead, nextPlayedAt - framesRead / kRate, latencySeconds});
    // Once set, settled_ stays set, and the check is no longer run on the source's thread.
    if (!settled_ && recordingSettled(reads_, kRate))
        settled_ = true;
}

bool MonitorRecorder::waitUntilSettled(double timeoutSeconds) const
{
    const double until = monotonicSeconds() + timeoutSeconds;
    while (!settled_ && monotonicSeconds() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return settled_;
}

Recording MonitorRecorder::stop()
{
    // The source's stop returns after its last delivery, so the copy below has no writer beside
    // it. samples_ stays filled: frameOf needs its size, and a second stop returns the same
    // recording.
    if (source_)
        source_->stop();
    return {kRate, kChannels, samples_};
}

double MonitorRecorder::firstFrameFor(double frame) const
{
    if (source_->exactStamps())
        return reads_.empty() ? 0 : pieceHolding(reads_, frame).firstFrame;
    // The reads that delivered the frame and those of the next half second: a
    // pause in the stream before the frame moves none of them.
    if (const auto placed = firstFrameBetween(reads_, frame, frame + kRate / 2.0))
        return *placed;
    // The frame lies past the last read, so the latest estimate has to do.
    return reads_.empty() ? 0 : reads_.back().firstFrame;
}

double MonitorRecorder::secondsOf(std::size_t frame) const
{
    return firstFrameFor(double(frame)) + double(frame) / kRate;
}

std::size_t MonitorRecorder::frameOf(double seconds) const
{
    // The first frame played at or after `seconds`: stamps only ever grow.
    std::size_t low = 0;
    std::size_t high = samples_.size() / kChannels;
    // Frames before low are known to play before the given time, those from high on at or after
    // it. A time after the whole recording gives the frame count, one past the last frame.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (secondsOf(middle) < seconds)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool MonitorRecorder::continuous(std::size_t fromFrame, std::size_t toFrame) const
{
    // Estimated stamps draw on the half second after a frame, so the later bound moves by 24000
    // frames. A recording that ends sooner than that after toFrame is not called continuous.
    if (!source_->exactStamps())
        return noSkipBetween(reads_, double(fromFrame), double(toFrame) + kRate / 2.0, kRate);
    return noSkipBetweenExact(reads_, double(fromFrame), double(toFrame));
}

const MonitorRecorder::Read& pieceHolding(const std::vector<MonitorRecorder::Read>& reads, double frame)
{
    // Relies on framesBefore never falling, as take appends it. With pieces ending at 480 and 960,
    // frame 480 belongs to the second, hence the strict comparison.
    const auto piece =
        std::upper_bound(reads.begin(), reads.end(), frame,
                         [](double at, const MonitorRecorder::Read& read) { return at < read.framesBefore; });
    return piece == reads.end() ? reads.back() : *piece;
}

bool noSkipBetweenExact(const std::vector<MonitorRecorder::Read>& reads, double fromFrame, double toFrame)
{
    // A skip only ever places the pieces after it later.
    constexpr double kTolerance = 0.0005;
    // Skips add up and cannot cancel out, so comparing the two end pieces is enough. The tolerance
    // is 24 frames at 48000, well below a lost piece of 256. pieceHolding needs the check for
    // empty reads first.
    return !reads.empty() &&
        std::abs(pieceHolding(reads, toFrame).firstFrame - pieceHolding(reads, fromFrame).firstFrame) <= kTolerance;
}

bool noSkipBetween(const std::vector<MonitorRecorder::Read>& reads, double fromFrame, double toFrame, int rate)
{
    constexpr double kTolerance = 0.004;
    // A quarter second, 12000 frames at 48000. A skip shorter than the 4 ms tolerance passes
    // unnoticed.
    const double span = rate / 4.0;
    const auto before = firstFrameBetween(reads, fromFrame - span, fromFrame);
    const auto after = firstFrameBetween(reads, toFrame, toFrame + span);
    return before && after && std::abs(*after - *before) <= kTolerance;
}

bool recordingSettled(const std::vector<MonitorRecorder::Read>& reads, int rate)
{
    constexpr double kTolerance = 0.004;
    constexpr double kLongestLatency = 0.05;
    // Half of the stretch looked at: 6000 frames at 48000, so nothing settles before 12000 are
    // recorded.
    const double span = rate / 8.0;
    if (reads.empty() || reads.back().framesBefore < 2 * span)
        return false;
    const double last = reads.back().framesBefore;
    // Goes backwards from the newest read and ends at the first one too old; a single long latency
    // in the stretch is enough to say no.
    for (auto read = reads.rbegin(); read != reads.rend() && read->framesBefore >= last - 2 * span; ++read)
        if (read->latencySeconds > kLongestLatency)
            return false;
    // The medians of its two halves, which leave out reads the scheduler delayed.
    const auto earlier = firstFrameBetween(reads, last - 2 * span, last - span);
    const auto later = firstFrameBetween(reads, last - span, last);
    return earlier && later && std::abs(*later - *earlier) <= kTolerance;
}

double MonitorRecorder::latencySeconds() const
{
    std::vector<double> latencies;
    for (const Read& read : reads_)
        latencies.push_back(read.latencySeconds);
    return median(latencies);
}

void writeWave(const std::string& path, const Recording& recording)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = std::uint32_t(recording.samples.size() * sizeof(std::int16_t));
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, std::uint32_t(recording.channels), 2);
    putLittleEndian(out, std::uint32_t(recording.rate), 4);
    // Bytes per second, at 2 bytes a sample: 192000 for 48000 Hz stereo.
    putLittleEndian(out, std::uint32_t(recording.rate * recording.channels * 2), 4);
    putLittleEndian(out, std::uint32_t(recording.channels * 2), 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : recording.samples)
        putLittleEndian(out, std::uint16_t(sample), 2);
    // A stream that failed stays failed, so this one check also covers a file that would not open.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
