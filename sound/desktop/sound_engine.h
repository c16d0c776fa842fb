#pragma once

#include "sound_files.h"
#include "sound_output.h"

#include <memory>
#include <ostream>

// The game's sound output with its sound files read from `searchDirs`.
std::unique_ptr<SoundOutput> makeSoundOutput(const SoundDirs& searchDirs, std::ostream& log);
