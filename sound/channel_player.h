#pragma once

#include "mix_chunk.h"

// One sound on a pair of reserved mixer channels of its own, so a restart
// touches only this sound and no other sound can take its channels. A
// restart fades the sounding start out on one channel while the new start
// plays on the other: no click. Every call is a few instructions under the
// mixer's lock: safe on a tick or a key-down.
class ChannelPlayer {
public:
    // Plays on `firstChannel` and the channel after it, in turn.
    ChannelPlayer(MixChunk chunk, int firstChannel, int volume);

    // Fades the sound out if it is playing and plays it from its beginning.
    void restart();
    // Fades the sound out; the next restart plays it from its beginning.
    void stop();

private:
    int channel() const { return firstChannel_ + turn_; }

    MixChunk chunk_;
    int firstChannel_;
    int turn_ = 0;
};
