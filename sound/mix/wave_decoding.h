#pragma once

#include "mixer.h"

#include <vector>

// Decodes a WAVE file's bytes into the mix format (mix_format.h), whatever
// rate and layout the file has: interleaved samples, ready to mix. Throws
// SoundUnavailable if the bytes are not a WAVE sound SDL can read.
std::vector<Mixer::Sample> decodeWave(const std::vector<unsigned char>& wave);
