#include "game.h"

Game::Game(GameSound& sound, SystemBell& bell, ArmingHeights& heights)
    : sound_(sound)
    , bell_(bell)
    , heights_(heights)
{
    // The window opens on the design state: GAME OVER hidden, counters at zero, lanes clear.
}

void Game::newGame()
{
    state_.titleVisible = false;
    state_.creditVisible = false;
    state_.linesVisible = true;
    state_.fTargetEnabled = true;
    state_.buttonsEnabled = true;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        state_.bars[lane].top = heights_.next();
        state_.bars[lane].look = Look::FreshBar;
    }
    state_.gameOverVisible = false;
    state_.score = 0;
    state_.judgeMin = kJudgeMinInPlay;
    state_.judgeMax = kJudgeMaxInPlay;
    state_.misses = 0;
    state_.laneFlag.fill(0);
    state_.ticking = true;
    // Lifting the bars far above the field gives the player a moment before the first one arrives.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Bar& bar = state_.bars[lane];
        bar.top -= kStartLift;
        bar.visible = true;
        bar.look = Look::FreshBar;
    }
    sound_.startMusic();
}

void Game::end()
{
    sound_.stopMusic();
}

void Game::tick()
{
    if (!state_.ticking)
        return;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Bar& bar = state_.bars[lane];
        bar.top += kFallPerTick;
        // Drawn on every pass, used or not, so the sequence of heights does not depend on play.
        const int height = heights_.next();
        if (bar.top > kRearmBelow)
            rearm(bar, lane, height);
        if (state_.laneFlag[lane] == 0 && bar.top > kMissBelow && bar.look != Look::HitBadge)
            countMiss(bar, lane);
    }
    state_.pointsShown = state_.score;
    state_.missesShown = state_.misses;
    // Two bars can be missed in the same tick (9 -> 11), so losing is "ten or more".
    if (state_.misses >= kMissesToLose)
        gameOver();
}

void Game::rearm(Bar& bar, int lane, int height)
{
    bar.top = height;
    bar.look = Look::FreshBar;
    state_.laneFlag[lane] = 0;
}

void Game::countMiss(Bar& bar, int lane)
{
    bar.look = Look::MissBadge;
    state_.misses += 1;
    state_.laneFlag[lane] += 1;
}

void Game::gameOver()
{
    state_.gameOverVisible = true;
    state_.ticking = false;
    bell_.ring();
    state_.fTargetEnabled = false;
    state_.buttonsEnabled = false;
    sound_.stopMusic();
}

void Game::judgeLane(int lane)
{
    Bar& bar = state_.bars[lane];
    if (!(state_.judgeMin < bar.top && bar.top < state_.judgeMax))
        return;
    // A second press on the same bar scores again: the lane flag is not consulted here.
    state_.score += kPointsPerHit;
    bar.look = Look::HitBadge;
    state_.laneFlag[lane] = 1;
    sound_.restartLane(lane);
}

void Game::keyDown(int keyCode)
{
    // Modifiers play no part; the F target's enabled state says whether a game is running.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (state_.fTargetEnabled && keyCode == kLaneKeyCodes[lane])
            judgeLane(lane);
    }
}

void Game::controllerPress(int lane)
{
    if (state_.fTargetEnabled)
        judgeLane(lane);
}

void Game::clickButton(int lane)
{
    if (state_.buttonsEnabled)
        judgeLane(lane);
}

void Game::dragOverFTarget()
{
    if (state_.fTargetEnabled)
        judgeLane(3);
}
