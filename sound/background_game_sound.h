#pragma once

#include "game_sound.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

// The game's sound, loaded on a worker thread so that the window opens
// without waiting for the audio device or the music. Until it has loaded,
// hits are silent and a START is remembered: the music then starts from its
// beginning as soon as it can. No call ever waits for the loading.
class BackgroundGameSound final : public GameSound {
public:
    // Loads the sound; gives up early, returning what it has, once its stop
    // token asks it to.
    using Loader = std::function<std::unique_ptr<GameSound>(std::stop_token)>;

    // Starts `load` on a thread of its own. Destroying this asks the loading
    // to stop and waits for it, so quitting never waits for the music.
    explicit BackgroundGameSound(Loader load);
    BackgroundGameSound(const BackgroundGameSound&) = delete;
    BackgroundGameSound& operator=(const BackgroundGameSound&) = delete;

    void startMusic() override;
    void stopMusic() override;
    void restartLane(int lane) override;

    // Blocks until the loading has ended, for those that measure the sound.
    void waitUntilLoaded();

private:
    void load(const Loader& loader, std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable loadedChanged_;
    bool loaded_ = false;
    std::unique_ptr<GameSound> sound_; // null until loaded, or if the loader failed
    bool musicWanted_ = false;         // START came before the sound was there
    std::jthread worker_;              // last: starts once the members above exist, stops first
};
