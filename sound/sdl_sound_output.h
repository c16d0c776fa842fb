#pragma once

#include "channel_player.h"
#include "mapped_wave.h"
#include "mixer_stream.h"
#include "sdl_audio_driver.h"
#include "sound_files.h"
#include "sound_output.h"

#include <array>
#include <iostream>
#include <optional>

// The game's sounds on SDL2_mixer: a hit sound per lane and the rendered
// tune, each on its own pair of reserved channels. Building it reads and
// decodes the files (what cannot be had costs one line per cause on `log`
// and stays silent) and opens nothing: the stream opens and closes as the
// sound thread asks.
class SdlSoundOutput final : public SoundOutput {
public:
    explicit SdlSoundOutput(const SoundDirs& searchDirs, std::ostream& log = std::cerr);
    ~SdlSoundOutput() override;

    std::string findServer() override;
    Opened open() override;
    void close() override;
    std::string lost() override;

    void playMusicFrom(double seconds) override;
    void stopMusic() override;
    void restartLane(int lane) override;
    double musicSeconds() const override;

private:
    std::array<std::optional<ChannelPlayer>, MixerStream::kLanes> lanes_;
    std::optional<MappedWave> tune_; // before the music's player, which plays from it
    std::optional<ChannelPlayer> music_;
    std::optional<SdlAudioDriver> driver_;
    std::optional<MixerStream> stream_;
    std::string lostWhy_;
    bool triedWithoutServer_ = false;
    bool hadServer_ = false;
};
