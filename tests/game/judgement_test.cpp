#include "game_fixture.h"

// The judgement window is strict at both ends: a bar at 3100 is neither hit
// nor missed. (2900 never occurs in play: tops are 0 or 40 modulo 60.)
TEST_F(GameFixture, OnlyTopsStrictlyInsideTheWindowScore)
{
    struct Case {
        int top;
        bool scores;
    };
    for (Case c : {Case{2860, false}, Case{2920, true}, Case{2980, true}, Case{3040, true}, Case{3100, false}}) {
        SCOPED_TRACE("top " + std::to_string(c.top));
        game.newGame();
        tickUntilTop(0, c.top);
        game.judgeLane(0);
        EXPECT_EQ(state().score, c.scores ? 100 : 0);
        EXPECT_EQ(state().bars[0].look, c.scores ? Look::HitBadge : Look::FreshBar);
        EXPECT_EQ(state().laneFlag[0], c.scores ? 1 : 0);
    }
}

TEST_F(GameFixture, EveryPressInsideTheWindowScoresAndReplaysTheSound)
{
    game.newGame();
    tickUntilTop(2, 2920);
    sound.clearCalls();
    pressKeys({2, 2});
    game.tick();
    pressKeys({2});
    EXPECT_EQ(state().score, 300);
    EXPECT_EQ(sound.calls(), (std::vector<std::string>{"lane 2", "lane 2", "lane 2"}));
}

TEST_F(GameFixture, JudgedBarIsNeverCountedAsMissed)
{
    game.newGame();
    tickUntilTop(1, 3040);
    pressKeys({1});
    tickUntilTop(1, 3760); // falls the rest of the way while the other lanes are missed
    EXPECT_EQ(state().bars[1].look, Look::HitBadge);
    EXPECT_EQ(state().misses, 3);
}

// Each path reaches one lane, and only through its own gate: the keys and the
// controllers follow the F target's enabled state, the buttons their own, the
// F target its own.
TEST_F(GameFixture, EachInputPathJudgesItsLaneOnlyWhileTheGameRuns)
{
    const auto soundsOfEveryPath = [this] {
        sound.clearCalls();
        pressEveryPath();
        return sound.calls();
    };

    // Before the first START the window is empty, so nothing scores.
    EXPECT_TRUE(soundsOfEveryPath().empty());
    EXPECT_EQ(state().score, 0);

    game.newGame();
    tickUntilTop(0, 2920);
    EXPECT_EQ(soundsOfEveryPath(),
              (std::vector<std::string>{"lane 0", "lane 1", "lane 2", "lane 3", "lane 0", "lane 1", "lane 2", "lane 3",
                                        "lane 0", "lane 1", "lane 2", "lane 3"}));
    EXPECT_EQ(state().score, 1200);

    game.keyDown('Q');
    game.keyDown('a'); // key codes are upper-case letters; lower case is no lane key
    EXPECT_EQ(state().score, 1200);
}
