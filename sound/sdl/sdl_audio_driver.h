#pragma once

#include <string>

// SDL's audio subsystem on the driver the desktop serves its sound through
// (driver_choice.h), for as long as this object lives. A failed start is
// kept, not thrown, with its cause in plain words.
class SdlAudioDriver {
public:
    SdlAudioDriver();
    ~SdlAudioDriver();
    SdlAudioDriver(const SdlAudioDriver&) = delete;
    SdlAudioDriver& operator=(const SdlAudioDriver&) = delete;

    bool isRunning() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // SDL's name for the driver: "pipewire", "pulseaudio", "dummy", ...
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::string failure_;
};
