// The sound loads behind the window's back: what the game asks meanwhile.
#include "background_game_sound.h"
#include "recording_sound.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A sound whose loading ends when the test says so; it records what reaches it.
class GatedLoad {
public:
    BackgroundGameSound::Loader loader()
    {
        return [this](std::stop_token) {
            open_.get_future().wait();
            auto sound = std::make_unique<Forwarding>(calls);
            return std::unique_ptr<GameSound>(std::move(sound));
        };
    }
    void finish() { open_.set_value(); }

    std::vector<std::string> calls;

private:
    // Writes into the test's record, which outlives the background sound.
    struct Forwarding : RecordingSound {
        explicit Forwarding(std::vector<std::string>& into)
            : into(into)
        {
        }
        ~Forwarding() override { into = calls(); }
        std::vector<std::string>& into;
    };
    std::promise<void> open_;
};

struct EarlyCase {
    const char* what;
    void (*beforeLoaded)(GameSound&);
    std::vector<std::string> heardAfterLoading;
};

TEST(BackgroundGameSound, WhatWasAskedBeforeLoadingIsSettledOnceLoaded)
{
    const std::vector<EarlyCase> cases = {
        {"START before loading: the music starts from its beginning once loaded",
         [](GameSound& s) { s.startMusic(); },
         {"music on", "lane 1"}},
        {"START twice: the music starts once",
         [](GameSound& s) {
             s.startMusic();
             s.startMusic();
         },
         {"music on", "lane 1"}},
        {"START then game over: no music",
         [](GameSound& s) {
             s.startMusic();
             s.stopMusic();
         },
         {"lane 1"}},
        {"hits before loading are not played late",
         [](GameSound& s) {
             s.restartLane(0);
             s.restartLane(3);
         },
         {"lane 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GatedLoad load;
        {
            BackgroundGameSound sound(load.loader());
            c.beforeLoaded(sound);
            load.finish();
            sound.waitUntilLoaded();
            sound.restartLane(1);
        }
        EXPECT_EQ(load.calls, c.heardAfterLoading);
    }
}

TEST(BackgroundGameSound, AFailedLoadLeavesEveryCallHarmless)
{
    BackgroundGameSound sound([](std::stop_token) { return std::unique_ptr<GameSound>(); });
    sound.waitUntilLoaded();
    sound.startMusic();
    sound.restartLane(2);
    sound.stopMusic();
}

TEST(BackgroundGameSound, QuittingWhileItLoadsAsksTheLoadingToStopInsteadOfWaitingForIt)
{
    bool askedToStop = false;
    {
        // A loading that would never end on its own, like a long render.
        BackgroundGameSound sound([&askedToStop](std::stop_token stop) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            never.wait(lock, stop, [] { return false; });
            askedToStop = stop.stop_requested();
            return std::unique_ptr<GameSound>();
        });
        sound.startMusic();
    }
    EXPECT_TRUE(askedToStop);
}

} // namespace
