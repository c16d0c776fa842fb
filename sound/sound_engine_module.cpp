// The sound engine as a module the game opens on its sound thread: SDL,
// SDL_mixer and the dozens of libraries they bring load there, after the
// window has shown, instead of at the program's start.
#include "sound_engine_module.h"
#include "sound_engine.h"

extern "C" __attribute__((visibility("default"))) SoundOutput* NOLU_SOUND_ENGINE_ENTRY(const SoundDirs* searchDirs,
                                                                                       std::ostream* log)
{
    return makeSoundOutput(*searchDirs, *log).release();
}
