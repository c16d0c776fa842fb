#include "sdl_audio_driver.h"

#include "driver_choice.h"
#include "sdl_setup.h"
#include "server_sockets.h"

#include <SDL.h>

#include <cstdlib>

namespace {

// Events carry SDL's word that an open device was lost (sdl_stream.h).
constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;

bool startDriver(const std::string& driver)
{
    const auto setup = lockSdlSetup();
    // A hint yields to SDL_AUDIODRIVER in the environment; "" leaves SDL its own order.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.empty() ? nullptr : driver.c_str());
    return startSdlSubsystems(kSubsystems);
}

void stopDriver()
{
    const auto setup = lockSdlSetup();
    SDL_QuitSubSystem(kSubsystems);
}

class SdlDesktopAudio final : public DesktopAudio {
public:
    std::optional<std::string> driverFromEnvironment() override
    {
        const char* named = std::getenv("SDL_AUDIODRIVER");
        return named && *named ? std::optional<std::string>(named) : std::nullopt;
    }

    bool pulseAnswers() override { return pulseServerListens(); }
};

} // namespace

SdlAudioDriver::SdlAudioDriver()
{
    SdlDesktopAudio desktop;
    const std::vector<std::string> drivers = driversToTry(desktop);
    const bool noServerServes = soundGoesThroughServer() && drivers.size() == 1 && drivers.front().empty();
    // A PipeWire just started has no sink until its session manager is up;
    // SDL's own order would open a stream on it that waits for a link
    // forever. It is asked again later instead.
    if (noServerServes && pipewireServerListens()) {
        failure_ = "PipeWire runs but has no sound output yet";
        return;
    }
    std::string errors;
    for (const std::string& driver : drivers) {
        if (startDriver(driver)) {
            name_ = SDL_GetCurrentAudioDriver();
            return;
        }
        errors += (errors.empty() ? "" : "; ") + std::string(SDL_GetError());
    }
    // SDL's own order ends with ALSA, whose complaint would mislead when the server is simply not there.
    if (noServerServes)
        failure_ = "no sound server is running (neither PipeWire nor PulseAudio answers)";
    else
        failure_ = "no audio driver would start (" + errors + ")";
}

SdlAudioDriver::~SdlAudioDriver()
{
    if (isRunning())
        stopDriver();
}
