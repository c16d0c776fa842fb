// What the game reads of a WAVE file's chunks before it plays it: where the
// sound lies, in which format, and how much of it the file really holds.
#include "sound_unavailable.h"
#include "test_sounds.h"
#include "wave_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A second of 16-bit stereo at the mix rate: 192000 bytes of sound after a 44-byte header.
Bytes tuneSecond()
{
    return TestSounds::waveFile(TestSounds::kRate, 2, std::vector<std::int16_t>(2 * TestSounds::kRate, 1000));
}

// Overwrites bytes in place, lowest first; `at + size` must lie within the vector, which does not
// grow.
void putLittle(Bytes& bytes, std::size_t at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
}

// `wave` with a chunk inserted before its "fmt " chunk.
Bytes withChunkFirst(Bytes wave, const std::string& id, std::size_t length)
{
    Bytes chunk(id.begin(), id.end());
    // The new bytes are zero and cover the length field, the body and, for an odd length, one byte
    // of padding. The length written next leaves the padding out: 7 is stored for a chunk of 8 + 7
    // + 1 bytes.
    chunk.resize(8 + length + (length & 1), 0);
    putLittle(chunk, 4, static_cast<std::uint32_t>(length), 4);
    // Offset 12 is just past "RIFF", the file's length and "WAVE", where the first chunk begins.
    wave.insert(wave.begin() + 12, chunk.begin(), chunk.end());
    return wave;
}

