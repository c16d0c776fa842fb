#pragma once

// What this process costs the machine, read from the kernel.
namespace processUsage {
// User plus system CPU time of every thread so far, in seconds.
double cpuSeconds();
// Resident set now and at its peak, in KiB (from /proc/self/status).
long residentKiB();
long peakResidentKiB();
} // namespace processUsage
