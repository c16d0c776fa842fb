#pragma once

#include <thread>

// Reads the desktop's font configuration on a thread of its own while the
// application is built; otherwise Qt's font database waits for it, and it is
// the largest single cost of the start-up. Make it first and wait() before
// anything asks the font database: it then finds the configuration loaded
// instead of loading a second copy.
class FontPreload {
public:
    FontPreload();
    void wait();

private:
    std::jthread loading_;
};
