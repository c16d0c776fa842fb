#pragma once

#include <functional>
#include <string>
#include <thread>

// What came of asking for the window's thread a larger share of a busy
// machine: whether it got it, and how, or why not.
struct ThreadPriority {
    bool raised = false;
    std::string how;
};

// Asks, for the thread that makes it, the priority the desktop grants to
// programs that must keep time: a lower nice level, set directly where this
// process may, else through RealtimeKit on the system bus, as the sound
// servers do for their threads. The 20 ms tick then comes on time beside a
// compiler on every core. The asking runs on a thread of its own, so the
// window never waits for the bus; `told`, if given, runs there with the outcome.
class WindowThreadPriority {
public:
    explicit WindowThreadPriority(std::function<void(const ThreadPriority&)> told = {});

private:
    std::jthread asking_;
};
