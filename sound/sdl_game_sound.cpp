/*
 * Loads a hit sound per lane and renders the music up front, so that playing later only restarts
 * or stops a ready player. A sound that could not be had leaves its optional empty, and the play
 * calls pass over it silently.
 */
#include "sdl_game_sound.h"

#include "silence_report.h"
#include "sound_unavailable.h"
#include "tune_renderer.h"
#include "volume.h"

#include <string>

namespace {

constexpr int kLaneVolume = -480; // centibels
constexpr int kMusicVolume = -600;
const std::string kTuneFile = "play1.mid";

std::string laneFile(int lane)
{
    // Lanes count from 0, files from 1: lane 0 reads kou1.wav.
    return "kou" + std::to_string(lane + 1) + ".wav";
}

} // namespace

SdlGameSound::SdlGameSound(const SoundDirs& searchDirs, std::ostream& log, std::stop_token stop)
{
    if (!device_.isOpen()) {
        log << "Nolu: no sound: " << device_.failure() << '\n';
        return;
    }
    SilenceReport silent;
    for (int lane = 0; lane < AudioDevice::kLanes; ++lane) {
        // Caught per lane, so one bad file leaves the other lanes their sounds.
        try {
            lanes_[lane].emplace(decodeWave(readSoundFile(laneFile(lane), searchDirs)),
                                 AudioDevice::firstChannelOfLane(lane), mixVolumeFromCentibels(kLaneVolume));
        } catch (const SoundUnavailable& why) {
            silent.add(laneFile(lane), why.what());
        }
    }
    try {
        // The music's volume goes into the rendering: the channel plays it at full.
        const double gain = mixVolumeFromCentibels(kMusicVolume) / double(MIX_MAX_VOLUME);
        // A null tune leaves music_ empty and adds nothing to the report.
        if (auto tune = renderTune(readSoundFile(kTuneFile, searchDirs), device_.rate(), gain, stop))
            music_.emplace(std::move(tune), AudioDevice::kMusicChannel, MIX_MAX_VOLUME);
    } catch (const SoundUnavailable& why) {
        silent.add(kTuneFile, why.what());
    }
    silent.write(log);
}

void SdlGameSound::startMusic()
{
    if (music_)
        music_->restart();
}

void SdlGameSound::stopMusic()
{
    if (music_)
        music_->stop();
}

void SdlGameSound::restartLane(int lane)
{
    // at() throws std::out_of_range for a lane outside 0 to kLanes - 1.
    if (auto& player = lanes_.at(lane))
        player->restart();
}
