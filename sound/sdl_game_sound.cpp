#include "sdl_game_sound.h"

#include "control_names.h"
#include "lane_player.h"
#include "music_player.h"
#include "sound_unavailable.h"
#include "volume.h"

#include <string>

namespace {

constexpr int kLaneVolume = -480;   // centibels
constexpr int kMusicVolume = -600;

// Builds one player, or explains on `log` why that sound stays silent.
template <typename Player>
std::unique_ptr<SoundPlayer> open(const AudioDevice& device, const std::string& name,
    const std::string& fileName, const SoundDirs& dirs, std::ostream& log, auto&&... playerArgs)
{
    try {
        if (!device.isOpen())
            throw SoundUnavailable(device.failure());
        return std::make_unique<Player>(name, readSoundFile(fileName, dirs), playerArgs...);
    } catch (const SoundUnavailable& why) {
        log << "Nolu: sound " << name << " (" << fileName << ") is silent: " << why.what() << '\n';
        return nullptr;
    }
}

} // namespace

SdlGameSound::SdlGameSound(const SoundDirs& searchDirs, std::ostream& log)
{
    for (int lane = 0; lane < AudioDevice::kLaneChannels; ++lane) {
        lanes_[lane] = open<LanePlayer>(device_, controlNames::lanePlayer(lane),
            "kou" + std::to_string(lane + 1) + ".wav", searchDirs, log,
            lane, mixVolumeFromCentibels(kLaneVolume));
    }
    music_ = open<MusicPlayer>(device_, controlNames::musicPlayer, "play1.mid", searchDirs, log, mixVolumeFromCentibels(kMusicVolume));
}

void SdlGameSound::startMusic()
{
    if (!music_)
        return;
    music_->stop();
    music_->rewind();
    music_->play();
}

void SdlGameSound::stopMusic()
{
    if (music_)
        music_->stop();
}

void SdlGameSound::restartLane(int lane)
{
    auto& player = lanes_.at(lane);
    if (!player)
        return;
    player->stop();
    player->rewind();
    player->play();
}
