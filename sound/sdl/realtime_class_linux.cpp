#include "realtime_class.h"

#include <sched.h>

void takeRealtimeClass()
{
    // Whatever this thread starts goes back to the ordinary class.
    const sched_param lowest{.sched_priority = sched_get_priority_min(SCHED_RR)};
    sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &lowest);
}
