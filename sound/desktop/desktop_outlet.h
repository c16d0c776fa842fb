#pragma once

#include "pipewire_outlet.h"
#include "sdl_outlet.h"
#include "sound_outlet.h"

// A mix on whatever serves the desktop's sound: PipeWire through
// its own interface when it runs with a sink (and the player named no SDL
// driver), else SDL's drivers (PulseAudio, ...). Chooses each time it looks
// for a server, so a game goes back to PipeWire once it serves again.
class DesktopOutlet final : public SoundOutlet {
public:
    // `mix` must outlive the outlet.
    explicit DesktopOutlet(MixSource& mix);

    std::string findServer() override;
    SoundOutlet::Opened open() override;
    void close() override;
    std::string lost() override;
    std::string server() const override;

private:
    PipewireOutlet pipewire_;
    SdlOutlet sdl_;
    SoundOutlet* chosen_ = nullptr;
};
