/*
 * Turns a WAVE file's bytes into a chunk the mixer can play as it is. decodeWave() loads them with
 * SDL, then passes the loaded buffer on or converts a copy of it. Both ways end in chunkOf(),
 * which takes the buffer over.
 */
#include "mix_chunk.h"

#include "mix_format.h"
#include "sound_unavailable.h"

#include <string>

namespace {

template <auto deleter> struct Deleter {
    void operator()(auto* pointer) const { deleter(pointer); }
};

// Owns `samples` from the call on: they are freed here if the chunk cannot be made, and by the
// chunk afterwards. They must come from SDL's allocator, which Mix_FreeChunk gives them back to.
MixChunk chunkOf(Uint8* samples, Uint32 bytes)
{
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(samples);
        throw SoundUnavailable("not enough memory for the sound");
    }
    chunk->allocated = 1; // Mix_FreeChunk frees the samples too
    chunk->abuf = samples;
    chunk->alen = bytes;
    chunk->volume = MIX_MAX_VOLUME;
    return MixChunk(chunk);
}

} // namespace

MixChunk decodeWave(const std::vector<unsigned char>& wave)
{
    // SDL_mixer converts only into an open device's format; SDL itself needs no device.
    SDL_AudioSpec waveFormat;
    Uint8* decoded = nullptr;
    Uint32 bytes = 0;
    // The 1 has SDL close the memory stream itself, also when loading fails.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &waveFormat, &decoded,
                        &bytes))
        throw SoundUnavailable(std::string("not a WAVE sound the game can play (") + SDL_GetError() + ")");
    std::unique_ptr<Uint8, Deleter<SDL_FreeWAV>> source(decoded);
    SDL_AudioCVT convert;
    const int needed = SDL_BuildAudioCVT(&convert, waveFormat.format, waveFormat.channels, waveFormat.freq,
                                         AUDIO_S16SYS, mixFormat::kChannels, mixFormat::kRate);
    if (needed < 0)
        throw SoundUnavailable(std::string("not a WAVE sound the game can play (") + SDL_GetError() + ")");
    if (needed == 0) // already in the mix format, like the tune: no copy
        return chunkOf(source.release(), bytes);
    convert.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer must hold the largest stage from the start: 1000 bytes
    // of 16-bit mono at 48 kHz end as 2000 in stereo.
    convert.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(convert.len) * convert.len_mult));
    if (!convert.buf)
        throw SoundUnavailable("not enough memory for the sound");
    SDL_memcpy(convert.buf, source.get(), bytes);
    source.reset();
    if (SDL_ConvertAudio(&convert) != 0) {
        SDL_free(convert.buf);
        throw SoundUnavailable(std::string("not a WAVE sound the game can play (") + SDL_GetError() + ")");
    }
    const auto converted = static_cast<Uint32>(convert.len_cvt);
    // The conversion may have needed room beyond what it kept.
    auto* kept = static_cast<Uint8*>(SDL_realloc(convert.buf, converted > 0 ? converted : 1));
    // A failed realloc leaves the old block valid, so that one is used, merely larger than needed.
    return chunkOf(kept ? kept : convert.buf, converted);
}
