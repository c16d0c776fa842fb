#include "channel_player.h"

#include "quick_fade.h"

ChannelPlayer::ChannelPlayer(MixChunk chunk, int firstChannel, int volume)
    : chunk_(std::move(chunk))
    , firstChannel_(firstChannel)
{
    Mix_VolumeChunk(chunk_.get(), volume);
}

void ChannelPlayer::restart()
{
    stop();
    turn_ = 1 - turn_;
    // This channel's last start has faded by now; a fade still registered
    // from a stop must not touch the new start.
    Mix_HaltChannel(channel());
    Mix_UnregisterAllEffects(channel());
    Mix_PlayChannel(channel(), chunk_.get(), 0);
}

void ChannelPlayer::stop()
{
    if (Mix_Playing(channel()))
        fadeOutQuickly(channel());
}
