#include "game_fixture.h"
#include "layout.h"

#include <functional>

// START abandons whatever was going on: from the opening state, mid-game and
// after a loss it leaves the same fresh game behind.
TEST_F(GameFixture, StartResetsTheGameFromEveryState)
{
    struct From {
        const char* name;
        std::function<void()> reach;
    };
    const From states[] = {
        {"idle", [] {}},
        {"running",
         [this] {
             game.newGame();
             tickUntilTop(0, 2920);
             pressKeys({0});
             tickUntilTop(0, 3160);
         }},
        {"over",
         [this] {
             game.newGame();
             for (int guard = 0; guard < 1000 && state().ticking; ++guard)
                 game.tick();
         }},
    };

    for (const From& from : states) {
        SCOPED_TRACE(from.name);
        from.reach();
        const int pointsShownBefore = state().pointsShown;
        const int missesShownBefore = state().missesShown;
        sound.clearCalls();
        // Heights 0, -60, -900 and -1800 for lanes 0..3.
        script = {0.0, 1.0 / 30.0, 0.5, 0.9999};

        game.newGame();

        EXPECT_FALSE(state().titleVisible);
        EXPECT_FALSE(state().creditVisible);
        EXPECT_TRUE(state().linesVisible);
        EXPECT_TRUE(state().fTargetEnabled);
        EXPECT_TRUE(state().buttonsEnabled);
        EXPECT_FALSE(state().gameOverVisible);
        EXPECT_TRUE(state().ticking);
        EXPECT_EQ(state().score, 0);
        EXPECT_EQ(state().misses, 0);
        EXPECT_EQ(state().judgeMin, 2900);
        EXPECT_EQ(state().judgeMax, 3100);
        const int expectedTops[] = {-5000, -5060, -5900, -6800};
        for (int lane = 0; lane < kLaneCount; ++lane) {
            EXPECT_EQ(state().laneFlag[lane], 0);
            EXPECT_EQ(state().bars[lane].top, expectedTops[lane]);
            EXPECT_EQ(state().bars[lane].look, Look::FreshBar);
            EXPECT_TRUE(state().bars[lane].visible);
        }
        EXPECT_FALSE(state().bars[kSpareBar].visible) << "the spare bar is never shown";
        EXPECT_EQ(state().bars[kSpareBar].top, 2520);
        // The counters keep showing the last game's values until the first tick.
        EXPECT_EQ(state().pointsShown, pointsShownBefore);
        EXPECT_EQ(state().missesShown, missesShownBefore);
        EXPECT_EQ(sound.calls(), (std::vector<std::string>{"music on"}));
    }
}

// An opened game shows its title and waits for START: its clock does
// nothing, so no bar moves, shows or is missed, the counters stay at 0 and
// nothing sounds.
TEST_F(GameFixture, OpenedGameWaitsForStart)
{
    const GameState opened = state();
    for (int tick = 0; tick < 1000; ++tick)
        game.tick();

    EXPECT_TRUE(state().titleVisible);
    EXPECT_TRUE(state().creditVisible);
    EXPECT_FALSE(state().linesVisible);
    EXPECT_FALSE(state().gameOverVisible);
    for (size_t bar = 0; bar < state().bars.size(); ++bar) {
        SCOPED_TRACE(bar);
        EXPECT_EQ(state().bars[bar].top, opened.bars[bar].top);
        EXPECT_FALSE(state().bars[bar].visible);
    }
    EXPECT_EQ(state().misses, 0);
    EXPECT_EQ(state().pointsShown, 0);
    EXPECT_EQ(state().missesShown, 0);
    EXPECT_TRUE(sound.calls().empty());
}

// Each lane's bar falls straight down a column of its own: the columns run
// A, S, D, F from left to right without touching, no bar ever leaves its
// column, and the spare bar neither moves nor shows.
TEST_F(GameFixture, EachBarFallsInAColumnOfItsOwn)
{
    const GameState opened = state();
    for (int lane = 1; lane < kLaneCount; ++lane)
        EXPECT_LT(opened.bars[lane - 1].left + layout::freshBar.width, opened.bars[lane].left) << "lane " << lane;

    // Uneven heights, so that the bars pass each other on the way down.
    script = {0.0, 0.5, 0.2, 0.9};
    game.newGame();
    for (int tick = 0; tick < 1000 && state().ticking; ++tick) {
        game.tick();
        if (tick % 7 == 0)
            pressKeys({0, 2});
        for (size_t bar = 0; bar < state().bars.size(); ++bar)
            ASSERT_EQ(state().bars[bar].left, opened.bars[bar].left) << "bar " << bar << ", tick " << tick;
        ASSERT_EQ(state().bars[kSpareBar].top, opened.bars[kSpareBar].top);
        ASSERT_FALSE(state().bars[kSpareBar].visible);
    }
    EXPECT_TRUE(state().gameOverVisible) << "the game ran to its end";
}

TEST_F(GameFixture, EndStopsTheMusic)
{
    game.newGame();
    sound.clearCalls();
    game.end();
    EXPECT_EQ(sound.calls(), (std::vector<std::string>{"music off"}));
}
