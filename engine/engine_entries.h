#pragma once

#include "controller_press.h"
#include "mixer.h"
#include "sound_files.h"
#include "sound_output.h"

#include <atomic>
#include <ostream>
#include <stop_token>

// What the game's SDL engine offers: its sound output, and the controller
// watch (controller_watch.h). The module and the game are built together.
struct EngineEntries {
    SoundOutput* (*makeSoundOutput)(const SoundDirs& searchDirs, std::ostream& log); // the caller owns it
    // Mixer::watchEveryMix on the engine's own mixer, for those that measure the sound.
    void (*watchEveryMix)(Mixer::Watch* watch);
    void (*watchControllers)(std::stop_token stop, const ControllerPressHandler& onPress,
                             const std::atomic<bool>& inGame, std::ostream& log);
};

// The entries, inside the engine.
const EngineEntries& engineEntries();

// The module's one symbol: a C function returning &engineEntries().
#define NOLU_ENGINE_ENTRIES nolu_engine_entries
#define NOLU_ENGINE_ENTRIES_NAME "nolu_engine_entries"
