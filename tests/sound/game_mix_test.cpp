// The game's five sounds on its mixer, the mix pulled by hand a buffer at a
// time as a stream's thread pulls it: what the tests read is what would
// reach the speakers, with no audio device and no waiting.
#include "game_mix.h"
#include "mix_recorder.h"
#include "test_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kAudible = 64; // about -54 dBFS
constexpr std::size_t kBuffer = 256;

using Samples = std::vector<Mixer::Sample>; // the left channel of what was mixed

std::size_t framesIn(double seconds)
{
    return static_cast<std::size_t>(seconds * TestSounds::kRate);
}

bool quiet(const Samples& samples, std::size_t from, std::size_t to)
{
    return !firstAudible({samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(to)}, from, kAudible);
}

class GameMixTest : public testing::Test {
protected:
    // As on a stream, a first buffer is mixed before any sound is asked for.
    void SetUp() override
    {
        ASSERT_EQ(log_.str(), "") << "every stand-in sound should load";
        pullBuffer();
    }

    std::size_t frames() const { return left_.size(); }

    // Mixes one more buffer and keeps its left channel.
    void pullBuffer()
    {
        std::vector<Mixer::Sample> stereo(2 * kBuffer);
        mix_.mixer().mix(stereo.data(), static_cast<int>(kBuffer));
        for (std::size_t frame = 0; frame < kBuffer; ++frame)
            left_.push_back(stereo[2 * frame]);
    }

    // Pulls buffers until `done` holds for what was mixed; fails after the
    // tune's length and more, which every sound here ends within.
    bool pullUntil(const std::function<bool(const Samples&)>& done)
    {
        const std::size_t limit = frames() + framesIn(TestSounds::kTuneLength + 2);
        while (!done(left_)) {
            if (frames() > limit)
                return false;
            pullBuffer();
        }
        return true;
    }

    // The first frame that sounds after `from`, mixing until it does.
    std::size_t pullUntilAudible(std::size_t from)
    {
        std::optional<std::size_t> frame;
        const bool heard = pullUntil([&](const Samples& samples) {
            frame = firstAudible(samples, from, kAudible);
            return frame.has_value();
        });
        EXPECT_TRUE(heard) << "nothing sounded";
        return frame.value_or(from);
    }

    struct Heard {
        std::size_t called; // the frame the tune was asked for at
        std::size_t at;     // the first frame it sounds in
    };
    // Plays the tune from `seconds` into it, mixing until it sounds.
    Heard playMusicUntilHeard(double seconds)
    {
        const auto called = frames();
        mix_.playMusicFrom(seconds);
        return {called, pullUntilAudible(called)};
    }

    const Samples& pullUpTo(std::size_t frame)
    {
        while (frames() <= frame)
            pullBuffer();
        return left_;
    }

    TestSounds files_;
    std::ostringstream log_;
    GameMix mix_{SoundDirs{files_.dir()}, log_};
    Samples left_;
};

TEST_F(GameMixTest, RestartedLaneSoundsFromItsStartWithinTwoBuffersAtItsVolume)
{
    for (int lane = 0; lane < GameMix::kLanes; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        const int head = TestSounds::mixedLevel(TestSounds::headLevel(lane));
        const int tail = TestSounds::mixedLevel(TestSounds::tailLevel(lane));

        const auto called = frames();
        mix_.restartLane(lane);
        const auto started = pullUntilAudible(called);
        EXPECT_LE(started - called, 2 * kBuffer);
        EXPECT_EQ(pullUpTo(started)[started], head);

        // Once the sound is well under way, a restart starts it over and fades
        // the cut-off part out: the mix rises by the whole head level at once
        // (a plain cut would drop the old part as the new one starts) and then
        // sinks by no more than a fade's step per frame.
        ASSERT_TRUE(pullUntil([&](const auto& samples) { return samples.back() == tail; }));
        const auto again = frames();
        mix_.restartLane(lane);
        const std::size_t fade = Mixer::kFadeFrames;
        const int fadeStep = tail / static_cast<int>(fade) + 2;
        const auto faded = pullUpTo(again + 3 * kBuffer + fade);
        const auto from = faded.begin() + static_cast<std::ptrdiff_t>(again);
        const auto restarted = std::find_if(from, faded.end(), [&](int sample) { return sample >= head; });
        ASSERT_NE(restarted, faded.end());
        const auto startFrame = static_cast<std::size_t>(restarted - faded.begin());
        EXPECT_LE(startFrame - again, 2 * kBuffer);
        EXPECT_GE(*restarted - *(restarted - 1), head - fadeStep) << "the cut-off part stopped dead";
        for (std::size_t frame = again + 1; frame <= startFrame + kBuffer + fade; ++frame) {
            if (frame != startFrame) {
                ASSERT_GE(faded[frame] - faded[frame - 1], -fadeStep) << "a click " << frame - again << " frames in";
            }
        }
        EXPECT_EQ(faded[startFrame + kBuffer + fade], head);

        ASSERT_TRUE(pullUntil([](const auto& samples) { return samples.back() == 0; }));
    }
}

TEST_F(GameMixTest, MusicPlaysOnceAndANewStartPlaysItAgainFromTheBeginning)
{
    const auto [called, started] = playMusicUntilHeard(0);
    EXPECT_LE(started - called, framesIn(0.3));

    // Its last note, then silence for good: no repeat.
    const auto lastNote = started + framesIn(TestSounds::kTuneLastNote);
    const auto afterEnd = started + framesIn(TestSounds::kTuneLength + 0.3);
    const auto samples = pullUpTo(started + framesIn(TestSounds::kTuneLength + 1.0));
    EXPECT_FALSE(quiet(samples, lastNote - framesIn(0.2), lastNote + framesIn(0.2)));
    EXPECT_TRUE(quiet(samples, afterEnd, samples.size()));

    const auto again = playMusicUntilHeard(0);
    EXPECT_LE(again.at - again.called, framesIn(0.3));
}

TEST_F(GameMixTest, StartDuringTheMusicGoesBackToTheBeginning)
{
    const auto started = playMusicUntilHeard(0).at;
    const auto inRest = started + framesIn(1.5);
    ASSERT_TRUE(quiet(pullUpTo(inRest), started + framesIn(1.2), inRest)) << "the tune should rest here";

    // Played on from here, the tune would stay silent for another 1.5 s.
    const auto again = playMusicUntilHeard(0);
    EXPECT_LE(again.at - again.called, framesIn(0.3));
}

TEST_F(GameMixTest, StopMusicSilencesItWithinAFewMilliseconds)
{
    playMusicUntilHeard(0);

    // The next buffer fades it out: no click, and no longer than that.
    const auto stopped = frames();
    mix_.stopMusic();
    const auto samples = pullUpTo(stopped + framesIn(0.5));
    EXPECT_TRUE(quiet(samples, stopped + kBuffer + Mixer::kFadeFrames, samples.size()));
}

TEST_F(GameMixTest, MusicFromAPointGoesOnFromThere)
{
    // Just before the last note: heard within a fifth of a second, not from the first note.
    const double from = TestSounds::kTuneLastNote - 0.2;
    const auto [called, at] = playMusicUntilHeard(from);
    const auto heard = at - called;
    EXPECT_GE(heard, framesIn(0.2) - kBuffer);
    EXPECT_LE(heard, framesIn(0.2) + 2 * kBuffer);
    EXPECT_DOUBLE_EQ(mix_.musicSeconds(), TestSounds::kTuneLength);
}

} // namespace
