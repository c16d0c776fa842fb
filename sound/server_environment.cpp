#include "server_environment.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// PulseAudio: SDL asks for one buffer (5 ms) of server-side queue, which a
// busy machine underruns, heard as clicks. A key reaches the ear after about
// this much: 15 ms still underran with the other core busy, 18 ms did not.
// libpulse reads this on each connect.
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
