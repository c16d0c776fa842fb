#include "quick_fade.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kHaltAfterMs = 30; // the fade is long over; a few buffers to spare

struct Fade {
    int total;
    int left;
};

// The mixer opens the device as 16-bit stereo, so a frame is two samples.
void fadeSamples(int /*channel*/, void* stream, int bytes, void* state)
{
    auto& fade = *static_cast<Fade*>(state);
    auto* samples = static_cast<std::int16_t*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(std::int16_t));
    for (int frame = 0; frame < frames; ++frame) {
        const float gain = fade.left > 0 ? static_cast<float>(fade.left) / static_cast<float>(fade.total) : 0.0f;
        fade.left = std::max(fade.left - 1, 0);
        for (int side = 0; side < 2; ++side) {
            auto& sample = samples[2 * frame + side];
            sample = static_cast<std::int16_t>(static_cast<float>(sample) * gain);
        }
    }
}

void freeFade(int /*channel*/, void* state)
{
    delete static_cast<Fade*>(state);
}

} // namespace

int quickFadeFrames(int rate)
{
    return std::max(rate * 3 / 1000, 1);
}

void fadeOutQuickly(int channel)
{
    int rate = 0;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    const int frames = quickFadeFrames(rate);
    auto* fade = new Fade{frames, frames};
    // The mixer frees the fade through freeFade when the channel stops.
    if (Mix_RegisterEffect(channel, fadeSamples, freeFade, fade) == 0) {
        delete fade;
        Mix_HaltChannel(channel);
        return;
    }
    Mix_ExpireChannel(channel, kHaltAfterMs);
}
