// A million ticks of the rules under random presses on every input path and
// random STARTs, held against a model of the game kept by the test itself:
// it scores a press when the bar's top lay strictly inside the judgement
// window just before it, and counts a miss when an unjudged bar's top passes
// 3100. The rules' counters must agree exactly, every tick.
#include "arming_heights.h"
#include "game.h"
#include "recording_sound.h"
#include "unit_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr long kTicks = 1'200'000;

// What the test believes about the game, built from the rules' bar positions alone.
struct Model {
    bool started = false;
    bool running = false;
    std::int64_t score = 0;
    std::int64_t misses = 0;
    std::array<bool, kLaneCount> settled{}; // the lane's current bar was judged or missed
    std::int64_t longestScore = 0;

    bool keysOpen() const { return running; }
    bool buttonsOpen() const { return running || !started; }

    void start()
    {
        started = running = true;
        score = misses = 0;
        settled.fill(false);
    }
    // A press on an open path, given where the lane's bar stood before it.
    void press(int lane, int top)
    {
        if (started && 2900 < top && top < 3100) {
            score += 100;
            settled[lane] = true;
            longestScore = std::max(longestScore, score);
        }
    }
    // One tick, given each bar's top before and after it.
    void tick(const std::array<int, kLaneCount>& before, const std::array<int, kLaneCount>& after)
    {
        if (!running)
            return;
        for (int lane = 0; lane < kLaneCount; ++lane) {
            if (after[lane] < before[lane])
                settled[lane] = false; // re-armed above the field
            else if (!settled[lane] && before[lane] <= 3100 && after[lane] > 3100) {
                ++misses;
                settled[lane] = true;
            }
        }
        if (misses >= 10)
            running = false;
    }
};

std::array<int, kLaneCount> tops(const GameState& state)
{
    return {state.bars[0].top, state.bars[1].top, state.bars[2].top, state.bars[3].top};
}

} // namespace

TEST(RulesSoak, CountersMatchAModelOverAMillionTicksOfRandomPlay)
{
    RecordingSound sound;
    UnitRandom unit(7);
    ArmingHeights heights([&unit] { return unit(); });
    Game game(sound, sound, heights);
    const GameState& state = game.state();
    Model model;
    std::mt19937 player(2024);
    auto chance = [&player](double p) { return std::uniform_real_distribution<double>(0, 1)(player) < p; };
    auto pick = [&player](int below) { return std::uniform_int_distribution<int>(0, below - 1)(player); };

    // Stretches of keen play (long games, scores past 16 bits) alternate with idle hands (quick losses).
    bool keen = true;
    long games = 0;
    long losses = 0;
    for (long tick = 0; tick < kTicks; ++tick) {
        if (tick % 50'000 == 0)
            keen = !keen;
        if (chance(model.running ? 0.00002 : 0.01)) {
            game.newGame();
            model.start();
            ++games;
        }
        const int presses = keen ? 8 + pick(8) : chance(0.05);
        for (int i = 0; i < presses; ++i) {
            const int path = pick(4);
            const int lane = pick(kLaneCount);
            const int top = state.bars[lane].top;
            if (path == 0) {
                game.keyDown(kLaneKeyCodes[lane]);
                if (model.keysOpen())
                    model.press(lane, top);
            } else if (path == 1) {
                const int other = pick(256); // any other key code judges nothing
                game.keyDown(other);
                for (int l = 0; l < kLaneCount; ++l)
                    if (model.keysOpen() && other == kLaneKeyCodes[l])
                        model.press(l, state.bars[l].top);
            } else if (path == 2 && lane < 3) {
                game.clickButton(lane);
                if (model.buttonsOpen())
                    model.press(lane, top);
            } else {
                game.dragOverFTarget();
                if (model.keysOpen())
                    model.press(3, state.bars[3].top);
            }
        }
        const bool wasRunning = model.running;
        const auto before = tops(state);
        game.tick();
        model.tick(before, tops(state));
        if (wasRunning && !model.running)
            ++losses;

        ASSERT_EQ(state.score, model.score) << "tick " << tick;
        ASSERT_EQ(state.misses, model.misses) << "tick " << tick;
        ASSERT_EQ(state.ticking, model.running) << "tick " << tick;
        ASSERT_EQ(state.gameOverVisible, model.started && !model.running) << "tick " << tick;
        ASSERT_EQ(state.fTargetEnabled, model.keysOpen()) << "tick " << tick;
        ASSERT_EQ(state.buttonsEnabled, model.buttonsOpen()) << "tick " << tick;
        ASSERT_EQ(state.pointsShown, state.score) << "tick " << tick;
        ASSERT_EQ(state.missesShown, state.misses) << "tick " << tick;
        // Every scored press replayed its lane's sound once.
        ASSERT_EQ(sound.restartsThisGame * 100, state.score) << "tick " << tick;
    }

    // The run must have reached what it claims to test.
    EXPECT_GT(games, 100);
    EXPECT_EQ(sound.bells, losses);
    EXPECT_GT(model.longestScore, 32767) << "no game scored past the 16-bit limit";
    EXPECT_EQ(sound.musicStarts, games);
}
