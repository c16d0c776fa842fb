#pragma once

#include "file_test.h"
#include "ok_message_box.h"
#include "program_launcher.h"
#include "registry.h"

// The machine services the launcher needs; built once at start-up.
struct SysInfoServices {
    Registry& registry;
    ProgramLauncher& launcher;
    FileTest& files;
};

// The About window's "system information" button: finds the System Information
// tool through the registry and starts it, or says that it is unavailable.
class SysInfoStarter {
public:
    SysInfoStarter(const SysInfoServices& services, OkMessageBox& messageBox);

    // Returns once the tool has been started or the message box has been closed.
    void StartSysInfo();

private:
    bool startTool();

    SysInfoServices services_;
    OkMessageBox& messageBox_;
};
