#pragma once

#include <string>

// SDL's audio subsystem and SDL_mixer's output, open for as long as this
// object lives. A failed open is kept, not thrown: the game plays on silently.
class AudioDevice {
public:
    // Every sound has a reserved mixer channel: lane i plays on channel i,
    // the music on the channel after them.
    static constexpr int kLaneChannels = 4;
    static constexpr int kMusicChannel = kLaneChannels;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return failure_.empty(); }
    // Why the device could not be opened; empty when it is open.
    const std::string& failure() const { return failure_; }
    // Frames per second of the mix; the device may have asked for another rate than ours.
    int rate() const { return rate_; }

private:
    std::string failure_;
    int rate_ = 0;
};
