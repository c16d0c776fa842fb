#pragma once

#include "program_launcher.h"

// Starts the program directly (never through a shell), with the environment
// the game was started with, and lets it run on its own.
class DetachedLauncher : public ProgramLauncher {
public:
    bool start(const std::string& path) override;
};
