/*
 * Forwards sound and controller work to the engine's function table, asking for the engine on each
 * call and doing without it when that yields null.
 */
#include "engine_loader.h"

std::unique_ptr<SoundOutput> loadSoundOutput(const SoundDirs& searchDirs, std::ostream& log)
{
    const EngineEntries* engine = openEngine(log, "no sound");
    // Takes up the ownership that the table's raw pointer carries.
    return std::unique_ptr<SoundOutput>(engine ? engine->makeSoundOutput(searchDirs, log) : nullptr);
}

void watchControllersWithEngine(std::stop_token stop, const ControllerPressHandler& onPress,
                                const std::atomic<bool>& inGame, std::ostream& log)
{
    if (const EngineEntries* engine = openEngine(log, "no controllers"))
        engine->watchControllers(std::move(stop), onPress, inGame, log);
}
