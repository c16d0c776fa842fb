#include "game_fixture.h"

// All bars fall level (every height is 0), so each pass past the window misses
// every lane that was not pressed. `judged` lists the lanes pressed on each pass.
class LosingGame : public GameFixture {
protected:
    // Plays one pass of the four level bars, pressing the given lanes, and
    // stops on the tick that counts the misses.
    void playPass(std::initializer_list<int> judged)
    {
        while (top(0) <= state().judgeMin)
            game.tick();
        pressKeys(judged);
        const int before = state().misses;
        for (int guard = 0; guard < 10 && state().misses == before && state().ticking; ++guard)
            game.tick();
        if (state().ticking)
            tickUntilTop(0, 0);
    }
};

TEST_F(LosingGame, TenMissesEndTheGameOnce)
{
    game.newGame();
    playPass({});     // 4
    playPass({});     // 8
    playPass({0, 1}); // 10
    EXPECT_EQ(state().misses, 10);
    EXPECT_FALSE(state().ticking);
    EXPECT_TRUE(state().gameOverVisible);
    EXPECT_FALSE(state().fTargetEnabled);
    EXPECT_FALSE(state().buttonsEnabled);
    EXPECT_EQ(state().missesShown, 10);
    EXPECT_EQ(sound.calls(), (std::vector<std::string>{"music on", "lane 0", "lane 1", "bell", "music off"}));
}

// Two lanes missed in the same tick carry the count from 9 to 11; the game still ends.
TEST_F(LosingGame, JumpingPastTenStillEndsTheGame)
{
    game.newGame();
    playPass({1, 2, 3}); // 1
    playPass({});        // 5
    playPass({});        // 9
    playPass({2, 3});    // 11
    EXPECT_EQ(state().misses, 11);
    EXPECT_FALSE(state().ticking);
    EXPECT_TRUE(state().gameOverVisible);
}

TEST_F(LosingGame, AfterGameOverNothingMovesOrScoresUntilStart)
{
    game.newGame();
    playPass({});
    playPass({});
    playPass({});
    ASSERT_FALSE(state().ticking);
    const GameState over = state();
    sound.clearCalls();

    game.tick();
    pressEveryPath();

    EXPECT_TRUE(sound.calls().empty());
    EXPECT_EQ(state().score, over.score);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        EXPECT_EQ(state().bars[lane].top, over.bars[lane].top);
        EXPECT_EQ(state().bars[lane].look, over.bars[lane].look) << "bars keep their looks until START";
    }
}

// Scores are not capped at the old 16-bit limit of 32767.
TEST_F(GameFixture, ScorePassesTheSixteenBitLimit)
{
    game.newGame();
    tickUntilTop(0, 2920);
    for (int press = 0; press < 328; ++press)
        game.judgeLane(0);
    game.tick();
    EXPECT_EQ(state().score, 32800);
    EXPECT_EQ(state().pointsShown, 32800);
}

// The keys and the controllers follow the F target's enabled state, not the
// judgement window: once the game is over, a bar left standing inside the
// window can no longer be scored.
TEST_F(GameFixture, AfterGameOverABarLeftInTheWindowScoresNoMore)
{
    script = {0, 0, 0, 3.0 / 30}; // lane 4 falls three ticks behind the others
    game.newGame();
    while (state().ticking)
        game.tick();
    ASSERT_TRUE(state().judgeMin < top(3) && top(3) < state().judgeMax) << "lane 4's bar stands at " << top(3);
    sound.clearCalls();

    pressKeys({3});
    game.controllerPress(3);

    EXPECT_TRUE(sound.calls().empty());
    EXPECT_EQ(state().bars[3].look, Look::FreshBar);
}
