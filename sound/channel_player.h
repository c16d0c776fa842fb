#pragma once

#include "mix_chunk.h"

#include <array>

// One sound on a pair of reserved mixer channels of its own, so a restart
// touches only this sound and no other sound can take its channels. A
// restart fades the sounding start out on one channel while the new start
// plays on the other: no click. Every call is a few instructions under the
// mixer's lock. The player outlives the streams it plays on: the chunk is
// in the mix format, whatever the device.
class ChannelPlayer {
public:
    // Plays on `firstChannel` and the channel after it, in turn.
    ChannelPlayer(MixChunk chunk, int firstChannel, int volume);
    ChannelPlayer(const ChannelPlayer&) = delete;
    ChannelPlayer& operator=(const ChannelPlayer&) = delete;

    // Fades the sound out if it is playing and plays it from its beginning.
    void restart() { restartFrom(0); }
    // The same, from `frame` frames into the sound (nothing past its end).
    void restartFrom(long frame);
    // Fades the sound out; the next restart plays it from its beginning.
    void stop();
    // How many frames the sound lasts.
    long frames() const;

private:
    int channel() const { return firstChannel_ + turn_; }

    MixChunk chunk_;
    // What each channel of the pair plays: the chunk, or its part from a frame on.
    std::array<Mix_Chunk, 2> parts_{};
    int firstChannel_;
    int turn_ = 0;
};
