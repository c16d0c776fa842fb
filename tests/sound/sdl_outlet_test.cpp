// The game's sounds through SDL's dummy driver: the mix reaches it (the mix
// itself is checked by hand in game_mix_test.cpp), a stream is held only in a
// game, and what is missing is said.
#include "game_mix.h"
#include "lane.h"
#include "mix_format.h"
#include "mix_recorder.h"
#include "sdl_outlet.h"
#include "sound_session.h"
#include "test_sounds.h"
#include "watched_mix.h"
#include "wave_decoding.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kAudible = 64; // about -54 dBFS
constexpr std::size_t kBuffer = 256;

// The game's mix on SDL's outlet, with every mix the stream pulls recorded
// on its way out; let go of from the outlet on, as the engine does.
struct RecordedSound {
    RecordedSound(const SoundDirs& searchDirs, std::ostream& log)
        : mix(searchDirs, log)
    {
    }

    MixRecorder recorder;
    GameMix mix;
    WatchedMix watched{mix.mixer(), recorder};
    SdlOutlet outlet{watched};
};

// No stream is open: SDL holds no audio device, playing or paused, in any
// of its slots (SDL says stopped for a slot it holds nothing in).
bool mixesNothing()
{
    constexpr SDL_AudioDeviceID kSlots = 16;
    for (SDL_AudioDeviceID device = 1; device <= kSlots; ++device)
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED)
            return false;
    return true;
}

std::vector<std::string> environment()
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::sort(variables.begin(), variables.end());
    return variables;
}

// The variables set, changed or gone since `before`.
std::vector<std::string> environmentChangedSince(const std::vector<std::string>& before)
{
    const auto now = environment();
    std::vector<std::string> changed;
    std::set_symmetric_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(changed));
    return changed;
}

