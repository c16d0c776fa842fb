#pragma once

#include "pipewire_stream.h"
#include "sound_outlet.h"

#include <chrono>
#include <optional>

// A mix on PipeWire's own interface. The stream is made once the
// server is found and stays connected, inactive, while the game idles: a
// START only sets it going. Made again when the server comes back.
class PipewireOutlet final : public SoundOutlet {
public:
    // `mix` must outlive the outlet.
    explicit PipewireOutlet(MixSource& mix);

    std::string findServer() override;
    SoundOutlet::Opened open() override;
    void close() override;
    std::string lost() override;
    std::string server() const override;

private:
    using Clock = std::chrono::steady_clock;

    bool makeStream();
    bool unlinked() const;

    MixSource& mix_;
    std::optional<PipewireStream> stream_;
    Clock::time_point activatedAt_;
};
