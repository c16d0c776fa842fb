#include "cpu_hog.h"

#include <sched.h>

#include <algorithm>

namespace {

// The cores this process may run on, as nproc counts them: under taskset or a
// container's limit that is fewer than the machine has.
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return CPU_COUNT(&cores);
}

} // namespace

CpuHog::CpuHog()
{
    const int others = std::max(1, usableCores() - 1);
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
