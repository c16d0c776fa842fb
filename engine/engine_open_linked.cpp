// Where no module can be opened, the engine is linked into the game.
#include "engine_loader.h"

const EngineEntries* openEngine(std::ostream&, const char*)
{
    return &engineEntries();
}
