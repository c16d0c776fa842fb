#pragma once

// Player volumes are hundredths of a decibel below full (-480 is -4.8 dB);
// SDL_mixer wants an amplitude from 0 to 128.
int mixVolumeFromCentibels(int centibels);
