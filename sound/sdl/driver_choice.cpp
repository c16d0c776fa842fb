/*
 * Orders the SDL drivers to try, and turns driver names into ones a player knows.
 */
#include "driver_choice.h"

std::vector<std::string> driversToTry(DesktopAudio& desktop)
{
    // A named driver stands alone: PulseAudio is not asked and no fallback follows it.
    if (const auto named = desktop.driverFromEnvironment())
        return {*named};
    std::vector<std::string> drivers;
    if (desktop.pulseAnswers())
        drivers.push_back("pulseaudio");
    drivers.push_back("");
    return drivers;
}

std::string serverName(const std::string& driver)
{
    if (driver == "pipewire")
        return "PipeWire";
    if (driver == "pulseaudio")
        return "PulseAudio";
    if (driver == "alsa")
        return "ALSA";
    if (driver == "wasapi")
        return "Windows audio (WASAPI)";
    if (driver == "directsound")
        return "DirectSound";
    // Names not listed above, "" included, come back unchanged.
    return driver;
}
