/*
 * Looks for gaps in recorded sound and measures how much of it is silent. findDropouts() turns its
 * time range into frames, collects runs of near-zero samples with addSilences(), then sudden falls
 * in power with addDips(). The silences must come first, because addDips() checks its candidates
 * against what was already found. The other public functions share the same limit for silence but
 * ask nothing about the sound around it.
 */
#include "dropouts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSilentPeak = 2;
constexpr double kShortestSilenceMs = 0.5;
constexpr double kDipWindowMs = 2.5;
constexpr double kNeighbourWindowMs = 10;
constexpr double kDipDepthDb = 30;
// Around a dropout the sound is this loud at least (RMS, dBFS): a quiet passage
// fading into its own silence is no dropout.
constexpr double kSurroundingDb = -50;

std::size_t framesIn(const Recording& recording, double ms)
{
    // At 48000 Hz, 2.5 ms is 120 frames. At least one frame, so that power() is not asked to
    // divide by an empty window.
    return std::max<std::size_t>(1, std::size_t(std::lround(ms / 1000 * recording.rate)));
}

std::size_t frameAt(const Recording& recording, double seconds)
{
    // Times before the start give frame 0 and times past the end give the frame count, which suits
    // an exclusive end.
    return std::min(recording.frames(), std::size_t(std::max(0.0, seconds) * recording.rate));
}

// Mean power per frame of frames [from, from + count), all channels summed.
double power(const Recording& recording, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from * recording.channels; i < (from + count) * recording.channels; ++i)
        sum += double(recording.samples[i]) * recording.samples[i];
    // Divided by frames, not samples: two equal channels give twice the power of one, which limits
    // compared with it must allow for.
    return sum / double(count);
}

bool loudAround(const Recording& recording, std::size_t from, std::size_t to, std::size_t runStart, std::size_t runEnd)
{
    const std::size_t neighbour = framesIn(recording, kNeighbourWindowMs);
    // -50 dBFS is an amplitude of about 104 in 16-bit units, so about 10737 in power for each
    // channel.
    const double least = std::pow(32768 * std::pow(10.0, kSurroundingDb / 20), 2) * recording.channels;
    // Compared before subtracting, since an unsigned difference below zero would wrap to a huge
    // index.
    const std::size_t beforeStart = runStart >= from + neighbour ? runStart - neighbour : from;
    const std::size_t afterEnd = std::min(to, runEnd + neighbour);
    // A run touching either edge of the range has nothing to compare with on that side and is
    // refused, which also keeps power() from an empty window.
    return runStart > beforeStart && afterEnd > runEnd &&
        power(recording, beforeStart, runStart - beforeStart) >= least &&
        power(recording, runEnd, afterEnd - runEnd) >= least;
}

void addSilences(const Recording& recording, std::size_t from, std::size_t to, std::vector<Dropout>& found)
{
    const std::size_t shortest = framesIn(recording, kShortestSilenceMs);
    std::size_t runStart = from;
    // The extra pass at frame == to closes a run that reaches the end; loudAround() then turns it
    // down for want of sound after it.
    for (std::size_t frame = from; frame <= to; ++frame) {
        if (frame < to && recording.peak(frame) <= kSilentPeak)
            continue;
        if (frame - runStart >= shortest && loudAround(recording, from, to, runStart, frame))
            found.push_back({recording.seconds(runStart), 1000.0 * double(frame - runStart) / recording.rate, true});
        // The next run can begin only after this sounding frame. Two sounding frames in a row
        // leave a run of length 0, below the shortest, which is at least 1.
        runStart = frame + 1;
    }
}

