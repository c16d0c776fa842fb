/*
 * Passes the game's calls on to a sound that a worker thread loads, with one mutex guarding the
 * hand-over. Until then the latest start or stop of the music is remembered, and hits are dropped.
 */
#include "background_game_sound.h"

#include <SDL.h>

BackgroundGameSound::BackgroundGameSound(Loader load)
    : worker_([this, load = std::move(load)](std::stop_token stop) { this->load(load, stop); })
{
}

void BackgroundGameSound::load(const Loader& loader, std::stop_token stop)
{
    auto sound = loader(stop);
    SDL_TLSCleanup(); // SDL keeps an error buffer per thread: free it as this one ends
    // Taken only once the loader is done: held during the load, it would block every caller for
    // that long.
    std::lock_guard lock(mutex_);
    sound_ = std::move(sound);
    if (sound_ && musicWanted_)
        sound_->startMusic();
    // Set even when the loader gave null, so waiters always wake.
    loaded_ = true;
    loadedChanged_.notify_all();
}

void BackgroundGameSound::startMusic()
{
    std::lock_guard lock(mutex_);
    if (sound_)
        sound_->startMusic();
    else
        musicWanted_ = true;
}

void BackgroundGameSound::stopMusic()
{
    std::lock_guard lock(mutex_);
    if (sound_)
        sound_->stopMusic();
    else
        musicWanted_ = false;
}

void BackgroundGameSound::restartLane(int lane)
{
    std::lock_guard lock(mutex_);
    if (sound_)
        sound_->restartLane(lane);
}

void BackgroundGameSound::waitUntilLoaded()
{
    std::unique_lock lock(mutex_);
    loadedChanged_.wait(lock, [this] { return loaded_; });
}
