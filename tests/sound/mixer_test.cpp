// The mixer on its own, with no stream: each test mixes by hand and reads
// the left channel of what would reach the speakers.
#include "mixer.h"
#include "watched_mix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Sample = Mixer::Sample;

// Interleaved stereo frames of one level, then another: a fresh start can be
// told from a sound well under way.
std::vector<Sample> steps(std::vector<std::pair<Sample, int>> levels)
{
    std::vector<Sample> samples;
    for (const auto& [level, frames] : levels)
        samples.insert(samples.end(), 2 * static_cast<std::size_t>(frames), level);
    return samples;
}

std::vector<Sample> mixLeft(Mixer& mixer, int frames, int bufferFrames = 256)
{
    std::vector<Sample> stereo(2 * static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += bufferFrames)
        mixer.mix(stereo.data() + 2 * done, std::min(bufferFrames, frames - done));
    std::vector<Sample> left;
    for (std::size_t frame = 0; frame < stereo.size(); frame += 2) {
        EXPECT_EQ(stereo[frame], stereo[frame + 1]) << "the sides differ at frame " << frame / 2;
        left.push_back(stereo[frame]);
    }
    return left;
}

TEST(Mixer, ASoundPlaysOnceFromItsStartAtItsGainThenSilence)
{
    const auto samples = steps({{1000, 300}, {500, 300}});
    Mixer mixer;
    const auto sound = mixer.addSound(samples, 0.5f);
    EXPECT_EQ(mixer.frames(sound), 600);
    EXPECT_EQ(mixLeft(mixer, 100), std::vector<Sample>(100, 0)) << "sounds before its start";

    mixer.restartFrom(sound, 0);
    const auto mixed = mixLeft(mixer, 1000);
    EXPECT_EQ(mixed[0], 500);
    EXPECT_EQ(mixed[299], 500);
    EXPECT_EQ(mixed[300], 250);
    EXPECT_EQ(mixed[599], 250);
    EXPECT_EQ(mixed[600], 0);
    EXPECT_EQ(mixed[999], 0);
}

TEST(Mixer, ASoundFromAFrameGoesOnFromThereAndNothingPastItsEndStarts)
{
    const auto samples = steps({{1000, 300}, {500, 300}});
    Mixer mixer;
    const auto sound = mixer.addSound(samples, 1);
    mixer.restartFrom(sound, 450);
    const auto mixed = mixLeft(mixer, 200);
    EXPECT_EQ(mixed[0], 500);
    EXPECT_EQ(mixed[149], 500);
    EXPECT_EQ(mixed[150], 0);

    for (long frame : {600L, 5000L, -1L}) {
        mixer.restartFrom(sound, frame);
        EXPECT_EQ(mixLeft(mixer, 50), std::vector<Sample>(50, 0)) << "from frame " << frame;
    }
}

// A restart starts the sound over at once and fades the cut-off part out:
// the mix rises by the whole start at once (a plain cut would drop the old
// part as the new one starts), then sinks by no more than a fade's step per
// frame until only the new start sounds.
TEST(Mixer, ARestartFadesTheSoundingStartOutInsteadOfCuttingIt)
{
    const auto samples = steps({{6000, 1000}, {3000, 1000}});
    Mixer mixer;
    const auto sound = mixer.addSound(samples, 1);
    mixer.restartFrom(sound, 0);
    mixLeft(mixer, 1200); // well into its lower half

    mixer.restartFrom(sound, 0);
    const auto mixed = mixLeft(mixer, 400);
    EXPECT_EQ(mixed[0], 6000 + 3000);
    const int step = 3000 / Mixer::kFadeFrames + 1;
    for (int frame = 1; frame < 400; ++frame)
        ASSERT_GE(mixed[frame] - mixed[frame - 1], -step) << "a click " << frame << " frames in";
    EXPECT_EQ(mixed[Mixer::kFadeFrames], 6000) << "the fade lasts longer than it should";
}

TEST(Mixer, StopFadesTheSoundOutAndTheNextRestartPlaysItAfresh)
{
    const auto samples = steps({{4000, 2000}});
    Mixer mixer;
    const auto sound = mixer.addSound(samples, 1);
    mixer.restartFrom(sound, 0);
    mixLeft(mixer, 100);

    mixer.stop(sound);
    const auto stopped = mixLeft(mixer, 300);
    EXPECT_EQ(stopped[0], 4000);
    EXPECT_LT(stopped[Mixer::kFadeFrames - 1], 4000 / 100);
    EXPECT_EQ(stopped[Mixer::kFadeFrames], 0);
    EXPECT_EQ(stopped[299], 0);

    mixer.stop(sound); // a stopped sound stays stopped
    EXPECT_EQ(mixLeft(mixer, 10), std::vector<Sample>(10, 0));
    mixer.restartFrom(sound, 0);
    EXPECT_EQ(mixLeft(mixer, 10), std::vector<Sample>(10, 4000));
}

