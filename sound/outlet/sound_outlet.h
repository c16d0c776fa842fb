#pragma once

#include <string>

// The one way the sound thread reaches the desktop's sound: a stream of the
// game's mix on a server, that can be opened, lost and opened again. The
// engine's plays through PipeWire or SDL (desktop_outlet.h); the tests drive
// a fake. Every call comes from the sound thread.
class SoundOutlet {
public:
    struct Opened {
        bool ok = false;
        std::string how; // how it plays ("PipeWire, 48000 Hz, ..."), or why it cannot, in plain words
    };

    virtual ~SoundOutlet() = default;

    // Asks whether its server answers, without starting a stream: empty if
    // it does, else why not.
    virtual std::string findServer() = 0;
    // Starts a stream that plays the mix.
    virtual Opened open() = 0;
    // Ends the stream, so that the server can rest.
    virtual void close() = 0;
    // Empty while the open stream plays; else why it was lost, in plain words.
    virtual std::string lost() = 0;
    // The server the open stream plays on, as players know it: "PipeWire", ...
    virtual std::string server() const = 0;
};
