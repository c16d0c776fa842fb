/*
 * Reads this process's CPU time from getrusage and its memory from the kernel's status file.
 */
#include "process_usage.h"

#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
}

long statusField(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon stops a name from matching a longer field; "VmRSS:   5120 kB" gives 5120, as
        // extraction skips the blanks and stops before the unit.
        if (line.rfind(name + ":", 0) == 0) {
            std::istringstream fields(line.substr(name.size() + 1));
            long kib = 0;
            fields >> kib;
            return kib;
        }
    }
    // An unreadable file or absent field gives 0.
    return 0;
}

} // namespace

double processUsage::cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long processUsage::residentKiB()
{
    return statusField("VmRSS");
}

long processUsage::peakResidentKiB()
{
    return statusField("VmHWM");
}
