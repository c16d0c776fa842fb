// The sound on its own thread: what the game asks while the sound loads, and
// that the window's calls never wait for the sound thread.
#include "background_game_sound.h"
#include "fake_sound_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Waits, as the sound thread does for a server, until the test lets it go on.
class Gate {
public:
    void wait() { opened_.wait(); }
    void open() { promise_.set_value(); }

private:
    std::promise<void> promise_;
    std::shared_future<void> opened_ = promise_.get_future().share();
};

// A fake output that hands what reached it to the test as it is destroyed,
// on the sound thread, and can hold the thread in open().
class SharedOutput : public FakeSoundOutput {
public:
    SharedOutput(std::promise<std::vector<std::string>>& heard, Gate* openGate)
        : heard_(heard)
        , openGate_(openGate)
    {
    }
    ~SharedOutput() override { heard_.set_value(calls); }
    Opened open() override
    {
        if (openGate_)
            openGate_->wait();
        return FakeSoundOutput::open();
    }

private:
    std::promise<std::vector<std::string>>& heard_;
    Gate* openGate_;
};

// The words of the calls, without the fake's times: the thread runs on the real clock.
std::vector<std::string> withoutTimes(std::vector<std::string> calls)
{
    for (auto& call : calls)
        call = call.substr(call.find(' ') + 1);
    return calls;
}

// The account once no hit is on its way any more: the sound thread takes
// those queued at its next round.
HitAccount settledAccount(BackgroundGameSound& sound)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    HitAccount account = sound.account();
    while (account.waiting() != 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        account = sound.account();
    }
    return account;
}

// The sound thread on a fake output of its own, loaded, and in a game.
template <typename Output> struct GameOn {
    Output* output = nullptr; // set on the sound thread as it loads
    std::ostringstream log;
    BackgroundGameSound sound{[this](std::stop_token) {
                                  auto made = std::make_shared<Output>();
                                  output = made.get();
                                  return LoadedSound{made, made};
                              },
                              log};

    GameOn()
    {
        sound.waitUntilLoaded();
        sound.startMusic();
    }
};

struct EarlyCase {
    const char* what;
    void (*beforeLoaded)(GameSound&);
    std::vector<std::string> heardAfterLoading;
    long hitsLeftOut = 0;
    std::string log;
};

TEST(BackgroundGameSound, WhatWasAskedBeforeLoadingIsSettledOnceLoaded)
{
    const std::vector<EarlyCase> cases = {
        {"START before loading: the tune starts from its beginning once loaded",
         [](GameSound& s) { s.startMusic(); },
         {"open", "music from 0.0", "close"},
         0,
         ""},
        {"START twice: the tune starts once",
         [](GameSound& s) {
             s.startMusic();
             s.startMusic();
         },
         {"open", "music from 0.0", "close"},
         0,
         ""},
        {"START then game over: no stream, no tune",
         [](GameSound& s) {
             s.startMusic();
             s.stopMusic();
         },
         {},
         0,
         ""},
        {"hits before loading are not played late, and said once",
         [](GameSound& s) {
             s.restartLane(0);
             s.restartLane(3);
         },
         {},
         2,
         "Nolu: sound: a hit pressed while the sounds were loading was not played\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Gate loading;
        std::promise<std::vector<std::string>> heard;
        std::ostringstream log;
        HitAccount account;
        {
            BackgroundGameSound sound(
                [&](std::stop_token) {
                    loading.wait();
                    const auto made = std::make_shared<SharedOutput>(heard, nullptr);
                    return LoadedSound{made, made};
                },
                log);
            c.beforeLoaded(sound);
            loading.open();
            sound.waitUntilLoaded();
            account = sound.account();
        }
        EXPECT_EQ(withoutTimes(heard.get_future().get()), c.heardAfterLoading);
        EXPECT_EQ(account.beforeLoading, c.hitsLeftOut);
        EXPECT_EQ(account.leftOut(), c.hitsLeftOut);
        EXPECT_EQ(log.str(), c.log);
    }
}

// A game whose calls waited for the sound thread would hang here, while the
// thread is held opening the stream, and the test would time out.
TEST(BackgroundGameSound, TheGamesCallsNeverWaitForTheStreamToOpen)
{
    Gate openGate;
    std::promise<std::vector<std::string>> heard;
    std::ostringstream log;
    HitAccount account;
    {
        BackgroundGameSound sound(
            [&](std::stop_token) {
                const auto made = std::make_shared<SharedOutput>(heard, &openGate);
                return LoadedSound{made, made};
            },
            log);
        sound.waitUntilLoaded();
        sound.startMusic(); // the thread now opens the stream and is held there
        for (int hit = 0; hit < 100; ++hit)
            sound.restartLane(hit % 4);
        sound.stopMusic();
        sound.startMusic();
        openGate.open();
        ASSERT_TRUE(sound.waitUntilOpen(std::chrono::seconds(30)));
        // Every hit accounted for: played, or left out for want of a stream, which is said once.
        account = settledAccount(sound);
        EXPECT_EQ(account.asked, 100);
        EXPECT_EQ(account.waiting(), 0);
        EXPECT_EQ(account.leftOut(), account.tooLate + account.noStream);
    }
    const auto calls = withoutTimes(heard.get_future().get());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "open");
    const auto said = log.str();
    const std::pair<long, std::string> reasons[] = {
        {account.tooLate, "a hit that waited too long for the stream to open was left out"},
        {account.noStream, "a hit that came while no stream was open was left out"},
    };
    for (const auto& [count, line] : reasons) {
        EXPECT_EQ(said.find(line) != std::string::npos, count > 0) << said;
        EXPECT_EQ(said.find(line), said.rfind(line)) << "said more than once: " << line;
    }
}

