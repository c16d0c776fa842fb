#pragma once

#include <string>

// Starts a program by its path, without a shell and without arguments, in a
// normal activated window, and does not wait for it.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // path is in the system code page; returns whether the program started.
    virtual bool start(const std::string& path) = 0;
};