TEST(Mixer, SoundsAddUpAndTheSumIsClippedTo16Bits)
{
    const auto loud = steps({{30000, 100}});
    const auto quiet = steps({{-2000, 100}});
    const auto veryLow = steps({{-30000, 100}});
    Mixer mixer;
    const auto a = mixer.addSound(loud, 1);
    const auto b = mixer.addSound(loud, 1);
    const auto c = mixer.addSound(quiet, 1);
    const auto d = mixer.addSound(veryLow, 1);
    const auto e = mixer.addSound(veryLow, 1);

    mixer.restartFrom(a, 0);
    mixer.restartFrom(c, 0);
    EXPECT_EQ(mixLeft(mixer, 1)[0], 28000);
    mixer.restartFrom(b, 0);
    EXPECT_EQ(mixLeft(mixer, 1)[0], std::numeric_limits<Sample>::max());
    mixLeft(mixer, 100); // all three have ended
    mixer.restartFrom(d, 0);
    mixer.restartFrom(e, 0);
    EXPECT_EQ(mixLeft(mixer, 1)[0], std::numeric_limits<Sample>::min());
}

// Streams ask for buffers of their own size, larger than the mixer's block or
// as small as a few frames: the same sounds come out.
TEST(Mixer, AnyBufferSizeMixesTheSameSamples)
{
    std::vector<Sample> ramp;
    for (int frame = 0; frame < 3000; ++frame)
        ramp.insert(ramp.end(), 2, static_cast<Sample>(frame * 7 % 20000));
    const auto play = [&](int bufferFrames) {
        Mixer mixer;
        const auto sound = mixer.addSound(ramp, 0.7f);
        mixer.restartFrom(sound, 0);
        auto mixed = mixLeft(mixer, 800, bufferFrames);
        mixer.restartFrom(sound, 100);
        const auto after = mixLeft(mixer, 2400, bufferFrames);
        mixed.insert(mixed.end(), after.begin(), after.end());
        return mixed;
    };
    const auto reference = play(256);
    for (int bufferFrames : {1, 7, 512, 1024, 4096})
        EXPECT_EQ(play(bufferFrames), reference) << bufferFrames << "-frame buffers";
}

// Restarts reach the stream's thread through a ring: many more of them than
// it holds, over a game, each heard at the next mix; a burst while no stream
// mixes (a server that hung) plays once mixing resumes, as one start, and
// what the ring had no room for is counted as left out.
TEST(Mixer, RestartsAreHeardAtTheNextMixHoweverManyCameBefore)
{
    const auto samples = steps({{1000, 10}, {200, 1000}});
    Mixer mixer;
    const auto sound = mixer.addSound(samples, 1);
    // A fresh start's first frames are 1000, with at most the fading part
    // (200) beside them; the sound well under way is 200 alone.
    for (int restart = 0; restart < 1000; ++restart) {
        mixer.restartFrom(sound, 0);
        const int first = mixLeft(mixer, 20, 20)[0];
        ASSERT_TRUE(first >= 1000 && first <= 1200) << "restart " << restart << " mixed " << first;
    }
    EXPECT_EQ(mixer.restarts(sound).started, 1000);
    EXPECT_EQ(mixer.restarts(sound).queueFull, 0);
    for (int restart = 0; restart < 5000; ++restart)
        mixer.restartFrom(sound, 0);
    const auto resumed = mixLeft(mixer, 200);
    EXPECT_GE(resumed[0], 1000);
    EXPECT_EQ(resumed[Mixer::kFadeFrames + 10], 200) << "more than one start sounds on";
    const Mixer::Restarts counted = mixer.restarts(sound);
    EXPECT_GT(counted.queueFull, 0);
    EXPECT_EQ(counted.started + counted.queueFull, 6000);
    mixer.stop(sound);
    mixLeft(mixer, 20);
    EXPECT_EQ(mixer.restarts(sound).started, counted.started) << "a stop counted as a start";
}

class CountingWatch final : public MixWatch {
public:
    void mixing() override { ++asked; }
    void mixed(const Sample* samples, int frames) override { heard.insert(heard.end(), samples, samples + 2 * frames); }
    int asked = 0;
    std::vector<Sample> heard;
};

TEST(WatchedMix, AWatchSeesEveryMixPulledThroughItAndNoneOther)
{
    const auto samples = steps({{1234, 10}});
    Mixer mixer;
    mixer.restartFrom(mixer.addSound(samples, 1), 0);
    CountingWatch watch;
    WatchedMix watched(mixer, watch);
    std::vector<Sample> out(8);
    watched.mix(out.data(), 4);
    watched.mix(out.data(), 4);
    mixer.mix(out.data(), 4);
    EXPECT_EQ(watch.asked, 2);
    EXPECT_EQ(watch.heard, steps({{1234, 8}}));
    EXPECT_EQ(watched.lastMixAt(), mixer.lastMixAt());
}

} // namespace
