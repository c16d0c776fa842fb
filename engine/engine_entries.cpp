/*
 * Hands out one function table, built on the first call and shared by all later ones.
 */
#include "engine_entries.h"

#include "controller_watch.h"
#include "sound_engine.h"

const EngineEntries& engineEntries()
{
    static const EngineEntries entries{
        [](const SoundDirs& searchDirs, std::ostream& log) { return makeSoundOutput(searchDirs, log).release(); },
        Mixer::watchEveryMix,
        watchControllers,
    };
    return entries;
}
