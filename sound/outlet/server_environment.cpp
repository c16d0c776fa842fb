#include "server_environment.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// PulseAudio: SDL's one buffer of server-side queue underruns on a busy
// machine, heard as clicks; this is the least that did not, and a key reaches
// the ear after about this much (docs/architecture.md, Decisions). libpulse
// reads it on each connect.
constexpr const char* kPulseLatencyMs = "18";

} // namespace

void describeGameToSoundServers()
{
    constexpr int keepPlayersOwn = 0;
    setenv("PULSE_PROP_application.icon_name", "nolu", keepPlayersOwn);
    // PipeWire keeps the process on its client; mixers that list streams look for it on the stream.
    const std::string props =
        "{ application.icon-name = nolu application.process.id = " + std::to_string(getpid()) + " }";
    setenv("PIPEWIRE_PROPS", props.c_str(), keepPlayersOwn);
    setenv("PULSE_LATENCY_MSEC", kPulseLatencyMs, keepPlayersOwn);
}
