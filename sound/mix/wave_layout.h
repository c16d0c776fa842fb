#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// What a WAVE file says of its sound, read from its chunks: the format in
// "fmt ", and where the samples of "data" lie. The tune is played where it
// lies in the file, and a file SDL would play without a word (cut short) is
// named for what it is.
struct WaveLayout {
    bool pcm = false; // integer samples, plain or in WAVE_FORMAT_EXTENSIBLE
    int formatTag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int bitsPerSample = 0;
    std::uint32_t bytesPerSecond = 0;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0;         // what the file holds of its sound
    std::size_t declaredDataBytes = 0; // what its header says it holds

    bool cutShort() const { return dataBytes < declaredDataBytes; }
    // "48000 Hz 16-bit stereo"
    std::string format() const;
    // How much of its sound a file cut short holds: "5.3 of 98.4 seconds".
    std::string shortfall() const;
};

// Reads the chunks of `file`, called `name` in what is said of it. Throws
// SoundUnavailable saying what is wrong: "<name> is empty", "<name> is not a
// WAVE file", ...
WaveLayout readWaveLayout(std::span<const unsigned char> file, const std::string& name);
