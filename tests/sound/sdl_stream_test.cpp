// SDL's device thread, which pulls the mix, runs in the realtime class where
// the process may take one, and hands it on to nothing it starts.
#include "sdl_stream.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include <sched.h>

namespace {

// Records the scheduling policy of the thread of the first pull.
class PolicyOfPuller : public MixSource {
public:
    void mix(Sample* out, int frames) override
    {
        std::fill_n(out, frames * 2, Sample{0});
        if (!told_) {
            told_ = true;
            policy_.set_value(sched_getscheduler(0));
        }
    }
    Clock::time_point lastMixAt() const override { return {}; }

    std::future<int> policy() { return policy_.get_future(); }

private:
    bool told_ = false;
    std::promise<int> policy_;
};

// Whether this process may put a thread in the realtime class by itself.
bool mayTakeRealtimeClass()
{
    bool may = false;
    std::thread([&may] {
        const sched_param lowest{.sched_priority = sched_get_priority_min(SCHED_RR)};
        may = sched_setscheduler(0, SCHED_RR, &lowest) == 0;
    }).join();
    return may;
}

} // namespace

TEST(SdlStreamThread, PullsInTheRealtimeClassWhereTheProcessMayAndStartsNothingInIt)
{
    if (!mayTakeRealtimeClass())
        GTEST_SKIP() << "this process may not take a realtime class (RLIMIT_RTPRIO is 0 and it is not root)";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    PolicyOfPuller puller;
    std::future<int> policy = puller.policy();
    {
        SdlStream stream(puller);
        ASSERT_TRUE(stream.isOpen()) << stream.failure();
        ASSERT_EQ(policy.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the stream never pulled";
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Realtime, and whatever the thread forks or starts is back in the
    // ordinary class.
    EXPECT_EQ(policy.get(), SCHED_RR | SCHED_RESET_ON_FORK);
}
