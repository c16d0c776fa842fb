/*
 * Makes the SDL sound output behind the general SoundOutput type.
 */
#include "sound_engine.h"

#include "sdl_sound_output.h"

std::unique_ptr<SoundOutput> makeSoundOutput(const SoundDirs& searchDirs, std::ostream& log)
{
    return std::make_unique<SdlSoundOutput>(searchDirs, log);
}
