#pragma once

#include "mixer.h"
#include "wave_layout.h"

#include <filesystem>
#include <string>
#include <vector>

// Decodes a WAVE file's bytes into the mix format (mix_format.h), whatever
// rate and layout the file has: interleaved samples, ready to mix. Throws
// SoundUnavailable, calling the sound `name`, if SDL cannot read them.
std::vector<Mixer::Sample> decodeWave(const std::vector<unsigned char>& wave, const std::string& name);

// A hit sound read from its file, and what the file says of itself.
struct DecodedWave {
    std::vector<Mixer::Sample> samples;
    WaveLayout layout;
};

// Reads and decodes the file at `path`. Throws SoundUnavailable naming the
// file and what is wrong with it: empty, not a WAVE file, ...
DecodedWave decodeWaveFile(const std::filesystem::path& path);
