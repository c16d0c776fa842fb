#pragma once

#include "audio_device.h"
#include "channel_player.h"
#include "game_sound.h"
#include "sound_files.h"

#include <array>
#include <iostream>
#include <optional>
#include <stop_token>

// The game's sounds on SDL2_mixer: a hit sound per lane and the music, each
// on its own pair of reserved channels. Opens the audio device, reads every file and
// renders the music when built (well under a second: build it off the
// window's thread), closes the device when destroyed. What cannot be had (no
// device, no file, no SoundFont) costs one line per cause on `log` and is silent.
// Once `stop` is asked for, the music is left out without a word: the
// player is quitting.
class SdlGameSound final : public GameSound {
public:
    explicit SdlGameSound(const SoundDirs& searchDirs, std::ostream& log = std::cerr, std::stop_token stop = {});

    // From the beginning, whether the music is playing, stopped or played through.
    void startMusic() override;
    void stopMusic() override;
    void restartLane(int lane) override;

private:
    AudioDevice device_; // first in, last out: the players need it open
    std::array<std::optional<ChannelPlayer>, AudioDevice::kLanes> lanes_;
    std::optional<ChannelPlayer> music_;
};
