/*
 * Uses SDL to parse a WAVE file held in memory and convert it to the mix format. decodeWaveFile()
 * reads the bytes and checks their layout first, so a malformed file gets readWaveLayout()'s
 * message before SDL sees it.
 */
#include "wave_decoding.h"

#include "mix_format.h"
#include "sound_files.h"
#include "sound_unavailable.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace {

// SDL allocates the decoded buffer, so SDL must free it; held in a unique_ptr, it is released on
// the throwing paths too.
struct FreeWave {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

// SDL_GetError() tells of the latest failure, so call this before any other SDL call.
SoundUnavailable unplayable(const std::string& name)
{
    return SoundUnavailable(name + " is a WAVE sound the game cannot decode (" + SDL_GetError() + ")");
}

} // namespace

std::vector<Mixer::Sample> decodeWave(const std::vector<unsigned char>& wave, const std::string& name)
{
    // SDL reads and converts sounds with no audio device open.
    SDL_AudioSpec waveFormat;
    Uint8* decoded = nullptr;
    Uint32 bytes = 0;
    // The 1 has SDL close the memory stream itself, whether or not the load succeeds.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &waveFormat, &decoded,
                        &bytes))
        throw unplayable(name);
    const std::unique_ptr<Uint8, FreeWave> source(decoded);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, waveFormat.format, waveFormat.channels, waveFormat.freq, AUDIO_S16SYS,
                          mixFormat::kChannels, mixFormat::kRate) < 0)
        throw unplayable(name);
    // The conversion works in place, in room for its largest step.
    std::vector<Mixer::Sample> samples((static_cast<std::size_t>(bytes) * convert.len_mult + 1) / 2);
    SDL_memcpy(samples.data(), source.get(), bytes);
    if (convert.needed) {
        convert.len = static_cast<int>(bytes);
        convert.buf = reinterpret_cast<Uint8*>(samples.data());
        if (SDL_ConvertAudio(&convert) != 0)
            throw unplayable(name);
        bytes = static_cast<Uint32>(convert.len_cvt);
    }
    // Whole frames only: 10 bytes make 2 frames, so 4 samples, and the odd 2 bytes are dropped.
    samples.resize(bytes / mixFormat::kBytesPerFrame * mixFormat::kChannels);
    samples.shrink_to_fit();
    return samples;
}

DecodedWave decodeWaveFile(const std::filesystem::path& path)
{
    const std::vector<unsigned char> bytes = readSoundFile(path);
    WaveLayout layout = readWaveLayout(bytes, path.string());
    return {decodeWave(bytes, path.string()), layout};
}
