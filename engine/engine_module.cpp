// The engine as a module the game opens once its window shows: SDL and the
// libraries it brings load then, instead of at the program's start.
#include "engine_entries.h"

extern "C" __attribute__((visibility("default"))) const EngineEntries* NOLU_ENGINE_ENTRIES()
{
    return &engineEntries();
}
