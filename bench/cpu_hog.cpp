/*
 * Burns CPU on spinning threads until the destructor sets the flag and joins them.
 */
#include "cpu_hog.h"

#include <algorithm>

CpuHog::CpuHog()
{
    // An unknown core count reads 0, so the max still gives one spinner.
    const int others = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    for (int i = 0; i < others; ++i) {
        spinners_.emplace_back([this] {
            volatile unsigned long spin = 0;
            while (!stop_.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    }
}

CpuHog::~CpuHog()
{
    stop_ = true;
    for (std::thread& spinner : spinners_)
        spinner.join();
}
