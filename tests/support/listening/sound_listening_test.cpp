// The recording analysis the server tests rely on: dropouts are found where
// sound stops short and nowhere else, and a known sound is found where it
// starts, even under other sound.
#include "dropouts.h"
#include "hit_onset.h"
#include "monitor_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr int kRate = 48000;

// Where a test writes its files: a folder of its own, as ctest runs each
// test in a process of its own beside others that write files of the same names.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "nolu-listening-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the test's files");
        dir_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

const ScratchFolder& scratch()
{
    static const ScratchFolder folder;
    return folder;
}

// Stereo, a chord of three sines at about -16 dBFS, like a tune's steady part.
Recording chord(double seconds)
{
    Recording recording{kRate, 2, {}};
    const auto frames = std::size_t(seconds * kRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        double value = 0;
        for (double hz : {220.0, 277.2, 329.6})
            value += 1800 * std::sin(2 * std::numbers::pi * hz * t);
        recording.samples.push_back(std::int16_t(value));
        recording.samples.push_back(std::int16_t(value));
    }
    return recording;
}

void scale(Recording& recording, double fromSeconds, double ms, double factor)
{
    const auto from = std::size_t(fromSeconds * kRate) * 2;
    const auto to = std::min(recording.samples.size(), from + std::size_t(ms / 1000 * kRate) * 2);
    for (std::size_t i = from; i < to; ++i)
        recording.samples[i] = std::int16_t(recording.samples[i] * factor);
}

TEST(Dropouts, SteadySoundHasNone)
{
    const Recording recording = chord(2);
    EXPECT_TRUE(findDropouts(recording, 0, 2).empty());
}

// A table's case prints as its name.
template <typename Case>
requires requires(const Case& c)
{
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// And is named after it.
constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

struct Cut {
    const char* name;
    double ms;
    double factor;
    bool silent;
};

class DropoutKinds : public testing::TestWithParam<Cut> { };

TEST_P(DropoutKinds, AreFoundWhereTheyAre)
{
    Recording recording = chord(2);
    scale(recording, 1.0, GetParam().ms, GetParam().factor);
    const std::vector<Dropout> found = findDropouts(recording, 0, 2);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].atSeconds, 1.0, 0.003);
    EXPECT_EQ(found[0].silent, GetParam().silent);
}

INSTANTIATE_TEST_SUITE_P(Cuts, DropoutKinds,
                         testing::Values(Cut{"ShortSilence", 1.0, 0.0, true}, Cut{"LongSilence", 17.0, 0.0, true},
                                         Cut{"DipOf40dB", 5.0, 0.01, false}),
                         caseName);

TEST(Dropouts, SilenceBeforeAndAfterTheSpanIsNoDropout)
{
    Recording recording = chord(3);
    scale(recording, 0, 500, 0);
    scale(recording, 2.5, 500, 0);
    const SoundSpan span = soundSpan(recording);
    EXPECT_NEAR(span.fromSeconds, 0.5, 0.001);
    EXPECT_NEAR(span.toSeconds, 2.5, 0.001);
    EXPECT_TRUE(findDropouts(recording, span.fromSeconds, span.toSeconds).empty());
}

TEST(Sounding, IsTheShareOfStretchesWithAnySound)
{
    Recording recording = chord(2);
    EXPECT_DOUBLE_EQ(soundingPercent(recording, 0, 2), 100.0);
    scale(recording, 0.5, 1000, 0);
    EXPECT_NEAR(soundingPercent(recording, 0, 2), 50.0, 2.5);
}

TEST(Dropouts, AFadeOutIsNoDip)
{
    Recording recording = chord(2);
    // -45 dB over half a second, then held.
    for (std::size_t i = kRate * 2; i < recording.samples.size(); ++i) {
        const double fade = std::min(1.0, (double(i / 2) / kRate - 1.0) / 0.5);
        recording.samples[i] = std::int16_t(std::lround(recording.samples[i] * std::pow(10.0, -45 * fade / 20)));
    }
    EXPECT_TRUE(findDropouts(recording, 0, 2).empty());
}

// A hit-like sound: a 4 ms rise, then a decaying tone, as a WAV file.
std::string writeHit(int rate, double hz = 523.25)
{
    Recording hit{rate, 1, {}};
    for (int i = 0; i < rate / 5; ++i) {
        const double t = double(i) / rate;
        const double rise = std::min(1.0, t / 0.004);
        hit.samples.push_back(
            std::int16_t(9000 * rise * std::exp(-t / 0.08) * std::sin(2 * std::numbers::pi * hz * t)));
    }
    const std::string path = scratch().file("hit" + std::to_string(int(hz)) + ".wav");
    writeWave(path, hit);
    return path;
}

