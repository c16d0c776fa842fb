#include "tune_renderer.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <fluidsynth.h>

namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 4096;
constexpr double kLongestTailSeconds = 5;
constexpr int kAudibleStep = 4; // about -78 dBFS

// Taking the C delete function as a template argument ties each pointer type to its own clean-up
// without storing a function pointer.
template <auto deleter> struct Deleter {
    void operator()(auto* pointer) const { deleter(pointer); }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<delete_fluid_player>>;

void renderBlock(fluid_synth_t* synth, std::vector<std::int16_t>& samples)
{
    const std::size_t at = samples.size();
    samples.resize(at + kBlockFrames * kChannels);
    // Taken after the resize, which may move the storage.
    std::int16_t* block = samples.data() + at;
    // Both channels write into the same block, left from offset 0 and right from offset 1, each in
    // steps of 2, which interleaves them.
    fluid_synth_write_s16(synth, kBlockFrames, block, 0, kChannels, block, 1, kChannels);
}

bool audible(const std::int16_t* frame)
{
    return std::abs(frame[0]) >= kAudibleStep || std::abs(frame[1]) >= kAudibleStep;
}

// Drops the silence before the first audible sample and after the last
// (FluidSynth dithers by a step or two): START is heard from the first
// note's first sound, not a millisecond and a half of dither later.
void trimSilence(std::vector<std::int16_t>& samples)
{
    std::size_t end = samples.size();
    while (end >= kChannels && !audible(&samples[end - kChannels]))
        end -= kChannels;
    std::size_t begin = 0;
    while (begin < end && !audible(&samples[begin]))
        begin += kChannels;
    samples.erase(samples.begin() + static_cast<std::ptrdiff_t>(end), samples.end());
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(begin));
}

} // namespace

StereoPcm renderTune(const std::vector<unsigned char>& midi, const std::filesystem::path& soundFont, int rate,
                     double gain)
{
    if (midi.size() < 4 || std::memcmp(midi.data(), "MThd", 4) != 0)
        throw std::runtime_error("not a Standard MIDI file");
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(soundFont, ignored))
        throw std::runtime_error("the SoundFont " + soundFont.string() + " is missing");
    // FluidSynth would print its own lines; ours say what is wrong.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);

    const Settings settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    fluid_settings_setnum(settings.get(), "synth.gain", gain);
    // The tune's clock is the samples written, not the wall clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const Synth synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("the SoundFont " + soundFont.string() + " cannot be read");
    const Player player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK)
        throw std::runtime_error("not a MIDI tune FluidSynth can play");

    StereoPcm pcm{rate, {}};
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING)
        renderBlock(synth.get(), pcm.samples);
    // Notes still ringing after the last event fade out; the reverb follows them.
    const int tailBlocks = static_cast<int>(kLongestTailSeconds * rate / kBlockFrames);
    for (int block = 0; block < tailBlocks && fluid_synth_get_active_voice_count(synth.get()) > 0; ++block)
        renderBlock(synth.get(), pcm.samples);
    for (int block = 0; block < rate / 2 / kBlockFrames; ++block)
        renderBlock(synth.get(), pcm.samples);
    trimSilence(pcm.samples);
    return pcm;
}
