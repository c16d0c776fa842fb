#pragma once

#include "game_mix.h"
#include "sound_outlet.h"
#include "sound_output.h"

#include <chrono>
#include <functional>
#include <memory>

// The game's sounds mixed by the game itself and played through an outlet:
// the sound thread opens and closes the stream, the mix stays.
class MixedSoundOutput final : public SoundOutput {
public:
    using OutletMaker = std::function<std::unique_ptr<SoundOutlet>(Mixer&)>;

    // `makeOutlet` gives the outlet that plays the mix.
    MixedSoundOutput(const SoundDirs& searchDirs, std::ostream& log, const OutletMaker& makeOutlet);
    ~MixedSoundOutput() override;

    std::string findServer() override;
    Opened open() override;
    void close() override;
    std::string lost() override;

    void playMusicFrom(double seconds) override;
    void stopMusic() override;
    void readMusicAhead(double seconds) override;
    void restartLane(int lane) override;
    double musicSeconds() const override;
    MixedHits mixedHits() const override;

private:
    GameMix mix_;
    std::unique_ptr<SoundOutlet> outlet_;
    std::chrono::steady_clock::time_point openedAt_;
};