// The "fmt " chunk of `wave` rewritten as WAVE_FORMAT_EXTENSIBLE around the same PCM format.
Bytes extensible(const Bytes& wave)
{
    // Relies on the plain 44-byte header: the format chunk's header ends at 20, its body at 36,
    // and the data chunk follows. The old 16 bytes of format and the 24 of extension make the 40
    // written as its length.
    Bytes out(wave.begin(), wave.begin() + 20);
    putLittle(out, 16, 40, 4); // the chunk's length
    out.insert(out.end(), wave.begin() + 20, wave.begin() + 36);
    putLittle(out, 20, 0xFFFE, 2);
    const Bytes extension = {22, 0, 16,   0, 3,    0, 0, 0,    1, 0,    0,    0,
                             0,  0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    out.insert(out.end(), extension.begin(), extension.end());
    out.insert(out.end(), wave.begin() + 36, wave.end());
    // Done last, since the length in the RIFF header counts the whole file but for its first 8
    // bytes.
    putLittle(out, 4, static_cast<std::uint32_t>(out.size() - 8), 4);
    return out;
}

// When `problem` is set, no layout is expected and the members after it are not looked at.
struct LayoutCase {
    const char* what;
    Bytes file;
    std::string problem;               // what is said of "f.wav", or "" when it can be played
    std::size_t dataBytes = 0;         // then: the sound it holds
    std::size_t declaredDataBytes = 0; // and says it holds
    std::string format = "48000 Hz 16-bit stereo";
};

TEST(WaveLayout, FindsTheSoundAndSaysWhatIsWrongWithAFile)
{
    const Bytes whole = tuneSecond();
    const Bytes listFirst = withChunkFirst(whole, "LIST", 1000);
    Bytes unknownLength = whole;
    // Offset 40 holds the data chunk's length. With this value the bytes really there are taken as
    // the declared length too, so the file does not count as cut short.
    putLittle(unknownLength, 40, 0xFFFFFFFF, 4);
    Bytes cut = whole;
    cut.resize(44 + 1000);
    Bytes dataFirst = whole;
    // Moves the data chunk over the 24 bytes of the format chunk; the resize then drops the 24
    // bytes left over at the end.
    std::copy(whole.begin() + 36, whole.end(), dataFirst.begin() + 12);
    dataFirst.resize(whole.size() - 24);
    Bytes floats = whole;
    // Offset 20 holds the coding and 34 the bits per sample. The samples stay as they are, since
    // only the header is described.
    putLittle(floats, 20, 3, 2);
    putLittle(floats, 34, 32, 2);
    Bytes compressed = whole;
    putLittle(compressed, 20, 0x11, 2);
    putLittle(compressed, 34, 4, 2);
    // The cuts are placed by offset: 16 bytes keep a chunk's name but not its length, 12 + 8 + 10
    // end ten bytes into a chunk of 1000, and 36 stop right where the data chunk would begin.
    const std::vector<LayoutCase> cases = {
        {"whole", whole, "", 192000, 192000},
        {"a chunk of odd length before the format, padded", withChunkFirst(whole, "LIST", 7), "", 192000, 192000},
        {"in WAVE_FORMAT_EXTENSIBLE", extensible(whole), "", 192000, 192000},
        {"of a length its writer could not know", unknownLength, "", 192000, 192000},
        {"cut short in its sound", cut, "", 1000, 192000},
        {"float samples", floats, "", 192000, 192000, "48000 Hz 32-bit float stereo"},
        {"compressed", compressed, "", 192000, 192000, "48000 Hz 4-bit (coding 0x0011) stereo"},
        {"six channels", TestSounds::waveFile(44100, 6, std::vector<std::int16_t>(6, 0)), "", 12, 12,
         "44100 Hz 16-bit 6-channel"},
        {"empty", {}, "f.wav is empty"},
        {"random bytes", Bytes(64, 0x5A), "f.wav is not a WAVE file"},
        {"shorter than a WAVE header", Bytes(whole.begin(), whole.begin() + 10), "f.wav is not a WAVE file"},
        {"cut inside a chunk's header", Bytes(whole.begin(), whole.begin() + 16),
         "f.wav is cut short before its sound begins"},
        {"cut inside a chunk before the sound", Bytes(listFirst.begin(), listFirst.begin() + 12 + 8 + 10),
         "f.wav is cut short before its sound begins"},
        {"its sound before its format", dataFirst, "f.wav is a WAVE file without its sound's format"},
        {"its format and no sound", Bytes(whole.begin(), whole.begin() + 36),
         "f.wav is a WAVE file with no sound in it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<WaveLayout> layout;
        std::string problem;
        // Exactly one of the two gets filled: a file that can be read leaves `problem` empty, as
        // its case expects, and a refused one leaves `layout` empty.
        try {
            layout = readWaveLayout(c.file, "f.wav");
        } catch (const SoundUnavailable& why) {
            problem = why.what();
        }
        EXPECT_EQ(problem, c.problem);
        if (!layout)
            continue;
        EXPECT_EQ(layout->dataBytes, c.dataBytes);
        EXPECT_EQ(layout->declaredDataBytes, c.declaredDataBytes);
        EXPECT_EQ(layout->cutShort(), c.dataBytes < c.declaredDataBytes);
        EXPECT_EQ(layout->format(), c.format);
        // The chunk's name and length take 4 bytes each, so 8 bytes before the sound stands the
        // first letter of "data".
        EXPECT_EQ(c.file[layout->dataOffset - 8], 'd') << "the sound begins after its chunk's header";
    }
}

TEST(WaveLayout, SaysHowMuchOfItsSoundAFileCutShortHolds)
{
    struct Case {
        std::size_t dataBytes, declaredDataBytes;
        std::uint32_t bytesPerSecond;
        const char* said;
    };
    // Bytes are divided by the rate, and decimals are added until the two numbers differ, up to
    // three: 612480 / 192000 is 3.19 against 3.20, while 1 and 2 bytes still look alike at three.
    const std::vector<Case> cases = {
        {1048532, 18892800, 192000, "5.5 of 98.4 seconds"},
        {612480, 614400, 192000, "3.19 of 3.20 seconds"}, // one decimal would say 3.2 of 3.2
        {1, 2, 192000, "0.000 of 0.000 seconds"},
        {100, 400, 0, "100 of 400 bytes"}, // a header that gives no rate
    };
    for (const auto& c : cases) {
        // Filled by hand without a file, with just the three values the text is made from.
        WaveLayout layout;
        layout.dataBytes = c.dataBytes;
        layout.declaredDataBytes = c.declaredDataBytes;
        layout.bytesPerSecond = c.bytesPerSecond;
        EXPECT_EQ(layout.shortfall(), c.said);
    }
}

} // namespace
