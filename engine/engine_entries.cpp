/*
 * Gathers the sound and controller entry points into one shared table.
 */
#include "engine_entries.h"

#include "controller_watch.h"
#include "sound_engine.h"

const EngineEntries& engineEntries()
{
    static const EngineEntries entries{
        makeSound,
        watchControllers,
    };
    return entries;
}
