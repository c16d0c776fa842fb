/*
 * Chooses the registry at compile time and lends it out together with the launcher and the file
 * test.
 */
#include "machine_sys_info.h"

#ifdef _WIN32
#include "win32_registry.h"
#else
#include "desktop_registry.h"
#endif

namespace {

std::unique_ptr<Registry> machineRegistry([[maybe_unused]] FileTest& files)
{
#ifdef _WIN32
    return std::make_unique<Win32Registry>();
#else
    return std::make_unique<DesktopRegistry>(defaultSysInfoPrograms(), files);
#endif
}

} // namespace

// files_ is declared before registry_, so it is built first and destroyed last, as the desktop
// registry's reference to it requires.
MachineSysInfo::MachineSysInfo()
    : registry_(machineRegistry(files_))
{
}

SysInfoServices MachineSysInfo::services()
{
    return {*registry_, launcher_, files_};
}
