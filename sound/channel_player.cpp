#include "channel_player.h"

#include "mix_format.h"
#include "quick_fade.h"

ChannelPlayer::ChannelPlayer(MixChunk chunk, int firstChannel, int volume)
    : chunk_(std::move(chunk))
    , firstChannel_(firstChannel)
{
    Mix_VolumeChunk(chunk_.get(), volume);
}

void ChannelPlayer::restartFrom(long frame)
{
    if (frame >= frames())
        return;
    stop();
    turn_ = 1 - turn_;
    // This channel's last start has faded by now; a fade still registered
    // from a stop must not touch the new start.
    Mix_HaltChannel(channel());
    Mix_UnregisterAllEffects(channel());
    const Uint32 skipped = static_cast<Uint32>(frame) * mixFormat::kBytesPerFrame;
    parts_[turn_] = {0, chunk_->abuf + skipped, chunk_->alen - skipped, static_cast<Uint8>(chunk_->volume)};
    Mix_PlayChannel(channel(), &parts_[turn_], 0);
}

void ChannelPlayer::stop()
{
    if (Mix_Playing(channel()))
        fadeOutQuickly(channel());
}

long ChannelPlayer::frames() const
{
    return static_cast<long>(chunk_->alen / mixFormat::kBytesPerFrame);
}
