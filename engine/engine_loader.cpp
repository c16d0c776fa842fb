/*
 * Forwards both requests through the table openEngine returns, doing without when it is null.
 */
#include "engine_loader.h"

LoadedSound loadSound(const SoundDirs& searchDirs, std::ostream& log, MixWatch* watch)
{
    const EngineEntries* engine = openEngine(log, "no sound");
    return engine ? engine->makeSound(searchDirs, log, watch) : LoadedSound{};
}

void watchControllersWithEngine(std::stop_token stop, const ControllerPressHandler& onPress,
                                const std::atomic<bool>& inGame, std::ostream& log)
{
    // The watch runs on the calling thread, which stays blocked until stop is requested once SDL's
    // controllers start.
    if (const EngineEntries* engine = openEngine(log, "no controllers"))
        engine->watchControllers(std::move(stop), onPress, inGame, log);
}
