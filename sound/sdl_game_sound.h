#pragma once

#include "audio_device.h"
#include "game_sound.h"
#include "sound_files.h"
#include "sound_player.h"

#include <array>
#include <iostream>
#include <memory>

// The game's five players on SDL2_mixer: med(0)..med(3) for the lanes' hit
// sounds and med2 for the music. Opens the audio device and loads every file
// when built, closes the device when destroyed. A sound that cannot be had
// (no device, no file, no SoundFont) costs one line on `log` and is silent.
class SdlGameSound final : public GameSound {
public:
    explicit SdlGameSound(const SoundDirs& searchDirs, std::ostream& log = std::cerr);

    // From the beginning, whether the music is playing, stopped or played through.
    void startMusic() override;
    void stopMusic() override;
    void restartLane(int lane) override;

private:
    AudioDevice device_;  // first in, last out: the players need it open
    std::array<std::unique_ptr<SoundPlayer>, AudioDevice::kLaneChannels> lanes_;
    std::unique_ptr<SoundPlayer> music_;
};
