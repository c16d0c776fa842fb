#include "audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kRate = 44100;       // the rate of the hit sounds: no resampling
constexpr int kBufferFrames = 256; // about 6 ms: hits follow the key closely

} // namespace

AudioDevice::AudioDevice()
{
    // Leave Ctrl-C and SIGTERM to the program: SDL would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = std::string("no audio device (") + SDL_GetError() + ")";
        return;
    }
    // 16-bit stereo always, converted by SDL if the device wants another
    // format, so the rendered music can be handed over as it is. The rate
    // follows the device instead: the sounds are resampled once, at load.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        failure_ = std::string("no audio device (") + Mix_GetError() + ")";
        return;
    }
    Mix_QuerySpec(&rate_, nullptr, nullptr);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kChannels);
}

AudioDevice::~AudioDevice()
{
    if (isOpen())
        Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit(); // the game uses SDL for sound only; this also drops the hint set above
}
