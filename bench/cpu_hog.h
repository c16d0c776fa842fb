#pragma once

#include <atomic>
#include <thread>
#include <vector>

// Keeps every core this process may run on but one busy for as long as it
// lives, so the game has to share the machine the way it does beside a
// compiler or a video call.
class CpuHog {
public:
    CpuHog();
    ~CpuHog();
    CpuHog(const CpuHog&) = delete;
    CpuHog& operator=(const CpuHog&) = delete;

    int threads() const { return static_cast<int>(spinners_.size()); }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};
