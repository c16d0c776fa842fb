#pragma once

#include "controller_press.h"
#include "loaded_sound.h"
#include "sound_files.h"
#include "watched_mix.h"

#include <atomic>
#include <ostream>
#include <stop_token>

// What the game's SDL engine offers: its sounds and their outlet
// (sound_engine.h), and the controller watch (controller_watch.h). The module
// and the game are built together.
struct EngineEntries {
    LoadedSound (*makeSound)(const SoundDirs& searchDirs, std::ostream& log, MixWatch* watch);
    void (*watchControllers)(std::stop_token stop, const ControllerPressHandler& onPress,
                             const std::atomic<bool>& inGame, std::ostream& log);
};

// The entries, inside the engine.
const EngineEntries& engineEntries();

// The module's one symbol: a C function returning &engineEntries().
#define NOLU_ENGINE_ENTRIES nolu_engine_entries
#define NOLU_ENGINE_ENTRIES_NAME "nolu_engine_entries"
