#pragma once

#include <atomic>
#include <chrono>
#include <string>

// SDL_mixer's output in the mix format (mix_format.h) on the running audio
// driver, open for as long as this object lives, with a heartbeat that
// tells whether the server still takes sound. A failed open is kept, not thrown.
class MixerStream {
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

    MixerStream();
    ~MixerStream();
    MixerStream(const MixerStream&) = delete;
    MixerStream& operator=(const MixerStream&) = delete;

    bool isOpen() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The mixer's buffer as the device took it, in frames.
    int bufferFrames() const { return bufferFrames_; }
    // How long since the mixer last ran: a server that hung stops asking for sound.
    std::chrono::steady_clock::duration sinceLastMix() const;
    // SDL has said that the device is gone (its server died): once true, stays true.
    bool removed();

private:
    static void beat(int channel, void* stream, int bytes, void* self);

    std::string failure_;
    int bufferFrames_ = 0;
    bool removed_ = false;
    std::atomic<std::chrono::steady_clock::rep> lastMix_{0};
};
