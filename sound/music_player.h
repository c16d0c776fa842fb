#pragma once

#include "sound_player.h"

#include <future>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

// The background music. SDL_mixer cannot seek in MIDI music and resumes it
// where it was halted, so a rewind swaps in a fresh decoder of the same bytes.
// The next fresh decoder is made in the background (loading the SoundFont
// takes tens of ms), so a rewind at START costs nothing noticeable.
class MusicPlayer final : public SoundPlayer {
public:
    // Keeps the file's bytes for the decoders to come. Throws SoundUnavailable
    // if SDL_mixer cannot decode them, e.g. MIDI with no SoundFont to play it.
    MusicPlayer(std::string name, std::vector<unsigned char> file, int volume);

    const std::string& name() const override { return name_; }
    // Plays once through; the music never repeats by itself.
    void play() override;
    void stop() override;
    void rewind() override;

private:
    struct FreeMusic {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using Music = std::unique_ptr<Mix_Music, FreeMusic>;

    Music decode() const;
    std::future<Music> decodeInBackground() const;

    std::string name_;
    std::vector<unsigned char> file_;
    Music current_;
    bool started_ = false;  // current_ has been played, so it no longer stands at its start
    std::future<Music> spare_;
};