// The tune is read in from disk on the sound thread while it plays; a hit
// that came meanwhile and waited for that would be heard late.
TEST(BackgroundGameSound, AHitGoesStraightToTheStreamWhileTheTuneIsReadIn)
{
    // Holds the first read-in, as a slow disk would, and notes whether a hit came meanwhile.
    class SlowDisk : public FakeSoundOutput {
    public:
        Gate reading;
        Gate diskAnswers;
        std::atomic<bool> hitWhileReading = false;

        void readMusicAhead(double) override
        {
            if (std::exchange(firstRead_, false)) {
                inRead_ = true;
                reading.open();
                diskAnswers.wait();
                inRead_ = false;
            }
        }
        void restartLane(int) override { hitWhileReading = hitWhileReading || inRead_; }

    private:
        bool firstRead_ = true;
        std::atomic<bool> inRead_ = false;
    };

    GameOn<SlowDisk> game;
    game.output->reading.wait();
    game.sound.restartLane(2);
    const bool heard = game.output->hitWhileReading;
    game.output->diskAnswers.open();
    EXPECT_TRUE(heard) << "the hit waited for the disk";
}

// A hit pressed while the sound thread checks on its stream finds the output
// busy and waits for the thread: it is played as soon as the check ends,
// however long that took, and before the tune is read in from the disk.
TEST(BackgroundGameSound, AHitThatFoundTheOutputBusyIsPlayedNextEvenIfLate)
{
    // Holds the first check of the open stream; notes what reached it after.
    class BusyOutput : public FakeSoundOutput {
    public:
        Gate checking;
        Gate checkMayEnd;
        Gate readAfterCheck;
        std::vector<std::string> afterCheck; // the sound thread's, until readAfterCheck

        std::string lost() override
        {
            if (std::exchange(firstCheck_, false)) {
                checking.open();
                checkMayEnd.wait();
                checkEnded_ = true;
            }
            return "";
        }
        void restartLane(int lane) override
        {
            if (checkEnded_)
                afterCheck.push_back("lane " + std::to_string(lane));
        }
        void readMusicAhead(double) override
        {
            if (checkEnded_ && !std::exchange(readAfterCheck_, true)) {
                afterCheck.push_back("read");
                readAfterCheck.open();
            }
        }

    private:
        bool firstCheck_ = true;
        bool checkEnded_ = false;
        bool readAfterCheck_ = false;
    };

    GameOn<BusyOutput> game;
    game.output->checking.wait();
    game.sound.restartLane(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // longer than a hit may wait for a stream to open
    game.output->checkMayEnd.open();
    game.output->readAfterCheck.wait();
    EXPECT_EQ(game.output->afterCheck, (std::vector<std::string>{"lane 2", "read"}));
}

TEST(BackgroundGameSound, QuittingWhileItLoadsAsksTheLoadingToStopInsteadOfWaitingForIt)
{
    bool askedToStop = false;
    std::ostringstream log;
    {
        // A loading that would never end on its own.
        BackgroundGameSound sound(
            [&askedToStop](std::stop_token stop) {
                std::mutex mutex;
                std::condition_variable_any never;
                std::unique_lock lock(mutex);
                never.wait(lock, stop, [] { return false; });
                askedToStop = stop.stop_requested();
                return LoadedSound{};
            },
            log);
        sound.startMusic();
    }
    EXPECT_TRUE(askedToStop);
}

} // namespace
