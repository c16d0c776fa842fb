#include "server_environment.h"

// Windows' audio service takes the stream's name from SDL's hints
// (sdl_outlet.cpp): nothing to read from the environment.
void describeGameToSoundServers()
{
}
