#include "tune_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

constexpr int kRate = 48000;
constexpr int kAudibleStep = 4; // about -78 dBFS

// A Standard MIDI file of one track: middle C from the first tick, held for
// half a second at the default tempo.
const std::vector<unsigned char> kOneNote = {
    'M',  'T',  'h',  'd',  0, 0, 0, 6,  0, 0, 0, 1, 0, 96, // format 0, one track, 96 ticks a beat
    'M',  'T',  'r',  'k',  0, 0, 0, 12,                    //
    0x00, 0x90, 60,   100,                                  // note on at once
    0x60, 0x80, 60,   64,                                   // note off a beat later
    0x00, 0xFF, 0x2F, 0x00,                                 // end of track
};

const std::filesystem::path kSoundFont = NOLU_SOUNDFONT;

int framePeak(const StereoPcm& pcm, std::size_t frame)
{
    return std::max(std::abs(pcm.samples[2 * frame]), std::abs(pcm.samples[2 * frame + 1]));
}

double seconds(const StereoPcm& pcm)
{
    return static_cast<double>(pcm.samples.size() / 2) / pcm.rate;
}

} // namespace

// The tune is heard from its first frame on: START plays the note at once,
// not after the synthesiser's dither; and the note rings out in full.
TEST(TuneRenderer, RendersFromTheFirstAudibleFrameToTheLast)
{
    const StereoPcm pcm = renderTune(kOneNote, kSoundFont, kRate, 0.5);
    ASSERT_EQ(pcm.rate, kRate);
    ASSERT_GT(seconds(pcm), 0.5) << "the note and its release";
    EXPECT_GE(framePeak(pcm, 0), kAudibleStep);
    EXPECT_GE(framePeak(pcm, pcm.samples.size() / 2 - 1), kAudibleStep);
    int loudestOfFirst5Ms = 0;
    for (std::size_t frame = 0; frame < kRate / 200; ++frame)
        loudestOfFirst5Ms = std::max(loudestOfFirst5Ms, framePeak(pcm, frame));
    EXPECT_GT(loudestOfFirst5Ms, 100 * kAudibleStep) << "the note speaks within 5 ms";
}

TEST(TuneRenderer, SaysWhatIsWrongWithItsInput)
{
    const auto failure = [](const std::vector<unsigned char>& midi, const std::filesystem::path& font) {
        try {
            renderTune(midi, font, kRate, 0.5);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(failure({'R', 'I', 'F', 'F', 0, 0}, kSoundFont), "not a Standard MIDI file");
    EXPECT_EQ(failure(kOneNote, "/nonexistent/font.sf2"), "the SoundFont /nonexistent/font.sf2 is missing");
}
