#pragma once

#include <string>

// One of the game window's five players: it holds one sound and knows where
// it stands in it.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // The player's control name (see control_names.h), for messages.
    virtual const std::string& name() const = 0;
    // Plays on from where the sound stands: its beginning after a rewind.
    virtual void play() = 0;
    // Silences the sound and keeps its place.
    virtual void stop() = 0;
    // Makes the next play start from the beginning.
    virtual void rewind() = 0;
};
