#pragma once

#include "game.h"
#include "recording_sound.h"

#include <gtest/gtest.h>

#include <deque>

// A game whose arming heights come from a script: each draw takes the next
// r, and once the script runs out every draw is 0 (height 0), so all bars
// fall level unless a test says otherwise.
class GameFixture : public ::testing::Test {
protected:
    RecordingSound sound;
    std::deque<double> script;
    ArmingHeights heights{[this] {
        if (script.empty())
            return 0.0;
        const double r = script.front();
        script.pop_front();
        return r;
    }};
    Game game{sound, sound, heights};

    const GameState& state() const { return game.state(); }
    int top(int lane) const { return state().bars[lane].top; }

    // Ticks until the lane's bar stands at the given top; fails if it never does.
    void tickUntilTop(int lane, int wantedTop)
    {
        for (int guard = 0; guard < 1000; ++guard) {
            if (top(lane) == wantedTop)
                return;
            game.tick();
        }
        FAIL() << "bar " << lane << " never reached top " << wantedTop;
    }

    void pressKeys(std::initializer_list<int> lanes)
    {
        for (int lane : lanes)
            game.keyDown(kLaneKeyCodes[lane]);
    }

    // Every way a player has to score, once each: the four keys, the three
    // buttons, a drag over the F target and the four controller buttons.
    void pressEveryPath()
    {
        pressKeys({0, 1, 2, 3});
        for (int lane : {0, 1, 2})
            game.clickButton(lane);
        game.dragOverFTarget();
        for (int lane : {0, 1, 2, 3})
            game.controllerPress(lane);
    }
};
