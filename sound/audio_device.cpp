#include "audio_device.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kRate = 44100;        // the rate of the hit sounds: no resampling
constexpr int kBufferFrames = 512;  // about 12 ms: hits follow the key closely

// The small General MIDI SoundFont the game is packaged with. Without it
// FluidSynth falls back to a default that may be a 150 MB file, or nothing.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

} // namespace

AudioDevice::AudioDevice()
{
    // Leave Ctrl-C and SIGTERM to the program: SDL would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = std::string("no audio device (") + SDL_GetError() + ")";
        return;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        failure_ = std::string("no audio device (") + Mix_GetError() + ")";
        return;
    }
    Mix_ReserveChannels(kLaneChannels);
    std::error_code ignored;
    if (std::filesystem::exists(kSoundFont, ignored))
        Mix_SetSoundFonts(kSoundFont);
}

AudioDevice::~AudioDevice()
{
    if (isOpen())
        Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();  // the game uses SDL for sound only; this also drops the hint set above
}
