#include "sound_engine.h"

#include "mixed_sound_output.h"
#include "sdl_outlet.h"

// Windows mixes every program's sound itself, and SDL reaches it.
std::unique_ptr<SoundOutput> makeSoundOutput(const SoundDirs& searchDirs, std::ostream& log)
{
    return std::make_unique<MixedSoundOutput>(searchDirs, log,
                                              [](Mixer& mixer) { return std::make_unique<SdlOutlet>(mixer); });
}
