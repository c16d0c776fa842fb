/*
 * Guards SDL's start and stop with one program-wide mutex, held for as long as the caller keeps
 * the returned lock.
 */
#include "sdl_setup.h"

std::unique_lock<std::mutex> lockSdlSetup()
{
    static std::mutex setup;
    return std::unique_lock(setup);
}

bool startSdlSubsystems(Uint32 subsystems)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(subsystems) == 0;
}

void endSdlUseOnThisThread()
{
    // Asked with 0, SDL_WasInit returns the mask of all running subsystems.
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
    SDL_TLSCleanup();
}
