#pragma once

#include <map>
#include <string>
#include <vector>

// One run of a measured program beside this one.
struct ChildRun {
    long long spawnedNs = 0;                   // steady clock just before the spawn
    std::map<std::string, std::string> values; // its "key=value" output lines
    int exitCode = -1;
};

// Runs a program from this program's folder with `args`, its standard error
// discarded, and waits for it.
ChildRun runSibling(const std::string& program, const std::vector<std::string>& args);

// Offscreen and silent-but-working surroundings for the measured programs,
// unless the caller's environment already chose.
void useHeadlessDefaults();