// SDL reads SDL_AUDIODRIVER when it opens the device.
class AudioDriver {
public:
    explicit AudioDriver(const char* name)
    {
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver()
    {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

class SdlOutletTest : public testing::Test {
protected:
    void SetUp() override
    {
        sound_.emplace(SoundDirs{files_.dir()}, log_);
        ASSERT_EQ(log_.str(), "") << "every stand-in sound should load";
        ASSERT_TRUE(sound_->outlet.open().ok);
        recorder_ = &sound_->recorder;
        ASSERT_EQ(recorder_->waitForFrames(kBuffer), true);
        ASSERT_EQ(recorder_->bufferFrames(), kBuffer);
    }

    MixRecorder::Samples waitSamplesUpTo(std::size_t frame)
    {
        EXPECT_TRUE(recorder_->waitForFrames(frame + 1));
        return recorder_->samples();
    }

    AudioDriver driver_{"dummy"};
    TestSounds files_;
    std::ostringstream log_;
    std::optional<RecordedSound> sound_;
    const MixRecorder* recorder_ = nullptr;
};

TEST_F(SdlOutletTest, RestartingOneLaneTwiceLeavesAnotherLanePlaying)
{
    sound_->mix.restartLane(1);
    sound_->mix.restartLane(0);
    ASSERT_TRUE(recorder_->waitForFrames(recorder_->frames() + 2 * kBuffer));
    const auto second = recorder_->frames();
    sound_->mix.restartLane(0);

    const int mixed = waitSamplesUpTo(second + 3 * kBuffer)[second + 3 * kBuffer];
    const int laneOne = mixed - TestSounds::mixedLevel(TestSounds::headLevel(0));
    EXPECT_TRUE(laneOne == TestSounds::mixedLevel(TestSounds::headLevel(1)) ||
                laneOne == TestSounds::mixedLevel(TestSounds::tailLevel(1)))
        << "lane 1 contributes " << laneOne;
}

TEST(SoundDecoding, AHitSoundAtAnotherRateOrLayoutIsConvertedOnceToTheMixFormat)
{
    constexpr int kCdRate = 44100;
    const std::vector<std::int16_t> second(kCdRate, 1000); // one second of mono
    const auto samples = decodeWave(TestSounds::waveFile(kCdRate, 1, second), "a test sound");
    EXPECT_NEAR(static_cast<double>(samples.size()) / mixFormat::kChannels, mixFormat::kRate, 64);
    EXPECT_NEAR(samples[mixFormat::kRate], 1000, 2) << "the level changed";
    EXPECT_NEAR(samples[mixFormat::kRate + 1], 1000, 2) << "the right side is silent";
}

// The stream is there only in a game: the title and game over hold none, and
// every START opens one that plays.
TEST(SdlOutletIdle, TheStreamOpensForAGameAndClosesWhenItIsOver)
{
    AudioDriver driver("dummy");
    TestSounds files;
    std::ostringstream log;
    RecordedSound sound({files.dir()}, log);
    SoundSession session(sound.outlet, sound.mix, log);
    const MixRecorder& recorder = sound.recorder;
    auto now = SoundSession::Clock::now();

    session.update(now);
    EXPECT_TRUE(mixesNothing()) << "the title holds a stream";
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const auto before = recorder.frames();
        session.startMusic(now);
        session.update(now);
        ASSERT_TRUE(recorder.waitUntil([&](const MixRecorder::Samples& samples) {
            return firstAudible(samples, before, kAudible).has_value();
        })) << "START played no tune";
        EXPECT_FALSE(mixesNothing()) << "the game's stream is not SDL's";
        session.stopMusic(now);
        now += SoundSession::kIdleAfter;
        session.update(now);
        EXPECT_TRUE(mixesNothing()) << "game over holds a stream";
    }
    EXPECT_EQ(log.str(), "");
}

// The sound thread opens streams while other threads read the environment
// (the controllers' SDL, the window's fonts): setting a variable could move
// it under their reads, so the stream's settings are all made at start-up.
TEST(SdlOutletIdle, OpeningAndClosingAStreamLeavesTheEnvironmentAlone)
{
    AudioDriver driver("dummy");
    TestSounds files;
    std::ostringstream log;
    const auto before = environment();
    {
        RecordedSound sound({files.dir()}, log);
        ASSERT_TRUE(sound.outlet.open().ok);
        sound.outlet.close();
    }
    EXPECT_EQ(environmentChangedSince(before), std::vector<std::string>{});
}

TEST(SdlOutletUnavailable, ADriverThatWillNotStartIsSaidInPlainWords)
{
    AudioDriver driver("nonexistent");
    TestSounds files;
    std::ostringstream log;
    RecordedSound sound({files.dir()}, log);
    const auto opened = sound.outlet.open();
    EXPECT_FALSE(opened.ok);
    EXPECT_NE(opened.how.find("no audio driver would start"), std::string::npos) << opened.how;
    EXPECT_TRUE(mixesNothing());
}

struct UnavailableCase {
    const char* what;
    void (*damage)(const TestSounds&);
    // Each line the game says, to the letter; "<dir>" stands for the test
    // folder, and a line ending in "(" goes on with SDL's own reason and ")".
    std::vector<std::string> lines;
    double tuneSeconds = TestSounds::kTuneLength; // what is left of the tune to play
};

// A WAVE file's header before its samples, as TestSounds writes it.
constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kLaneBytesPerSecond = 2 * TestSounds::kRate;     // mono
constexpr std::size_t kTuneBytesPerSecond = 2 * 2 * TestSounds::kRate; // stereo

TEST(SdlOutletUnavailable, EachCauseIsOneLineNamingTheSilentFilesAndEveryOperationIsHarmless)
{
    const auto removeAll = [](const TestSounds& files) {
        for (const char* name : {"kou1.wav", "kou2.wav", "kou3.wav", "kou4.wav", "play1.wav"})
            files.remove(name);
    };
    const std::vector<UnavailableCase> cases = {
        {"missing hit sound",
         [](const TestSounds& files) { files.remove("kou3.wav"); },
         {"Nolu: no sound from kou3.wav: not found in <dir>, /nonexistent/nolu"}},
        {"no sound file at all",
         removeAll,
         {"Nolu: no sound from kou1.wav, kou2.wav, kou3.wav, kou4.wav, play1.wav: not found in <dir>, "
          "/nonexistent/nolu"},
         0},
        {"empty hit sound",
         [](const TestSounds& files) { files.replace("kou1.wav", {}); },
         {"Nolu: no sound from kou1.wav: <dir>/kou1.wav is empty"}},
        {"empty tune",
         [](const TestSounds& files) { files.replace("play1.wav", {}); },
         {"Nolu: no sound from play1.wav: <dir>/play1.wav is empty"},
         0},
        {"hit sound of random bytes",
         [](const TestSounds& files) { files.spoil("kou2.wav"); },
         {"Nolu: no sound from kou2.wav: <dir>/kou2.wav is not a WAVE file"}},
        {"tune of random bytes",
         [](const TestSounds& files) { files.spoil("play1.wav"); },
         {"Nolu: no sound from play1.wav: <dir>/play1.wav is not a WAVE file"},
         0},
        {"tune of another format",
         [](const TestSounds& files) {
             files.replace("play1.wav", TestSounds::waveFile(44100, 1, std::vector<std::int16_t>(44100, 3000)));
         },
         {"Nolu: no sound from play1.wav: <dir>/play1.wav is a WAVE sound of 44100 Hz 16-bit mono, not 48000 Hz "
          "16-bit stereo"},
         0},
        {"hit sound of another format: converted, not a fault",
         [](const TestSounds& files) {
             files.replace("kou3.wav", TestSounds::waveFile(22050, 2, std::vector<std::int16_t>(22050, 3000)));
         },
         {}},
        {"tune cut short",
         [](const TestSounds& files) { files.cut("play1.wav", kHeaderBytes + kTuneBytesPerSecond); },
         {"Nolu: play1.wav stops early: <dir>/play1.wav is cut short after 1.0 of 3.2 seconds"},
         1.0},
        {"hit sound cut short",
         [](const TestSounds& files) { files.cut("kou4.wav", kHeaderBytes + kLaneBytesPerSecond / 10); },
         {"Nolu: kou4.wav stops early: <dir>/kou4.wav is cut short after 0.1 of 0.5 seconds"}},
        {"hit sound cut inside its header",
         [](const TestSounds& files) { files.cut("kou1.wav", kHeaderBytes - 4); },
         {"Nolu: no sound from kou1.wav: <dir>/kou1.wav is cut short before its sound begins"}},
        {"hit sound with a format and no sound",
         [](const TestSounds& files) { files.cut("kou2.wav", kHeaderBytes - 8); },
         {"Nolu: no sound from kou2.wav: <dir>/kou2.wav is a WAVE file with no sound in it"}},
        {"hit sound in a coding the game cannot decode",
         [](const TestSounds& files) {
             auto bytes = files.bytes("kou3.wav");
             bytes[20] = 0x55; // the format tag: MPEG layer 3
             files.replace("kou3.wav", bytes);
         },
         {"Nolu: no sound from kou3.wav: <dir>/kou3.wav is a WAVE sound the game cannot decode ("}},
        {"two causes: one line each, the silent files first",
         [](const TestSounds& files) {
             files.cut("play1.wav", kHeaderBytes + 2 * kTuneBytesPerSecond);
             files.replace("kou2.wav", {});
         },
         {"Nolu: no sound from kou2.wav: <dir>/kou2.wav is empty",
          "Nolu: play1.wav stops early: <dir>/play1.wav is cut short after 2.0 of 3.2 seconds"},
         2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioDriver driver("dummy");
        TestSounds files;
        c.damage(files);

        std::ostringstream log;
        RecordedSound sound({files.dir(), "/nonexistent/nolu"}, log);
        EXPECT_NEAR(sound.mix.musicSeconds(), c.tuneSeconds, 1e-9);
        ASSERT_TRUE(sound.outlet.open().ok);
        sound.mix.playMusicFrom(0);
        sound.mix.stopMusic();
        sound.mix.playMusicFrom(1);
        for (int lane = 0; lane < 4; ++lane)
            sound.mix.restartLane(lane);

        std::istringstream said(log.str());
        std::string line;
        for (std::string expected : c.lines) {
            ASSERT_TRUE(std::getline(said, line)) << "missing: " << expected;
            if (const auto at = expected.find("<dir>"); at != std::string::npos)
                expected.replace(at, 5, files.dir().string());
            if (expected.ends_with('('))
                EXPECT_TRUE(line.starts_with(expected) && line.ends_with(')')) << line;
            else
                EXPECT_EQ(line, expected);
        }
        EXPECT_FALSE(std::getline(said, line)) << "unexpected: " << line;
    }
}

} // namespace
