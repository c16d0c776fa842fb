#include "sdl_stream.h"

#include "mix_format.h"
#include "realtime_class.h"

SdlStream::SdlStream(MixSource& mix)
    : mix_(mix)
{
    SDL_AudioSpec wanted{};
    wanted.freq = mixFormat::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = mixFormat::kChannels;
    wanted.samples = mixFormat::kBufferFrames;
    wanted.callback = &SdlStream::pull;
    wanted.userdata = this;
    // No change allowed: SDL converts if the device wants another format, so
    // the mix is always made in its own.
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        failure_ = SDL_GetError();
        return;
    }
    bufferFrames_ = got.samples;
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED); // about devices before this one
    SDL_PauseAudioDevice(device_, 0);
}

SdlStream::~SdlStream()
{
    if (device_ != 0)
        SDL_CloseAudioDevice(device_); // waits for the device's thread: no mix runs after this
}

void SdlStream::pull(void* stream, Uint8* samples, int bytes)
{
    auto* self = static_cast<SdlStream*>(stream);
    // SDL gives its device thread the best nice level it may; on a machine
    // with every core busy that still leaves the server's buffer dry now and
    // then, so the thread takes a realtime class too where it may.
    if (!self->classAsked_) {
        self->classAsked_ = true;
        takeRealtimeClass();
    }
    self->mix_.mix(reinterpret_cast<MixSource::Sample*>(samples), bytes / mixFormat::kBytesPerFrame);
}

bool SdlStream::removed()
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