void addSound(Recording& recording, const std::vector<float>& sound, std::size_t at)
{
    for (std::size_t i = 0; i < sound.size(); ++i)
        for (int c = 0; c < 2; ++c)
            recording.samples[(at + i) * 2 + c] = std::int16_t(recording.samples[(at + i) * 2 + c] + sound[i]);
}

TEST(HitOnset, FoundUnderMusicAtItsFirstFrame)
{
    const std::string file = writeHit(44100);
    const HitOnset onset(file, kRate);
    Recording recording = chord(1);
    const std::size_t at = 20000;
    addSound(recording, onset.sound(), at);
    const auto found = onset.find(monoOf(recording), 10000, 30000);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(double(*found), double(at), 24.0); // within half a millisecond
    std::remove(file.c_str());
}

// Two lanes pressed at once: the other hit, as loud, blurs the start of this
// one, whose later and quieter tone keeps its shape; it was found 11 ms late.
// Found within its 4 ms rise, the start itself being blurred.
TEST(HitOnset, FoundAtItsFirstFrameWhenAnotherHitStartsWithIt)
{
    const std::string file = writeHit(44100);
    const std::string otherFile = writeHit(44100, 392.0);
    const HitOnset onset(file, kRate);
    const HitOnset other(otherFile, kRate);
    Recording recording = chord(1);
    const std::size_t at = 20000;
    addSound(recording, onset.sound(), at);
    addSound(recording, other.sound(), at);
    const auto found = onset.find(monoOf(recording), 10000, 40000);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(double(*found), double(at), 0.004 * kRate);
    std::remove(file.c_str());
    std::remove(otherFile.c_str());
}

// The game's own lane sounds as a recording once held them, all four within
// 32 ms as the probe pressed four bars that entered the judgement window
// together, under the tune: lane 4's start and lane 3's, half a millisecond
// apart, summed, resemble neither closely enough (lane 4 matched at 0.59).
// Each is found, at its start, once the others found there are taken out.
TEST(HitOnset, EachOfFourLanesStruckTogetherIsFoundAtItsStart)
{
    std::vector<HitOnset> lanes;
    for (int lane = 1; lane <= 4; ++lane)
        lanes.emplace_back(std::string(NOLU_LANE_SOUNDS_DIR) + "/kou" + std::to_string(lane) + ".wav", kRate);
    const std::size_t starts[] = {18466, 18903, 20027, 20000}; // lane by lane
    const float laneGain = 0.575f;                             // the game's -4.8 dB
    Recording recording = chord(1);
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        std::vector<float> sound = lanes[lane].sound();
        for (float& sample : sound)
            sample *= laneGain;
        addSound(recording, sound, starts[lane]);
    }
    const std::vector<float> mono = monoOf(recording);
    EXPECT_FALSE(lanes[3].find(mono, 15000, 40000).has_value()) << "lane 4 no longer hidden: the case shows nothing";
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane + 1));
        const auto found = findAmong(lanes, lane, mono, starts[lane] - kRate / 50, starts[lane] + kRate / 2);
        ASSERT_TRUE(found.has_value());
        EXPECT_NEAR(double(*found), double(starts[lane]), 0.004 * kRate);
    }
}

TEST(HitOnset, NotFoundInMusicAlone)
{
    const std::string file = writeHit(44100);
    const HitOnset onset(file, kRate);
    EXPECT_FALSE(onset.find(monoOf(chord(1)), 0, 40000).has_value());
    std::remove(file.c_str());
}

// A recording read every 10 ms (480 frames): where each read places frame 0.
// A stretch skipped at `skipAt` seconds moves every later read by its length;
// `lateRead` is one read the scheduler woke 10 ms late.
struct ReadsCase {
    const char* name;
    double skipAt;
    double skipMs;
    int lateRead;
    double recordedSeconds;
    bool continuous; // between 1.00 s and 1.30 s
};

class SkipsInReads : public testing::TestWithParam<ReadsCase> { };

