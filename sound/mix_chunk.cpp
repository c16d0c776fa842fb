#include "mix_chunk.h"

#include "sound_unavailable.h"

#include <string>

MixChunk decodeWave(const std::vector<unsigned char>& wave)
{
    MixChunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1));
    if (!chunk)
        throw SoundUnavailable(std::string("not a WAVE sound the game can play (") + Mix_GetError() + ")");
    return chunk;
}
