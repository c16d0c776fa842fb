#pragma once

#include "mixed_hits.h"

#include <string>

// The game's sounds on an audio output that can be opened, lost and opened
// again: what the sound thread drives. The real one plays through SDL
// (mixed_sound_output.h); the tests drive a fake. Every call comes from the
// sound thread.
class SoundOutput {
public:
    static constexpr int kLanes = MixedHits::kLanes;

    struct Opened {
        bool ok = false;
        std::string how; // how it plays ("PipeWire, 48000 Hz, ..."), or why it cannot, in plain words
    };

    virtual ~SoundOutput() = default;

    // Asks whether a sound server answers, without opening a stream: empty if
    // one does, else why not.
    virtual std::string findServer() = 0;
    // Opens a stream to the server.
    virtual Opened open() = 0;
    // Closes the stream, so that the server can rest.
    virtual void close() = 0;
    // Empty while the open stream plays; else why it was lost, in plain words.
    virtual std::string lost() = 0;

    // The tune from `seconds` into it, on the open stream.
    virtual void playMusicFrom(double seconds) = 0;
    virtual void stopMusic() = 0;
    // Brings the tune from `seconds` on, for a while, into memory now: the
    // stream's thread plays it where it lies on disk and must never wait for
    // it. Unlike the others, it may come while a lane is being restarted.
    virtual void readMusicAhead(double seconds) = 0;
    virtual void restartLane(int lane) = 0;
    // How long the tune lasts; 0 without one.
    virtual double musicSeconds() const = 0;
    // Unlike the others, it may come from any thread.
    virtual MixedHits mixedHits() const = 0;
};
