/*
 * Finds where a known sound starts in a mono recording by sliding the sound's head over it and
 * correlating at each frame. The constructor brings the sound to the recording's rate, so frame
 * numbers and lengths agree from then on. matchAt does the comparing for find and bestLikeness,
 * and lastStart keeps both inside the recording. findAmong works over several sounds: it subtracts
 * the others with takeOut from a copy and searches again.
 */
#include "hit_onset.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kHeadSeconds = 0.020;
constexpr double kLeastLikeness = 0.6;
// Longer than any sound's rise to its loudest: the hits' is 4 ms.
constexpr double kRiseSeconds = 0.008;

// Linear interpolation is enough here: the match tolerates a little colour.
std::vector<float> resampled(const std::vector<float>& in, int fromRate, int toRate)
{
    // Rounding down keeps the last position inside the input: 100 frames from 44100 to 48000 give
    // 108, and frame 107 reads at 98.3.
    const auto count = std::size_t(double(in.size()) * toRate / fromRate);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = double(i) * fromRate / toRate;
        const auto left = std::size_t(at);
        const double frac = at - double(left);
        // Past the last input frame the sound counts as silence.
        const float next = left + 1 < in.size() ? in[left + 1] : 0.0f;
        out[i] = float(in[left] * (1 - frac) + next * frac);
    }
    return out;
}

} // namespace

std::vector<float> monoOf(const Recording& recording)
{
    std::vector<float> mono(recording.frames());
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0;
        for (int c = 0; c < recording.channels; ++c)
            sum += recording.samples[frame * recording.channels + c];
        mono[frame] = sum / float(recording.channels);
    }
    return mono;
}

HitOnset::HitOnset(const std::string& soundFile, int rate)
    : rate_(rate)
{
    const Recording file = readWave(soundFile);
    sound_ = resampled(monoOf(file), file.rate, rate);
    // At 48000 the head is 960 frames; a shorter sound is matched whole.
    head_.assign(sound_.begin(), sound_.begin() + std::min(sound_.size(), std::size_t(kHeadSeconds * rate)));
    headEnergy_ = std::inner_product(head_.begin(), head_.end(), head_.begin(), 0.0);
}

// Needs frame + head_.size() within mono, which it does not check. Likeness ignores level: head
// {3, 4} against {6, 8} gives dot 50 and 50 / sqrt(25 * 100) = 1. A silent stretch gives 0 instead
// of a division by zero.
HitOnset::Match HitOnset::matchAt(const std::vector<float>& mono, std::size_t frame) const
{
    double dot = 0;
    double energy = 0;
    for (std::size_t i = 0; i < head_.size(); ++i) {
        dot += double(head_[i]) * mono[frame + i];
        energy += double(mono[frame + i]) * mono[frame + i];
    }
    return {dot, energy > 0 ? dot / std::sqrt(headEnergy_ * energy) : 0};
}

std::size_t HitOnset::lastStart(const std::vector<float>& mono, std::size_t toFrame) const
{
    // An exclusive bound: 1000 frames and a head of 960 allow starts 0 to 40, so 41. A recording
    // shorter than the head gives 0, and the callers' loops do not run.
    return std::min(toFrame, mono.size() >= head_.size() ? mono.size() - head_.size() + 1 : 0);
}

double HitOnset::bestLikeness(const std::vector<float>& mono, std::size_t fromFrame, std::size_t toFrame) const
{
    double best = 0;
    for (std::size_t frame = fromFrame; frame < lastStart(mono, toFrame); ++frame)
        best = std::max(best, matchAt(mono, frame).likeness);
    return best;
}

std::optional<std::size_t> HitOnset::find(const std::vector<float>& mono, std::size_t fromFrame,
                                          std::size_t toFrame) const
{
    toFrame = lastStart(mono, toFrame);
    // First where the recording holds the most of the sound, among the frames
    // that have its shape: a hit sounds loudest early, while its decaying tone
    // keeps that shape long after, and another sound starting with it blurs
    // the shape at the start more than later.
    double strongest = 0;
    std::optional<std::size_t> loudest;
    for (std::size_t frame = fromFrame; frame < toFrame; ++frame) {
        const Match match = matchAt(mono, frame);
        // The strict comparison keeps the earliest of equally strong matches.
        if (match.likeness >= kLeastLikeness && match.dot > strongest) {
            strongest = match.dot;
            loudest = frame;
        }
    }
    if (!loudest)
        return std::nullopt;
    // That lies within the sound's rise after its start: the start is where,
    // just before, the shape matches best.
    const auto rise = std::size_t(kRiseSeconds * rate_);
    // At 48000 the rise is 384 frames, so a loudest match at 1000 is searched from 616. The
    // comparison keeps the unsigned subtraction from wrapping near frame 0.
    const std::size_t earliest = std::max(fromFrame, *loudest > rise ? *loudest - rise : 0);
    double best = 0;
    std::size_t at = *loudest;
    for (std::size_t frame = earliest; frame <= *loudest; ++frame) {
        if (const double likeness = matchAt(mono, frame).likeness; likeness > best) {
            best = likeness;
            at = frame;
        }
    }
    return at;
}

// Fits the whole sound, not just its head, by least squares: sound {1, 2} in {3, 6} gives level 15
// / 5 = 3 and leaves zeros. A sound running past the recording's end is fitted on the part that is
// there.
void HitOnset::takeOut(std::vector<float>& mono, std::size_t frame) const
{
    const std::size_t length = std::min(sound_.size(), mono.size() > frame ? mono.size() - frame : 0);
    double dot = 0;
    double energy = 0;
    for (std::size_t i = 0; i < length; ++i) {
        dot += double(sound_[i]) * mono[frame + i];
        energy += double(sound_[i]) * sound_[i];
    }
    if (energy == 0)
        return;
    const double level = dot / energy;
    for (std::size_t i = 0; i < length; ++i)
        mono[frame + i] = float(mono[frame + i] - level * sound_[i]);
}

std::optional<std::size_t> findAmong(const std::vector<HitOnset>& sounds, std::size_t which,
                                     const std::vector<float>& mono, std::size_t fromFrame, std::size_t toFrame)
{
    if (const auto found = sounds[which].find(mono, fromFrame, toFrame))
        return found;
    std::vector<float> rest;
    for (std::size_t other = 0; other < sounds.size(); ++other) {
        if (other == which)
            continue;
        // The others are searched for in the untouched recording, so taking one out cannot hide
        // the next.
        if (const auto found = sounds[other].find(mono, fromFrame, toFrame)) {
            if (rest.empty())
                rest = mono;
            sounds[other].takeOut(rest, *found);
        }
    }
    // Nothing was taken out, so a second search would fail like the first.
    if (rest.empty())
        return std::nullopt;
    return sounds[which].find(rest, fromFrame, toFrame);
}
