#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Interleaved 16-bit stereo samples.
struct StereoPcm {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// Plays a Standard MIDI file through FluidSynth with `soundFont`, as fast as
// it renders, at `rate` with `gain` (1 is full), release and reverb tails
// included, from the first audible sample to the last. Throws std::runtime_error
// naming what is missing or wrong.
StereoPcm renderTune(const std::vector<unsigned char>& midi, const std::filesystem::path& soundFont, int rate,
                     double gain);
