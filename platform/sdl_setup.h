#pragma once

#include <SDL.h>

#include <mutex>

// SDL's start and stop are not safe from two threads at once, and two of the
// game's threads start parts of it: the sound thread its audio, the
// controller thread its game controllers. Every SDL_SetHint,
// SDL_InitSubSystem and SDL_QuitSubSystem of the game runs under this lock.
[[nodiscard]] std::unique_lock<std::mutex> lockSdlSetup();

// Starts `subsystems` of SDL (SDL_INIT_...), leaving Ctrl-C and SIGTERM to the
// program: SDL would swallow them. Call it under the lock. True if they started.
bool startSdlSubsystems(Uint32 subsystems);

// Ends the calling thread's use of SDL: frees what SDL keeps for this thread
// (its last error), which SDL frees by itself only for threads it started, and
// once no part of SDL is running any more, what it keeps for the whole
// program. Call it under the lock, on the thread that used SDL, right after
// letting go of a subsystem.
void endSdlUseOnThisThread();
