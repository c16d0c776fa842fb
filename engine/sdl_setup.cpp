/*
 * Serializes SDL setup and shuts SDL down once no subsystem remains.
 */
#include "sdl_setup.h"

#include <SDL.h>

std::unique_lock<std::mutex> lockSdlSetup()
{
    static std::mutex setup;
    return std::unique_lock(setup);
}

void endSdlUseOnThisThread()
{
    // Hold lockSdlSetup here, or another thread could start a subsystem between check and quit.
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
    SDL_TLSCleanup();
}
