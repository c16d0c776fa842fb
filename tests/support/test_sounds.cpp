/*
 * Composes 16-bit PCM WAVE files in memory and keeps them in a temporary folder that lives as long
 * as the TestSounds object. The constructor makes the folder, then fills it with four lane sounds
 * and a tune, each built as samples and wrapped in a header by wave(). The methods that take a
 * file name read, change or delete single files there.
 */
#include "test_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void put(Bytes& out, std::uint32_t value, int size, bool bigEndian)
{
    for (int i = 0; i < size; ++i) {
        // Picks the byte to send next: 0x1234 in two bytes shifts by 0 then 8 when little-endian,
        // giving 34 12, and by 8 then 0 when big-endian, giving 12 34.
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

void putText(Bytes& out, const char* text)
{
    for (; *text; ++text)
        out.push_back(static_cast<unsigned char>(*text));
}

Bytes wave(int rate, int channels, const std::vector<std::int16_t>& samples)
{
    const auto bytes = static_cast<std::uint32_t>(2 * samples.size());
    Bytes out;
    putText(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(out, 36 + bytes, 4, false);
    putText(out, "WAVEfmt ");
    put(out, 16, 4, false);
    put(out, 1, 2, false); // PCM
    put(out, channels, 2, false);
    put(out, rate, 4, false);
    put(out, 2 * channels * rate, 4, false); // bytes per second
    put(out, 2 * channels, 2, false);        // bytes per frame
    put(out, 16, 2, false);                  // bits
    putText(out, "data");
    put(out, bytes, 4, false);
    for (const std::int16_t sample : samples)
        put(out, static_cast<std::uint16_t>(sample), 2, false);
    return out;
}

Bytes laneWave(int lane)
{
    std::vector<std::int16_t> samples(TestSounds::kHeadFrames, TestSounds::headLevel(lane));
    samples.resize(TestSounds::kHeadFrames + TestSounds::kTailFrames, TestSounds::tailLevel(lane));
    return wave(TestSounds::kRate, 1, samples);
}

Bytes tune()
{
    const auto frame = [](double seconds) { return static_cast<std::size_t>(seconds * TestSounds::kRate); };
    std::vector<std::int16_t> samples(2 * frame(TestSounds::kTuneLength), 0);
    const auto note = [&](double from, double to) {
        // Both channels share one vector, so a frame's samples begin at twice its number: 0.5 s is
        // frame 24000, index 48000.
        std::fill(samples.begin() + 2 * frame(from), samples.begin() + 2 * frame(to), TestSounds::kNoteLevel);
    };
    note(0, TestSounds::kTuneRestStart);
    note(TestSounds::kTuneLastNote, TestSounds::kTuneLength);
    return wave(TestSounds::kRate, 2, samples);
}

void write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

std::vector<unsigned char> TestSounds::waveFile(int rate, int channels, const std::vector<std::int16_t>& samples)
{
    return wave(rate, channels, samples);
}

TestSounds::TestSounds()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "nolu-sound-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in pattern, so dir_ can be set only
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for test sounds");
    dir_ = pattern;
    for (int lane = 0; lane < 4; ++lane)
        write(dir_ / ("kou" + std::to_string(lane + 1) + ".wav"), laneWave(lane));
    write(dir_ / "play1.wav", tune());
}

TestSounds::~TestSounds()
{
    // With an error_code remove_all reports a failure instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void TestSounds::remove(const std::string& fileName) const
{
    std::filesystem::remove(dir_ / fileName);
}

int TestSounds::mixedLevel(int level)
{
    // The gain is a fixed-point fraction of 32768: -4.8 dB is about 0.5754, or 18856, so a level
    // of 2000 comes out as 1150.
    const auto gain = static_cast<int>(std::lround(std::pow(10.0, -4.8 / 20) * (1 << 15)));
    return (level * gain) >> 15;
}

void TestSounds::spoil(const std::string& fileName) const
{
    write(dir_ / fileName, Bytes(64, 0x5A));
}

std::vector<unsigned char> TestSounds::bytes(const std::string& fileName) const
{
    std::ifstream in(dir_ / fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void TestSounds::replace(const std::string& fileName, const std::vector<unsigned char>& bytes) const
{
    write(dir_ / fileName, bytes);
}

void TestSounds::cut(const std::string& fileName, std::size_t bytes) const
{
    std::filesystem::resize_file(dir_ / fileName, bytes);
}
