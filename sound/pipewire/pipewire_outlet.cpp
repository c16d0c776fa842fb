#include "pipewire_outlet.h"

#include "mix_format.h"
#include "server_sockets.h"

#include <string>

namespace {

// A stream is linked and pulling well within this, even on a busy machine.
constexpr auto kLinkWait = std::chrono::milliseconds(400);

} // namespace

PipewireOutlet::PipewireOutlet(MixSource& mix)
    : mix_(mix)
{
}

std::string PipewireOutlet::findServer()
{
    if (stream_ && stream_->lost().empty())
        return "";
    stream_.reset();
    if (!pipewireServerListens())
        return "the PipeWire sound server is not running";
    if (!makeStream()) {
        const std::string why = stream_->failure();
        stream_.reset();
        return why;
    }
    return "";
}

bool PipewireOutlet::makeStream()
{
    stream_.emplace(mix_);
    return stream_->isConnected();
}

// Active for a while, and not asked for a single mix.
bool PipewireOutlet::unlinked() const
{
    const auto now = Clock::now();
    const auto active = now - activatedAt_;
    return active > kLinkWait && now - mix_.lastMixAt() >= active;
}

SoundOutlet::Opened PipewireOutlet::open()
{
    if (const std::string missing = findServer(); !missing.empty())
        return {false, missing};
    stream_->setActive(true);
    activatedAt_ = Clock::now();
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

std::string PipewireOutlet::server() const
{
    return "PipeWire";
}

std::string PipewireOutlet::lost()
{
    if (!stream_)
        return "the PipeWire sound server went away";
    if (std::string why = stream_->lost(); !why.empty())
        return why;
    // The session manager can miss a stream made while it starts, as the
    // server comes back: one made again is linked.
    if (unlinked()) {
        if (!makeStream())
            return stream_->failure();
        stream_->setActive(true);
        activatedAt_ = Clock::now();
    }
    return "";
}
