#pragma once

#include "mix_source.h"

#include <memory>
#include <string>

// A mix on a PipeWire playback stream in the mix format (mix_format.h),
// asking for the mixer's 256-frame quantum. The mix is pulled on PipeWire's
// realtime data thread, one wake-up per quantum and no hop to a thread of ours.
//
// The stream is connected to the default sink once, when built, but starts
// inactive: an inactive stream lets the sink suspend while the game idles,
// and starting to play is then only setActive(true), without the set-up of a
// new connection.
class PipewireStream {
public:
    // `mix` must outlive the stream. A stream PipeWire would not take says
    // why in failure() instead of throwing.
    explicit PipewireStream(MixSource& mix);
    ~PipewireStream();
    PipewireStream(const PipewireStream&) = delete;
    PipewireStream& operator=(const PipewireStream&) = delete;

    bool isConnected() const { return failure_.empty(); }
    // Why the stream could not be built, in plain words; empty if it was.
    const std::string& failure() const { return failure_; }

    // Starts or stops pulling the mix.
    void setActive(bool active);
    // Whether the server runs the stream: once a stop has reached it, no
    // quantum is mixed any more.
    bool isStreaming();
    // Empty while the stream is fine; else why it was lost, in plain words:
    // the server went away, or PipeWire dropped the stream. A stream that
    // could not be built gives its failure().
    std::string lost();

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
    std::string failure_;
};
