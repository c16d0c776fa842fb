#pragma once

#include "sdl_audio_driver.h"
#include "sdl_stream.h"
#include "sound_outlet.h"

#include <optional>

// A mix through SDL's audio drivers: PulseAudio, Windows' audio,
// or whatever SDL finds (driver_choice.h). Opens nothing until asked.
class SdlOutlet final : public SoundOutlet {
public:
    // `mix` must outlive the outlet.
    explicit SdlOutlet(MixSource& mix);
    ~SdlOutlet() override;

    std::string findServer() override;
    SoundOutlet::Opened open() override;
    void close() override;
    std::string lost() override;
    std::string server() const override;

private:
    MixSource& mix_;
    std::optional<SdlAudioDriver> driver_;
    std::optional<SdlStream> stream_;
    std::string lostWhy_;
    bool triedWithoutServer_ = false;
    bool hadServer_ = false;
};
