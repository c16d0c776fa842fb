#pragma once

#include <optional>
#include <string>
#include <vector>

// What the desktop offers for sound, asked only as far as the choice needs.
class DesktopAudio {
public:
    virtual ~DesktopAudio() = default;
    // The driver the player named in SDL_AUDIODRIVER, if any.
    virtual std::optional<std::string> driverFromEnvironment() = 0;
    // A PulseAudio server (or PipeWire's stand-in for one) answers.
    virtual bool pulseAnswers() = 0;
};

// SDL's audio drivers to try, in order; "" stands for SDL's own order.
// A desktop PipeWire with a sink never gets this far: the game plays on it
// through PipeWire's own interface (desktop_outlet.h).
// - The player's SDL_AUDIODRIVER wins.
// - PulseAudio when it answers.
// - SDL's own order last, for desktops without it.
std::vector<std::string> driversToTry(DesktopAudio& desktop);

// The server a driver plays through, as a player knows it: "PipeWire", "PulseAudio", ...
std::string serverName(const std::string& driver);
