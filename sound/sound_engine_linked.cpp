// Where no module can be opened, the engine is linked into the game.
#include "sound_engine.h"
#include "sound_engine_loader.h"

std::unique_ptr<SoundOutput> loadSoundOutput(const SoundDirs& searchDirs, std::ostream& log)
{
    return makeSoundOutput(searchDirs, log);
}
