#include "lane_player.h"

#include "sound_unavailable.h"

LanePlayer::LanePlayer(std::string name, const std::vector<unsigned char>& wave, int channel, int volume)
    : name_(std::move(name))
    , chunk_(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1))
    , channel_(channel)
{
    if (!chunk_)
        throw SoundUnavailable(Mix_GetError());
    Mix_VolumeChunk(chunk_.get(), volume);
}

void LanePlayer::play()
{
    // A finished or halted sound starts over; a paused one carries on from
    // its place, and one still sounding is left alone.
    if (Mix_Playing(channel_))
        Mix_Resume(channel_);
    else
        Mix_PlayChannel(channel_, chunk_.get(), 0);
}

void LanePlayer::stop()
{
    Mix_Pause(channel_);
}

void LanePlayer::rewind()
{
    Mix_HaltChannel(channel_);
}
