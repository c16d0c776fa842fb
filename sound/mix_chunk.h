#pragma once

#include <memory>
#include <vector>

#include <SDL_mixer.h>

struct FreeMixChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A whole sound in the mixer's own format, ready to play at once.
using MixChunk = std::unique_ptr<Mix_Chunk, FreeMixChunk>;

// Decodes a WAVE file's bytes into the open mixer's format; throws
// SoundUnavailable if they are not one.
MixChunk decodeWave(const std::vector<unsigned char>& wave);
