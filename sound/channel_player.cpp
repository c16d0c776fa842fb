#include "channel_player.h"

ChannelPlayer::ChannelPlayer(MixChunk chunk, int channel, int volume)
    : chunk_(std::move(chunk))
    , channel_(channel)
{
    Mix_VolumeChunk(chunk_.get(), volume);
}

void ChannelPlayer::restart()
{
    // Playing on a channel that is sounding cuts it off first.
    Mix_PlayChannel(channel_, chunk_.get(), 0);
}

void ChannelPlayer::stop()
{
    Mix_HaltChannel(channel_);
}
