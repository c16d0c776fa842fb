/*
 * Finds where a known sound begins in a recording by normalised correlation. The sound file is
 * mixed to mono and resampled once, at construction, and its first 20 ms are kept as the head
 * together with their energy. find() then slides that head over a mono signal, such as monoOf()
 * makes from a Recording, and returns the start frame that resembles it most.
 */
#include "hit_onset.h"

#include <cmath>
#include <numeric>

namespace {

constexpr double kHeadSeconds = 0.020;
// The likeness is a cosine, at most 1, and volume cancels out of it, so a quiet copy scores like a
// loud one.
constexpr double kLeastLikeness = 0.6;

// Linear interpolation is enough here: the match tolerates a little colour.
std::vector<float> resampled(const std::vector<float>& in, int fromRate, int toRate)
{
    const auto count = std::size_t(double(in.size()) * toRate / fromRate);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        // From 44100 to 48000 Hz, output frame 1 reads input position 0.91875: 8% of frame 0 and
        // 92% of frame 1.
        const double at = double(i) * fromRate / toRate;
        const auto left = std::size_t(at);
        const double frac = at - double(left);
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
{
    const Recording file = readWave(soundFile);
    sound_ = resampled(monoOf(file), file.rate, rate);
    head_.assign(sound_.begin(), sound_.begin() + std::min(sound_.size(), std::size_t(kHeadSeconds * rate)));
    headEnergy_ = std::inner_product(head_.begin(), head_.end(), head_.begin(), 0.0);
}

std::optional<std::size_t> HitOnset::find(const std::vector<float>& mono, std::size_t fromFrame,
                                          std::size_t toFrame) const
{
    const std::size_t n = head_.size();
    // A start needs a whole head after it: 1000 frames and a head of 960 allow starts 0 to 40. A
    // signal shorter than the head allows none.
    toFrame = std::min(toFrame, mono.size() >= n ? mono.size() - n + 1 : 0);
    double best = kLeastLikeness;
    std::optional<std::size_t> at;
    for (std::size_t frame = fromFrame; frame < toFrame; ++frame) {
        double dot = 0;
        double energy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += double(head_[i]) * mono[frame + i];
            energy += double(mono[frame + i]) * mono[frame + i];
        }
        // Digital silence would divide by zero below.
        if (energy <= 0)
            continue;
        const double likeness = dot / std::sqrt(headEnergy_ * energy);
        // Strictly greater, so the earliest of equal matches wins.
        if (likeness > best) {
            best = likeness;
            at = frame;
        }
    }
    return at;
}
