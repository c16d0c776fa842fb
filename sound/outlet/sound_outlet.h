#pragma once

#include "sound_output.h"

#include <string>

// A way for the mix to reach the desktop's sound: a stream of a mixer's
// sound on a server, that can be opened, lost and opened again. Every call
// comes from the sound thread.
class SoundOutlet {
public:
    virtual ~SoundOutlet() = default;

    // Asks whether its server answers, without starting a stream: empty if
    // it does, else why not.
    virtual std::string findServer() = 0;
    // Starts a stream that plays the mixer's sound.
    virtual SoundOutput::Opened open() = 0;
    // Ends the stream, so that the server can rest.
    virtual void close() = 0;
    // Empty while the open stream plays; else why it was lost, in plain words.
    virtual std::string lost() = 0;
    // The server the open stream plays on, as players know it: "PipeWire", ...
    virtual std::string server() const = 0;
};
