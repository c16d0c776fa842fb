#include "sound_engine.h"

#include "game_mix.h"
#include "outlet_for_desktop.h"

#include <optional>

namespace {

// The parts in the order they are built, and let go of in the other: the
// outlet first, as its stream pulls from the mix.
struct EngineSound {
    EngineSound(const SoundDirs& searchDirs, std::ostream& log, MixWatch* watch)
        : mix(searchDirs, log)
    {
        if (watch)
            watched.emplace(mix.mixer(), *watch);
        outlet = outletForDesktop(watched ? static_cast<MixSource&>(*watched) : mix.mixer());
    }

    GameMix mix;
    std::optional<WatchedMix> watched;
    std::unique_ptr<SoundOutlet> outlet;
};

} // namespace

LoadedSound makeSound(const SoundDirs& searchDirs, std::ostream& log, MixWatch* watch)
{
    const auto sound = std::make_shared<EngineSound>(searchDirs, log, watch);
    return {std::shared_ptr<SoundMix>(sound, &sound->mix), std::shared_ptr<SoundOutlet>(sound, sound->outlet.get())};
}
