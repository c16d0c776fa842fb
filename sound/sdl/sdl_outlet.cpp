#include "sdl_outlet.h"

#include "driver_choice.h"
#include "mix_format.h"
#include "sdl_setup.h"
#include "server_sockets.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kNoServer = "no sound server is running (neither PipeWire nor PulseAudio answers)";

// What mixers show for the stream: the game's name (its icon comes through
// the environment, server_environment.h).
void nameTheStream()
{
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

SdlOutlet::SdlOutlet(MixSource& mix)
    : mix_(mix)
{
    nameTheStream();
}

SdlOutlet::~SdlOutlet()
{
    stream_.reset();
    driver_.reset();
    const auto setup = lockSdlSetup();
    endSdlUseOnThisThread();
}

std::string SdlOutlet::findServer()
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

SoundOutlet::Opened SdlOutlet::open()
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
    stream_.emplace(mix_);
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

void SdlOutlet::close()
{
    stream_.reset();
    // A server gone takes its driver with it: the next open chooses again.
    // One that only dropped the stream (its sink went) keeps it: the stream is back sooner.
    if (!lostWhy_.empty() && !serverListens(driver_->name()))
        driver_.reset();
}

std::string SdlOutlet::lost()
{
    if (!stream_)
        return "";
    // SDL's PipeWire driver says nothing of a server that died, so there its
    // socket is asked at every look. The others say the device was removed,
    // and only then is the socket asked why: a connect ten times a second
    // would cost the game more than the look itself.
    const std::string server = serverName(driver_->name());
    const bool removed = stream_->removed();
    if ((removed || driver_->name() == "pipewire") && !serverListens(driver_->name()))
        lostWhy_ = "the " + server + " sound server went away";
    else if (removed)
        lostWhy_ = server + " dropped the game's stream";
    return lostWhy_;
}

std::string SdlOutlet::server() const
{
    return driver_ ? serverName(driver_->name()) : "";
}
