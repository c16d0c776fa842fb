#pragma once

#include "loaded_sound.h"
#include "sound_files.h"
#include "watched_mix.h"

#include <ostream>

// The game's sounds read from `searchDirs`, and the outlet that plays them on
// this system. With a `watch` (for those that measure the sound), the stream
// pulls the mix through it; the watch must outlive the sound.
LoadedSound makeSound(const SoundDirs& searchDirs, std::ostream& log, MixWatch* watch);
