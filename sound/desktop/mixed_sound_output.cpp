#include "mixed_sound_output.h"

namespace {

// A server that has asked for no sound this long has hung. PulseAudio can
// ask for none for up to two seconds as a stream starts on a null sink,
// which renders its whole latency at once when it wakes.
constexpr auto kSilentServer = std::chrono::seconds(3);

} // namespace

MixedSoundOutput::MixedSoundOutput(const SoundDirs& searchDirs, std::ostream& log, const OutletMaker& makeOutlet)
    : mix_(searchDirs, log)
    , outlet_(makeOutlet(mix_.mixer()))
{
}

// The outlet goes first: its stream pulls from the mix.
MixedSoundOutput::~MixedSoundOutput()
{
    outlet_.reset();
}

std::string MixedSoundOutput::findServer()
{
    return outlet_->findServer();
}

SoundOutput::Opened MixedSoundOutput::open()
{
    openedAt_ = std::chrono::steady_clock::now();
    return outlet_->open();
}

void MixedSoundOutput::close()
{
    outlet_->close();
}

std::string MixedSoundOutput::lost()
{
    if (std::string why = outlet_->lost(); !why.empty())
        return why;
    const auto silent = std::min(mix_.mixer().sinceLastMix(), std::chrono::steady_clock::now() - openedAt_);
    if (silent < kSilentServer)
        return "";
    return "the " + outlet_->server() + " sound server took no sound for three seconds";
}

void MixedSoundOutput::playMusicFrom(double seconds)
{
    mix_.playMusicFrom(seconds);
}

void MixedSoundOutput::stopMusic()
{
    mix_.stopMusic();
}

void MixedSoundOutput::readMusicAhead(double seconds)
{
    mix_.readMusicAhead(seconds);
}

void MixedSoundOutput::restartLane(int lane)
{
    mix_.restartLane(lane);
}

double MixedSoundOutput::musicSeconds() const
{
    return mix_.musicSeconds();
}

MixedHits MixedSoundOutput::mixedHits() const
{
    return mix_.mixedHits();
}
