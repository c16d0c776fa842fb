#pragma once

#include "arming_heights.h"
#include "game_sound.h"
#include "game_state.h"
#include "system_bell.h"

// The rules of one game: START, the 20 ms tick, judging a lane, losing, END.
// The window turns every input into one of these calls and then draws state().
class Game {
public:
    Game(GameSound& sound, SystemBell& bell, ArmingHeights& heights);

    const GameState& state() const { return state_; }

    // START: abandons whatever was going on and begins a fresh game.
    void newGame();
    // END: silences the music; the caller then ends the program.
    void end();
    // One step of the game clock; does nothing while the clock is off.
    void tick();
    // Scores the lane if its bar's top lies inside the judgement window.
    void judgeLane(int lane);

    // The input paths, each with its own gate.
    void keyDown(int keyCode);
    void controllerPress(int lane); // gated as the keys are
    void clickButton(int lane);
    void dragOverFTarget();

private:
    void gameOver();
    void rearm(Bar& bar, int lane, int height);
    void countMiss(Bar& bar, int lane);

    GameSound& sound_;
    SystemBell& bell_;
    ArmingHeights& heights_;
    GameState state_;
};
