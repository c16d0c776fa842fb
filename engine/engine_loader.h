#pragma once

#include "controller_press.h"
#include "engine_entries.h"

#include <atomic>
#include <ostream>
#include <stop_token>

// Opens the game's SDL engine: beside the executable, in the library folder
// of the installation around it, then in the one the build was configured
// with. Call it off the window's thread: it loads SDL and its libraries.
// Null, with one line on `log` saying what the game goes without (`lacking`,
// e.g. "no sound"), if it cannot.
const EngineEntries* openEngine(std::ostream& log, const char* lacking);

// The game's sounds and their outlet; empty without the engine. With a
// `watch`, for those that measure the sound, the stream pulls the mix
// through it (sound_engine.h).
LoadedSound loadSound(const SoundDirs& searchDirs, std::ostream& log, MixWatch* watch = nullptr);

// Watches the controllers until `stop` is asked (controller_watch.h);
// returns at once without the engine.
void watchControllersWithEngine(std::stop_token stop, const ControllerPressHandler& onPress,
                                const std::atomic<bool>& inGame, std::ostream& log);
