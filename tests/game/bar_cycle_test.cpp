#include "game_fixture.h"

#include <vector>

namespace {

struct Step {
    int top;
    int misses;
    Look look;
};

// Ticks `count` times and records lane 0 after each tick.
std::vector<Step> followLaneZero(Game& game, int count)
{
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        game.tick();
        steps.push_back({game.state().bars[0].top, game.state().misses, game.state().bars[0].look});
    }
    return steps;
}

} // namespace

// After START (all heights 0, so every bar stands at -5000) a bar passes the
// window at 2920, 2980, 3040, is missed at 3160 and re-armed at 3820; after
// the re-arm (height 0 again) it passes at 2940, 3000, 3060, is missed at 3120
// and re-armed at 3840. All four bars fall level, so each miss counts four.
TEST_F(GameFixture, BarRunsTheWorkedCycleAfterStartAndAfterRearm)
{
    game.newGame();
    EXPECT_EQ(top(0), -5000);
    tickUntilTop(0, 2860);

    const std::vector<Step> firstFall = followLaneZero(game, 16);
    const std::vector<Step> expectedFirst = {
        {2920, 0, Look::FreshBar},  {2980, 0, Look::FreshBar},  {3040, 0, Look::FreshBar},
        {3100, 0, Look::FreshBar},  {3160, 4, Look::MissBadge}, {3220, 4, Look::MissBadge},
        {3280, 4, Look::MissBadge}, {3340, 4, Look::MissBadge}, {3400, 4, Look::MissBadge},
        {3460, 4, Look::MissBadge}, {3520, 4, Look::MissBadge}, {3580, 4, Look::MissBadge},
        {3640, 4, Look::MissBadge}, {3700, 4, Look::MissBadge}, {3760, 4, Look::MissBadge},
        {0, 4, Look::FreshBar}, // 3820 passes the bottom: re-armed at height 0
    };
    for (size_t i = 0; i < expectedFirst.size(); ++i) {
        SCOPED_TRACE("first fall, step " + std::to_string(i));
        EXPECT_EQ(firstFall[i].top, expectedFirst[i].top);
        EXPECT_EQ(firstFall[i].misses, expectedFirst[i].misses);
        EXPECT_EQ(firstFall[i].look, expectedFirst[i].look);
    }
    EXPECT_EQ(state().laneFlag[0], 0) << "a re-armed bar is unjudged again";

    tickUntilTop(0, 2880);
    const std::vector<Step> secondFall = followLaneZero(game, 17);
    const std::vector<int> expectedTops = {2940, 3000, 3060, 3120, 3180, 3240, 3300, 3360,
                                           3420, 3480, 3540, 3600, 3660, 3720, 3780, 0};
    for (size_t i = 0; i < expectedTops.size(); ++i)
        EXPECT_EQ(secondFall[i].top, expectedTops[i]) << "second fall, step " << i;
    EXPECT_EQ(secondFall[2].misses, 4) << "still inside the window at 3060";
    EXPECT_EQ(secondFall[3].misses, 8) << "counted at 3120";
    EXPECT_EQ(secondFall[3].look, Look::MissBadge);
    EXPECT_EQ(secondFall[14].look, Look::MissBadge) << "3780 is still inside the field";
    EXPECT_EQ(secondFall[15].look, Look::FreshBar) << "3840 re-arms";
}

// A bar re-enters at its arming height the tick its top passes 3800, which
// may be anywhere from 0 to -1800.
TEST_F(GameFixture, RearmedBarTakesTheHeightDrawnOnThatPass)
{
    game.newGame();
    tickUntilTop(0, 3760);
    // The next tick draws one r per lane in lane order; lane 0 gets 0.5 -> -900.
    script = {0.5, 0.0, 0.0, 0.0};
    game.tick();
    EXPECT_EQ(top(0), -900);
    EXPECT_EQ(top(1), 0);
}

// The counters on screen only follow the game on the next tick.
TEST_F(GameFixture, CountersShowNewValuesFromTheNextTick)
{
    game.newGame();
    tickUntilTop(0, 2920);
    pressKeys({0});
    EXPECT_EQ(state().score, 100);
    EXPECT_EQ(state().pointsShown, 0);
    game.tick();
    EXPECT_EQ(state().pointsShown, 100);
    game.tick();
    game.tick(); // 3100: the unjudged lanes pass the window on the following tick
    EXPECT_EQ(state().misses, 0);
    game.tick();
    EXPECT_EQ(state().misses, 3);
    EXPECT_EQ(state().missesShown, 3);
}
