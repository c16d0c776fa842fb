/*
 * Turns centibels into SDL_mixer's linear volume.
 */
#include "volume.h"

#include <cmath>

#include <SDL_mixer.h>

int mixVolumeFromCentibels(int centibels)
{
    // 0 gives 128; -600 gives 64.15, rounded to 64.
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, centibels / 2000.0)));
}
