/*
 * Plays music from one decoder while a spare is made on another thread; rewind() swaps them. Both
 * read file_ in place, so its bytes must stay put and unchanged.
 */
#include "music_player.h"

#include "sound_unavailable.h"

namespace {

constexpr int kPlayOnce = 0;  // SDL_mixer counts 0 as "once and stop"

} // namespace

MusicPlayer::MusicPlayer(std::string name, std::vector<unsigned char> file, int volume)
    : name_(std::move(name))
    , file_(std::move(file))
    , current_(decode())
{
    if (!current_) {
        const char* soundFonts = Mix_GetSoundFonts();
        throw SoundUnavailable(std::string(Mix_GetError()) + " (SoundFont: " + (soundFonts ? soundFonts : "none") + ")");
    }
    Mix_VolumeMusic(volume);
    spare_ = decodeInBackground();
}

MusicPlayer::Music MusicPlayer::decode() const
{
    return Music(Mix_LoadMUS_RW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1));
}

std::future<MusicPlayer::Music> MusicPlayer::decodeInBackground() const
{
    // The future waits for this thread when destroyed, and spare_ goes before file_, so `this`
    // stays valid here.
    return std::async(std::launch::async, [this] {
        auto music = decode();
        SDL_TLSCleanup();  // SDL keeps an error buffer per thread: free it as this one ends
        return music;
    });
}

void MusicPlayer::play()
{
    if (!current_)
        return;
    // Paused music still counts as playing, so this resumes after stop().
    if (started_ && Mix_PlayingMusic()) {
        Mix_ResumeMusic();
        return;
    }
    Mix_PlayMusic(current_.get(), kPlayOnce);
    started_ = true;
}

void MusicPlayer::stop()
{
    Mix_PauseMusic();
}

void MusicPlayer::rewind()
{
    if (!started_)
        return;
    Mix_HaltMusic();
    // Waits if the spare is not ready; a spare that failed to decode leaves current_ null, and
    // play() then does nothing.
    current_ = spare_.get();
    started_ = false;
    spare_ = decodeInBackground();
}
