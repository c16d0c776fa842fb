#pragma once

#include "sound_player.h"

#include <memory>
#include <vector>

#include <SDL_mixer.h>

// A lane's hit sound on the lane's own reserved mixer channel, so a restart
// cuts only this lane and no other sound can take its channel.
class LanePlayer final : public SoundPlayer {
public:
    // Decodes a WAVE file's bytes; throws SoundUnavailable if they are not one.
    LanePlayer(std::string name, const std::vector<unsigned char>& wave, int channel, int volume);

    const std::string& name() const override { return name_; }
    void play() override;
    void stop() override;
    void rewind() override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    std::string name_;
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk_;
    int channel_;
};