TEST_P(SkipsInReads, AreFoundBetweenTheFramesOnly)
{
    const ReadsCase& c = GetParam();
    std::vector<MonitorRecorder::Read> reads;
    for (int i = 1; i * 0.01 <= c.recordedSeconds; ++i) {
        const double at = i * 0.01;
        double firstFrame = 100.0 + (at > c.skipAt ? c.skipMs / 1000 : 0);
        if (i == c.lateRead)
            firstFrame += 0.010;
        reads.push_back({at * kRate, firstFrame, 0.005});
    }
    EXPECT_EQ(noSkipBetween(reads, 1.00 * kRate, 1.30 * kRate, kRate), c.continuous);
}

INSTANTIATE_TEST_SUITE_P(Recordings, SkipsInReads,
                         testing::Values(ReadsCase{"Steady", 99, 0, 0, 2, true},
                                         ReadsCase{"OneLateRead", 99, 0, 110, 2, true},
                                         ReadsCase{"SkipAtTheStart", 1.02, 10, 0, 2, false},
                                         ReadsCase{"SkipAtTheEnd", 1.28, 10, 0, 2, false},
                                         ReadsCase{"SkipLongBefore", 0.5, 10, 0, 2, true},
                                         ReadsCase{"NothingReadAfter", 99, 0, 0, 1.29, false}),
                         caseName);

// PipeWire's pieces, 256 frames each, each stamped with its cycle's time; the
// recording missed the cycle after frame 2560, so the pieces from there on
// place frame 0 one cycle later. A hit starts at a cycle's first frame.
TEST(SkipsInExactPieces, AreFoundBetweenTheFramesOnly)
{
    constexpr double kCycle = 256;
    std::vector<MonitorRecorder::Read> reads;
    for (int piece = 1; piece <= 40; ++piece)
        reads.push_back({piece * kCycle, 100.0 + (piece > 10 ? kCycle / kRate : 0), 0});
    struct Case {
        const char* what;
        double from;
        double to;
        bool continuous;
    };
    for (const Case& c : {Case{"both before", 0, 2559, true}, Case{"across the skip", 2559, 2560, false},
                          Case{"both after, from the first frame after it", 2560, 5000, true},
                          Case{"to past the end", 2560, 1e9, true}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(noSkipBetweenExact(reads, c.from, c.to), c.continuous);
    }
    EXPECT_DOUBLE_EQ(pieceHolding(reads, 2560).firstFrame, 100.0 + kCycle / kRate);
}

// A monitor as it starts, read every 5 ms (240 frames): first a while where it
// reports a long latency and places frame 0 steadily but wrongly, then that
// latency falling to its true value (each read places frame 0 further on),
// then steady reads.
struct SettlingCase {
    const char* name;
    double longLatencyUntil; // seconds recorded
    double fallingUntil;
    int lateRead;
    double recordedSeconds;
    bool settled;
};

class SettlingReads : public testing::TestWithParam<SettlingCase> { };

TEST_P(SettlingReads, SettleOnceTheirLatencyIsShortAndSteady)
{
    const SettlingCase& c = GetParam();
    constexpr double kRead = 0.005;
    std::vector<MonitorRecorder::Read> reads;
    double latency = 0.69;
    for (int i = 1; i * kRead <= c.recordedSeconds + 1e-9; ++i) {
        const double at = i * kRead;
        if (at > c.longLatencyUntil)
            latency = at < c.fallingUntil ? std::max(0.0, latency - kRead) : 0.0;
        double firstFrame = 100.0 - latency;
        if (i == c.lateRead)
            firstFrame += 0.010;
        reads.push_back({at * kRate, firstFrame, latency});
    }
    EXPECT_EQ(recordingSettled(reads, kRate), c.settled);
}

INSTANTIATE_TEST_SUITE_P(Recordings, SettlingReads,
                         testing::Values(SettlingCase{"SteadyFromTheStart", 0, 0, 0, 0.3, true},
                                         SettlingCase{"TooShortToTell", 0, 0, 0, 0.2, false},
                                         SettlingCase{"LongLatencyHeldSteady", 99, 99, 0, 0.6, false},
                                         SettlingCase{"LatencyStillFalling", 0.5, 99, 0, 1.1, false},
                                         SettlingCase{"SteadyAfterTheFall", 0.5, 1.2, 0, 1.5, true},
                                         SettlingCase{"SteadyWithOneLateRead", 0, 0, 50, 0.3, true}),
                         caseName);

TEST(WaveFile, ReadsBackWhatWasWritten)
{
    const Recording written = chord(0.1);
    const std::string path = scratch().file("chord.wav");
    writeWave(path, written);
    const Recording read = readWave(path);
    EXPECT_EQ(read.rate, kRate);
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.samples, written.samples);
    std::remove(path.c_str());
}

} // namespace
