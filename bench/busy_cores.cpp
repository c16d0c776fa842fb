// Keeps every core it may run on but one busy until it is ended (SIGTERM or
// SIGINT), so that a program measured beside it shares the machine as it
// would beside a compiler or a video call.
#include "cpu_hog.h"

#include <csignal>

int main()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    // Blocked before the spinning threads start, so they inherit the block
    // and the signal waits for sigwait below.
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    const CpuHog hog;
    int signal = 0;
    sigwait(&ending, &signal);
    return 0;
}
