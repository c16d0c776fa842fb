#include "server_sockets.h"

// Windows has neither server: its own audio service mixes every program.

bool pulseServerListens()
{
    return false;
}

bool pipewireServerListens()
{
    return false;
}

bool soundGoesThroughServer()
{
    return false;
}
