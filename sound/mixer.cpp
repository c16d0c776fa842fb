/*
 * Adds up the voices of every sound into one output buffer. addSound hands out the index that the
 * other calls take; restartFrom and stop only set voices up, and mix plays them from there and
 * moves them on. A sound switches between two voices, so an old start can fade while the new one
 * plays. mutex_ guards the sounds, watchMutex the one watch.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kGainShift = 15;

// One for the process: the players' mixer is deep inside the sound engine.
std::mutex watchMutex;
Mixer::Watch* everyMixWatch = nullptr;

Mixer::Clock::rep ticksNow()
{
    return Mixer::Clock::now().time_since_epoch().count();
}

} // namespace

Mixer::SoundId Mixer::addSound(std::span<const Sample> samples, float gain)
{
    const std::lock_guard lock(mutex_);
    Sound sound;
    sound.samples = samples;
    // Fixed point with 15 fractional bits: a gain of 0.5 becomes 16384, and a sample of 1000 then
    // gives 1000 * 16384 >> 15 = 500.
    sound.gain = static_cast<std::int32_t>(std::lround(gain * (1 << kGainShift)));
    sounds_.push_back(sound);
    return static_cast<SoundId>(sounds_.size() - 1);
}

void Mixer::fadeOut(Voice& voice)
{
    // A second fade would take the frames left as its new fadeFrom and jump back to full gain.
    if (voice.fadeFrom != 0 || voice.next >= voice.end)
        return; // fading already, or silent
    voice.end = std::min(voice.end, voice.next + kFadeFrames);
    voice.fadeFrom = static_cast<int>(voice.end - voice.next);
}

void Mixer::restartFrom(SoundId sound, long frame)
{
    const std::lock_guard lock(mutex_);
    Sound& played = sounds_.at(static_cast<std::size_t>(sound));
    const long length = static_cast<long>(played.samples.size() / kChannels);
    // A start outside the sound is ignored before anything fades, so what plays goes on.
    if (frame < 0 || frame >= length)
        return;
    fadeOut(played.voices[played.sounding]);
    // The other voice's last start has faded by now, unless restarts come
    // faster than a fade: then it is cut, as the newest start matters.
    played.sounding = 1 - played.sounding;
    played.voices[played.sounding] = Voice{frame, length, 0};
}

void Mixer::stop(SoundId sound)
{
    const std::lock_guard lock(mutex_);
    Sound& played = sounds_.at(static_cast<std::size_t>(sound));
    fadeOut(played.voices[played.sounding]);
}

long Mixer::frames(SoundId sound) const
{
    const std::lock_guard lock(mutex_);
    return static_cast<long>(sounds_.at(static_cast<std::size_t>(sound)).samples.size() / kChannels);
}

void Mixer::mixVoice(const Sound& sound, Voice& voice, std::int32_t* into, int frames) const
{
    const int count = static_cast<int>(std::min<long>(frames, voice.end - voice.next));
    const Sample* from = sound.samples.data() + voice.next * kChannels;
    for (int frame = 0; frame < count; ++frame) {
        std::int32_t gain = sound.gain;
        if (voice.fadeFrom != 0) {
            const long left = voice.end - voice.next - frame;
            // With fadeFrom at 100, the first frame gets 100/100 of the gain and the last 1/100.
            // left counts from next, so a fade carries on evenly into the following block.
            gain = static_cast<std::int32_t>(static_cast<std::int64_t>(gain) * left / voice.fadeFrom);
        }
        for (int side = 0; side < kChannels; ++side)
            into[frame * kChannels + side] += (from[frame * kChannels + side] * gain) >> kGainShift;
    }
    voice.next += count;
}

void Mixer::watchEveryMix(Watch* watch)
{
    const std::lock_guard lock(watchMutex);
    everyMixWatch = watch;
}

void Mixer::mix(Sample* out, int frames)
{
    lastMix_.store(ticksNow(), std::memory_order_relaxed);
    // Held through the whole mix, so once watchEveryMix returns, the watch it replaced is no
    // longer being called. A watch that called watchEveryMix from here would deadlock.
    const std::lock_guard watching(watchMutex);
    if (everyMixWatch)
        everyMixWatch->mixing();
    {
        const std::lock_guard lock(mutex_);
        for (int done = 0; done < frames; done += kBlockFrames)
            mixBlock(out + done * kChannels, std::min(frames - done, kBlockFrames));
    }
    if (everyMixWatch)
        everyMixWatch->mixed(out, frames);
}

// Needs mutex_ held by the caller.
void Mixer::mixBlock(Sample* out, int frames)
{
    const std::size_t samples = static_cast<std::size_t>(frames) * kChannels;
    std::fill_n(sum_.begin(), samples, 0);
    for (Sound& sound : sounds_) {
        for (Voice& voice : sound.voices) {
            if (voice.next < voice.end)
                mixVoice(sound, voice, sum_.data(), frames);
        }
    }
    constexpr std::int32_t kLowest = std::numeric_limits<Sample>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<Sample>::max();
    // Clamped only after all voices are in: with 16-bit samples, 30000 + 10000 goes out as 32767
    // instead of wrapping round to a negative value.
    for (std::size_t sample = 0; sample < samples; ++sample)
        out[sample] = static_cast<Sample>(std::clamp(sum_[sample], kLowest, kHighest));
}

Mixer::Clock::duration Mixer::sinceLastMix() const
{
    return Clock::duration(ticksNow() - lastMix_.load(std::memory_order_relaxed));
}
