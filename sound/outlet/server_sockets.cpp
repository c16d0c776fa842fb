/*
 * Finds out whether a sound server answers by connecting to its Unix socket and closing at once;
 * the paths come from environment variables, where unset and empty count the same.
 */
#include "server_sockets.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool listens(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its closing zero must both fit, so a path exactly as long as sun_path is
    // refused too.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

std::string fromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

// PULSE_SERVER=unix:/tmp/p connects to /tmp/p, while a value without that prefix gives true with
// no connect.
bool pulseServerListens()
{
    // A server named by the player (maybe on another machine) is taken at its word.
    if (const std::string server = fromEnvironment("PULSE_SERVER"); !server.empty())
        return server.rfind("unix:", 0) != 0 || listens(server.substr(5));
    const std::string runtime = fromEnvironment("XDG_RUNTIME_DIR");
    return !runtime.empty() && listens(runtime + "/pulse/native");
}

bool pipewireServerListens()
{
    std::string remote = fromEnvironment("PIPEWIRE_REMOTE");
    if (remote.empty())
        remote = "pipewire-0";
    if (remote.front() == '/')
        return listens(remote);
    // PipeWire's own directory comes before the session's; with neither set there is no path to
    // try, and the answer is false.
    std::string runtime = fromEnvironment("PIPEWIRE_RUNTIME_DIR");
    if (runtime.empty())
        runtime = fromEnvironment("XDG_RUNTIME_DIR");
    return !runtime.empty() && listens(runtime + "/" + remote);
}

bool soundGoesThroughServer()
{
    return true;
}
