#pragma once

#include "sound_mix.h"
#include "sound_outlet.h"

#include <memory>

// The game's sounds and the outlet that plays them, as the engine hands them
// to the sound thread; both empty where there is no sound to be had. The
// engine's two are parts of one object, which lets the outlet go before the
// mix its stream pulls from; a test's fake plays both parts itself.
struct LoadedSound {
    std::shared_ptr<SoundMix> mix;
    std::shared_ptr<SoundOutlet> outlet;
};
