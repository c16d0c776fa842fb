#pragma once

#include "mix_chunk.h"

// One sound on its own reserved mixer channel, so a restart cuts only this
// sound and no other sound can take its channel. Every call is a few
// instructions under the mixer's lock: safe on a tick or a key-down.
class ChannelPlayer {
public:
    ChannelPlayer(MixChunk chunk, int channel, int volume);

    // Cuts the sound if it is playing and plays it from its beginning.
    void restart();
    // Silences the sound; the next restart plays it from its beginning.
    void stop();

private:
    MixChunk chunk_;
    int channel_;
};
