/*
 * Writes a 44-byte WAVE header and then the samples. The sizes are worked out beforehand, so the
 * file is written front to back without seeking.
 */
#include "wave_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

void put(std::ostream& out, std::uint32_t value, int bytes)
{
    // Lowest byte first on any machine, as WAVE requires: 44100 in 4 bytes becomes 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void writeWave(const std::filesystem::path& path, const StereoPcm& pcm)
{
    constexpr std::uint32_t kChannels = 2;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * kBytesPerSample);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, kChannels, 2);
    put(out, static_cast<std::uint32_t>(pcm.rate), 4);
    // Bytes per second: 44100 Hz gives 176400.
    put(out, static_cast<std::uint32_t>(pcm.rate) * kChannels * kBytesPerSample, 4);
    put(out, kChannels * kBytesPerSample, 2);
    put(out, 8 * kBytesPerSample, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const std::int16_t sample : pcm.samples)
        put(out, static_cast<std::uint16_t>(sample), 2);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
