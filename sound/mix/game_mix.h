#pragma once

#include "mapped_wave.h"
#include "mixed_hits.h"
#include "mixer.h"
#include "sound_files.h"
#include "sound_mix.h"

#include <array>
#include <atomic>
#include <optional>
#include <ostream>
#include <vector>

// The game's five sounds on one mixer: a hit sound per lane and the rendered
// tune. Building it reads and decodes the files; what cannot be had costs
// one line per cause on `log` and stays silent. Whichever stream is open
// pulls its sound from mixer().
class GameMix final : public SoundMix {
public:
    static constexpr int kLanes = MixedHits::kLanes;

    GameMix(const SoundDirs& searchDirs, std::ostream& log);
    GameMix(const GameMix&) = delete;
    GameMix& operator=(const GameMix&) = delete;

    Mixer& mixer() { return mixer_; }

    void playMusicFrom(double seconds) override;
    void stopMusic() override;
    // The tune's next seconds from `seconds` on, read from disk now (MappedWave::readIn).
    void readMusicAhead(double seconds) override;
    void restartLane(int lane) override;
    double musicSeconds() const override;
    MixedHits mixedHits() const override;
    MixSource::Clock::time_point lastMixAt() const override { return mixer_.lastMixAt(); }

private:
    std::array<std::vector<Mixer::Sample>, kLanes> laneSamples_;
    std::optional<MappedWave> tune_;
    Mixer mixer_; // after the samples it plays, so it is gone before them
    std::array<std::optional<Mixer::SoundId>, kLanes> lanes_;
    std::optional<Mixer::SoundId> music_;
    std::atomic<long> hitsWithoutSound_{0};
};
