#pragma once

// Keeps ALSA's library from printing lines of its own on standard error for
// the rest of the program. SDL tries ALSA when no sound server answers, and
// without a sound card each try prints a handful of "ALSA lib ..." lines;
// the game says what is missing in one line of its own, and SDL's error in it
// names ALSA's cause. Nothing happens where ALSA is not installed.
void keepAlsaQuiet();
