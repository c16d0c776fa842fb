/*
 * Builds a temporary folder of small sound files byte by byte and deletes it again with the
 * object. The constructor writes four WAVE files and one MIDI file; the lengths in their headers
 * come from the frame count for the former and from the finished track for the latter. Both go
 * through the same appending helpers, with the low byte first for WAVE and the high byte first for
 * MIDI. A test can then take away or overwrite single files to see how a reader copes.
 */
#include "test_sounds.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Appends the low `size` bytes of the value: 0x1234 in two bytes gives 12 34 with bigEndian and 34
// 12 without. `size` may be at most 4, as a shift by 32 is undefined.
void put(Bytes& out, std::uint32_t value, int size, bool bigEndian)
{
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// Leaves out the terminating zero, which would shift every field after a four-letter chunk name.
void putText(Bytes& out, const char* text)
{
    for (; *text; ++text)
        out.push_back(static_cast<unsigned char>(*text));
}

Bytes laneWave(int lane)
{
    const std::uint32_t frames = TestSounds::kHeadFrames + TestSounds::kTailFrames;
    Bytes out;
    putText(out, "RIFF");
    // The file's length without its first 8 bytes: 4 for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then 2 per frame.
    put(out, 36 + 2 * frames, 4, false);
    putText(out, "WAVEfmt ");
    put(out, 16, 4, false);
    put(out, 1, 2, false); // PCM
    put(out, 1, 2, false); // mono
    put(out, TestSounds::kRate, 4, false);
    put(out, 2 * TestSounds::kRate, 4, false); // bytes per second
    put(out, 2, 2, false);                     // bytes per frame
    put(out, 16, 2, false);                    // bits
    putText(out, "data");
    put(out, 2 * frames, 4, false);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const auto level = frame < TestSounds::kHeadFrames ? TestSounds::headLevel(lane) : TestSounds::tailLevel(lane);
        put(out, static_cast<std::uint16_t>(level), 2, false);
    }
    return out;
}

// Standard MIDI file, one track, 120 BPM: 480 ticks are half a second.
Bytes tune()
{
    // 480 ticks per quarter note at half a second each; it must change together with the tempo
    // event and the header's tick count below.
    constexpr int kTicksPerSecond = 960;
    const auto at = [](double seconds) { return static_cast<std::uint32_t>(seconds * kTicksPerSecond); };
    const std::uint32_t lastNote = at(TestSounds::kTuneLastNote);
    const std::uint32_t end = at(TestSounds::kTuneLength);

    Bytes track;
    // `delta` counts ticks since the previous event and is written in groups of 7 bits, highest
    // first, with the top bit set on all but the last byte: 480 is 3 * 128 + 96 and becomes 83 60.
    const auto event = [&track](std::uint32_t delta, std::initializer_list<unsigned char> data) {
        Bytes var{static_cast<unsigned char>(delta & 0x7F)};
        for (delta >>= 7; delta; delta >>= 7)
            var.insert(var.begin(), static_cast<unsigned char>(0x80 | (delta & 0x7F)));
        track.insert(track.end(), var.begin(), var.end());
        track.insert(track.end(), data);
    };
    event(0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}); // 500000 us per quarter note
    event(0, {0xC0, 19});                           // church organ: no long release
    event(0, {0x90, 72, 110});
    event(at(TestSounds::kTuneRestStart), {0x80, 72, 0});
    event(lastNote - at(TestSounds::kTuneRestStart), {0x90, 76, 110});
    event(end - lastNote, {0x80, 76, 0});
    event(0, {0xFF, 0x2F, 0x00});

    Bytes out;
    putText(out, "MThd");
    put(out, 6, 4, true);
    put(out, 0, 2, true); // one track
    put(out, 1, 2, true);
    put(out, 480, 2, true); // ticks per quarter note
    putText(out, "MTrk");
    // The track's length comes before its bytes, which is why the track is built in a buffer of
    // its own.
    put(out, static_cast<std::uint32_t>(track.size()), 4, true);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

void write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TestSounds::TestSounds()
{
    // mkdtemp() writes the folder's real name over the six X's, so it needs a string of its own to
    // change.
    std::string pattern = (std::filesystem::temp_directory_path() / "nolu-sound-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for test sounds");
    dir_ = pattern;
    for (int lane = 0; lane < 4; ++lane)
        write(dir_ / ("kou" + std::to_string(lane + 1) + ".wav"), laneWave(lane));
    write(dir_ / "play1.mid", tune());
}

TestSounds::~TestSounds()
{
    // With an error code remove_all() reports a failed deletion there and does not throw it out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void TestSounds::remove(const std::string& fileName) const
{
    std::filesystem::remove(dir_ / fileName);
}

void TestSounds::spoil(const std::string& fileName) const
{
    write(dir_ / fileName, Bytes(64, 0x5A));
}