void addDips(const Recording& recording, std::size_t from, std::size_t to, std::vector<Dropout>& found)
{
    const std::size_t window = framesIn(recording, kDipWindowMs);
    const std::size_t neighbour = framesIn(recording, kNeighbourWindowMs);
    // 30 dB is a factor of 1000 in power.
    const double depth = std::pow(10.0, kDipDepthDb / 10);
    // The window needs a full neighbour on both sides: 480 + 120 + 480 = 1080 frames at 48000 Hz.
    if (to < from + 2 * neighbour + window)
        return;
    // Half-window steps: a dip of a full window is seen whole by one of them.
    for (std::size_t at = from + neighbour; at + window + neighbour <= to; at += window / 2) {
        const double inside = power(recording, at, window);
        const double before = power(recording, at - neighbour, neighbour);
        const double after = power(recording, at + window, neighbour);
        // Measured against the quieter side, so a sound that merely starts or stops here is no
        // dip. With neighbours of 5000000 and 8000000 the window must stay below 5000. Total
        // silence, 0 against 0, is skipped as well.
        if (inside * depth >= std::min(before, after))
            continue;
        const double atSeconds = recording.seconds(at);
        // Overlapping steps over one dip, and dips that are digital silence, count once.
        const bool known = std::any_of(found.begin(), found.end(), [&](const Dropout& d) {
            // The two stretches overlap or lie within one window of each other: after a dip at
            // 1.000 s, a candidate at 1.00125 s is already known, since the slack reaches to 1.005
            // s.
            return atSeconds <= d.atSeconds + d.lengthMs / 1000 + kDipWindowMs / 1000 &&
                atSeconds + kDipWindowMs / 1000 >= d.atSeconds;
        });
        if (!known)
            found.push_back({atSeconds, kDipWindowMs, false});
    }
}

} // namespace

std::optional<std::size_t> firstSoundFrame(const Recording& recording, std::size_t fromFrame)
{
    for (std::size_t frame = fromFrame; frame < recording.frames(); ++frame)
        if (recording.peak(frame) > kSilentPeak)
            return frame;
    return std::nullopt;
}

SoundSpan soundSpan(const Recording& recording)
{
    // In a recording that is silent throughout, first and last both become the frame count, giving
    // an empty span at its end.
    const std::size_t first = firstSoundFrame(recording, 0).value_or(recording.frames());
    std::size_t last = recording.frames();
    // last stays one past the last sounding frame, so the span includes that frame's duration.
    while (last > first && recording.peak(last - 1) <= kSilentPeak)
        --last;
    return {recording.seconds(first), recording.seconds(last)};
}

std::vector<Dropout> findDropouts(const Recording& recording, double fromSeconds, double toSeconds)
{
    const std::size_t from = frameAt(recording, fromSeconds);
    // A range given backwards becomes empty and yields no dropouts.
    const std::size_t to = std::max(from, frameAt(recording, toSeconds));
    std::vector<Dropout> found;
    addSilences(recording, from, to, found);
    addDips(recording, from, to, found);
    std::sort(found.begin(), found.end(), [](const Dropout& a, const Dropout& b) { return a.atSeconds < b.atSeconds; });
    return found;
}

double longestSilenceMs(const Recording& recording, double fromSeconds, double toSeconds)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t frame = frameAt(recording, fromSeconds); frame < frameAt(recording, toSeconds); ++frame) {
        // Any sounding frame restarts the count. Silence at the edges of the range counts too,
        // unlike in findDropouts().
        run = recording.peak(frame) <= kSilentPeak ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return 1000.0 * double(longest) / recording.rate;
}

double soundingPercent(const Recording& recording, double fromSeconds, double toSeconds)
{
    // Judged in stretches of 50 ms, so the zero crossings of a wave do not pass for silence.
    const std::size_t stretch = framesIn(recording, 50);
    std::size_t stretches = 0;
    std::size_t sounding = 0;
    // Only whole stretches count: a range of 1.02 s gives 20, and the last 20 ms are ignored.
    for (std::size_t at = frameAt(recording, fromSeconds); at + stretch <= frameAt(recording, toSeconds);
         at += stretch) {
        ++stretches;
        for (std::size_t frame = at; frame < at + stretch; ++frame) {
            // One frame above the limit makes the whole stretch sounding; 18 such stretches of 20
            // give 90 percent.
            if (recording.peak(frame) > kSilentPeak) {
                ++sounding;
                break;
            }
        }
    }
    // A range shorter than one stretch gives 0 rather than a division by zero.
    return stretches ? 100.0 * double(sounding) / double(stretches) : 0;
}
