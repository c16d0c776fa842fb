/*
 * Records a source on a thread of its own and works out when each frame was played. Every read in
 * record() yields one estimate of frame 0's time; the stamps, the skip check and the settling
 * check all compare or take medians of these estimates over some range of frames. samples_ and
 * reads_ grow without a lock, so stop(), which joins the thread, has to come before the calls that
 * look at them. While recording runs, waitUntilSettled() goes by settled_ alone.
 */
#include "monitor_recorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kReadFrames = MonitorRecorder::kRate / 200; // 5 ms, the fragment asked of the server

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Only the middle element needs its sorted place. An even count gives the upper of the two
    // middle values: 3 for 1, 2, 3, 4.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Where the reads that delivered frames [from, to] place frame 0, the median
// of their estimates; none without such reads.
std::optional<double> firstFrameBetween(const std::vector<MonitorRecorder::Read>& reads, double from, double to)
{
    // Both ends are inclusive, and a read is placed by the frame count reached once its own chunk
    // was added.
    std::vector<double> estimates;
    for (const MonitorRecorder::Read& read : reads)
        if (read.framesBefore >= from && read.framesBefore <= to)
            estimates.push_back(read.firstFrame);
    if (estimates.empty())
        return std::nullopt;
    return median(estimates);
}

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    // Lowest byte first, whatever the host's byte order: 0x1234 in two bytes goes out as 34 12.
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

MonitorRecorder::MonitorRecorder(const std::string& source)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, kChannels};
    const auto fragment = std::uint32_t(kReadFrames * kChannels * sizeof(std::int16_t));
    // All ones leaves a field to the server's default; only the fragment size, the last field,
    // matters for recording and is set.
    const pa_buffer_attr attributes{std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1),
                                    fragment};
    int error = 0;
    stream_ = pa_simple_new(nullptr, "Nolu sound probe", PA_STREAM_RECORD, source.c_str(), "monitor", &format, nullptr,
                            &attributes, &error);
    if (!stream_)
        throw std::runtime_error("cannot record " + source + ": " + pa_strerror(error));
    // Started last, because record() reads from stream_ at once; a constructor that throws above
    // leaves no thread to join.
    thread_ = std::thread([this] { record(); });
}

MonitorRecorder::~MonitorRecorder()
{
    // A std::thread destroyed while still joinable ends the program, so the join must happen even
    // if nobody called stop().
    stop();
}

void MonitorRecorder::record()
{
    std::vector<std::int16_t> chunk(kReadFrames * kChannels);
    int error = 0;
    while (!stopping_) {
        if (pa_simple_read(stream_, chunk.data(), chunk.size() * sizeof(std::int16_t), &error) < 0)
            return; // the server went away: the recording ends here
        // Taken straight after the read, so that the time spent growing the vectors does not enter
        // the estimate.
        const double now = monotonicSeconds();
        samples_.insert(samples_.end(), chunk.begin(), chunk.end());
        const double framesRead = double(samples_.size() / kChannels);
        const double latency = double(pa_simple_get_latency(stream_, &error)) / 1e6;
        // With 48000 frames read, now at 101.0 and a latency of 0.01, frame 0 is placed at 101.0 -
        // 0.01 - 1.0 = 99.99. The count includes the chunk just added.
        reads_.push_back({framesRead, now - latency - framesRead / kRate, latency});
        // Once set, settled_ stays set, and the check is no longer run.
        if (!settled_ && recordingSettled(reads_, kRate))
            settled_ = true;
    }
}

bool MonitorRecorder::waitUntilSettled(double timeoutSeconds) const
{
    const double until = monotonicSeconds() + timeoutSeconds;
    // If the recording thread has ended early, nothing sets settled_ any more and this waits out
    // the whole timeout.
    while (!settled_ && monotonicSeconds() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return settled_;
}

Recording MonitorRecorder::stop()
{
    // The order matters: the thread may be inside pa_simple_read() until the join returns, so the
    // stream can be freed only after it. The flag is looked at between reads. A second call finds
    // nothing to join or free and returns the same samples.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (stream_) {
        pa_simple_free(stream_);
        stream_ = nullptr;
    }
    return {kRate, kChannels, samples_};
}

double MonitorRecorder::firstFrameFor(double frame) const
{
    // The reads that delivered the frame and those of the next half second: a
    // pause in the stream before the frame moves none of them.
    if (const auto placed = firstFrameBetween(reads_, frame, frame + kRate / 2.0))
        return *placed;
    // No read falls in that half second, as for a frame beyond the last read: the latest estimate
    // stands in, or 0 if nothing was read.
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
    // The search may end here, one past the last frame, when every stamp lies before the time
    // asked for; callers must not take the result for a valid index unchecked.
    std::size_t high = samples_.size() / kChannels;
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
    return noSkipBetween(reads_, double(fromFrame), double(toFrame), kRate);
}

// Compares where frame 0 falls judged by the quarter second of reads up to fromFrame and by the
// one from toFrame on. A 10 ms gap in the stream moves the later estimates by 0.010, beyond the
// tolerance of 0.004. Without reads on either side the answer is false, since nothing then shows
// continuity.
bool noSkipBetween(const std::vector<MonitorRecorder::Read>& reads, double fromFrame, double toFrame, int rate)
{
    constexpr double kTolerance = 0.004;
    const double span = rate / 4.0;
    const auto before = firstFrameBetween(reads, fromFrame - span, fromFrame);
    const auto after = firstFrameBetween(reads, toFrame, toFrame + span);
    return before && after && std::abs(*after - *before) <= kTolerance;
}

bool recordingSettled(const std::vector<MonitorRecorder::Read>& reads, int rate)
{
    constexpr double kTolerance = 0.004;
    constexpr double kLongestLatency = 0.05;
    const double span = rate / 8.0;
    // At 48000 Hz a span is 6000 frames, so nothing counts as settled before 12000 frames, a
    // quarter second, have been read.
    if (reads.empty() || reads.back().framesBefore < 2 * span)
        return false;
    const double last = reads.back().framesBefore;
    // Newest first, so the walk stops at the start of that quarter second; one read with a longer
    // latency inside it is enough to refuse.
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
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of
    // the data chunk's header make 36, plus the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, std::uint32_t(recording.channels), 2);
    putLittleEndian(out, std::uint32_t(recording.rate), 4);
    // Bytes per second, then bytes per frame: 192000 and 4 for 48000 Hz stereo.
    putLittleEndian(out, std::uint32_t(recording.rate * recording.channels * 2), 4);
    putLittleEndian(out, std::uint32_t(recording.channels * 2), 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : recording.samples)
        putLittleEndian(out, std::uint16_t(sample), 2);
    // A stream's failure state sticks, so this one check also covers a failed open and the writes
    // above.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
