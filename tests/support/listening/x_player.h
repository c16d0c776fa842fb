#pragma once

#include <array>
#include <optional>

struct _XDisplay;

// Plays the game through the X server as a player does: real key presses
// through the XTEST extension, to the window that has the focus, and eyes on
// the screen to see where the lanes' fresh bars are.
class XPlayer {
public:
    // The game window's client area lies at (left, top) on the screen.
    XPlayer(int left, int top); // throws std::runtime_error without a display or XTEST
    ~XPlayer();
    XPlayer(const XPlayer&) = delete;
    XPlayer& operator=(const XPlayer&) = delete;

    // Presses and releases the lane's key (A, S, D, F), or F2 for START.
    // Returns CLOCK_MONOTONIC seconds at which the X server had the press.
    double pressLane(int lane);
    double pressStart();

    // What a lane shows near the judgement window, read back from the screen's pixels.
    struct Lane {
        std::optional<int> freshBarTop; // in twips of the field
        bool missBadge = false;         // its bar slipped past unhit
    };
    std::array<Lane, 4> lanes();

private:
    double press(unsigned long keysym);

    _XDisplay* display_ = nullptr;
    int left_ = 0;
    int top_ = 0;
};
