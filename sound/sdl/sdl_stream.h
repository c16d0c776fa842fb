#pragma once

#include "mix_source.h"

#include <SDL.h>

#include <string>

// An SDL audio device on the running driver, playing a mix in the
// mix format (mix_format.h) for as long as this object lives. A failed open
// is kept, not thrown.
class SdlStream {
public:
    explicit SdlStream(MixSource& mix);
    ~SdlStream();
    SdlStream(const SdlStream&) = delete;
    SdlStream& operator=(const SdlStream&) = delete;

    bool isOpen() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The device's buffer, in frames.
    int bufferFrames() const { return bufferFrames_; }
    // SDL has said that the device is gone (its server died): once true, stays true.
    bool removed();

private:
    static void pull(void* stream, Uint8* samples, int bytes);

    MixSource& mix_;
    // Set and read on the device's thread only, in its first pull.
    bool classAsked_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::string failure_;
    int bufferFrames_ = 0;
    bool removed_ = false;
};
