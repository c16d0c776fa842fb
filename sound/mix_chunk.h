#pragma once

#include <memory>
#include <vector>

#include <SDL_mixer.h>

struct FreeMixChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A whole sound in the mix format (mix_format.h), ready to play at once.
using MixChunk = std::unique_ptr<Mix_Chunk, FreeMixChunk>;

// Decodes a WAVE file's bytes into the mix format, with no audio device open;
// throws SoundUnavailable if they are not one.
MixChunk decodeWave(const std::vector<unsigned char>& wave);
