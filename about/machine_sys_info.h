#pragma once

#include "detached_launcher.h"
#include "normal_file_test.h"
#include "sys_info_starter.h"

#include <memory>

// This machine's registry (or the desktop view of one), launcher and file test.
// Built once at start-up and handed to the About window.
class MachineSysInfo {
public:
    MachineSysInfo();

    SysInfoServices services();

private:
    NormalFileTest files_;
    DetachedLauncher launcher_;
    std::unique_ptr<Registry> registry_;
};
