#pragma once

#include <string>

// SDL's audio subsystem and SDL_mixer's output, open for as long as this
// object lives. A failed open is kept, not thrown: the game plays on silently.
class AudioDevice {
public:
    // One lane sound per reserved mixer channel: lane i plays on channel i.
    static constexpr int kLaneChannels = 4;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return failure_.empty(); }
    // Why the device could not be opened; empty when it is open.
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
};
