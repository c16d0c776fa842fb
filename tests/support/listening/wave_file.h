#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A recording of the sink's monitor, read back from a 16-bit PCM WAV file.
struct Recording {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved, channels per frame

    std::size_t frames() const { return channels ? samples.size() / std::size_t(channels) : 0; }
    double seconds(std::size_t frame) const { return double(frame) / rate; }
    // The frame's loudest channel, as a magnitude.
    int peak(std::size_t frame) const;
};

// Throws std::runtime_error naming the file when it is no 16-bit PCM WAV.
// A recorder ended by force may leave the data chunk's length unwritten: the
// data then runs to the end of the file.
Recording readWave(const std::string& path);
