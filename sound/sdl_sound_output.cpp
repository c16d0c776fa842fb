#include "sdl_sound_output.h"

#include "driver_choice.h"
#include "mix_format.h"
#include "sdl_setup.h"
#include "server_sockets.h"
#include "silence_report.h"
#include "sound_unavailable.h"
#include "volume.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

constexpr int kLaneVolume = -480; // centibels
// The music's -6 dB is in the rendered file: the channel plays it at full.
const std::string kTuneFile = "play1.wav";
// A server that has asked for no sound this long has hung. PulseAudio can
// ask for none for up to two seconds as a stream starts on a null sink,
// which renders its whole latency at once when it wakes.
constexpr auto kSilentServer = std::chrono::seconds(3);
const std::string kNoServer = "no sound server is running (neither PipeWire nor PulseAudio answers)";

std::string laneFile(int lane)
{
    return "kou" + std::to_string(lane + 1) + ".wav";
}

// PulseAudio: SDL asks for one buffer (5 ms) of server-side queue, which a
// busy machine underruns, heard as clicks. A key reaches the ear after about
// this much: 15 ms still underran with the other core busy, 18 ms did not.
// libpulse reads this on each connect; a player's own setting wins.
constexpr const char* kPulseLatencyMs = "18";

// What mixers show for the stream: the game's name and its icon (share/).
void nameTheStream()
{
    SDL_setenv("PULSE_PROP_application.icon_name", "nolu", 0);
    // PipeWire keeps the process on its client; mixers that list streams look for it on the stream.
    const std::string props =
        "{ application.icon-name = nolu application.process.id = " + std::to_string(getpid()) + " }";
    SDL_setenv("PIPEWIRE_PROPS", props.c_str(), 0);
    const auto setup = lockSdlSetup();
    SDL_SetHint(SDL_HINT_APP_NAME, "Nolu");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Nolu");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Nolu");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
}

// Whether the server a driver plays through is still there; true for
// drivers without one (dummy, disk, ALSA).
bool serverListens(const std::string& driver)
{
    if (driver == "pipewire")
        return pipewireServerListens();
    if (driver == "pulseaudio")
        return pulseServerListens();
    return true;
}

} // namespace

SdlSoundOutput::SdlSoundOutput(const SoundDirs& searchDirs, std::ostream& log)
{
    SilenceReport silent;
    for (int lane = 0; lane < MixerStream::kLanes; ++lane) {
        try {
            lanes_[lane].emplace(decodeWave(readSoundFile(laneFile(lane), searchDirs)),
                                 MixerStream::firstChannelOfLane(lane), mixVolumeFromCentibels(kLaneVolume));
        } catch (const SoundUnavailable& why) {
            silent.add(laneFile(lane), why.what());
        }
    }
    try {
        tune_.emplace(findSoundFile(kTuneFile, searchDirs));
        music_.emplace(tune_->chunk(), MixerStream::kMusicChannel, MIX_MAX_VOLUME);
    } catch (const SoundUnavailable& why) {
        silent.add(kTuneFile, why.what());
    }
    silent.write(log);
    nameTheStream();
    SDL_setenv("PULSE_LATENCY_MSEC", kPulseLatencyMs, 0);
}

SdlSoundOutput::~SdlSoundOutput()
{
    stream_.reset();
    driver_.reset();
    for (auto& lane : lanes_)
        lane.reset();
    music_.reset();
    tune_.reset();
    const auto setup = lockSdlSetup();
    endSdlUseOnThisThread();
}

std::string SdlSoundOutput::findServer()
{
    // Without a server SDL's own order may still start ALSA, which then has
    // no device and a misleading complaint: the sockets say it plainly.
    if (soundGoesThroughServer() && !std::getenv("SDL_AUDIODRIVER") && !pipewireServerListens() &&
        !pulseServerListens())
        return kNoServer;
    if (!driver_ || !driver_->isRunning() || !serverListens(driver_->name()))
        driver_.emplace();
    return driver_->failure();
}

SoundOutput::Opened SdlSoundOutput::open()
{
    const std::string missing = findServer();
    if (!driver_) {
        // No server: a desktop without one may still have a card, worth one
        // try. Not after a server went away, and not again: ALSA's complaints
        // would fill the log at every retry.
        if (triedWithoutServer_ || hadServer_)
            return {false, missing};
        triedWithoutServer_ = true;
        driver_.emplace();
    }
    if (!driver_->isRunning()) {
        const std::string why = missing.empty() ? driver_->failure() : missing;
        driver_.reset();
        return {false, why};
    }
    stream_.emplace();
    if (!stream_->isOpen()) {
        const std::string why = missing.empty()
            ? serverName(driver_->name()) + " would not open a stream (" + stream_->failure() + ")"
            : missing;
        stream_.reset();
        driver_.reset(); // the next try starts over, maybe on another server
        return {false, why};
    }
    lostWhy_.clear();
    hadServer_ = hadServer_ || missing.empty();
    return {true,
            serverName(driver_->name()) + ", " + std::to_string(mixFormat::kRate) + " Hz, " +
                std::to_string(stream_->bufferFrames()) + "-frame buffers"};
}

void SdlSoundOutput::close()
{
    stream_.reset();
    // A server gone takes its driver with it: the next open chooses again.
    // One that only dropped the stream (its sink went) keeps it: the stream is back sooner.
    if (!lostWhy_.empty() && !serverListens(driver_->name()))
        driver_.reset();
}

std::string SdlSoundOutput::lost()
{
    if (!stream_)
        return "";
    // Asked in this order, a server that died is found out at once: SDL's
    // PipeWire driver says nothing, and a stream without a server stops mixing.
    const std::string server = serverName(driver_->name());
    if (!serverListens(driver_->name()))
        lostWhy_ = "the " + server + " sound server went away";
    else if (stream_->removed())
        lostWhy_ = server + " dropped the game's stream";
    else if (stream_->sinceLastMix() >= kSilentServer)
        lostWhy_ = "the " + server + " sound server took no sound for three seconds";
    return lostWhy_;
}

void SdlSoundOutput::playMusicFrom(double seconds)
{
    if (music_)
        music_->restartFrom(static_cast<long>(seconds * mixFormat::kRate));
}

void SdlSoundOutput::stopMusic()
{
    if (music_)
        music_->stop();
}

void SdlSoundOutput::restartLane(int lane)
{
    if (auto& player = lanes_.at(lane))
        player->restart();
}

double SdlSoundOutput::musicSeconds() const
{
    return music_ ? static_cast<double>(music_->frames()) / mixFormat::kRate : 0;
}
