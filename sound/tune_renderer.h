#pragma once

#include "mix_chunk.h"

#include <stop_token>
#include <vector>

// The Debian package that brings the SoundFont the tune is played with.
inline constexpr const char* kSoundFontPackage = "timgm6mb-soundfont";
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Plays a Standard MIDI file through FluidSynth, as fast as it renders, into
// one 16-bit stereo chunk at `rate` with `gain` (1 is full), release and
// reverb tails included. The synthesiser and its SoundFont are freed before
// this returns, so nothing synthesises while the game runs. Takes a good
// part of a second for a minute of music: call it off the window's thread.
// Gives up between two blocks once `stop` is asked for and returns no chunk:
// a player who quits meanwhile does not wait for the music.
// Throws SoundUnavailable if the SoundFont is missing or the bytes are no tune.
MixChunk renderTune(const std::vector<unsigned char>& midi, int rate, double gain, std::stop_token stop = {});
