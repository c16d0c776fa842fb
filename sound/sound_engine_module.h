#pragma once

// The one symbol of the sound engine module: it makes the game's sound
// output, which the caller owns. Both sides are built together.
#define NOLU_SOUND_ENGINE_ENTRY nolu_make_sound_output
#define NOLU_SOUND_ENGINE_ENTRY_NAME "nolu_make_sound_output"
