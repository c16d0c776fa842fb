#include "mixer_stream.h"

#include "mix_format.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

std::chrono::steady_clock::rep ticksNow()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

MixerStream::MixerStream()
{
    // No format change allowed: SDL converts if the device wants another, so
    // the sounds decoded once stay playable on every stream.
    if (Mix_OpenAudioDevice(mixFormat::kRate, AUDIO_S16SYS, mixFormat::kChannels, mixFormat::kBufferFrames, nullptr,
                            0) != 0) {
        failure_ = Mix_GetError();
        return;
    }
    bufferFrames_ = mixFormat::kBufferFrames;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kChannels);
    lastMix_ = ticksNow();
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED); // about devices before this one
    // A post-mix effect, not the post-mix hook: measuring tools take that one.
    Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerStream::beat, nullptr, this);
}

MixerStream::~MixerStream()
{
    if (isOpen())
        Mix_CloseAudio(); // halts every channel and drops every effect
}

void MixerStream::beat(int, void*, int, void* self)
{
    static_cast<MixerStream*>(self)->lastMix_.store(ticksNow(), std::memory_order_relaxed);
}

bool MixerStream::removed()
{
    // Only an open device is ever said to be removed, and this is the only one.
    SDL_Event events[8];
    int count = 0;
    while ((count = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED)) > 0) {
        for (int event = 0; event < count; ++event)
            removed_ = removed_ || (events[event].type == SDL_AUDIODEVICEREMOVED && !events[event].adevice.iscapture);
    }
    return removed_;
}

std::chrono::steady_clock::duration MixerStream::sinceLastMix() const
{
    return std::chrono::steady_clock::duration(ticksNow() - lastMix_.load(std::memory_order_relaxed));
}
