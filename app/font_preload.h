#pragma once

#include <thread>

// Reads the desktop's font configuration on a thread of its own while the
// application and the game window are built; otherwise the window's first
// text waits for it, and it is the largest single cost of the start-up.
// Make it first and wait() before the window shows: Qt's font database
// then finds the configuration loaded instead of loading a second copy.
class FontPreload {
public:
    FontPreload();
    void wait();

private:
    std::jthread loading_;
};
