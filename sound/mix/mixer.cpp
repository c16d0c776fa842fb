/*
 * Turns restart and stop requests from the game's threads into clipped 16-bit stereo.
 * restartFrom() and stop() only check their arguments and queue a command in the ring; mix() on
 * the stream's thread empties the ring first, then adds up the voices block by block in 32 bits.
 * The two sides share the ring and the restart counters, while the voices belong to the stream's
 * thread alone. Sounds must be added before mixing starts, because addSound() can reallocate the
 * vector that mix() walks without a lock.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr int kGainShift = 15;

Mixer::Clock::rep ticksNow()
{
    return Mixer::Clock::now().time_since_epoch().count();
}

} // namespace

Mixer::SoundId Mixer::addSound(std::span<const Sample> samples, float gain)
{
    if (sounds_.size() == kMostSounds)
        throw std::length_error("a mixer holds at most " + std::to_string(kMostSounds) + " sounds");
    Sound sound;
    sound.samples = samples;
    // Fixed point with 15 fraction bits: a gain of 0.5 becomes 16384, and mixVoice() shifts the
    // product back down.
    sound.gain = static_cast<std::int32_t>(std::lround(gain * (1 << kGainShift)));
    sounds_.push_back(sound);
    return static_cast<SoundId>(sounds_.size() - 1);
}

void Mixer::fadeOut(Voice& voice)
{
    if (voice.fadeFrom != 0 || voice.next >= voice.end)
        return; // fading already, or silent
    // The end only ever moves nearer: with 50 frames left the fade takes 50, not 144, so it stays
    // within the samples.
    voice.end = std::min(voice.end, voice.next + kFadeFrames);
    voice.fadeFrom = static_cast<int>(voice.end - voice.next);
}

bool Mixer::knows(SoundId sound) const
{
    return sound >= 0 && static_cast<std::size_t>(sound) < sounds_.size();
}

void Mixer::restartFrom(SoundId sound, long frame)
{
    // An unknown id or a frame outside the sound is dropped here uncounted, so takeCommands() can
    // index without checks.
    if (knows(sound) && frame >= 0 && frame < frames(sound))
        send({sound, frame});
}

void Mixer::stop(SoundId sound)
{
    if (knows(sound))
        send({sound, kStop});
}

long Mixer::frames(SoundId sound) const
{
    return static_cast<long>(sounds_.at(static_cast<std::size_t>(sound)).samples.size() / kChannels);
}

void Mixer::send(Command command)
{
    const std::size_t sent = sent_.load(std::memory_order_relaxed);
    // Acquire pairs with the release in takeCommands(): a slot is overwritten only after its old
    // command was copied out.
    if (sent - taken_.load(std::memory_order_acquire) == kWaiting) {
        if (command.frame != kStop)
            restartCounts_[static_cast<std::size_t>(command.sound)].queueFull.fetch_add(1, std::memory_order_release);
        return;
    }
    waiting_[sent % kWaiting] = command;
    // Released after the slot is written, so the stream's thread cannot see the count before the
    // command.
    sent_.store(sent + 1, std::memory_order_release);
}

// On the stream's thread, before each mix: the voices are its own.
void Mixer::takeCommands()
{
    const std::size_t sent = sent_.load(std::memory_order_acquire);
    std::size_t taken = taken_.load(std::memory_order_relaxed);
    for (; taken != sent; ++taken) {
        const Command command = waiting_[taken % kWaiting];
        Sound& played = sounds_[static_cast<std::size_t>(command.sound)];
        fadeOut(played.voices[played.sounding]);
        if (command.frame == kStop)
            continue;
        // The other voice's last start has faded by now, unless restarts come
        // faster than a fade: then it is cut, as the newest start matters.
        played.sounding = 1 - played.sounding;
        played.voices[played.sounding] = Voice{command.frame, frames(command.sound), 0};
        // Released: whoever reads the count also sees what led to the restart.
        restartCounts_[static_cast<std::size_t>(command.sound)].started.fetch_add(1, std::memory_order_release);
    }
    taken_.store(taken, std::memory_order_release);
}

void Mixer::mixVoice(const Sound& sound, Voice& voice, std::int32_t* into, int frames) const
{
    const int count = static_cast<int>(std::min<long>(frames, voice.end - voice.next));
    const Sample* from = sound.samples.data() + voice.next * kChannels;
    for (int frame = 0; frame < count; ++frame) {
        std::int32_t gain = sound.gain;
        if (voice.fadeFrom != 0) {
            // Full gain on the fade's first frame, 1/144 on the last of a full-length one. The
            // countdown carries over from block to block, as next moves on while end stays.
            const long left = voice.end - voice.next - frame;
            gain = static_cast<std::int32_t>(static_cast<std::int64_t>(gain) * left / voice.fadeFrom);
        }
        for (int side = 0; side < kChannels; ++side)
            into[frame * kChannels + side] += (from[frame * kChannels + side] * gain) >> kGainShift;
    }
    voice.next += count;
}

void Mixer::mix(Sample* out, int frames)
{
    lastMix_.store(ticksNow(), std::memory_order_relaxed);
    takeCommands();
    for (int done = 0; done < frames; done += kBlockFrames)
        mixBlock(out + done * kChannels, std::min(frames - done, kBlockFrames));
}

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
    // Two voices at 30000 add up to 60000, which a plain cast would wrap to a negative sample;
    // clamping gives 32767.
    constexpr std::int32_t kLowest = std::numeric_limits<Sample>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<Sample>::max();
    for (std::size_t sample = 0; sample < samples; ++sample)
        out[sample] = static_cast<Sample>(std::clamp(sum_[sample], kLowest, kHighest));
}

Mixer::Clock::time_point Mixer::lastMixAt() const
{
    return Clock::time_point(Clock::duration(lastMix_.load(std::memory_order_relaxed)));
}

Mixer::Restarts Mixer::restarts(SoundId sound) const
{
    // A negative id becomes a huge index, so at() throws for it.
    const RestartCounts& counts = restartCounts_.at(static_cast<std::size_t>(sound));
    return {counts.started.load(std::memory_order_acquire), counts.queueFull.load(std::memory_order_acquire)};
}
