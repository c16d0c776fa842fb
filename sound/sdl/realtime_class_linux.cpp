#include "realtime_class.h"

#include <sched.h>

bool takeRealtimeClass()
{
    // Whatever this thread starts goes back to the ordinary class.
    const sched_param lowest{.sched_priority = sched_get_priority_min(SCHED_RR)};
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &lowest) == 0;
}
