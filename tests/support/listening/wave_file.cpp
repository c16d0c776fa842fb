/*
 * Loads a WAV file whole into memory, walks its chunks and turns the data chunk into samples,
 * which peak() then scans one frame at a time. The format chunk has to come before the data, since
 * it sets the channel count and rate, and the first data chunk ends the walk.
 */
#include "wave_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::uint32_t littleEndian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

} // namespace

int Recording::peak(std::size_t frame) const
{
    int loudest = 0;
    // Widening to int first keeps the magnitude of -32768, which is 32768 and fits no 16-bit
    // sample.
    for (int c = 0; c < channels; ++c)
        loudest = std::max(loudest, std::abs(int(samples[frame * channels + c])));
    return loudest;
}

Recording readWave(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), {}};
    const auto fail = [&](const std::string& why) { return std::runtime_error(path + ": " + why); };
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        throw fail("not a WAV file");

    Recording recording;
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const unsigned char* chunk = file.data() + at;
        std::size_t length = littleEndian(chunk + 4, 4);
        const std::size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && body + 16 <= file.size()) {
            if (littleEndian(chunk + 8, 2) != 1 || littleEndian(chunk + 22, 2) != 16)
                throw fail("not 16-bit PCM");
            recording.channels = int(littleEndian(chunk + 10, 2));
            recording.rate = int(littleEndian(chunk + 12, 4));
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (recording.channels == 0)
                throw fail("data before its format");
            if (length == 0 || body + length > file.size())
                length = file.size() - body;
            recording.samples.resize(length / 2);
            for (std::size_t i = 0; i < recording.samples.size(); ++i)
                recording.samples[i] = std::int16_t(littleEndian(file.data() + body + 2 * i, 2));
            // Drops a last frame that was cut short: 5 samples in stereo make 2 whole frames, so 4
            // samples stay.
            recording.samples.resize(recording.frames() * recording.channels);
            return recording;
        }
        // Chunks start at even offsets, so a pad byte follows an odd length: a body of 5 bytes
        // moves on by 6.
        at = body + length + (length & 1);
    }
    throw fail("no data chunk");
}
