#pragma once

#include "sound_files.h"
#include "sound_output.h"

#include <filesystem>
#include <memory>
#include <ostream>

// Opens the sound engine module and makes the game's sound output from it.
// Call it off the window's thread: it loads SDL and its libraries. Looks
// for the module beside the executable, in the library folder of the
// installation around it, then in the one the build was configured with.
// Null, with one line on `log`, if it cannot.
std::unique_ptr<SoundOutput> loadSoundOutput(const SoundDirs& searchDirs, std::ostream& log);
