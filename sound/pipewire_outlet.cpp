/*
 * Keeps one stream connected between games: findServer() reuses or builds it, open() activates it,
 * and close() pauses it, or drops it if it was lost.
 */
#include "pipewire_outlet.h"

#include "mix_format.h"
#include "server_sockets.h"

#include <string>

PipewireOutlet::PipewireOutlet(Mixer& mixer)
    : mixer_(mixer)
{
}

std::string PipewireOutlet::findServer()
{
    if (stream_ && stream_->lost().empty())
        return "";
    // Dropped before the socket check, so when no server listens stream_ stays empty and lost()
    // gives its fixed text.
    stream_.reset();
    if (!pipewireServerListens())
        return "the PipeWire sound server is not running";
    stream_.emplace(mixer_);
    if (!stream_->isConnected()) {
        // Copied first, because failure() returns a reference into the stream that reset()
        // destroys.
        const std::string why = stream_->failure();
        stream_.reset();
        return why;
    }
    return "";
}

SoundOutput::Opened PipewireOutlet::open()
{
    if (const std::string missing = findServer(); !missing.empty())
        return {false, missing};
    // An empty answer from findServer() means stream_ holds a connected stream.
    stream_->setActive(true);
    return {true,
            "PipeWire, " + std::to_string(mixFormat::kRate) + " Hz, " + std::to_string(mixFormat::kBufferFrames) +
                "-frame buffers"};
}

void PipewireOutlet::close()
{
    // A lost stream is made again when the server is found; a sound one
    // waits, connected, for the next game.
    if (stream_ && stream_->lost().empty())
        stream_->setActive(false);
    else
        stream_.reset();
}

std::string PipewireOutlet::lost()
{
    return stream_ ? stream_->lost() : "the PipeWire sound server went away";
}
