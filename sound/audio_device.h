#pragma once

#include <string>

// SDL's audio subsystem and SDL_mixer's output, open for as long as this
// object lives. A failed open is kept, not thrown: the game plays on silently.
class AudioDevice {
public:
    // Every sound has a pair of reserved mixer channels, so that a restart
    // can fade the old start out on one while the new one plays on the
    // other: lane i plays on channels 2i and 2i+1, the music on the pair
    // after the lanes.
    static constexpr int kLanes = 4;
    static constexpr int kChannelsPerSound = 2;
    static constexpr int kMusicChannel = kLanes * kChannelsPerSound;
    static constexpr int kChannels = kMusicChannel + kChannelsPerSound;
    static constexpr int firstChannelOfLane(int lane) { return lane * kChannelsPerSound; }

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
