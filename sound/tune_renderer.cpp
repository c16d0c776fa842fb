#include "tune_renderer.h"

#include "sound_unavailable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <fluidsynth.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 4096;
constexpr double kLongestTailSeconds = 5;
constexpr int kAudibleStep = 4; // about -78 dBFS

template <auto deleter> struct Deleter {
    void operator()(auto* pointer) const { deleter(pointer); }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<delete_fluid_player>>;

// Growing PCM in SDL's heap, so SDL_mixer frees it with the chunk.
class Pcm {
public:
    ~Pcm() { SDL_free(samples_); }

    std::int16_t* grow(int frames)
    {
        const std::size_t wanted = (frames_ + static_cast<std::size_t>(frames)) * kChannels;
        auto* grown = static_cast<std::int16_t*>(SDL_realloc(samples_, wanted * sizeof(std::int16_t)));
        if (!grown)
            throw SoundUnavailable("not enough memory for the music");
        samples_ = grown;
        std::int16_t* block = samples_ + frames_ * kChannels;
        frames_ += static_cast<std::size_t>(frames);
        return block;
    }

    // Drops the silence after the last audible sample (FluidSynth dithers by a step or two).
    void trimSilentEnd(int below)
    {
        while (frames_ > 0 && std::abs(samples_[frames_ * kChannels - 1]) < below &&
               std::abs(samples_[frames_ * kChannels - 2]) < below)
            --frames_;
        if (auto* shrunk = static_cast<std::int16_t*>(
                SDL_realloc(samples_, std::max<std::size_t>(frames_, 1) * kChannels * sizeof(std::int16_t))))
            samples_ = shrunk;
    }

    MixChunk release()
    {
        auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        if (!chunk)
            throw SoundUnavailable("not enough memory for the music");
        chunk->allocated = 1; // Mix_FreeChunk frees the samples too
        chunk->abuf = reinterpret_cast<Uint8*>(samples_);
        chunk->alen = static_cast<Uint32>(frames_ * kChannels * sizeof(std::int16_t));
        chunk->volume = MIX_MAX_VOLUME;
        samples_ = nullptr;
        return MixChunk(chunk);
    }

private:
    std::int16_t* samples_ = nullptr;
    std::size_t frames_ = 0;
};

void renderBlock(fluid_synth_t* synth, Pcm& pcm)
{
    std::int16_t* block = pcm.grow(kBlockFrames);
    fluid_synth_write_s16(synth, kBlockFrames, block, 0, kChannels, block, 1, kChannels);
}

MixChunk synthesise(const std::vector<unsigned char>& midi, int rate, double gain, const std::stop_token& stop)
{
    if (midi.size() < 4 || std::memcmp(midi.data(), "MThd", 4) != 0)
        throw SoundUnavailable("not a MIDI tune the game can play");
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(kSoundFont, ignored)) {
        throw SoundUnavailable(std::string("the music needs the SoundFont ") + kSoundFont +
                               ", which is missing (Debian package " + kSoundFontPackage + ")");
    }
    // FluidSynth would print its own lines; ours say what the player can do about it.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);

    const Settings settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    fluid_settings_setnum(settings.get(), "synth.gain", gain);
    // The tune's clock is the samples written, not the wall clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const Synth synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED)
        throw SoundUnavailable(std::string("the SoundFont ") + kSoundFont + " cannot be read");
    const Player player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK)
        throw SoundUnavailable("not a MIDI tune the game can play");

    const auto going = [&stop] { return !stop.stop_requested(); };
    Pcm pcm;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && going())
        renderBlock(synth.get(), pcm);
    // Notes still ringing after the last event fade out; the reverb follows them.
    const int tailBlocks = static_cast<int>(kLongestTailSeconds * rate / kBlockFrames);
    for (int block = 0; block < tailBlocks && fluid_synth_get_active_voice_count(synth.get()) > 0 && going(); ++block)
        renderBlock(synth.get(), pcm);
    for (int block = 0; block < rate / 2 / kBlockFrames && going(); ++block)
        renderBlock(synth.get(), pcm);
    if (!going())
        return MixChunk();
    pcm.trimSilentEnd(kAudibleStep);
    return pcm.release();
}

} // namespace

MixChunk renderTune(const std::vector<unsigned char>& midi, int rate, double gain, std::stop_token stop)
{
#if defined(__GLIBC__)
    // Big blocks (the SoundFont's samples, the music) straight from the
    // system, and the synthesiser's scratch memory handed back once it is
    // freed: a worker thread's heap would otherwise keep both resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    auto chunk = synthesise(midi, rate, gain, stop);
    malloc_trim(0);
    return chunk;
#else
    return synthesise(midi, rate, gain, stop);
#endif
}
