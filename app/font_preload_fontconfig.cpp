#include "font_preload.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace {

// Moves the calling thread off `core` to another core it may run on, then
// allows every core again, so that a busy machine may still place it anywhere.
void leaveCore(int core)
{
    cpu_set_t allowed;
    if (core < 0 || sched_getcpu() != core || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    cpu_set_t others = allowed;
    CPU_CLR(core, &others);
    if (CPU_COUNT(&others) == 0)
        return;
    if (sched_setaffinity(0, sizeof others, &others) == 0)
        sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace

// A new thread is queued on the core of the thread that made it and waits
// there until that thread blocks or is preempted at a scheduler tick: 1.5 ms
// or more into the building of the application, and then it takes that core
// from the window's thread. So the window's thread lets the reader run at
// once, and the reader's first act is to step over to another core.
FontPreload::FontPreload()
    : loading_([madeOn = sched_getcpu()] {
        leaveCore(madeOn);
        FcInit();
    })
{
    sched_yield();
}

void FontPreload::wait()
{
    if (loading_.joinable())
        loading_.join();
}
